/*
 * Looks through the program and data folders for things that stand in the programs' way or were
 * left by a run that stopped, and returns one line for each with a shell command that clears it.
 * Nothing is moved or removed by this code itself. The helpers append to the one list that
 * leftover_lines returns, so the lines come in the order of its checks.
 */
#include "tools/office/leftovers.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "books/office_heading.h"
#include "sections/audit_copy.h"
#include "safekeeping/backup_copy.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/snapshots.h"

namespace lx::tools {
namespace {

namespace fs = std::filesystem;

// The path as a shell takes it back, quoted.
std::string shell_quoted(const fs::path& path) {
  std::string text = "'";
  for (const char c : path.string()) {
    // Inside single quotes the shell takes everything as it stands except the quote itself, which
    // has to close, be escaped and open again: it's becomes 'it'\''s'.
    if (c == '\'') {
      text += "'\\''";
    } else {
      text += c;
    }
  }
  return text + "'";
}

// Called only for something that exists and is neither an ordinary file nor a link; the default is
// for kinds without a word of their own.
std::string kind_of(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not an ordinary file";
  }
}

// Where one of the suite's files belongs: something else than an ordinary
// file there. A link is named by the check of rights and links.
void name_if_not_a_file(const fs::path& path, std::string_view what, std::vector<std::string>& lines) {
  // symlink_status looks at the path itself and not at where a link leads. A missing path adds no
  // line, and an error is not thrown.
  std::error_code unknown;
  const fs::file_status standing = fs::symlink_status(path, unknown);
  if (!fs::exists(standing) || fs::is_regular_file(standing) || fs::is_symlink(standing)) return;
  lines.push_back(path.string() + " is " + kind_of(standing.type()) + ", not " + std::string(what) +
                  ": the programs stop at it. Move it away: mv " + shell_quoted(path) + " " +
                  shell_quoted(path.string() + ".moved"));
}

void name_if_not_a_folder(const fs::path& path, std::string_view what, std::vector<std::string>& lines) {
  std::error_code unknown;
  const fs::file_status standing = fs::symlink_status(path, unknown);
  if (!fs::exists(standing) || fs::is_directory(standing) || fs::is_symlink(standing)) return;
  lines.push_back(path.string() + " is not a folder, but " + std::string(what) +
                  " belongs there: the programs stop at it. Move it away: mv " + shell_quoted(path) + " " +
                  shell_quoted(path.string() + ".moved"));
}

// ".LXPOST-20261225-102900.pdf.4711.part": a PDF being written by process
// 4711, which stands only while that process runs.
bool part_of_a_run_gone(const std::string& name) {
  if (name.size() < 7 || name.front() != '.' || !name.ends_with(".part")) return false;
  // With ".part" off, what follows the last dot must read to its end as a number: 4711 passes,
  // 47x1 does not.
  const std::string before = name.substr(0, name.size() - 5);
  const std::size_t dot = before.rfind('.');
  if (dot == std::string::npos || dot + 1 == before.size()) return false;
  char* end = nullptr;
  const long process = std::strtol(before.c_str() + dot + 1, &end, 10);
  // Zero and negative numbers are turned away because kill takes them for groups of processes, not
  // for one.
  if (end != before.c_str() + before.size() || process <= 0) return false;
  // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH means it is
  // gone; a refusal for want of rights (EPERM) means it still stands, and its file is not named.
  return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::vector<std::string> leftover_lines(const fs::path& program_directory, const fs::path& data_directory) {
  std::vector<std::string> lines;
  name_if_not_a_file(data_directory / data::kOfficeLockFileName, "the office's lock file", lines);
  name_if_not_a_file(data_directory / data::kClientImportMarkName, "the mark of an import of clients", lines);
  name_if_not_a_file(program_directory / data::kOfficeHeadingName, "the office's heading", lines);
  name_if_not_a_file(program_directory / data::kBackupSettingName, "the backup folder's setting", lines);
  name_if_not_a_folder(data::snapshots_folder(data_directory), "the snapshots' folder", lines);
  name_if_not_a_folder(audit_copy_folder(data_directory), "the audit trail's copies' folder", lines);
  name_if_not_a_folder(program_directory / "print", "the printouts' folder", lines);

  std::error_code unknown;
  const fs::path work = data_directory / data::kRestoreWorkFolder;
  // A restore that stopped_restore reports gets no line here, since the advice to remove the
  // folder is meant for one that had replaced nothing.
  if (fs::exists(fs::symlink_status(work, unknown)) && !data::stopped_restore(data_directory)) {
    lines.push_back(work.string() +
                    " was left by a restore stopped before it replaced any file: none of the office's files is in "
                    "it. The next lxtools restore removes it, or: rm -r " + shell_quoted(work));
  }
  for (const fs::path& snapshot : data::unfinished_snapshots(data_directory)) {
    lines.push_back(snapshot.string() + " is a snapshot that was never finished (it has no " +
                    std::string(data::kCopyListName) +
                    ") and cannot be restored. The next snapshot removes it, or: rm -r " + shell_quoted(snapshot));
  }
  const fs::path printouts = program_directory / "print";
  // A missing or unreadable folder sets the error and the loop is not entered; an error on the way
  // ends it, and the lines gathered so far are still returned.
  for (fs::directory_iterator it(printouts, unknown), end; !unknown && it != end; it.increment(unknown)) {
    const std::string name = it->path().filename().string();
    if (!part_of_a_run_gone(name)) continue;
    lines.push_back(it->path().string() + " is part of a printout its program never finished: rm " +
                    shell_quoted(it->path()));
  }
  return lines;
}

}  // namespace lx::tools
