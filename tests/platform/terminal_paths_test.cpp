/*
 * Checks how the program directory is chosen from environment settings, which executable a program
 * name stands for and which names belong to the suite, with the environment passed in as a lookup
 * function.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/terminal/program_paths.h"

namespace lx::terminal {
namespace {

// The lookup owns the map, so it outlives the argument. An unset name gives nullopt and a name set
// to "" gives an empty string.
Environment environment_of(std::map<std::string, std::string, std::less<>> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(ProgramPaths, ProgramDirectoryFollowsTheSettings) {
  EXPECT_EQ(program_directory_from(environment_of({{"LX_HOME", "/srv/lx"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})),
            "/srv/lx");
  // An empty LX_HOME counts as unset. XDG_DATA_HOME gets "/lx" added, while LX_HOME is used as it
  // stands.
  EXPECT_EQ(program_directory_from(environment_of({{"LX_HOME", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})),
            "/x/lx");
  EXPECT_EQ(program_directory_from(environment_of({{"HOME", "/h"}})), "/h/.local/share/lx");
  // A relative XDG_DATA_HOME is passed over for the default under HOME.
  EXPECT_EQ(program_directory_from(environment_of({{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/h"}})),
            "/h/.local/share/lx");
}

TEST(ProgramPaths, ProgramNameNamesAFileBesideTheRunningOne) {
  // The name is lowercased and loses .EXE. One with a slash or a space, or with nothing before
  // .EXE, gives no path.
  const std::map<std::string, std::optional<std::string>> cases{
      {"LXPOST.EXE", "/opt/lx/lxpost"}, {"lxmain.exe", "/opt/lx/lxmain"}, {"LXTOOL", "/opt/lx/lxtool"},
      {"../bin/sh", std::nullopt},      {"/bin/sh", std::nullopt},         {".EXE", std::nullopt},
      {"", std::nullopt},               {"A B.EXE", std::nullopt},
  };
  for (const auto& [name, expected] : cases) {
    const auto found = executable_for(name, "/opt/lx");
    EXPECT_EQ(found ? std::optional<std::string>(found->string()) : std::nullopt, expected) << name;
  }
}

TEST(ProgramPaths, OnlyTheSuiteTakesTheTerminalOverRaw) {
  // Letter case does not matter, but the .EXE must be there.
  const std::pair<const char*, bool> cases[] = {{"LXMAIN.EXE", true},   {"lxpost.exe", true},   {"LXLISTS.EXE", true},
                                                {"LXTOOLS.EXE", true},  {"LXOTHER.EXE", false}, {"LXMAIN", false},
                                                {"", false}};
  for (const auto& [name, suite] : cases) EXPECT_EQ(is_suite_program(name), suite) << name;
}

}  // namespace
}  // namespace lx::terminal
