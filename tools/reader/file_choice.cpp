// The file choice: the four files in the utility area's order, the check and
// the way back, over a window that shows where the files are and what each
// holds.

#include <array>
#include <string>
#include <string_view>

#include "screens/key_codes.h"
#include "platform/host.h"
#include "tools/reader/tools_screen.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {

namespace {

const WindowSpec kChoiceWindow{3, 12, 12, 68, 1, 15, 4, 0, 1};
const WindowSpec kFilesWindow{15, 4, 20, 76, 1, 15, 1, 0, 0};
constexpr int kChoiceColumn = 15;
constexpr int kMessageRow = 22;

// The way back stays 6 and last on the screen, below the printouts.
constexpr std::array<std::string_view, 10> kChoices = {
    "1 --- Read LXACCTS.DAT   client ledgers",
    "2 --- Read LXDRIVE.DAT   data location",
    "3 --- Read LXSCHED.DAT   rates and counters",
    "4 --- Read LXENTRY.DAT   daily entries",
    "5 --- Check all the files",
    "7 --- Print the statements of account",
    "8 --- Print the aged receivables, by file number",
    "9 --- Print the aged receivables, largest first",
    "0 --- Statements as letters to pay from (PDF)",
    "6 --- Return to the MAIN MENU",
};
constexpr int kCheckChoice = 5;
constexpr int kReturnChoice = 6;
constexpr int kStatementsChoice = 7;
constexpr int kAgedByFileChoice = 8;
constexpr int kAgedByBalanceChoice = 9;
constexpr int kLettersChoice = 0;

void draw_choice_screen(ToolsSession& run) {
  Host& host = run.host;
  draw_tools_frame(host);
  draw_window(host, kChoiceWindow, " Choose a File ");
  int row = kChoiceWindow.top;
  for (std::string_view line : kChoices) say(host, row++, kChoiceColumn, kOnRed, line);

  draw_window(host, kFilesWindow, " The Office's Files ");
  row = kFilesWindow.top;
  for (const std::string& line : summary_lines(*run.office)) {
    // The data directory first, in the heading colour; then a line per file.
    say_clipped_utf8(host, row, kFilesWindow.left + 1, row == kFilesWindow.top ? kHeading : kOnBlue, line);
    ++row;
  }
  if (!run.office->resolved.ready()) say_clipped_utf8(host, row, kFilesWindow.left + 1, kFlagged, run.office->resolved.problem);
  if (!run.notice.empty()) say_clipped_utf8(host, kMessageRow, 5, kFlagged, run.notice);
  say(host, 23, 8, kKeyHint, "Tap 0 to 9; A: a client's address, e-mail, terms; Esc: main menu");
}

bool can_show(const ToolsSession& run, DataFile file) { return run.office->file(file) != nullptr; }

std::string cannot_show_text(DataFile file) {
  return std::string(file_name(file)) + " cannot be shown: the data directory is not known.";
}

}  // namespace

Step choose_file(ToolsSession& run) {
  open_office_files(run);
  draw_choice_screen(run);
  for (;;) {
    const std::string key = wait_for_key(run.host);
    if (last_key_code(key) == kEscapeCode && key.size() == 1) return Step::End;
    if (key == "a" || key == "A") {
      run.notice.clear();
      return Step::EditContacts;
    }
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') continue;
    const int choice = key[0] - '0';
    run.notice.clear();
    if (choice == kReturnChoice) return Step::End;
    if (choice == kCheckChoice) return Step::CheckFiles;
    if (choice == kStatementsChoice) return Step::PrintStatements;
    if (choice == kLettersChoice) return Step::WriteLetters;
    if (choice == kAgedByFileChoice || choice == kAgedByBalanceChoice) {
      run.aged_by_balance = choice == kAgedByBalanceChoice;
      return Step::PrintAgedList;
    }
    const DataFile file = kAllFiles[choice - 1];
    if (!can_show(run, file)) {
      say_clipped(run.host, kMessageRow, 5, kFlagged, cannot_show_text(file));
      continue;
    }
    run.file = file;
    run.record = 1;
    return Step::ReadRecords;
  }
}

Step open_file(ToolsSession& run) {
  open_office_files(run);
  if (!can_show(run, run.file)) {
    // Nothing to read: the choice says why and offers the check and the way back.
    run.notice = cannot_show_text(run.file);
    run.opened_on_file = false;
    return Step::ChooseFile;
  }
  run.record = 1;
  return Step::ReadRecords;
}

}  // namespace lx::tools
