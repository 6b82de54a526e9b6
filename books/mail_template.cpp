/*
 * Reads the wording of the statement e-mail from the office's own file and puts a client's values
 * into it. The file's text is split once into subject and body, with the placeholders still in
 * place; filling in is a separate step that works on either part.
 */
#include "books/mail_template.h"

#include <sstream>

#include "books/own_text_file.h"

namespace lx::data {
namespace {

// Goes through the same parser as an edited file, so its notes must begin with a semicolon and its
// subject must come first.
constexpr std::string_view kTemplate =
    "; The e-mail that carries each client's statement of account (lxtools mail statements).\n"
    "; The first line below the notes is the subject, the lines after it the text. For each\n"
    "; client {name}, {file_number}, {balance_due}, {due_date} and {as_of} are put in, and\n"
    "; {office} is the office's name from LXOFFICE.TXT. Lines that begin with ; are notes.\n"
    "Statement of account {file_number} as of {as_of}\n"
    "Dear {name},\n"
    "\n"
    "please find attached your statement of account as of {as_of}.\n"
    "The balance due is {balance_due}, payable by {due_date}.\n"
    "\n"
    "With kind regards,\n"
    "{office}\n";

}  // namespace

MailTemplate parse_mail_template(std::string_view text) {
  MailTemplate mail;
  std::istringstream in{std::string(text)};
  std::string line;
  bool subject_read = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!subject_read) {
      // Until the subject is found, empty lines are skipped as notes are; after it, empty lines
      // belong to the text.
      if (line.starts_with(';') || line.empty()) continue;
      mail.subject = line;
      subject_read = true;
      continue;
    }
    if (line.starts_with(';')) continue;
    // getline drops the line end, so it is put back, also for a last line that had none.
    mail.text += line + "\n";
  }
  while (mail.text.starts_with("\n")) mail.text.erase(0, 1);
  return mail;
}

MailTemplate mail_template(const std::filesystem::path& program_directory) {
  const OwnTextFile file = read_own_text_file(program_directory / kMailTemplateName, kTemplate, "the mail template");
  MailTemplate mail = parse_mail_template(file.text);
  // The parser sees only text, so the flag is carried over from the reading.
  mail.template_written = file.template_written;
  return mail;
}

// One pass from left to right. A value put in is not searched again, so a brace inside a client's
// name stays as it is.
std::string filled_in(std::string_view text, const std::map<std::string, std::string>& fields) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    out += text.substr(at, open - at);
    const auto field = fields.find(std::string(text.substr(open + 1, close - open - 1)));
    // A name the map lacks is copied with its braces.
    out += field != fields.end() ? field->second : std::string(text.substr(open, close - open + 1));
    at = close + 1;
  }
  return out + std::string(text.substr(at));
}

}  // namespace lx::data
