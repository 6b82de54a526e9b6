#pragma once
// How the suite makes and writes its files in the office's folders (the
// program directory, the data directory and the folders under them). Every
// file and folder the suite makes or rewrites there goes through here, so two
// rules hold for all of them:
//
// - Rights come from the folder a thing is made in, whatever the operator's
//   umask (as a shared version-control repository does it): group-writable
//   in a group-writable folder, and of that folder's group; readable by
//   others only where the folder is; writable by others never.
// - No link is followed: a link planted where the suite keeps a file is
//   refused with a message that names it, so that one member of an office
//   cannot make another member's program write over a file of theirs. (A
//   link higher up, to the data directory itself or a drive's folder, is the
//   office's own choice and is followed.)
//
// Refusals throw FileRefused (other failures FileFailure), whose text is for the operator: a link named
// as such, a file this account may not write named with its owner, its
// rights and the one command that puts it right.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime_error.h"

namespace lx::files {

namespace fs = std::filesystem;

// A file or folder that could not be made or opened: the text says so for
// the operator; the path and the errno are for a caller that says it its own way.
class FileFailure : public RuntimeError {
 public:
  FileFailure(const std::string& text, fs::path path, int error_number)
      : RuntimeError(text), path_(std::move(path)), error_number_(error_number) {}
  const fs::path& path() const { return path_; }
  int error_number() const { return error_number_; }

 private:
  fs::path path_;
  int error_number_;
};

// The suite may not write a file or make one in a folder: a link in its
// place, or rights that keep this account out. Nothing was written.
class FileRefused : public FileFailure {
 public:
  using FileFailure::FileFailure;
};

// The rights of a file, and of a folder, made in a folder with `folder_mode`.
mode_t file_rights_in(mode_t folder_mode);
mode_t folder_rights_in(mode_t folder_mode);

// Gives a file just made (open as `descriptor`) the rights and the group of
// `folder`, where it was made.
void take_rights_of_folder(int descriptor, const fs::path& folder);

// Opens `path` to read and write (with `extra_flags`, for example O_APPEND),
// making it when missing. Throws FileRefused for a link or for rights that
// keep this account out, lx::RuntimeError for any other failure.
int open_to_write(const fs::path& path, int extra_flags = 0);

// Opens an existing `path` to read and write: -1 with errno set when it
// cannot (ELOOP for a link in its place). For files another run made, which
// the caller leaves alone when they cannot be opened.
int open_existing_to_write(const fs::path& path, int extra_flags = 0);

// Makes `path`, which must not exist yet, open to write. nullopt when the
// name is taken (by anything, a link included: nothing is followed), for a
// caller that tries the next name; other refusals throw as open_to_write.
std::optional<int> try_make_new(const fs::path& path, int extra_flags = 0);
// As try_make_new, a taken name being a refusal too (a link named as such).
int make_new(const fs::path& path, int extra_flags = 0);

// Writes a new file holding `text`, on the disk before this returns.
void write_new_file(const fs::path& path, std::string_view text);
// Puts `text` in place of `path` whole: written to a new file beside it, on
// the disk, then renamed over it (see replace_with).
void replace_file(const fs::path& path, std::string_view text);
// Renames `made` (a file the suite has just made) over `target`. A link in
// the target's place is refused, not replaced: the operator is told of it.
// A refused `made` is left where it is, for the caller to keep or remove.
void replace_with(const fs::path& made, const fs::path& target);

// Makes the folder `path`, which must not exist yet.
void make_folder(const fs::path& path);
// Makes `path` when missing; an existing folder is kept. A link in its place
// is refused: the suite does not leave its folders through a link.
void ensure_folder(const fs::path& path);
// Makes every missing folder of `path`, each with the rights of the one it is
// made in (links among existing folders are followed: they are the office's).
void ensure_folders(const fs::path& path);

// Why this account may not write `path` (or make it, when it is missing),
// for the operator; nullopt when it may. For a folder: make and remove files
// in it. A link in the place of `path` is a refusal too.
std::optional<std::string> write_refusal(const fs::path& path);

// The message for a refusal met while opening `path` to write (errno
// `error_number`): the link, or the owner, rights and the command to run.
std::string refusal_text(const fs::path& path, int error_number);

// "rw-rw----" for a mode's rights ("rwxrws---" for a set-group-ID folder).
std::string rights_text(mode_t mode);
// Why a file operation failed, for the operator: a full disk, the file-size
// limit and a read-only disk said plainly, anything else as the system says it.
std::string failure_reason(int error_number);
// The account and group names of ids, numbers where they have none.
std::string account_name(uid_t uid);
std::string group_name(gid_t gid);

}  // namespace lx::files
