#pragma once
// The office's own heading for the top of what it sends its clients:
// "LXOFFICE.TXT" in the program directory, one line each for the name, the
// address, the telephone and the e-mail, as the office types them. The first
// time it is needed it is written as a template that says what goes where,
// so that the office sees on its first statement what it has to fill in.
//
// Beside the heading it holds what a statement to pay from needs, one setting
// a line, `name = value`: the payment terms in days for clients that have
// none of their own, the lines saying how to pay, and the addresses the
// statements are mailed from and answered to. A file from before these
// settings is read as it was: every line its heading.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx::data {

inline constexpr std::string_view kOfficeHeadingName = "LXOFFICE.TXT";
// The terms of an office that names none.
inline constexpr int kDefaultTermsDays = 30;

struct OfficeHeading {
  std::vector<std::string> lines;  // UTF-8, in the file's order, notes and settings left out
  bool template_written = false;   // the file was not there and has just been written
  int terms_days = kDefaultTermsDays;       // `terms_days = 30`
  std::vector<std::string> payment;         // `payment = ...`, one a line, in the file's order
  std::string mail_from;                    // `mail_from = ...`; else the first e-mail address in the heading
  std::string reply_to;                     // `reply_to = ...`; else mail_from
  // Settings that cannot be read, one line each naming the line of the file.
  std::vector<std::string> problems;

  std::string name() const { return lines.empty() ? std::string() : lines.front(); }
};

// Reads the heading from `program_directory`, writing the template first
// when there is none. A file that cannot be read or written throws
// lx::RuntimeError naming it.
OfficeHeading office_heading(const std::filesystem::path& program_directory);

// The same from the file's text.
OfficeHeading parse_office_heading(std::string_view text);

}  // namespace lx::data
