#pragma once
// A scripted host on a scratch program directory, with short ways to read the
// page back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/scripted_host.h"

namespace lx::testing {

inline std::filesystem::path scratch_directory() {
  return std::filesystem::temp_directory_path() / ("lx_common_tests_" + std::to_string(::getpid()));
}

class PageTest : public ::testing::Test {
 protected:
  ScriptedHost host{scratch_directory()};

  std::string text(int row, int col, int length) const { return host_page().text_at(row, col, length); }
  int ch(int row, int col) const { return host_page().cell(row, col).ch; }
  int attr(int row, int col) const { return host_page().attr_at(row, col); }
  // Marks the whole page so that untouched cells can be told from written ones.
  void mark_page() { host.page().fill('.', 7); }

 private:
  const ScreenPage& host_page() const { return const_cast<ScriptedHost&>(host).page(); }
};

}  // namespace lx::testing
