#pragma once
// Each client's contact details, kept beside the client file in a file of
// the suite's own, "LXCONTACTS.TXT" (the client ledger records keep their
// fixed layout): up to four address lines, an e-mail address and the
// payment terms in days, keyed by the client's file number. Text, one value
// a line, closed by a line with the count and the CRC-32 of what precedes
// it, so that a file cut short or changed outside the suite is known:
//
//   LXCONTACTS 1
//   client 0012
//   address ACME Tool & Die
//   address 12 Main Street
//   email accounts@acme.example
//   terms 30
//   end 1 5e1f03aa

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx::data {

inline constexpr std::string_view kContactsFileName = "LXCONTACTS.TXT";
inline constexpr std::size_t kAddressLines = 4;
// A line of the address as it fits in an envelope's window.
inline constexpr std::size_t kLongestAddressLine = 60;
inline constexpr std::size_t kLongestEmail = 254;
inline constexpr int kLongestTerms = 365;

struct ClientContact {
  std::vector<std::string> address;  // up to kAddressLines, UTF-8, none empty
  std::string email;                 // empty when none
  std::optional<int> terms_days;     // none: the office's default
  bool empty() const { return address.empty() && email.empty() && !terms_days; }
  friend bool operator==(const ClientContact&, const ClientContact&) = default;
};

// Keyed by the file number as the client file holds it, blanks trimmed (UTF-8).
using ClientContacts = std::map<std::string, ClientContact>;

struct ContactsReading {
  bool present = false;
  ClientContacts contacts;
  // Why the file cannot be trusted, naming it and the line; empty when sound.
  std::string problem;
};

// The key of a client's details: its stored file number (code page 437,
// padded) as UTF-8 without the blanks around it.
std::string contact_key(std::string_view stored_file_number);

std::filesystem::path contacts_path(const std::filesystem::path& data_directory);

// The file's text for `contacts` (clients without any detail left out), and back.
std::string contacts_text(const ClientContacts& contacts);
ContactsReading parse_contacts(std::string_view text);

// Reads the file in the data directory; a missing file is no contacts.
ContactsReading read_contacts(const std::filesystem::path& data_directory);

// Replaces the file whole (written beside it, on the disk, then renamed), so
// that a stop never leaves half of it. A failure throws lx::RuntimeError.
void write_contacts(const std::filesystem::path& data_directory, const ClientContacts& contacts);

// Why a value cannot be kept, or empty when it can.
std::string address_line_problem(std::string_view line);
std::string email_problem(std::string_view email);

}  // namespace lx::data
