/*
 * Writes the clients' contact details as text closed by a count and a checksum, and reads them
 * back whole or not at all. contacts_text() builds what write_contacts() puts on disk;
 * read_contacts() looks at the path, reads the bytes and hands them to parse_contacts(), which
 * applies the same checks to addresses and e-mail that callers can make beforehand. The first
 * fault found empties the contacts and fills `problem`, so `problem` has to be looked at before an
 * empty result is taken for no contacts.
 */
#include "records/client_contacts.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "records/batch_identity.h"
#include "records/field_codec.h"
#include "platform/office_files.h"
#include "platform/cp437.h"

namespace lx::data {
namespace {

constexpr std::string_view kHeader = "LXCONTACTS 1";

std::uint32_t checksum_of(std::string_view text) {
  return crc32_of(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Leading zeros are kept and letters are small. parse_contacts() compares the checksum as text, so
// any change of this form would make existing files unreadable.
std::string hex8(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

bool has_control(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

std::size_t code_points(std::string_view text) {
  std::size_t count = 0;
  // Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx in binary), so an
  // accented letter stored in two bytes counts once.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::optional<int> terms_value(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "30" is taken, while "30 days", "-1", "366" and an empty
  // text are not.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kLongestTerms) return std::nullopt;
  return value;
}

}  // namespace

std::string contact_key(std::string_view stored_file_number) {
  return cp437_to_utf8(trimmed(stored_file_number));
}

std::filesystem::path contacts_path(const std::filesystem::path& data_directory) {
  return data_directory / kContactsFileName;
}

// An empty line is no problem here, though parse_contacts() refuses one in the file.
std::string address_line_problem(std::string_view line) {
  if (has_control(line)) return "a control character";
  if (code_points(line) > kLongestAddressLine) {
    return "a line of " + std::to_string(code_points(line)) + " characters, longer than the " +
           std::to_string(kLongestAddressLine) + " an envelope's window holds";
  }
  return {};
}

std::string email_problem(std::string_view email) {
  if (email.empty()) return {};
  const std::size_t at = email.find('@');
  // Exactly one @, not in first place, and a dot somewhere after it; the length is counted in
  // bytes. No more of the address is checked.
  if (has_control(email) || email.find(' ') != std::string_view::npos || at == std::string_view::npos || at == 0 ||
      email.find('@', at + 1) != std::string_view::npos || email.find('.', at) == std::string_view::npos ||
      email.back() == '.' || email.size() > kLongestEmail) {
    return "\"" + std::string(email) + "\", which is not an e-mail address (name@example.com)";
  }
  return {};
}

// Values are written as they stand, so they must already have passed the checks above; a line
// break inside one would split it into two lines. The map keeps the clients in order of file
// number, so equal contacts give equal text.
std::string contacts_text(const ClientContacts& contacts) {
  std::string text = std::string(kHeader) + "\n";
  std::size_t count = 0;
  for (const auto& [file_number, contact] : contacts) {
    // Left out of the count as well, since the closing line must match the number of client lines.
    if (contact.empty()) continue;
    ++count;
    text += "client " + file_number + "\n";
    for (const std::string& line : contact.address) text += "address " + line + "\n";
    if (!contact.email.empty()) text += "email " + contact.email + "\n";
    if (contact.terms_days) text += "terms " + std::to_string(*contact.terms_days) + "\n";
  }
  // The checksum covers everything before the closing line, the header and the last line break
  // included.
  return text + "end " + std::to_string(count) + " " + hex8(checksum_of(text)) + "\n";
}

ContactsReading parse_contacts(std::string_view text) {
  ContactsReading reading;
  reading.present = true;
  // Clients read so far are dropped, so that no caller goes on with part of the file; `present`
  // stays true, which tells a damaged file from a missing one.
  const auto damaged = [&reading](std::size_t line, const std::string& why) {
    reading.contacts.clear();
    reading.problem = std::string(kContactsFileName) + " line " + std::to_string(line) + ": " + why;
    return reading;
  };
  std::size_t line_number = 0;
  std::size_t start = 0;
  // Points into the map, whose elements stay where they are when further clients are added.
  ClientContact* current = nullptr;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    const std::string_view line = text.substr(start, end - start);
    ++line_number;
    if (line_number == 1) {
      if (line != kHeader) return damaged(1, "not a contacts file of this suite (it must begin " + std::string(kHeader) + ")");
      start = end + 1;
      continue;
    }
    // Only the first blank divides, so "address 12 Main Street" keeps the blanks in "12 Main
    // Street".
    const std::size_t blank = line.find(' ');
    const std::string_view key = line.substr(0, blank);
    const std::string_view value = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (key == "end") {
      std::istringstream fields{std::string(value)};
      std::size_t count = 0;
      std::string checksum;
      if (!(fields >> count >> checksum) || count != reading.contacts.size()) {
        return damaged(line_number, "its closing line does not count the clients it holds");
      }
      // `start` is still the beginning of the closing line, so this is the same stretch of text
      // that contacts_text() summed.
      if (checksum != hex8(checksum_of(text.substr(0, start)))) {
        return damaged(line_number, "changed outside the suite or damaged (its checksum differs)");
      }
      if (end + 1 != text.size()) return damaged(line_number + 1, "text after the closing line");
      return reading;
    }
    if (key == "client") {
      if (value.empty()) return damaged(line_number, "a client without a file number");
      const auto [at, added] = reading.contacts.emplace(std::string(value), ClientContact{});
      if (!added) return damaged(line_number, "the file number " + std::string(value) + " a second time");
      current = &at->second;
    } else if (current == nullptr) {
      return damaged(line_number, "a detail before the first client");
    } else if (key == "address") {
      if (current->address.size() == kAddressLines) return damaged(line_number, "a fifth address line");
      if (value.empty() || !address_line_problem(value).empty()) return damaged(line_number, "an address line that cannot be");
      current->address.emplace_back(value);
    } else if (key == "email") {
      if (value.empty() || !email_problem(value).empty()) return damaged(line_number, "an e-mail address that cannot be");
      current->email = std::string(value);
    } else if (key == "terms") {
      current->terms_days = terms_value(value);
      if (!current->terms_days) return damaged(line_number, "terms that are not 0 to 365 days");
    } else {
      return damaged(line_number, "a line this suite does not write");
    }
    start = end + 1;
  }
  return damaged(line_number + 1, "cut short (its closing line is missing)");
}

ContactsReading read_contacts(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = contacts_path(data_directory);
  std::error_code unknown;
  // The link itself is looked at here, not its target: a link that leads nowhere counts as present
  // and is reported by the next check, which does follow links, instead of passing for a missing
  // file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) return {};
  if (!std::filesystem::is_regular_file(path, unknown)) {
    return {true, {}, path.string() + " is not an ordinary file"};
  }
  // Binary, so that the bytes reach the checksum unchanged.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) return {true, {}, "Cannot read " + path.string()};
  return parse_contacts(text.str());
}

void write_contacts(const std::filesystem::path& data_directory, const ClientContacts& contacts) {
  files::replace_file(contacts_path(data_directory), contacts_text(contacts));
}

}  // namespace lx::data
