// lxdemo-office PROGRAM-DIRECTORY: writes the demo office there (its drive C
// in PROGRAM-DIRECTORY/C). Used by ./start.sh --demo and lxmain-demo.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "demooffice/demo_office.h"
#include "platform/terminal/program_help.h"

namespace {

constexpr std::string_view kUsage =
    "usage: lxdemo-office PROGRAM-DIRECTORY\n"
    "Writes the demo office (clients with balances, the rates, four professionals\n"
    "and a batch of daily entries waiting) into PROGRAM-DIRECTORY, replacing its\n"
    "demo files; its data drive C is PROGRAM-DIRECTORY/C.\n"
    "Start the suite on it with\n"
    "  LX_HOME=PROGRAM-DIRECTORY LX_DRIVE_C=PROGRAM-DIRECTORY/C lxmain\n"
    "or simply run lxmain-demo.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && first == "--help") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    std::printf("lxdemo-office (TIME & EXPENSE billing suite) %.*s\n", static_cast<int>(lx::terminal::suite_version().size()),
                lx::terminal::suite_version().data());
    return 0;
  }
  // A folder name starting with "-" is an option mistyped, never a folder to fill.
  if (argc != 2 || first.empty() || first.front() == '-') {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  }
  try {
    const std::filesystem::path home = argv[1];
    lx::demo_office::write_demo_office(home, home / "C");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lxdemo-office: %s\n", error.what());
    return 1;
  }
  return 0;
}
