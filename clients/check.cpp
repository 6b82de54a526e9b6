// The check: every file number loaded with its record number, sorted by the
// suite's Shell sort, and neighbours compared; each duplicate is printed.

#include <string>

#include "clients/client_session.h"
#include "clients/elapsed_wait.h"
#include "clients/client_screen.h"
#include "screens/shell_sort.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "records/table_loading.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

// Rebuilds the run's table of file numbers from the ledger, sorts it and prints a line for each
// neighbouring pair that matches. The sort must come before the comparison, since equal numbers
// are only sure to be adjacent afterwards. The sorted table stays in the run for the client list,
// and list_errors carries the verdict to the list decision.
constexpr std::string_view kDuplicatesTitle = " File Numbers MUST be Unique - Checking for Duplicates ";

void load_file_numbers(ClientSession& run) {
  Host& host = run.host;
  draw_window(host, kLowerWindow, " Reading data into memory; ARRAY is 1000 Maximum ");
  say(host, 18, 15, kOnGreen, "Reading the FILE ACCOUNT NUMBERS into memory ");
  say(host, 20, 10, kOnGreen, "The numbers on the screen are NOT the same as your file numbers");
  run.file_keys = data::file_number_index(data::load_ledgers(run.ledger, run.ledger_count));
  for (std::size_t n = 1; n <= run.file_keys.size(); ++n) say_number(host, 18, 62, kOnGreen, static_cast<double>(n));
}

void sort_file_numbers(ClientSession& run) {
  Host& host = run.host;
  draw_window(host, kLowerWindow, " Shell Sort ");
  say(host, 18, 15, kOnGreen, "Sorting the FILE ACCOUNT NUMBERS in memory ");
  host.console().locate(20, 6);
  // The spelled-out return type hands the sort a reference; without it the lambda would copy the
  // string on each call.
  shell_sort(run.file_keys, [](const data::FileNumberKey& key) -> const std::string& { return key.file_number; }, &host);
}

// Nothing is printed until the operator says the printer is ready.
void wait_for_printer(ClientSession& run) {
  Host& host = run.host;
  for (;;) {
    draw_window(host, kLowerWindow, kDuplicatesTitle);
    const std::string answer =
        ask_line_capitals(host, 18, 7, kOnGreen, "Is The Printer Ready To Accept Printed Output or Errors  Y/N ");
    if (answer == "Y") return;
    beep_tune(host);
    say(host, 20, 17, {31, 2}, "The printer MUST be ready in order to proceed.");
    // Holds the notice until more than five seconds have passed, then the question is drawn again.
    wait_showing_seconds(host, 22, 6, kOnGreen, 5, WaitShows::ElapsedRoundedDown);
  }
}

void report_duplicates(ClientSession& run) {
  Host& host = run.host;
  draw_window(host, kLowerWindow, kDuplicatesTitle);
  say(host, 18, 10, kOnGreen, "Checking for DUPLICATE File Account Numbers");
  // Cleared first, so a mark left by an earlier check or by a wish to make changes does not
  // outlive this one.
  run.list_errors = false;
  Printer& printer = host.printer();
  // Starting at 1 leaves an empty or one-entry table with nothing to compare. Three records
  // sharing a number print two lines, first with second and second with third.
  for (std::size_t i = 1; i < run.file_keys.size(); ++i) {
    const data::FileNumberKey& first = run.file_keys[i - 1];
    const data::FileNumberKey& second = run.file_keys[i];
    const bool duplicated = first.file_number == second.file_number;
    if (duplicated) {
      beep_tune(host);
      run.list_errors = true;
    }
    say_number(host, 18, 65, kOnGreen, static_cast<double>(i));
    if (duplicated) {
      printer.print("File #");
      printer.print_stored(first.file_number);
      printer.print(" duplicated. Check Computer Record # " +
                    number_text(first.record_number, Precision::Single) + "  and " +
                    number_text(second.record_number, Precision::Single) + " ");
      printer.end_line();
    }
  }
}

}  // namespace

Step check_file_numbers(ClientSession& run) {
  run.changes_made = false;
  draw_main_window(run.host);
  load_file_numbers(run);
  sort_file_numbers(run);
  // The list decision returns here while this is false or changes_made is true, so without both
  // assignments the two steps would alternate endlessly.
  run.keys_current = true;
  wait_for_printer(run);
  report_duplicates(run);
  return Step::ListDecision;
}

}  // namespace lx::clients
