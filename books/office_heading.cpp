/*
 * Reads the office's heading and its statement settings from one text file. Each line that is not
 * a note is either a setting or, failing that, a line of the heading, so the file needs no
 * sections. Addresses not given are filled in only after the last line, because they depend on the
 * heading as a whole. A setting that cannot be read is reported in the result and does not stop
 * the reading.
 */
#include "books/office_heading.h"

#include <charconv>
#include <sstream>

#include "books/own_text_file.h"
#include "records/field_codec.h"

namespace lx::data {
namespace {

// Lines beginning with ";" are notes for whoever fills it in; they are never printed.
constexpr std::string_view kTemplate =
    "; The office's heading at the top of every statement of account, one line each:\n"
    "; the office's name, its address, its telephone and its e-mail. Write them over\n"
    "; the four lines below. Lines that begin with a semicolon, like these, are not printed.\n"
    "THE OFFICE'S NAME\n"
    "Street, Town, Postcode\n"
    "Telephone: 000 000 0000\n"
    "E-mail: office@example.com\n"
    ";\n"
    "; What the statements sent to clients say beside the heading, one setting a line:\n"
    "; terms_days  the days a client has to pay, for clients with no terms of their own\n"
    "; payment     a line of how to pay (the bank, the account, the reference to quote);\n"
    ";             as many payment lines as are needed, printed in this order\n"
    "; mail_from   the address statements are e-mailed from (else the heading's e-mail)\n"
    "; reply_to    where the clients' answers go (else mail_from)\n"
    "terms_days = 30\n"
    "payment = By bank transfer to THE OFFICE'S NAME, account 00000000, sort code 00-00-00\n"
    "payment = Please quote your file number with your payment.\n";

// A name added here needs its own branch in the parser, whose last `else` takes whatever is left
// as reply_to.
constexpr std::string_view kSettings[] = {"terms_days", "payment", "mail_from", "reply_to"};

// "name = value" for one of the settings; none for a heading line.
std::optional<std::pair<std::string_view, std::string_view>> setting_of(std::string_view line) {
  // The name must open the line and be followed by "=", with blanks allowed between. "terms_days =
  // 30" gives "terms_days" and "30"; a heading line such as "payment office" has no "=" there and
  // stays a heading line.
  for (const std::string_view name : kSettings) {
    if (!line.starts_with(name)) continue;
    const std::string_view rest = trimmed(line.substr(name.size()));
    if (!rest.starts_with('=')) continue;
    return std::pair{name, trimmed(rest.substr(1))};
  }
  return std::nullopt;
}

// The first word with an "@" in it, as "E-mail: office@example.com" holds one.
std::string address_in(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word.find('@') != std::string::npos) return word;
    }
  }
  return {};
}

}  // namespace

// Repeated payment lines add up, while for the other settings a later line replaces an earlier
// one.
OfficeHeading parse_office_heading(std::string_view text) {
  OfficeHeading heading;
  std::istringstream in{std::string(text)};
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    // Counts notes and empty lines too, so a reported number is the line as an editor shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(';')) continue;
    const auto setting = setting_of(line);
    if (!setting) {
      // Empty lines within the heading are kept; only those at its end are taken off after the
      // loop.
      heading.lines.push_back(line);
      continue;
    }
    const auto [name, value] = *setting;
    if (name == "terms_days") {
      int days = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), days);
      // The whole value must be a number: "30 days" stops before its end, an empty value gives an
      // error, and 366 is out of range. Each of these leaves the terms as they were, 30 unless an
      // earlier line set them.
      if (error != std::errc() || end != value.data() + value.size() || days < 0 || days > 365) {
        heading.problems.push_back(std::string(kOfficeHeadingName) + " line " + std::to_string(number) +
                                   ": terms_days \"" + std::string(value) + "\" is not 0 to 365 days");
      } else {
        heading.terms_days = days;
      }
    } else if (name == "payment") {
      heading.payment.emplace_back(value);
    } else if (name == "mail_from") {
      heading.mail_from = value;
    } else {
      heading.reply_to = value;
    }
  }
  while (!heading.lines.empty() && heading.lines.back().empty()) heading.lines.pop_back();
  // The sender has to be settled first, since the reply address falls back on it. An empty
  // "mail_from =" counts as not given.
  if (heading.mail_from.empty()) heading.mail_from = address_in(heading.lines);
  if (heading.reply_to.empty()) heading.reply_to = heading.mail_from;
  return heading;
}

// On first use the template has just been written and is parsed like any other file, so its sample
// lines come back as the heading.
OfficeHeading office_heading(const std::filesystem::path& program_directory) {
  const OwnTextFile file =
      read_own_text_file(program_directory / kOfficeHeadingName, kTemplate, "the office's heading");
  OfficeHeading heading = parse_office_heading(file.text);
  heading.template_written = file.template_written;
  return heading;
}

}  // namespace lx::data
