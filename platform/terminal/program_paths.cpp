/*
 * Works out where the program runs from, where its data directory lies and which executable a
 * program name stands for. The directory lookup reads its settings through a passed-in function,
 * so it is not tied to the process environment. Nothing here creates a file or checks that one
 * exists: callers get paths and names only.
 */
#include "platform/terminal/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/suite_programs.h"

namespace lx::terminal {

std::optional<std::string> process_environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path running_executable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return path;
}

std::string running_program_name() {
  std::string name = running_executable().filename().string();
  // A failed link read gives an empty path and so an empty file name; messages then still have a
  // name to show.
  if (name.empty()) name = "LX";
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

namespace {

std::filesystem::path home_directory(const Environment& environment) {
  if (auto home = environment("HOME"); home && !home->empty()) return *home;
  // The strings of the passwd entry are stored in this buffer, so pw_dir has to be copied into the
  // returned path before the buffer goes.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    return found->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path program_directory_from(const Environment& environment) {
  if (auto home = environment("LX_HOME"); home && !home->empty()) return *home;
  // A relative XDG_DATA_HOME is not one: the XDG rules say to ignore it, as
  // it would put the office wherever the program happens to be started.
  if (auto data = environment("XDG_DATA_HOME"); data && !data->empty() && std::filesystem::path(*data).is_absolute()) {
    return std::filesystem::path(*data) / "lx";
  }
  return home_directory(environment) / ".local" / "share" / "lx";
}

std::optional<std::filesystem::path> executable_for(std::string_view program_name,
                                                   const std::filesystem::path& directory) {
  std::string name(program_name);
  // The suffix goes only when something stands before it: "lxpost.Exe" has 10 characters and keeps
  // 6, while ".exe" has just 4, stays whole and is refused below for its dot.
  if (name.size() > 4) {
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".EXE") name.resize(name.size() - 4);
  }
  if (name.empty() || name.size() > 64) return std::nullopt;
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Only a plain file name: no path, nothing the shell or the file system reads specially.
    if (!(std::isalnum(byte) || c == '_' || c == '-')) return std::nullopt;
    c = static_cast<char>(std::tolower(byte));
  }
  return directory / name;
}

bool is_suite_program(std::string_view program_name) {
  for (std::string_view suite_name : programs::kSuite) {
    if (program_name.size() != suite_name.size()) continue;
    bool same = true;
    // Equal lengths, checked above, keep both indexes in range. Only the given name is folded, so
    // a kSuite entry has to be in upper case to match.
    for (std::size_t i = 0; i < suite_name.size(); ++i) {
      const char c = program_name[i];
      const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      if (upper != suite_name[i]) same = false;
    }
    if (same) return true;
  }
  return false;
}

}  // namespace lx::terminal
