/*
 * Writes a statement's bytes to a file of its own, then adds a tab-separated line to the log
 * beside it; the readers turn those lines back into records and fetch a kept file by the name a
 * line holds. The file goes first, so a failure in between leaves a file without a log line, not a
 * line naming nothing. Writer and reader must agree on the six fields and their order, since a
 * line with any other count is skipped.
 */
#include "safekeeping/issued_statements.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "records/disk_sync.h"
#include "records/file_error.h"
#include "platform/office_files.h"
#include "safekeeping/copy_folder.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;

// A log field never holds a tab or a line end: they would split the line.
std::string field(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return clean;
}

// Works byte by byte, so "00/12" gives "00_12" and a slash cannot split the file name into
// folders. Different numbers may come out alike; keep_issued's numbering keeps their files apart.
std::string safe_name_part(std::string_view text) {
  std::string safe;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    safe += plain ? c : '_';
  }
  return safe;
}

void append_line(const fs::path& log, const std::string& line) {
  const int fd = files::open_to_write(log, O_APPEND);
  try {
    write_all(fd, line, "Cannot write", log);
    while (::fsync(fd) != 0) {
      if (errno != EINTR) throw_file_error("Cannot write", log, errno);
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

}  // namespace

fs::path issued_folder(const fs::path& data_directory) { return data_directory / kIssuedFolderName; }

IssuedStatement keep_issued(const fs::path& data_directory, const ClockReading& now, std::string_view file_number,
                            const CalendarDate& as_of, std::string_view bytes, std::string_view how,
                            std::string_view message_id, std::string_view extension) {
  const fs::path folder = issued_folder(data_directory);
  files::ensure_folder(folder);
  std::error_code error;
  const std::string base = stamp_of(now) + "-" + safe_name_part(file_number) + "-" + iso_date(as_of);
  const std::string kind(extension);
  std::string name = base + kind;
  // A second statement with the same stamp, client and date gets "-2" before its extension.
  // symlink_status does not follow links, so a dangling link counts as a taken name too.
  for (int n = 2; fs::exists(fs::symlink_status(folder / name, error)); ++n) name = base + "-" + std::to_string(n) + kind;
  files::write_new_file(folder / name, bytes);
  IssuedStatement issued{taken_text(now), name, field(file_number), iso_date(as_of), field(how), field(message_id)};
  append_line(folder / kIssuedLogName, issued.when + "\t" + issued.name + "\t" + issued.file_number + "\t" +
                                           issued.as_of + "\t" + issued.how + "\t" + issued.message_id + "\n");
  try_sync_folder(folder);
  return issued;
}

std::vector<IssuedStatement> issued_statements(const fs::path& data_directory) {
  std::vector<IssuedStatement> issued;
  std::ifstream in(issued_folder(data_directory) / kIssuedLogName, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    std::string part;
    while (std::getline(parts, part, '\t')) fields.push_back(part);
    // std::getline gives no empty last part after a closing tab. Without this, a statement that
    // was not mailed, whose message id is empty, would have five fields and drop out of the list.
    if (line.ends_with('\t')) fields.emplace_back();
    if (fields.size() != 6) continue;
    issued.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
  }
  return issued;
}

std::optional<std::string> issued_bytes(const fs::path& data_directory, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name.starts_with('.')) return std::nullopt;
  const fs::path path = issued_folder(data_directory) / std::string(name);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Catches a failed open. An empty file sets the fail bit on `bytes`, not on `in`, so it comes
  // back as an empty string.
  if (!in) return std::nullopt;
  return bytes.str();
}

}  // namespace lx::data
