#include "safekeeping/pending_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "records/batch_identity.h"
#include "records/disk_sync.h"
#include "records/file_error.h"
#include "safekeeping/file_locks.h"

namespace lx::data {
namespace {

constexpr std::string_view kMagic = "LXPENDE1";
constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kEntryOffset = 12;
constexpr std::size_t kCrcOffset = kEntryOffset + DailyEntry::kLength;
static_assert(kCrcOffset + 4 == kPendingEntryLength);
constexpr std::string_view kTemporaryExtension = ".TMP";

// A pending file is locked whole by its run.
bool try_lock(int descriptor, const std::filesystem::path& path) {
  return try_lock_range(descriptor, F_WRLCK, 0, 0, path);
}

// A file whose lock cannot be told is taken as live, and left alone.
bool held_by_its_run(int descriptor) { return range_locked_elsewhere(descriptor, 0, 0, true); }

bool still_linked(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && status.st_nlink > 0;
}

bool named_with(const std::filesystem::path& path, std::string_view extension) {
  const std::string name = path.filename().string();
  return name.size() > kPendingEntryPrefix.size() + extension.size() && name.starts_with(kPendingEntryPrefix) &&
         name.ends_with(extension);
}

// The directory's files named as pending files with `extension`, in name order.
std::vector<std::filesystem::path> files_named(const std::filesystem::path& directory, std::string_view extension) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (named_with(it->path(), extension)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void write_whole(int descriptor, const RecordBytes& bytes, const std::filesystem::path& path) {
  write_all(descriptor, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, "Cannot write", path);
  while (::fsync(descriptor) != 0) {
    if (errno != EINTR) throw_file_error("Cannot write", path, errno);
  }
}

RecordBytes read_all(int descriptor) {
  struct stat status {};
  const std::size_t size = ::fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  RecordBytes bytes(std::max(size, kPendingEntryLength) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(descriptor, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

std::filesystem::path with_extension(const std::filesystem::path& path, std::string_view extension) {
  std::filesystem::path renamed = path;
  renamed.replace_extension(extension);
  return renamed;
}

}  // namespace

RecordBytes encode_pending_record(const PendingRecord& record) {
  RecordBytes bytes(kPendingEntryLength, 0);
  std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
  put_u32(bytes, kCountOffset, static_cast<std::uint32_t>(record.count_before));
  std::copy_n(record.entry_bytes.begin(), std::min(record.entry_bytes.size(), DailyEntry::kLength),
              bytes.begin() + kEntryOffset);
  put_u32(bytes, kCrcOffset, crc32_of(std::span(bytes).first(kCrcOffset)));
  return bytes;
}

std::optional<PendingRecord> decode_pending_record(std::span<const std::uint8_t> bytes, std::string& problem) {
  if (bytes.size() != kPendingEntryLength) {
    problem = "it holds " + std::to_string(bytes.size()) + " bytes instead of " + std::to_string(kPendingEntryLength);
    return std::nullopt;
  }
  if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
    problem = "it does not begin as a pending entry does";
    return std::nullopt;
  }
  if (get_u32(bytes, kCrcOffset) != crc32_of(bytes.first(kCrcOffset))) {
    problem = "its checksum does not match its bytes";
    return std::nullopt;
  }
  PendingRecord record;
  record.count_before = static_cast<int>(get_u32(bytes, kCountOffset));
  record.entry_bytes.assign(bytes.begin() + kEntryOffset, bytes.begin() + kCrcOffset);
  return record;
}

PendingEntryFile::PendingEntryFile(std::filesystem::path path, int descriptor)
    : path_(std::move(path)), descriptor_(descriptor) {}

PendingEntryFile::~PendingEntryFile() {
  // Closing drops the lock: a file not removed is an orphan from now on.
  if (descriptor_ >= 0) ::close(descriptor_);
}

PendingEntryFile::PendingEntryFile(PendingEntryFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

PendingEntryFile PendingEntryFile::write(const OfficeLock& lock, const std::filesystem::path& directory,
                                         const PendingRecord& record) {
  return write_bytes(lock, directory, encode_pending_record(record));
}

PendingEntryFile PendingEntryFile::write(const OfficeLock& lock, const std::filesystem::path& directory,
                                         const PendingImport& pending) {
  return write_bytes(lock, directory, encode_pending_import(pending));
}

PendingEntryFile PendingEntryFile::write_bytes(const OfficeLock& lock, const std::filesystem::path& directory,
                                               const RecordBytes& bytes) {
  std::filesystem::path temporary;
  std::filesystem::path final_path;
  int descriptor = -1;
  {
    // Made and locked while no start looks for orphans; a name an orphan
    // already has is never taken, so the rename replaces nothing.
    const OfficeLock::BatchHold hold(lock);
    for (;;) {
      std::string name = (directory / kPendingEntryPrefix).string() + "XXXXXX" + std::string(kTemporaryExtension);
      descriptor = ::mkostemps(name.data(), static_cast<int>(kTemporaryExtension.size()), O_CLOEXEC);
      if (descriptor < 0) throw_file_error("Cannot make", directory / "LXPEND.TMP", errno);
      temporary = name;
      // Made for its owner alone; the office's other operators must be able
      // to take its lock to settle it, as they open the data files.
      files::take_rights_of_folder(descriptor, directory);
      final_path = with_extension(temporary, kPendingEntryExtension);
      // A file just made is nobody else's: the lock can only fail for want of locks.
      bool locked = false;
      try {
        locked = try_lock(descriptor, temporary);
      } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
      }
      if (!locked) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw RuntimeError("Cannot lock " + temporary.string() + ": another program holds it");
      }
      std::error_code error;
      if (!std::filesystem::exists(final_path, error)) break;
      ::close(descriptor);
      ::unlink(temporary.c_str());
    }
  }
  PendingEntryFile file(temporary, descriptor);
  try {
    write_whole(descriptor, bytes, temporary);
  } catch (...) {
    file.remove();
    throw;
  }
  try {
    files::replace_with(temporary, final_path);
  } catch (...) {
    file.remove();
    throw;
  }
  file.path_ = final_path;
  try_sync_folder(directory);
  return file;
}

void PendingEntryFile::remove() {
  if (descriptor_ < 0) return;
  // Unlinked while still locked: a start that opened it meanwhile finds it
  // gone once it gets the lock, and leaves it alone.
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
    const int error_number = errno;
    throw_file_error("Cannot remove", path_, error_number);
  }
  ::close(descriptor_);
  descriptor_ = -1;
  // The removal need not wait for the disk: a pending file a power cut
  // brings back names an entry already in the batch, and the next start
  // finds it there and removes the file again.
}

void PendingEntryFile::mark_printed(const PendingImport& pending) {
  const std::uint8_t mark = 1;
  const auto offset = static_cast<off_t>(printed_mark_offset(pending));
  for (;;) {
    const ssize_t written = ::pwrite(descriptor_, &mark, 1, offset);
    if (written == 1) break;
    if (written < 0 && errno == EINTR) continue;
    throw_file_error("Cannot write", path_, written < 0 ? errno : EIO);
  }
  while (::fdatasync(descriptor_) != 0) {
    if (errno != EINTR) throw_file_error("Cannot write", path_, errno);
  }
}

std::filesystem::path PendingEntryFile::set_aside() {
  const std::filesystem::path kept = path_.string() + std::string(kSetAsideExtension);
  files::replace_with(path_, kept);
  path_ = kept;
  try_sync_folder(path_.parent_path());
  return kept;
}

std::vector<OrphanEntry> claim_orphan_entries(const OfficeLock& lock, const std::filesystem::path& directory) {
  std::vector<OrphanEntry> orphans;
  const OfficeLock::BatchHold hold(lock);
  // A temporary file is renamed once its entry is whole: one left unlocked
  // is of a run stopped before its entry's line was printed.
  for (const std::filesystem::path& path : files_named(directory, kTemporaryExtension)) {
    const int descriptor = files::open_existing_to_write(path);
    if (descriptor < 0) continue;
    if (try_lock(descriptor, path) && still_linked(descriptor)) ::unlink(path.c_str());
    ::close(descriptor);
  }
  for (const std::filesystem::path& path : files_named(directory, kPendingEntryExtension)) {
    // Never through a link: a link planted under a pending file's name is left alone.
    const int descriptor = files::open_existing_to_write(path);
    if (descriptor < 0) continue;
    if (!try_lock(descriptor, path) || !still_linked(descriptor)) {
      ::close(descriptor);
      continue;
    }
    OrphanEntry orphan{PendingEntryFile(path, descriptor), std::nullopt, {}};
    const RecordBytes bytes = read_all(descriptor);
    if (is_pending_import(bytes)) {
      orphan.import = decode_pending_import(bytes, orphan.problem);
    } else {
      orphan.record = decode_pending_record(bytes, orphan.problem);
    }
    orphans.push_back(std::move(orphan));
  }
  return orphans;
}

std::vector<OrphanImport> orphan_imports(const std::filesystem::path& directory) {
  std::vector<OrphanImport> imports;
  for (const std::filesystem::path& path : files_named(directory, kPendingEntryExtension)) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (!held_by_its_run(descriptor)) {
      const RecordBytes bytes = read_all(descriptor);
      std::string problem;
      if (is_pending_import(bytes)) {
        if (auto pending = decode_pending_import(bytes, problem)) {
          imports.push_back({path.filename().string(), std::move(*pending)});
        }
      }
    }
    ::close(descriptor);
  }
  return imports;
}

std::vector<std::string> orphan_entry_names(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const std::filesystem::path& path : files_named(directory, kPendingEntryExtension)) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (!held_by_its_run(descriptor)) names.push_back(path.filename().string());
    ::close(descriptor);
  }
  return names;
}

}  // namespace lx::data
