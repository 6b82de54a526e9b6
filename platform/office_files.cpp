#include "platform/office_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace lx::files {
namespace {

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

fs::path folder_of(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

std::optional<struct stat> link_status(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

std::optional<struct stat> status_of(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Shell words: a path with blanks or quotes is quoted, so the command can be pasted.
std::string quoted(const fs::path& path) {
  const std::string text = path.string();
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+,:@%", c) != nullptr;
  });
  if (plain && !text.empty()) return text;
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string link_text(const fs::path& path) {
  std::string target(4096, '\0');
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
  const std::string to = length > 0 ? " to " + target.substr(0, static_cast<std::size_t>(length)) : std::string();
  return path.string() + " is a link" + to +
         ", in the place of one of the suite's own files: nothing was written through it. Remove the link with: rm " +
         quoted(path);
}

bool in_group(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

bool may(const fs::path& path, int what) { return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0; }

int access_needed(const struct stat& status) { return S_ISDIR(status.st_mode) ? (W_OK | X_OK) : W_OK; }

// The group rights `status` lacks for a member to write it: "g+w", "g+rwxs".
std::string group_rights_missing(const struct stat& status) {
  std::string missing;
  if ((status.st_mode & S_IRGRP) == 0) missing += 'r';
  if ((status.st_mode & S_IWGRP) == 0) missing += 'w';
  if (S_ISDIR(status.st_mode) && (status.st_mode & S_IXGRP) == 0) missing += 'x';
  if (S_ISDIR(status.st_mode) && (status.st_mode & S_ISGID) == 0) missing += 's';
  return "g+" + (missing.empty() ? std::string("w") : missing);
}

// What keeps this account from writing `path` as it stands (`status`), and the command that lets it.
std::string rights_refusal(const fs::path& path, const struct stat& status) {
  const bool folder = S_ISDIR(status.st_mode);
  const std::string me = account_name(::geteuid());
  const std::string owner = account_name(status.st_uid);
  std::string text = path.string() + " belongs to " + owner + " (group " + group_name(status.st_gid) + ", " +
                     rights_text(status.st_mode) + "): " + me +
                     (folder ? " may not write there." : " may not write it.");
  if (status.st_uid == ::geteuid()) return text + " Put it right with: chmod u+w " + quoted(path);
  const std::string as_owner = " Put it right, as " + owner + ", with: ";
  if (in_group(status.st_gid)) return text + as_owner + "chmod " + group_rights_missing(status) + " " + quoted(path);
  // In an office that shares a folder, the file's group is the folder's.
  const auto around = status_of(folder_of(path));
  const gid_t office = around && (around->st_mode & S_IWGRP) != 0 ? around->st_gid : status.st_gid;
  if (office != status.st_gid && in_group(office)) {
    return text + as_owner + "chgrp " + group_name(office) + " " + quoted(path) + " && chmod " +
           group_rights_missing(status) + " " + quoted(path);
  }
  return text + " " + me + " is not in the group " + group_name(office) + ". Put it right with: sudo usermod -aG " +
         group_name(office) + " " + me + " (then log in again)";
}

[[noreturn]] void refuse(const fs::path& path, int error_number) {
  const std::string text = refusal_text(path, error_number);
  if (error_number == ELOOP || error_number == EACCES || error_number == EPERM || error_number == EEXIST) {
    throw FileRefused(text, path, error_number);
  }
  throw FileFailure(text, path, error_number);
}

[[noreturn]] void refuse_link(const fs::path& path) { throw FileRefused(link_text(path), path, ELOOP); }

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

std::optional<std::string> write_refusal(const fs::path& path) {
  const auto standing = link_status(path);
  if (standing && S_ISLNK(standing->st_mode)) return link_text(path);
  if (standing) {
    if (may(path, access_needed(*standing))) return std::nullopt;
    return rights_refusal(path, *standing);
  }
  const fs::path folder = folder_of(path);
  const auto around = status_of(folder);
  if (!around || may(folder, W_OK | X_OK)) return std::nullopt;
  return rights_refusal(folder, *around);
}

std::string refusal_text(const fs::path& path, int error_number) {
  if (error_number == ELOOP) {
    const auto standing = link_status(path);
    if (standing && S_ISLNK(standing->st_mode)) return link_text(path);
  }
  if (error_number == EEXIST) {
    const auto standing = link_status(path);
    if (standing && S_ISLNK(standing->st_mode)) return link_text(path);
    return "Cannot make " + path.string() + ": something of that name is already there";
  }
  if (error_number == EACCES || error_number == EPERM) {
    if (const auto why = write_refusal(path)) return *why;
  }
  if (error_number == EISDIR) return "Cannot open " + path.string() + ": it is a folder";
  return "Cannot open " + path.string() + ": " + failure_reason(error_number);
}

std::string rights_text(mode_t mode) {
  std::string text = "---------";
  const mode_t bits[] = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP, S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
  for (std::size_t i = 0; i < 9; ++i) {
    if ((mode & bits[i]) != 0) text[i] = "rwx"[i % 3];
  }
  if ((mode & S_ISGID) != 0) text[5] = (mode & S_IXGRP) != 0 ? 's' : 'S';
  return text;
}

std::string account_name(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->pw_name;
  return "user " + std::to_string(uid);
}

std::string group_name(gid_t gid) {
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->gr_name;
  return std::to_string(gid);
}

std::string failure_reason(int error_number) {
  if (error_number == ENOSPC) return "the disk is full";
  if (error_number == EFBIG) return "the file is too large (it has reached the size limit for files)";
  if (error_number == EROFS) return "the disk is read-only";
  return std::strerror(error_number);
}

}  // namespace lx::files
