// lxdemo-office PROGRAM-DIRECTORY: writes the demo office there (its drive C
// in PROGRAM-DIRECTORY/C). Used by ./start.sh --demo.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "demooffice/demo_office.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: lxdemo-office PROGRAM-DIRECTORY\n", stderr);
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
