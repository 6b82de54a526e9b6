#pragma once
// The e-mail that carries each client's statement, as the office words it:
// "LXMAIL.TXT" in the program directory beside LXOFFICE.TXT, written as a
// template the first time it is needed. The first line that is not a note
// (";") is the subject, the lines after it the text; {name}, {file_number},
// {balance_due}, {due_date}, {as_of} and {office} are put in for each client.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lx::data {

inline constexpr std::string_view kMailTemplateName = "LXMAIL.TXT";

struct MailTemplate {
  std::string subject;  // UTF-8
  std::string text;     // UTF-8, each line ended by "\n"
  bool template_written = false;
};

// Reads it from `program_directory`, writing the template first when there is
// none. A file that cannot be read or written throws lx::RuntimeError.
MailTemplate mail_template(const std::filesystem::path& program_directory);
MailTemplate parse_mail_template(std::string_view text);

// `text` with each {field} the map names put in; other braces stay as they are.
std::string filled_in(std::string_view text, const std::map<std::string, std::string>& fields);

}  // namespace lx::data
