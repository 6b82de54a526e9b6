#pragma once
// What stands at a path, for the office-file layer (office_files.h and
// file_refusal.h): through a link or of the link itself; and the folder a
// path is in.

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace lx::files {

inline std::filesystem::path folder_of(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// Of the link itself where a link stands; nullopt when nothing does.
inline std::optional<struct stat> link_status(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Through links; nullopt when nothing is reached.
inline std::optional<struct stat> status_of(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

}  // namespace lx::files
