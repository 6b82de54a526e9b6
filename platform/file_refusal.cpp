/*
 * Explains to the operator why a file or folder could not be written, and which command would
 * change that. After a failed open, refusal_text sorts by errno: links go to link_words, and
 * permission errors go through write_refusal, which examines the path, or its folder when nothing
 * stands there, and leaves the wording to rights_refusal. The code only looks at the disk and the
 * account database and changes neither.
 */
#include "platform/file_refusal.h"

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

#include "platform/file_status.h"

namespace lx::files {
namespace {

// Shell words: a path with blanks or quotes is quoted, so the command can be pasted.
std::string quoted(const fs::path& path) {
  const std::string text = path.string();
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+,:@%", c) != nullptr;
  });
  if (plain && !text.empty()) return text;
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so each one closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string link_words(const fs::path& path) {
  std::string target(4096, '\0');
  // readlink adds no terminating zero, so the returned length cuts the buffer; on failure the
  // message just leaves the target out.
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
  const std::string to = length > 0 ? " to " + target.substr(0, static_cast<std::size_t>(length)) : std::string();
  return path.string() + " is a link" + to +
         ", in the place of one of the suite's own files: nothing was written through it. Remove the link with: rm " +
         quoted(path);
}

// The effective group is tested by itself because getgroups need not list it. The first call, with
// size 0, only asks how many groups there are.
bool in_group(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// AT_EACCESS tests the effective ids, which an open is judged by; plain access() would use the
// real ones.
bool may(const fs::path& path, int what) { return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0; }

// Making or removing an entry in a folder takes search permission as well as write.
int access_needed(const struct stat& status) { return S_ISDIR(status.st_mode) ? (W_OK | X_OK) : W_OK; }

// The group rights `status` lacks for a member to write it: "g+w", "g+rwxs".
std::string group_rights_missing(const struct stat& status) {
  std::string missing;
  if ((status.st_mode & S_IRGRP) == 0) missing += 'r';
  if ((status.st_mode & S_IWGRP) == 0) missing += 'w';
  if (S_ISDIR(status.st_mode) && (status.st_mode & S_IXGRP) == 0) missing += 'x';
  if (S_ISDIR(status.st_mode) && (status.st_mode & S_ISGID) == 0) missing += 's';
  // Falls back to w when no right is missing, so chmod is not given a bare g+.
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
  // The folder's group counts only if it may write there; otherwise, or if the folder cannot be
  // examined, the file's own group is kept.
  const gid_t office = around && (around->st_mode & S_IWGRP) != 0 ? around->st_gid : status.st_gid;
  if (office != status.st_gid && in_group(office)) {
    return text + as_owner + "chgrp " + group_name(office) + " " + quoted(path) + " && chmod " +
           group_rights_missing(status) + " " + quoted(path);
  }
  // Wider group rights would not help an account outside the group, so here the remedy is
  // membership.
  return text + " " + me + " is not in the group " + group_name(office) + ". Put it right with: sudo usermod -aG " +
         group_name(office) + " " + me + " (then log in again)";
}

}  // namespace

std::string link_refusal_text(const fs::path& path) { return link_words(path); }

std::optional<std::string> write_refusal(const fs::path& path) {
  const auto standing = link_status(path);
  // Tested first and without following, since the access check below would follow a link and judge
  // its target instead.
  if (standing && S_ISLNK(standing->st_mode)) return link_words(path);
  if (standing) {
    if (may(path, access_needed(*standing))) return std::nullopt;
    return rights_refusal(path, *standing);
  }
  const fs::path folder = folder_of(path);
  const auto around = status_of(folder);
  // With the folder itself missing there are no rights to report, and refusal_text falls back on
  // the plain errno text.
  if (!around || may(folder, W_OK | X_OK)) return std::nullopt;
  return rights_refusal(folder, *around);
}

std::string refusal_text(const fs::path& path, int error_number) {
  if (error_number == ELOOP) {
    const auto standing = link_status(path);
    // ELOOP can also come from links in the folders above, so a link is named only if one stands
    // at the path itself.
    if (standing && S_ISLNK(standing->st_mode)) return link_words(path);
  }
  if (error_number == EEXIST) {
    const auto standing = link_status(path);
    if (standing && S_ISLNK(standing->st_mode)) return link_words(path);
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
  // Set-group-ID shares the place of the group's x: 02770 gives rwxrws---, and 02660 gives
  // rw-rwS---.
  if ((mode & S_ISGID) != 0) text[5] = (mode & S_IXGRP) != 0 ? 's' : 'S';
  return text;
}

std::string account_name(uid_t uid) {
  // The entry's strings live in this buffer, so the name is copied into the returned string before
  // the buffer goes.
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
