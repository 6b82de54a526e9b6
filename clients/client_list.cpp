// The list decision after a check and the printed client list in
// file-number order.

#include <string>

#include "clients/client_session.h"
#include "clients/client_screen.h"
#include "screens/screen_text.h"
#include "screens/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

// Prints the client list from the table the last check sorted, once the operator's answers have
// settled whether to print, go back to editing or stop. The check's list_errors picks between two
// sets of questions and headings, and both paths to the printer meet in the same printing loop.
constexpr int kEntriesBeforeEject = 60;

void print_list(ClientSession& run, const std::string& title) {
  Host& host = run.host;
  Printer& printer = host.printer();
  draw_window(host, {6, 8, 16, 73, 0, 9, 1, 1, 0});
  host.console().color(15, 1);
  int line = 0;
  int page = 1;
  for (std::size_t t = 1; t <= run.file_keys.size(); ++t) {
    const int record_number = run.file_keys[t - 1].record_number;
    // The key supplies only the order and the record number; the printed texts are read from the
    // ledger.
    const data::ClientLedger record = run.ledger.read(record_number);
    ++line;
    // Entry 60 ejects the page before it is printed, so page 1 holds entries 1 to 59. The reset
    // leaves that entry uncounted on its new page, so page 2 holds 60 to 119.
    if (line == kEntriesBeforeEject) {
      printer.form_feed();
      ++page;
      printer.tab(17);
      // The title is empty for a list with errors, whose later pages then show only page number,
      // date and time.
      printer.print("Page " + number_text(page, Precision::Single) + "   " + title + host.date_text() + " " +
                    host.time_text());
      printer.end_line();
      printer.end_line();
      line = 0;
    }
    printer.tab(25);
    printer.print_stored(record.file_number);
    printer.tab(34);
    printer.print_stored(record.ledger_name);
    printer.print(" ");
    printer.print_stored(record.responsibility);
    printer.print(" .... " + number_text(record_number, Precision::Single) + " ");
    printer.end_line();
    say_number(host, 15, 40, {15, 1}, static_cast<double>(t));
  }
  // Ejects the last page, which the loop leaves in the printer.
  printer.form_feed();
}

}  // namespace

Step list_decision(ClientSession& run) {
  // A list from a table that no longer matches the file would be wrong.
  if (run.changes_made || !run.keys_current) return Step::Check;
  Host& host = run.host;
  Printer& printer = host.printer();
  std::string title;
  if (!run.list_errors) {
    for (;;) {
      draw_window(host, kLowerWindow, " Eliminate Duplicates <or> Edit New Data into a Closed Out File ");
      const std::string answer = ask_line_capitals(host, 18, 20, kOnGreen, "Do you want to make any changes ?  Y/N  ");
      if (answer == "Y") {
        // The check found no duplicates, but corrections are about to start, so the list counts as
        // doubtful; the next check resets the mark.
        run.list_errors = true;
        return Step::SelectionWithMainWindow;
      }
      if (answer == "N") break;
    }
    draw_window(host, kLowerWindow, " File #/Name/Payment Responsblty/Disk Record # ");
    const std::string answer =
        ask_line_capitals(host, 18, 10, kOnGreen, "Do you want a Complete Printed Client List ?  Y/N  ");
    if (!is_yes(answer)) return Step::End;
    draw_main_window(host);
    draw_window(host, kNoticeWindow);
    say(host, 12, 27, kOnRed, "IS THE PRINTER TURNED ON ?");
    title = "                  **** THIS IS A LIST WITH NO DUPLICATES **** ";
    printer.print(title + host.date_text() + " " + host.time_text() + " ****");
    printer.end_line();
    printer.end_line();
  } else {
    draw_main_window(host);
    draw_window(host, kNoticeWindow, "A 'NO' returns to error correcting ");
    say(host, 12, 12, kOnRed, "This list MAY contain ERRORS!");
    const std::string answer = ask_line_capitals(host, 13, 35, kOnRed, "Do you want to PRINT it?   Y/N  ");
    // Refusing here leads back to the corrections, while refusing the list without duplicates ends
    // the run.
    if (!is_yes(answer)) return Step::SelectionWithMainWindow;
    const std::string stars = "          ******************************************************************";
    printer.print(stars);
    printer.end_line();
    printer.print("          THIS LIST CONTAINS DUPLICATES AND INDICATES ERRORS " + host.date_text() + " " +
                  host.time_text() + " *****");
    printer.end_line();
    printer.print(stars);
    printer.end_line();
  }
  print_list(run, title);
  return Step::ReturnQuestion;
}

}  // namespace lx::clients
