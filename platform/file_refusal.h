#pragma once
// What the suite says when it may not make or write a file in the office's
// folders: a link planted in the place of one of its own files, named as
// such; a file or folder this account may not write, named with its owner,
// its group, its rights and the one command that puts it right.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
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

// The text for a link in the place of `path`, one of the suite's own files.
std::string link_refusal_text(const fs::path& path);

}  // namespace lx::files
