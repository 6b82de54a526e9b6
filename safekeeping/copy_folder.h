#pragma once
// A folder holding copies of the office's files, for snapshots and backups:
// each copy on the disk and read back against its original before the list
// of what the folder holds, "LXCOPY.TXT", is written last. A folder without
// that list was never finished; one whose files no longer match it was
// damaged since. Nothing here writes to the files being copied.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace lx::data {

inline constexpr std::string_view kCopyListName = "LXCOPY.TXT";

// One file of a copy folder as the list records it.
struct CopiedFile {
  std::string name;            // "LXACCTS.DAT"
  bool present = true;         // false: there was no such file to copy
  std::uint64_t size = 0;      // of what the folder holds of it
  std::uint32_t checksum = 0;  // CRC-32 of those bytes
  // A file that only ever grows is not copied whole: the folder holds what
  // followed its first `kept_size` bytes (in `<name>.tail`), and those bytes
  // are known by their CRC-32 alone, to be found again in the office's own file.
  bool after_kept = false;
  std::uint64_t kept_size = 0;
  std::uint32_t kept_checksum = 0;
  std::string stored_name() const { return after_kept ? name + ".tail" : name; }
  friend bool operator==(const CopiedFile&, const CopiedFile&) = default;
};

struct CopyList {
  std::string taken;   // "2026-12-22 07:05:30"
  std::string reason;  // what the copy was made for: "posting", "erase", "restore ...", "backup"
  std::vector<CopiedFile> files;
  const CopiedFile* find(std::string_view name) const;
};

// The list as stored, and back (nullopt for a text that is not one).
std::string copy_list_text(const CopyList& list);
std::optional<CopyList> parse_copy_list(std::string_view text);

// A file to copy: its name in the copy folder and where it is now. With
// `kept_size`, only what follows that many bytes is copied (see CopiedFile).
struct CopySource {
  std::string name;
  std::filesystem::path path;
  std::optional<std::uint64_t> kept_size = std::nullopt;
};

// The size of a file and the CRC-32 of its first `length` bytes (of all of
// it when shorter); size 0 when there is no file. Throws lx::RuntimeError
// naming a file that cannot be read.
struct Beginning {
  std::uint64_t size = 0;
  std::uint32_t checksum = 0;
};
Beginning beginning_of(const std::filesystem::path& path, std::uint64_t length);

// Writes `target` as the first `listed.kept_size` bytes of `office_file`
// followed by the folder's tail, on the disk and read back against both
// before this returns. The caller has checked that the office's file still
// begins with the kept bytes.
void write_kept_and_tail(const std::filesystem::path& target, const std::filesystem::path& office_file,
                         const CopiedFile& listed, const std::filesystem::path& tail);

// The size and checksum of a file (not present when there is none). A file
// that cannot be read throws lx::RuntimeError naming it.
CopiedFile fingerprint(const std::string& name, const std::filesystem::path& path);

// Makes `folder` (its parent must exist, the folder must not) and copies the
// sources into it, each on the disk and compared byte for byte with its
// original, then the list. Any failure removes what was made and throws
// lx::RuntimeError saying which file and why (a full disk as such).
CopyList make_copy_folder(const std::filesystem::path& folder, std::span<const CopySource> sources,
                          std::string taken, std::string reason);

// What a copy folder holds and what is wrong with it: no list, a file listed
// but missing, cut short or changed since. Sound when nothing is.
struct CopyCheck {
  std::optional<CopyList> list;
  std::vector<std::string> problems;
  bool sound() const { return list.has_value() && problems.empty(); }
};
CopyCheck check_copy_folder(const std::filesystem::path& folder);

// "20261222-070530" and "2026-12-22 07:05:30" for a clock reading.
std::string stamp_of(const ClockReading& now);
std::string taken_text(const ClockReading& now);

// A name not yet taken in `parent`: `base`, else `base`-2, -3 ...
std::filesystem::path unused_folder(const std::filesystem::path& parent, const std::string& base);

// Waits until the folder's entries (new, renamed or removed files) are on the disk.
void sync_folder(const std::filesystem::path& folder);

}  // namespace lx::data
