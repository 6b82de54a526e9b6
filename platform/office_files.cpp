#include "platform/office_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_status.h"

namespace lx::files {
namespace {

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

[[noreturn]] void refuse(const fs::path& path, int error_number) {
  const std::string text = refusal_text(path, error_number);
  if (error_number == ELOOP || error_number == EACCES || error_number == EPERM || error_number == EEXIST) {
    throw FileRefused(text, path, error_number);
  }
  throw FileFailure(text, path, error_number);
}

[[noreturn]] void refuse_link(const fs::path& path) { throw FileRefused(link_refusal_text(path), path, ELOOP); }

// Writes all of `text` into the new file `path` (open as `descriptor`), on
// the disk, and closes it; a failure takes the file away again.
void write_whole(int descriptor, std::string_view text, const fs::path& path) {
  const auto failed = [&](int error_number) {
    if (descriptor >= 0) ::close(descriptor);
    ::unlink(path.c_str());
    throw FileFailure("Cannot write " + path.string() + ": " + failure_reason(error_number), path, error_number);
  };
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) failed(written < 0 ? errno : ENOSPC);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  while (::fsync(descriptor) != 0) {
    if (errno != EINTR) failed(errno);
  }
  const int closed = ::close(descriptor);
  descriptor = -1;
  if (closed != 0) failed(errno);
}

void sync_folder_if_it_can(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  while (::fsync(descriptor) != 0 && errno == EINTR) {
  }
  ::close(descriptor);
}

// Gives the folder just made at `path` the rights and group of the one it is in.
void take_rights_for_folder(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return;
  take_rights_of_folder(descriptor, folder_of(path));
  ::close(descriptor);
}

}  // namespace

mode_t file_rights_in(mode_t folder_mode) {
  mode_t rights = S_IRUSR | S_IWUSR;
  const bool group_reaches = (folder_mode & S_IXGRP) != 0;
  if (group_reaches && (folder_mode & (S_IRGRP | S_IWGRP)) != 0) rights |= S_IRGRP;
  if (group_reaches && (folder_mode & S_IWGRP) != 0) rights |= S_IWGRP;
  // Others may read only where they may both reach and list the folder; write, never.
  if ((folder_mode & S_IXOTH) != 0 && (folder_mode & S_IROTH) != 0) rights |= S_IROTH;
  return rights;
}

mode_t folder_rights_in(mode_t folder_mode) {
  mode_t rights = S_IRWXU;
  const mode_t files = file_rights_in(folder_mode);
  if ((files & S_IRGRP) != 0) rights |= S_IRGRP | S_IXGRP;
  if ((files & S_IWGRP) != 0) rights |= S_IWGRP;
  if ((files & S_IROTH) != 0) rights |= S_IROTH | S_IXOTH;
  // Files made further down take the group of the office's folder too.
  if ((folder_mode & S_ISGID) != 0) rights |= S_ISGID;
  return rights;
}

void take_rights_of_folder(int descriptor, const fs::path& folder) {
  struct stat around {};
  struct stat made {};
  if (::stat(folder.c_str(), &around) != 0 || ::fstat(descriptor, &made) != 0) return;
  // A group-writable folder that is not set-group-ID leaves a new file in the
  // maker's own group: it is put in the folder's, as a member may.
  if ((around.st_mode & S_IWGRP) != 0 && made.st_gid != around.st_gid) {
    if (::fchown(descriptor, static_cast<uid_t>(-1), around.st_gid) != 0) {
      // Not a member: `lxtools check` names the file.
    }
  }
  const mode_t rights = S_ISDIR(made.st_mode) ? folder_rights_in(around.st_mode) : file_rights_in(around.st_mode);
  if (::fchmod(descriptor, rights) != 0) {
    // The file stays as the umask made it; `lxtools check` names it.
  }
}

std::optional<int> try_make_new(const fs::path& path, int extra_flags) {
  for (;;) {
    const int descriptor = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL | extra_flags, 0600);
    if (descriptor >= 0) {
      take_rights_of_folder(descriptor, folder_of(path));
      return descriptor;
    }
    if (errno == EINTR) continue;
    if (errno == EEXIST) return std::nullopt;
    refuse(path, errno);
  }
}

int make_new(const fs::path& path, int extra_flags) {
  const std::optional<int> made = try_make_new(path, extra_flags);
  if (!made) refuse(path, EEXIST);
  return *made;
}

int open_existing_to_write(const fs::path& path, int extra_flags) {
  for (;;) {
    const int descriptor = ::open(path.c_str(), kOpenFlags | extra_flags);
    if (descriptor >= 0 || errno != EINTR) return descriptor;
  }
}

int open_to_write(const fs::path& path, int extra_flags) {
  for (;;) {
    const int descriptor = open_existing_to_write(path, extra_flags);
    if (descriptor >= 0) return descriptor;
    if (errno == ENOENT) {
      if (const std::optional<int> made = try_make_new(path, extra_flags)) return *made;
      continue;  // made meanwhile by another run: open what it made
    }
    refuse(path, errno);
  }
}

void write_new_file(const fs::path& path, std::string_view text) { write_whole(make_new(path), text, path); }

void replace_with(const fs::path& made, const fs::path& target) {
  const auto standing = link_status(target);
  if (standing && S_ISLNK(standing->st_mode)) refuse_link(target);
  if (::rename(made.c_str(), target.c_str()) != 0) refuse(target, errno);
}

void replace_file(const fs::path& path, std::string_view text) {
  const fs::path part = path.string() + ".part";
  // One left by a run that was stopped is of no use (and a link there is only removed).
  ::unlink(part.c_str());
  write_whole(make_new(part), text, part);
  try {
    replace_with(part, path);
  } catch (...) {
    ::unlink(part.c_str());
    throw;
  }
  sync_folder_if_it_can(folder_of(path));
}

void make_folder(const fs::path& path) {
  if (::mkdir(path.c_str(), 0700) != 0) refuse(path, errno);
  take_rights_for_folder(path);
}

void ensure_folder(const fs::path& path) {
  if (::mkdir(path.c_str(), 0700) == 0) {
    take_rights_for_folder(path);
    return;
  }
  const int error_number = errno;
  const auto standing = link_status(path);
  if (error_number != EEXIST || !standing) refuse(path, error_number);
  if (S_ISLNK(standing->st_mode)) refuse_link(path);
  if (!S_ISDIR(standing->st_mode)) {
    throw FileFailure("Cannot make the folder " + path.string() + ": a file has its name", path, ENOTDIR);
  }
}

void ensure_folders(const fs::path& path) {
  fs::path reached;
  for (const fs::path& part : path) {
    reached /= part;
    const auto standing = status_of(reached);
    if (standing && S_ISDIR(standing->st_mode)) continue;
    ensure_folder(reached);
  }
}

}  // namespace lx::files
