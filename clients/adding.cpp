// The opening question, the adding loop (one new client ledger record per
// pass) and the list of closed files offered instead of adding.

#include <string>

#include "clients/client_session.h"
#include "clients/client_screen.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "platform/host.h"
#include "platform/runtime_error.h"
#include "safekeeping/client_appending.h"

namespace lx::clients {

namespace {

const WindowSpec kNoteWindow{5, 9, 9, 71, 1, 140, 4, 0, 1};
const WindowSpec kNoteWipe{5, 5, 10, 75, 0, 11, 1, 0, 0};

// Cancels the pass: nothing was written, and the record number was never counted.
Step cancel_pass(ClientSession& run) {
  draw_window(run.host, kNoteWipe);
  return Step::OpeningQuestion;
}

// The closed files, listed for the operator to pick one to edit instead.
int closed_files_list(ClientSession& run) {
  Host& host = run.host;
  draw_window(host, {14, 4, 22, 76, 0, 15, 1, 0, 0});
  draw_window(host, {4, 44, 11, 76, 3, 14, 1, 1, 0}, " Files in a CLOSED status ");
  say(host, 5, 48, kOnBlue, "Enter the RECORD NUMBER");
  say(host, 6, 48, kOnBlue, "of any listed closed file");
  say(host, 7, 48, kOnBlue, "and you will be returned");
  say(host, 8, 48, kOnBlue, "to the EDITING area.");
  say(host, 9, 48, {31, 1}, "         -or-");
  say(host, 10, 48, kOnBlue, "Tap <RETURN> to do over");

  constexpr Colours kListed{14, 1};
  constexpr int kLinesBeforeTop = 21;
  int line = 0;
  for (int n = 1; n <= run.ledger_count; ++n) {
    const data::ClientLedger record = run.ledger.read(n);
    if (!record.closed()) continue;
    ++line;
    say_number(host, line + 2, 4, kListed, n);
    say(host, line + 2, 9, kListed, " .. ");
    say_stored_here(host, kListed, record.ledger_name);
    if (line == kLinesBeforeTop) line = 0;
  }
  host.console().color(kOnBlue.foreground, kOnBlue.background);
  host.console().locate(24, 23);
  return round_even(host.console().line_input_number("Which record do you want to edit ", false));
}

// Wide enough for any file number typed on its row.
constexpr int kTypedFieldWipe = 36;

void show_shared_file_value(Host& host, const SharedFileValue& shared) {
  beep_tune(host);
  draw_window(host, kNoteWindow, " File Number in Use ");
  say(host, 6, 11, kOnRed, "   The daily input takes this file number for record # " +
                               std::to_string(shared.record_number) + ":");
  say(host, 7, 11, kOnRed, "   " + shared.file_number + "  " + shared.ledger_name);
  say(host, 8, 11, kOnRed, "   Type a file number of its own, or REDO.");
}

// A typed field, and whether it was the word REDO in any case.
struct Typed {
  std::string text;
  bool redo;
};

Typed enter_field(Host& host, int row, int col) {
  std::string text = enter_text(host, row, col, kOnGreen);
  const bool redo = to_capitals(text) == "REDO";
  return {std::move(text), redo};
}

}  // namespace

Step opening_question(ClientSession& run) {
  Host& host = run.host;
  for (;;) {
    draw_window(host, kLowerWindow, " Once a File is Closed, Use the record for a new client; SAVES SPACE! ");
    say(host, 18, 5, {11, 2}, "NOTE: Always answer 'NO' if you are using an OLD record for a new file");
    const std::string answer =
        ask_line_capitals(host, 20, 10, kOnGreen, "Are you adding a new client / ledger sheet    YES/NO ");
    if (answer.find('Y') != std::string::npos) return Step::Adding;
    if (answer.find('N') != std::string::npos) return Step::Check;
    beep_tune(host);
    if (!answer.empty()) beep_tune(host);
  }
}

Step add_client(ClientSession& run) {
  Host& host = run.host;
  draw_main_window(host);
  draw_window(host, kNoteWindow, " Please NOTE:  ");
  say(host, 6, 11, kOnRed, "   Each time you ADD a new client, you consume quite a");
  say(host, 7, 11, kOnRed, "   bit of disk space.  For this reason it is MUCH better");
  say(host, 8, 11, kOnRed, "   to edit and use a record of a file that is now closed.");
  say(host, 9, 11, kOnRed, "   Type the 3 characters   =C=  to find all closed files.");
  say(host, 9, 38, {31, 4}, "=C=");

  draw_window(host, kLowerWindow, " Adding a New Name to the Data Base.  Better to EDIT closed Records ");
  say(host, 22, 11, kOnGreen, "Type in the word  REDO  to exit this area without saving");
  say(host, 22, 29, kBlinkOnGreen, "REDO");

  // The new record's number is kept here and counted only once the record has
  // been written, so a run stopped at any moment (a kill, a power cut) never
  // leaves a counted record that holds nothing.
  const int record_number = run.ledger_count + 1;
  if (record_number > data::kMostClients) {
    throw RuntimeError("The client file is full: the suite holds " +
                       std::to_string(data::kMostClients) + " clients");
  }
  say(host, 15, 17, {8, 2}, "This is RECORD # ");
  host.console().print_number(record_number, Precision::Single);

  // The name.
  say(host, 16, 41, kOnGreen, "______________________________");
  say(host, 17, 41, kGreenOnGreen, "^                            ^");
  say(host, 16, 17, kGreenOnGreen, "NAME on Ledger Sheet    ");
  const Typed name = enter_field(host, 16, 41);
  draw_window(host, kNoteWipe);
  say(host, 17, 41, kGreenOnGreen, std::string(29, ' '));
  if (name.redo) return cancel_pass(run);
  if (to_capitals(name.text) == "=C=") {
    // The list walks only the records that exist.
    run.selected = closed_files_list(run);
    return Step::RecordEditor;
  }

  // The file number, kept as typed. One the daily input would take for
  // another client's is asked again: entries typed for this client would go
  // to that one.
  Typed file_number;
  for (;;) {
    say(host, 17, 50, kOnGreen, "5 Digits ");
    say(host, 17, 59, kBlinkOnGreen, "MAX");
    say(host, 17, 41, kOnGreen, "_____");
    say(host, 18, 41, kGreenOnGreen, "^   ^");
    say(host, 17, 17, kGreenOnGreen, "File NUMBER  ");
    file_number = enter_field(host, 17, 41);
    say(host, 18, 41, kOnGreen, std::string(5, ' '));
    say(host, 17, 50, kOnGreen, std::string(14, ' '));
    if (file_number.redo) return cancel_pass(run);
    const SharedFileValue shared = client_sharing_file_value(run, file_number.text, record_number);
    if (shared.record_number == 0) break;
    show_shared_file_value(host, shared);
    say(host, 17, 41, kOnGreen, std::string(kTypedFieldWipe, ' '));
  }

  // Who pays.
  say(host, 22, 11, kOnGreen, std::string(56, ' '));
  draw_window(host, kNoteWindow, " Last Chance ");
  say(host, 7, 14, kOnRed, "Type in the word  REDO  to exit this area without saving");
  say(host, 18, 41, kOnGreen, "_____");
  say(host, 19, 41, kGreenOnGreen, "^   ^");
  say(host, 18, 17, kGreenOnGreen, "Payment RESPONSIBILITY  ");
  const Typed responsibility = enter_field(host, 18, 41);
  if (responsibility.redo) return cancel_pass(run);

  data::ClientLedger record;
  record.ledger_name = name.text;
  record.file_number = file_number.text;
  record.responsibility = responsibility.text;
  data::append_client(run.ledger, run.rates, run.ledger_count, record);
  run.ledger_count = record_number;
  run.keys_current = false;

  draw_main_window(host);
  draw_window(host, kNoticeWindow, " A 'YES' then will check for duplicate file numbers ");
  const std::string answer = ask_line(host, 12, 15, kOnRed, "Is this the last new ledger sheet?  YES/NO ");
  // Only these four spellings (or nothing) mean another sheet: anything else,
  // "No" and "yes" too, goes on to the check, as operators have always had it.
  const bool another = answer.empty() || answer == "NO" || answer == "no" || answer == "N" || answer == "n";
  return another ? Step::Adding : Step::Check;
}

}  // namespace lx::clients
