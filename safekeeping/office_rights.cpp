#include "safekeeping/office_rights.h"

#include <sys/stat.h>

#include <cctype>
#include <system_error>

#include "platform/office_files.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;

bool suite_name(const std::string& name) {
  return name.size() > 2 && std::toupper(static_cast<unsigned char>(name[0])) == 'L' &&
         std::toupper(static_cast<unsigned char>(name[1])) == 'X';
}

struct SuiteEntry {
  fs::path path;
  struct stat status {};
  bool top = true;  // directly in the data directory
};

// The suite's entries: its LX... names in the data directory and everything
// in its folders there (snapshots hold folders of their own), never through a link.
std::vector<SuiteEntry> suite_entries(const fs::path& data_directory) {
  std::vector<SuiteEntry> entries;
  const auto walk = [&entries](const fs::path& folder, bool top, int depth, const auto& self) -> void {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (top && !suite_name(it->path().filename().string())) continue;
      SuiteEntry entry{it->path(), {}, top};
      if (::lstat(entry.path.c_str(), &entry.status) != 0) continue;
      entries.push_back(entry);
      if (S_ISDIR(entry.status.st_mode) && depth < 3) self(entry.path, false, depth + 1, self);
    }
  };
  walk(data_directory, true, 1, walk);
  return entries;
}

std::string shown(const SuiteEntry& entry) {
  return entry.path.string() + " (" + files::account_name(entry.status.st_uid) + ", group " +
         files::group_name(entry.status.st_gid) + ", " + files::rights_text(entry.status.st_mode) + ")";
}

// The group rights a member needs: to write the suite's own files and to
// make and remove files in its folders; to read what the folders hold.
std::string group_rights_lacking(const SuiteEntry& entry, bool set_group) {
  const mode_t mode = entry.status.st_mode;
  std::string lacking;
  if ((mode & S_IRGRP) == 0) lacking += 'r';
  if ((S_ISDIR(mode) || entry.top) && (mode & S_IWGRP) == 0) lacking += 'w';
  if (S_ISDIR(mode) && (mode & S_IXGRP) == 0) lacking += 'x';
  if (S_ISDIR(mode) && set_group && (mode & S_ISGID) == 0) lacking += 's';
  return lacking;
}

}  // namespace

std::optional<std::string> office_write_refusal(const fs::path& data_directory) {
  // With a trailing slash: a link to the data directory itself is the office's own.
  if (auto refusal = files::write_refusal(data_directory / "")) return refusal;
  for (const SuiteEntry& entry : suite_entries(data_directory)) {
    const bool link = S_ISLNK(entry.status.st_mode);
    // What a job writes: the suite's files beside the data files, and its
    // folders (a posting removes the audit copies, a snapshot the oldest one).
    if (link || S_ISDIR(entry.status.st_mode) || (entry.top && S_ISREG(entry.status.st_mode))) {
      if (auto refusal = files::write_refusal(entry.path)) return refusal;
    }
  }
  return std::nullopt;
}

std::vector<std::string> rights_findings(const fs::path& data_directory) {
  std::vector<std::string> findings;
  struct stat folder {};
  if (::stat(data_directory.c_str(), &folder) != 0) return findings;
  const bool shared = (folder.st_mode & S_IWGRP) != 0;
  const bool set_group = (folder.st_mode & S_ISGID) != 0;
  const bool closed = (files::file_rights_in(folder.st_mode) & S_IROTH) == 0;
  const std::string group = files::group_name(folder.st_gid);
  if (shared && !set_group) {
    findings.push_back(data_directory.string() + " is writable by the group " + group +
                       " but not set-group-ID: what a member makes there may not be the group's. Put it right with: "
                       "chmod g+s " + data_directory.string());
  }
  for (const SuiteEntry& entry : suite_entries(data_directory)) {
    const std::string path = entry.path.string();
    if (S_ISLNK(entry.status.st_mode)) {
      findings.push_back(files::write_refusal(entry.path).value_or(path + " is a link"));
      continue;
    }
    if (shared) {
      const std::string lacking = group_rights_lacking(entry, set_group);
      if (entry.status.st_gid != folder.st_gid) {
        findings.push_back(shown(entry) + " is not in the group " + group +
                           ": another member may not " + (S_ISDIR(entry.status.st_mode) ? "use it" : "write it") +
                           ". Put it right with: chgrp " + group + " " + path +
                           (lacking.empty() ? "" : " && chmod g+" + lacking + " " + path));
      } else if (!lacking.empty()) {
        findings.push_back(shown(entry) + " would stop another member of the group. Put it right with: chmod g+" +
                           lacking + " " + path);
      }
    }
    if (closed && (entry.status.st_mode & (S_IROTH | S_IWOTH)) != 0) {
      findings.push_back(shown(entry) + " is open to other accounts, though its folder is closed to them. Put it "
                         "right with: chmod o-rwx " + path);
    }
  }
  return findings;
}

}  // namespace lx::data
