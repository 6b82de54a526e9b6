#include "tests/mainmenu/menu_flow.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "tests/support/script_runs.h"

namespace lx::mainmenu::testing {

namespace {

std::filesystem::path fresh_directory() {
  std::string name = (std::filesystem::temp_directory_path() / "lxmain-test-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) {
    throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  }
  return name;
}

}  // namespace

MenuFlow::MenuFlow() : directory_(fresh_directory()), host_(directory_) {}

MenuFlow::~MenuFlow() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

ScriptedOutcome MenuFlow::run_to_end() {
  try {
    return run_scripted(run, host_);
  } catch (const ScriptExhausted& waiting) {
    ADD_FAILURE() << "the menu still waits for a key:\n" << waiting.what();
    return {};
  }
}

void MenuFlow::run_until_waiting() { lx::testing::run_until_waiting(run, host_); }

}  // namespace lx::mainmenu::testing
