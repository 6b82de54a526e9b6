#pragma once
// A rates editor run on the scripted host over a fresh set of data files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_host.h"
#include "rates/program.h"
#include "tests/support/case_name.h"
#include "tests/support/data_fixture.h"
#include "tests/support/script_runs.h"

namespace lx::rates::testing {

// Remembers what row 23 showed at every pause, so a three-second warning can
// be read after the screen has moved on.
class PauseWatchingHost : public ScriptedHost {
 public:
  using ScriptedHost::ScriptedHost;
  void pause(double seconds) override {
    row_23_at_pauses.push_back(page().row_text(23));
    paused_seconds.push_back(seconds);
    ScriptedHost::pause(seconds);
  }
  std::vector<std::string> row_23_at_pauses;
  std::vector<double> paused_seconds;
};

struct RatesFlow {
  RatesFlow() {
    files.attach(host);
    files.write_location();
  }

  // Rates that are kept (flag amount not 0), so no erase runs at the start.
  void keep_rates() const {
    files.write_rates("DEC", "1989", 0.25F, 17.5F, 1000.0F, "100");
    files.write_professional(1, "100", "SMITH", 85.0F);
  }

  // Runs until the key script is used up; returns the page dump.
  std::string run_until_waiting() { return lx::testing::run_until_waiting(lx::rates::run, host); }

  ScriptedOutcome run_to_end() { return run_scripted(lx::rates::run, host); }

  // Record n of LXSCHED.DAT as stored.
  std::string record_bytes(int record_number) const {
    const std::string file = files.data_file_bytes("LXSCHED.DAT");
    const std::size_t offset = static_cast<std::size_t>(record_number - 1) * 86;
    if (file.size() < offset + 86) return {};
    return file.substr(offset, 86);
  }

  std::string text_at(int row, int col, int length) { return host.page().text_at(row, col, length); }

  lx::testing::DataFixture files;
  PauseWatchingHost host{files.program_directory()};
};

// The four little-endian bytes of a single.
inline std::string single_bytes(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  return bytes;
}

// Replaces the bytes of a record from `offset` on.
inline std::string with_bytes(std::string record, std::size_t offset, std::string_view bytes) {
  record.replace(offset, bytes.size(), bytes);
  return record;
}

using lx::testing::CaseName;

// Keys that take the editor from its start to the rates screen when the rates are kept.
inline void pass_code_prompt(ScriptedHost& host) { host.answer(""); }

}  // namespace lx::rates::testing
