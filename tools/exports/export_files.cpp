#include "tools/exports/export_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "books/posting_history.h"
#include "platform/runtime_error.h"
#include "records/client_ledger.h"
#include "records/data_location.h"
#include "records/file_error.h"
#include "safekeeping/posting_journal.h"

namespace lx::tools {

void refuse_office_file(const OfficeView& office, const std::filesystem::path& file) {
  const std::filesystem::path& data = office.resolved.directory;
  const std::filesystem::path own[] = {
      data::posting_history_path(data),
      data::data_file_path(data, data::kLedgerFileName),
      data::data_file_path(data, data::kRatesFileName),
      data::data_file_path(data, data::kEntryFileName),
      data::posting_journal_path(data),
      office.location_file.path(),
  };
  std::error_code unknown;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, unknown);
  for (const std::filesystem::path& path : own) {
    std::error_code error;
    if (std::filesystem::weakly_canonical(path, error) == target) {
      throw RuntimeError(file.string() + " is one of the office's own files; nothing was written");
    }
  }
}

void write_whole_file(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path part = path.string() + ".part";
  // What a stopped run left is of no use; a link in its place is removed, never followed.
  ::unlink(part.c_str());
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) data::throw_file_error("Cannot write", path, errno);
  try {
    data::write_all(fd, text, "Cannot write", path);
  } catch (...) {
    ::close(fd);
    ::unlink(part.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(part.c_str());
    data::throw_file_error("Cannot write", path, error);
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) {
    ::unlink(part.c_str());
    throw RuntimeError("Cannot write " + path.string() + ": " + error.message());
  }
}

}  // namespace lx::tools
