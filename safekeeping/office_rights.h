#pragma once
// The rights of the office's files as the operators of a shared office need
// them: the suite's files in the data directory are the ones named LX...,
// with the folders of snapshots, audit copies and a restore under it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lx::data {

// Why this account may not do every job in the data directory (a link in
// the place of one of the suite's files, a file it may not write, a folder
// it may not make or remove files in); nullopt when it may. Said before a
// program that changes the books writes anything.
std::optional<std::string> office_write_refusal(const std::filesystem::path& data_directory);

// For `lxtools check`, one line each: in a group-writable data directory,
// the suite's files and folders whose rights or group would stop another
// member of that group; in a folder closed to others, anything of the
// suite's that others may read; and links in the place of the suite's files.
std::vector<std::string> rights_findings(const std::filesystem::path& data_directory);

}  // namespace lx::data
