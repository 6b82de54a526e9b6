#pragma once
// A scripted host on a scratch program directory, with short ways to read the
// page back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scripted_host.h"
#include "tests/support/temporary_folder.h"

namespace lx::testing {

class PageTest : public ::testing::Test {
 protected:
  ScratchHost host;

  std::string text(int row, int col, int length) const { return host_page().text_at(row, col, length); }
  int ch(int row, int col) const { return host_page().cell(row, col).ch; }
  int attr(int row, int col) const { return host_page().attr_at(row, col); }
  // Marks the whole page so that untouched cells can be told from written ones.
  void mark_page() { host.page().fill('.', 7); }

 private:
  const ScreenPage& host_page() const { return const_cast<ScratchHost&>(host).page(); }
};

}  // namespace lx::testing
