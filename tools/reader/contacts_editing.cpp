// A client's contact details typed in from the file choice: its address lines,
// e-mail and payment terms, each shown as it is and kept with Enter, replaced
// by what is typed, emptied with a lone "-". Kept in LXCONTACTS.TXT under the
// office's lock as the client program takes it (alone), so that no import or
// restore changes the file meanwhile. The data files themselves are not written.

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/host.h"
#include "records/client_contacts.h"
#include "records/client_ledger.h"
#include "records/client_lookup.h"
#include "records/field_codec.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/section_files.h"
#include "screens/screen_text.h"
#include "sections/section_startup.h"
#include "tools/reader/tools_screen.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {
namespace {

const WindowSpec kContactsWindow{4, 5, 21, 75, 1, 15, 4, 0, 1};
constexpr std::string_view kEmptied = "-";

// The live client a typed file number names, as the daily input finds it; none when no client has it.
std::optional<data::ClientLedger> client_named(const OfficeView& office, std::string_view typed) {
  // A damaged count cannot bound the loop below, so no client is looked for.
  if (!office.ledgers || office.ledger_count.damaged) return std::nullopt;
  std::optional<data::ClientLedger> by_value;
  for (int n = 1; n <= office.ledger_count.value; ++n) {
    const data::ClientLedger client =
        data::ClientLedger::decode(office.ledgers->record(static_cast<std::uint64_t>(n), data::ClientLedger::kLength));
    // An exact match of the text wins at once, even over an earlier client that matched by value.
    // The search therefore runs on after a value match, and by_value keeps the first of those for
    // when no text matches.
    if (data::trimmed(client.file_number) == typed) return client;
    // A value of 0 is no match, so that two different file numbers which both give 0 are not taken
    // for the same client.
    if (!by_value && data::whole_file_value(typed) != 0 &&
        data::whole_file_value(client.file_number) == data::whole_file_value(typed)) {
      by_value = client;
    }
  }
  return by_value;
}

// One detail: its label, its value now, then what is typed; nullopt keeps it.
std::optional<std::string> ask_detail(Host& host, int row, std::string_view label, const std::string& now) {
  const int left = kContactsWindow.left + 2;
  say(host, row, left, kHeading, std::string(label));
  say_clipped_utf8(host, row, left + 14, kDim, now.empty() ? "(none)" : now);
  const std::string typed = std::string(data::trimmed(enter_text(host, row + 1, left + 14, kLiveText)));
  // Nothing typed, or only blanks, means keep, so emptying a detail needs a sign of its own. The
  // caller tells the two apart by nullopt against an empty string.
  if (typed.empty()) return std::nullopt;
  if (typed == kEmptied) return std::string();
  return cp437_to_utf8(typed);
}

}  // namespace

// Finds the client, takes the lock, reads the contacts, asks for each detail in turn and writes
// once at the end. A refused answer returns before that write, so the details typed before it are
// dropped too. The outcome is left in run.notice, which the file choice shows.
Step edit_contacts(ToolsSession& run) {
  Host& host = run.host;
  open_office_files(run);
  if (!run.office->resolved.ready()) {
    run.notice = "The data directory is not known.";
    return Step::ChooseFile;
  }
  draw_tools_frame(host);
  draw_window(host, kContactsWindow, " A Client's Address, E-mail and Terms ");
  const int left = kContactsWindow.left + 2;
  say(host, kContactsWindow.top, left, kHeading, "File number of the client:");
  const std::string typed = std::string(data::trimmed(enter_text(host, kContactsWindow.top, left + 27, kLiveText)));
  if (typed.empty()) return Step::ChooseFile;
  const std::optional<data::ClientLedger> client = client_named(*run.office, typed);
  if (!client) {
    run.notice = "No client has the file number " + cp437_to_utf8(typed) + "; nothing was changed.";
    return Step::ChooseFile;
  }
  const std::string key = data::contact_key(client->file_number);
  say_clipped(host, kContactsWindow.top + 1, left, kLiveText,
              std::string(data::trimmed(client->file_number)) + "  " + std::string(data::trimmed(client->ledger_name)));
  say(host, kContactsWindow.top + 2, left, kDim, "Enter keeps a detail as it is; a lone - empties it.");

  // The attempt owns the lock, so it has to stay in scope until the function returns: reading,
  // typing and writing are then one hold, and nobody else's change under the lock can fall between
  // them and be overwritten. The lock is taken only after the client is found, so it is not held
  // while the file number is being typed.
  data::OfficeLockAttempt attempt = data::OfficeLock::take(
      run.office->resolved.directory, data::holder_for_this_run(host, data::OfficeUse::ChangesBooks));
  if (!attempt.granted()) {
    run.notice = files_in_use_problem(attempt.holder);
    return Step::ChooseFile;
  }
  const data::ContactsReading reading = data::read_contacts(run.office->resolved.directory);
  // Stops before anything is asked, since what is written back at the end is built from this
  // reading.
  if (!reading.problem.empty()) {
    run.notice = reading.problem + "; nothing was changed.";
    return Step::ChooseFile;
  }
  data::ClientContacts contacts = reading.contacts;
  // A copy: the answers reach the set of contacts only after the last of them has passed.
  data::ClientContact contact = contacts[key];
  std::array<std::string, data::kAddressLines> lines;
  // Slots without a line stay empty, so each address line is asked for even when fewer are kept.
  for (std::size_t i = 0; i < contact.address.size() && i < lines.size(); ++i) lines[i] = contact.address[i];
  int row = kContactsWindow.top + 4;
  // Two rows for each detail: the label and present value, then the typing below them.
  for (std::size_t i = 0; i < lines.size(); ++i, row += 2) {
    if (const auto line = ask_detail(host, row, "Address " + std::to_string(i + 1), lines[i])) {
      if (const std::string problem = data::address_line_problem(*line); !problem.empty()) {
        run.notice = "Address line " + std::to_string(i + 1) + ": " + problem + "; nothing was changed.";
        return Step::ChooseFile;
      }
      lines[i] = *line;
    }
  }
  // Built anew without the empty lines, so a gap closes up: with the second of three lines
  // emptied, the third becomes the second.
  contact.address.clear();
  for (const std::string& line : lines) {
    if (!line.empty()) contact.address.push_back(line);
  }
  if (const auto email = ask_detail(host, row, "E-mail", contact.email)) {
    if (const std::string problem = data::email_problem(*email); !problem.empty()) {
      run.notice = "The e-mail " + problem + "; nothing was changed.";
      return Step::ChooseFile;
    }
    contact.email = *email;
  }
  row += 2;
  const std::string terms_now = contact.terms_days ? std::to_string(*contact.terms_days) + " days" : "";
  if (const auto terms = ask_detail(host, row, "Terms (days)", terms_now)) {
    int days = -1;
    const auto [end, error] = std::from_chars(terms->data(), terms->data() + terms->size(), days);
    // Tested first, because from_chars reports an error for an empty text, which here means that
    // the terms are to be removed. That is not the same as 0 days, which is kept as a value.
    if (terms->empty()) {
      contact.terms_days.reset();
    } else if (error != std::errc() || end != terms->data() + terms->size() || days < 0 || days > data::kLongestTerms) {
      run.notice = "The terms \"" + *terms + "\" are not 0 to 365 days; nothing was changed.";
      return Step::ChooseFile;
    } else {
      contact.terms_days = days;
    }
  }
  // Reached even when every detail was kept with Enter, so the file is written then as well.
  contacts[key] = contact;
  try {
    data::write_contacts(run.office->resolved.directory, contacts);
  } catch (const std::exception& error) {
    run.notice = error.what();
    return Step::ChooseFile;
  }
  run.notice = "The details of " + key + " are kept in " + std::string(data::kContactsFileName) + ".";
  return Step::ChooseFile;
}

}  // namespace lx::tools
