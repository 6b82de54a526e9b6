/*
 * Turns a copy's identity into its six-line text and back, and writes that text over an open
 * record. The reader accepts only the exact form the writer gives, in the same order and with
 * every line ended, so a record cut or altered in its form is refused rather than half read.
 */
#include "sections/audit_copy_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace lx {
namespace {

// Compared with the whole first line: with another text here, records already on the disk would no
// longer parse.
constexpr std::string_view kHeader = "LXAUDIT 1";

bool parse_count(const std::string& text, std::uint64_t& value) {
  // Nineteen digits reach at most 9999999999999999999, which is below the 64-bit limit, so
  // strtoull cannot overflow. The digit test also keeps out the signs and leading blanks strtoull
  // would accept.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

}  // namespace

std::string identity_text(const AuditCopyIdentity& identity) {
  char checksum[16];
  // Padded with zeros to eight digits, the length parse_identity insists on: 0x2b3c is written as
  // 00002b3c.
  std::snprintf(checksum, sizeof checksum, "%08x", identity.checksum);
  return std::string(kHeader) + "\nrun " + identity.run + "\nlines " + std::to_string(identity.lines) +
         "\nentries " + std::to_string(identity.entries) + "\nbytes " + std::to_string(identity.bytes) + "\ncrc32 " +
         checksum + "\n";
}

std::optional<AuditCopyIdentity> parse_identity(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return std::nullopt;
  AuditCopyIdentity identity;
  // Each call takes the next line, so the calls below must keep the order of identity_text.
  // Reaching the end of the text while reading a line means its newline is missing, which marks a
  // record cut short.
  const auto field = [&lines, &line](std::string_view key) -> std::optional<std::string> {
    if (!std::getline(lines, line) || lines.eof() || !line.starts_with(std::string(key) + " ")) return std::nullopt;
    return line.substr(key.size() + 1);
  };
  std::uint64_t lines_count = 0;
  std::uint64_t entries = 0;
  const auto run = field("run");
  const auto printed = field("lines");
  const auto entry_lines = field("entries");
  const auto bytes = field("bytes");
  const auto checksum = field("crc32");
  if (!run || run->empty() || !printed || !parse_count(*printed, lines_count) || !entry_lines ||
      !parse_count(*entry_lines, entries) || !bytes || !parse_count(*bytes, identity.bytes) || !checksum ||
      checksum->size() != 8 || checksum->find_first_not_of("0123456789abcdef") != std::string::npos) {
    return std::nullopt;
  }
  // Nothing may follow the last line.
  if (lines.peek() != std::char_traits<char>::eof()) return std::nullopt;
  identity.run = *run;
  identity.lines = static_cast<std::size_t>(lines_count);
  identity.entries = static_cast<std::size_t>(entries);
  identity.checksum = static_cast<std::uint32_t>(std::strtoul(checksum->c_str(), nullptr, 16));
  return identity;
}

std::filesystem::path identity_path(const std::filesystem::path& copy) {
  std::filesystem::path path = copy;
  return path.replace_extension(kAuditIdentityExtension);
}

int write_identity(int fd, const AuditCopyIdentity& identity) {
  const std::string text = identity_text(identity);
  for (;;) {
    // Written at offset 0 whatever the descriptor's own position is, which pwrite also leaves
    // unchanged.
    const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A record the disk took only part of: the file-size limit or a full disk.
    if (static_cast<std::size_t>(written) != text.size()) return ENOSPC;
    break;
  }
  // Only a record that grew shorter (a line taken back) is cut: a record
  // only grows while its run prints.
  struct stat status {};
  // When the line count goes from 100 to 99 the text is one byte shorter, and the old last byte
  // would stay behind it. parse_identity refuses anything after the last line, so that byte has to
  // go.
  if (::fstat(fd, &status) != 0) return errno;
  if (status.st_size > static_cast<off_t>(text.size()) && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
    return errno;
  return 0;
}

}  // namespace lx
