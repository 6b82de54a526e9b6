// lxtools mail statements: each client's statement letter by e-mail, one
// message a client with an address, handed to the office's sendmail; each
// one sent kept as issued with its message id, and not mailed again for the
// same as-of date unless --again. --dry-run DIR writes the messages as .eml
// files instead and sends nothing.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "books/mail_template.h"
#include "documents/statement_mail.h"
#include "records/money.h"
#include "safekeeping/issued_statements.h"
#include "tools/commands.h"
#include "platform/office_files.h"
#include "tools/exports/export_files.h"
#include "tools/mail_sending.h"
#include "tools/receivables_request.h"
#include "tools/statement_letters.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

constexpr std::string_view kCommand = "mail statements";

std::string count_of(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The mailing of this client's statement for this as-of date, when there was one.
const data::IssuedStatement* mailed_before(const std::vector<data::IssuedStatement>& issued,
                                           const data::ClientAccount& account, const data::CalendarDate& as_of) {
  const data::IssuedStatement* found = nullptr;
  for (const data::IssuedStatement& statement : issued) {
    // Both dates are compared as ISO text. The search does not stop at the first hit, so after an
    // --again the entry standing later in the list is returned. The pointer is into the caller's
    // list and lasts only as long as that does.
    if (statement.mailed() && statement.file_number == account.file_number && statement.as_of == data::iso_date(as_of)) {
      found = &statement;
    }
  }
  return found;
}

// Each client of the run ends in exactly one of these counts, since every branch of the loop adds
// to one and goes on; a new outcome needs a count of its own, or the closing line no longer adds
// up.
struct Tally {
  std::size_t mailed = 0, written = 0, without_address = 0, already = 0, failed = 0;
};

}  // namespace

// The words of the command, the books, the choice of clients, the letter's setup and the sender's
// address are settled before the first client, and each can end the run there. Later a client
// without an address, or whose message fails, costs only its own line and the loop goes on.
int run_mail(const CommandLine& command_line) {
  if (command_line.arguments.size() < 2 || command_line.arguments[1] != "statements") {
    return usage_problem(command_line, "mail", "give what to mail: mail statements");
  }
  const ReceivablesRequest request = parse_request(
      command_line, {kCommand, {"--as-of", "--from", "--to", "--dry-run", "--buckets"}, {"--again"}, true, 2});
  if (!request.problem.empty()) return usage_problem(command_line, kCommand, request.problem);
  std::optional<OpenBooks> open = open_books(command_line, kCommand);
  if (!open) return kExitProblem;
  int status = kExitSuccess;
  const std::optional<StatementChoice> choice = choose_statements(command_line, kCommand, request, open->books, status);
  if (!choice) return status;
  const std::optional<LetterSetup> setup = letter_setup(command_line, kCommand, request, open->directory, status);
  if (!setup) return status;
  // Asked of a dry run too, and before the wording is looked up or the dry run's folder made, so
  // that a run refused here has not got as far as either.
  if (setup->office.mail_from.empty()) {
    command_line.err << "lxtools: mail statements: LXOFFICE.TXT names no address to mail from: give it a line "
                        "mail_from = office@example.com (or an e-mail address in the heading). Nothing was mailed.\n";
    return kExitProblem;
  }
  const std::filesystem::path program_directory = location_context(command_line).program_directory;
  const data::MailTemplate wording = data::mail_template(program_directory);
  if (wording.template_written) {
    command_line.err << "lxtools: mail statements: "
                     << visible_text((program_directory / data::kMailTemplateName).string())
                     << " was written as a template: the subject and the text of the messages; word them as the "
                        "office does.\n";
  }
  const std::optional<std::string> dry_run = request.value("--dry-run");
  const std::string sendmail = command_line.environment("LX_SENDMAIL").value_or(kDefaultSendmail);
  if (dry_run) files::ensure_folders(*dry_run);
  const data::CalendarDate as_of = choice->dates.as_of;
  // Read once before the loop: a statement kept during this run is not in the list, and the
  // pointers mailed_before returns stay good while the loop runs.
  const std::vector<data::IssuedStatement> issued = data::issued_statements(open->directory);
  std::ostream& out = command_line.out;
  out << "Statements as of " << data::iso_date(as_of)
      << (dry_run ? " as messages into " + visible_text(*dry_run) + " (a dry run: nothing is sent)"
                  : " by e-mail through " + visible_text(sendmail))
      << ":\n";
  Tally tally;
  for (const data::ClientAccount* account : choice->accounts) {
    const std::string client = "  " + visible_text(account->file_number) + "  " + visible_text(account->name) + "  ";
    const data::ClientContact& contact = setup->contact_of(*account);
    if (contact.email.empty()) {
      ++tally.without_address;
      out << client << "not mailed: no e-mail address on file\n";
      continue;
    }
    const data::IssuedStatement* before = mailed_before(issued, *account, as_of);
    // Both --again and a dry run pass over this test, so a dry run writes a message for each
    // client with an address, those mailed earlier included.
    if (before != nullptr && !request.flag("--again") && !dry_run) {
      ++tally.already;
      // The record was kept as "mail " and the address, so the first five characters come off to
      // show the address alone; the two places must change together.
      out << client << "already mailed on " << before->when << " to " << visible_text(before->how.substr(5))
          << " (--again mails it again)\n";
      continue;
    }
    const documents::StatementLetter letter =
        documents::statement_letter(setup->office, *account, contact, choice->dates, setup->aging_edges);
    // These bytes serve twice, as the attachment and as the copy kept as issued, so the office
    // holds the same PDF that the client was sent.
    const std::string pdf = documents::statement_pdf(letter, setup->paper, setup->run_fonts());
    // The names that the template's subject and text are filled in by; money and dates go in as
    // finished text.
    const std::map<std::string, std::string> fields{
        {"name", account->name},
        {"file_number", account->file_number},
        {"balance_due", data::grouped_money_text(letter.summary.balance_due)},
        {"due_date", data::iso_date(letter.summary.due_date)},
        {"as_of", data::iso_date(as_of)},
        {"office", setup->office.name()},
    };
    const std::string file_name = documents::statement_file_name(account->file_number, as_of);
    const documents::BuiltMail mail = documents::build_statement_mail(
        {setup->office.name(), setup->office.mail_from, setup->office.reply_to, account->name, contact.email,
         data::filled_in(wording.subject, fields), data::filled_in(wording.text, fields), file_name, pdf,
         local_time_now()});
    if (dry_run) {
      // Four characters come off for the extension: "a.pdf" gives "a.eml". The branch leaves
      // before send_message and keep_issued, so a dry run is not recorded as a mailing.
      const std::filesystem::path path =
          std::filesystem::path(*dry_run) / (file_name.substr(0, file_name.size() - 4) + ".eml");
      files::replace_file(path, mail.bytes);
      ++tally.written;
      out << client << "to " << visible_text(contact.email) << "  " << visible_text(path.string()) << "\n";
      continue;
    }
    const SendOutcome sent = send_message(sendmail, mail.bytes);
    // One failure does not end the run, and since nothing is kept for this client the next run
    // tries it again.
    if (!sent.sent) {
      ++tally.failed;
      out << client << "FAILED to " << visible_text(contact.email) << ": " << visible_text(sent.problem) << "\n";
      continue;
    }
    // Kept only after the command reported success, under the file number and as-of date that
    // mailed_before looks for; that is what makes a second run pass this client over.
    data::keep_issued(open->directory, local_time_now(), account->file_number, as_of, pdf, "mail " + contact.email,
                      mail.message_id);
    ++tally.mailed;
    out << client << "mailed to " << visible_text(contact.email) << "  " << visible_text(mail.message_id) << "\n";
  }
  out << (dry_run ? count_of(tally.written, "message", "messages") + " written"
                  : count_of(tally.mailed, "statement", "statements") + " mailed")
      << ", " << tally.without_address << " without an e-mail address, " << tally.already << " mailed before, "
      << tally.failed << " failed.\n";
  // Only a failed message changes the exit status here; clients without an address or mailed
  // before leave it a success.
  if (tally.failed > 0) {
    out << "The failed ones were not kept as mailed: put them right and run it again; those mailed are not mailed "
           "twice.\n";
    return kExitProblem;
  }
  return kExitSuccess;
}

}  // namespace lx::tools
