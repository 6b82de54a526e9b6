#pragma once
// What identifies a run's kept copy of the audit trail, kept beside it in
// "<run>.sum" and written anew with every line the copy takes: the run, the
// printed lines, how many of them are entries' lines, the bytes and their
// CRC-32. A copy that no longer matches it was edited, cut or damaged
// since; a record without its copy is a copy lost; a copy without one was
// not made by a run of the suite.
//
//   LXAUDIT 1
//   run 20261225-104512.345-0004711-01
//   lines 25
//   entries 8
//   bytes 3300
//   crc32 1a2b3c4d

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lx {

inline constexpr std::string_view kAuditIdentityExtension = ".sum";

struct AuditCopyIdentity {
  std::string run;           // the copy's name without ".txt"
  std::size_t lines = 0;     // printed lines, form feeds not counted
  std::size_t entries = 0;   // of them, entries' lines
  std::uint64_t bytes = 0;
  std::uint32_t checksum = 0;
  friend bool operator==(const AuditCopyIdentity&, const AuditCopyIdentity&) = default;
};

std::string identity_text(const AuditCopyIdentity& identity);
// Nullopt for a text that is not one (damaged, cut short).
std::optional<AuditCopyIdentity> parse_identity(std::string_view text);

// "<folder>/<run>.sum" for the copy "<folder>/<run>.txt".
std::filesystem::path identity_path(const std::filesystem::path& copy);

// Writes `identity` over the record open as `fd`, in one write from its
// start, and cuts off what is left of a longer one. A record is far shorter
// than a disk's sector, so a stop leaves it whole, old or new. Not waited for
// on the disk: after a power cut the record may lag its copy by the last
// lines, which the check tells apart from an edit. Gives 0 or the errno.
int write_identity(int fd, const AuditCopyIdentity& identity);

}  // namespace lx
