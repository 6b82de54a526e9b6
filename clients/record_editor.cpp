// The record editor: the file number, name, responsibility and open or closed
// status of one record. Closing writes the record at once; any other status
// leads on to the financial editor, whose confirmation writes it.

#include <optional>
#include <string>
#include <string_view>

#include "clients/client_session.h"
#include "clients/elapsed_wait.h"
#include "clients/record_fields.h"
#include "clients/client_screen.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "platform/host.h"
#include "records/field_codec.h"

namespace lx::clients {

namespace {

constexpr Colours kLabelOnRed{7, 4};
constexpr Colours kRefusal{27, 1};
const WindowSpec kHintWindow{5, 43, 9, 76, 3, 142, 4, 1, 0};
const WindowSpec kMessageWipe{4, 5, 9, 38, 0, 0, 1, 0, 0};
constexpr int kEntryColumn = 31;  // where typing starts after the labels
constexpr int kRowEnd = 76;

// The record's texts as read, shown beside the corrections and used for
// every answer left empty.
struct PresentTexts {
  std::string file_number;
  std::string ledger_name;
  std::string responsibility;
  std::string status;
};

void out_of_range(Host& host) {
  say(host, 6, 3, {26, 1}, "Please Check Data:");
  say(host, 8, 3, kOnBlue, "The last item was probably the file number instead of the COMPUTER number.");
  beep_tune(host);
  wait_showing_seconds(host, 14, 5, {11, 1}, 5, WaitShows::WholeSecondsApart);
}

void show_hints(Host& host, int n, std::string_view status_word) {
  draw_window(host, kHintWindow);
  say(host, 9, 48, kOnRed, "(Type 'REDO' to Cancel) ");
  say(host, 5, 48, kOnRed, "Tapping <RETURN> implies");
  say(host, 6, 48, kOnRed, "    the present data");
  say(host, 7, 48, kOnRed, "    will NOT change.");
  say(host, 21, 10, kLabelOnRed, "Computer Record # ");
  say_number(host, 21, host.console().col(), kOnRed, n);
  say(host, 21, host.console().col(), kLabelOnRed, "  and the status of this file is ");
  say(host, 21, host.console().col(), kOnRed, status_word);
}

enum class Answer { AsTyped, InCapitals };
enum class Afterwards { WipeMessage, KeepScreen };

// One corrected text typed after its label: empty keeps the present text
// (shown again), REDO gives nothing. The message area is wiped afterwards
// where a refusal may have been shown.
std::optional<std::string> ask_correction(Host& host, int row, std::string_view label, const std::string& present,
                                          Answer answer, Afterwards afterwards) {
  say(host, row, 5, kGreenOnGreen, label);
  std::string typed = enter_text_here(host, kOnGreen);
  const std::string upper = to_capitals(typed);
  if (upper == "REDO") return std::nullopt;
  if (answer == Answer::InCapitals) typed = upper;
  if (typed.empty()) {
    say_stored_here(host, kOnGreen, present);
    typed = present;
  }
  if (afterwards == Afterwards::WipeMessage) draw_window(host, kMessageWipe);
  return typed;
}

// A text refused as too long is asked again on its own, its row wiped first.
std::optional<std::string> ask_limited(Host& host, int row, std::string_view label, const std::string& present,
                                       std::size_t limit, std::string_view too_long) {
  for (;;) {
    std::optional<std::string> typed =
        ask_correction(host, row, label, present, Answer::AsTyped, Afterwards::WipeMessage);
    if (!typed || typed->size() <= limit) return typed;
    beep_tune(host);
    say(host, 6, 5, kRefusal, too_long);
    say(host, row, kEntryColumn, kOnGreen, std::string(kRowEnd - kEntryColumn + 1, ' '));
  }
}

// Within the message area (columns 5 to 38): the other client, its name and
// its number as the daily input reads it.
void show_shared_file_value(Host& host, const SharedFileValue& shared) {
  beep_tune(host);
  say(host, 6, 5, kRefusal, "Same Client as Record # " + std::to_string(shared.record_number));
  say(host, 7, 5, kOnBlue, shared.ledger_name);
  say(host, 8, 5, kOnBlue, "File " + shared.file_number + " for the Daily Input");
}

void show_closing_note(Host& host) {
  draw_window(host, {5, 5, 9, 40, 3, 12, 4, 1, 0});
  say(host, 6, 7, kOnRed, "Closing the file saves all the");
  say(host, 7, 7, kOnRed, "current file data, but leaves it");
  say(host, 8, 7, kOnRed, "in a closed status.  The file may");
  say(host, 9, 7, kOnRed, "be edited by re-opening it.");
}

void show_before_and_after(Host& host, const PresentTexts& present, const data::ClientLedger& record) {
  draw_main_window(host);
  draw_window(host, {17, 4, 19, 76, 2, 0, 4, 0, 0}, " Previous Data for this Record. ");
  show_record_texts(host, 18, kLabelOnRed, kOnRed,
                    {present.file_number, present.ledger_name, present.responsibility});
  draw_window(host, {21, 4, 23, 76, 2, 14, 7, 0, 0}, " New Data for this Record. ");
  show_record_texts(host, 22, {0, 7}, {15, 7}, {record.file_number, record.ledger_name, record.responsibility});
  draw_window(host, kHintWindow);
  say(host, 6, 49, kOnRed, " Tap <RETURN> If O.K. ");
  say(host, 7, 49, kOnRed, "       - or -");
  say(host, 8, 49, kOnRed, "Type 'REDO' do to over");
}

}  // namespace

Step record_editor(ClientSession& run) {
  Host& host = run.host;
  const int n = run.selected;
  if (n == 0) return Step::Check;
  if (n > run.ledger_count || n < 0) {
    out_of_range(host);
    return Step::Selection;
  }

  data::ClientLedger& record = run.record;
  record = run.ledger.read(n);
  const PresentTexts present{record.file_number, record.ledger_name, record.responsibility, record.status};
  const std::string_view status_word = record.closed() ? "Closed" : "Open";

  draw_window(host, {20, 4, 23, 76, 2, 14, 4, 0, 0}, " Present Data for this Record ");
  show_record_texts(host, 23, kLabelOnRed, kOnRed,
                    {present.file_number, present.ledger_name, present.responsibility});

  // A file number refused as too long starts the corrections over.
  for (;;) {
    show_hints(host, n, status_word);
    draw_window(host, {13, 4, 17, 76, 2, 10, 2, 0, 0}, " Please Type in the new data.  Type REDO to start over. ");
    const std::optional<std::string> file_number =
        ask_correction(host, 14, "Correct File Number ..... ", present.file_number, Answer::InCapitals,
                       Afterwards::WipeMessage);
    if (!file_number) return Step::SelectionWithMainWindow;
    if (file_number->size() > data::ClientLedger::kFileNumberWidth) {
      beep_tune(host);
      say(host, 6, 5, kRefusal, "Number Too Long - Only 5 Digits");
      continue;
    }
    // A number kept as it was is this client's own, even beside an office
    // that already holds a number twice.
    const bool changed = data::trim_trailing_blanks(*file_number) != data::trim_trailing_blanks(present.file_number);
    const SharedFileValue shared = changed ? client_sharing_file_value(run, *file_number, n) : SharedFileValue{};
    if (shared.record_number == 0) {
      record.file_number = *file_number;
      break;
    }
    show_shared_file_value(host, shared);
  }

  const std::optional<std::string> name = ask_limited(host, 15, "Correct Name ............ ", present.ledger_name,
                                                      data::ClientLedger::kNameWidth, "Name Too Long - Only 30 Digits");
  if (!name) return Step::SelectionWithMainWindow;
  record.ledger_name = *name;

  const std::optional<std::string> responsibility =
      ask_limited(host, 16, "Correct 'Responsibility'  ", present.responsibility,
                  data::ClientLedger::kResponsibilityWidth, "Name Too Long - Only 5 Digits");
  if (!responsibility) return Step::SelectionWithMainWindow;
  record.responsibility = *responsibility;

  show_closing_note(host);
  const std::optional<std::string> status =
      ask_correction(host, 17, "OPEN-CLOSED Status   O/C  ", present.status, Answer::InCapitals,
                     Afterwards::KeepScreen);
  if (!status) return Step::SelectionWithMainWindow;
  record.status = status->substr(0, 1);
  if (record.status == "C") host.console().print("losed");
  if (record.status == "O") host.console().print("pen");

  if (record.closed()) {
    run.ledger.write(n, record);
    run.keys_current = false;
    return Step::OtherChanges;
  }

  show_before_and_after(host, present, record);
  const std::string answer = to_capitals(enter_text(host, 13, 39, kOnBlue));
  if (answer == "REDO") return Step::SelectionWithMainWindow;
  return Step::FinancialEditor;
}

}  // namespace lx::clients
