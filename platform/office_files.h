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
// Refusals throw FileRefused, other failures FileFailure (file_refusal.h),
// with a text for the operator.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/file_refusal.h"

namespace lx::files {

namespace fs = std::filesystem;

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

}  // namespace lx::files
