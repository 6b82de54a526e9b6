// The compressed-print note and the lines question: how many audit lines
// still fit on the sheet in the printer.

#include "screens/section_screens.h"
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

constexpr int kSheetLines = 56;  // the sheet line after the last line that fits is 55

void show_printer_note(Host& host) {
  draw_frame(host, true);
  draw_window(host, printer_window(2));
  say(host, 5, 27, kOnGreen, "80 Column Printers");
  say(host, 6, 28, kOnGreen, "Compressed Font REQUIRED");
  say(host, 15, 27, kOnBlue, "Tap any Key When Ready");
  say(host, 6, 44, {30, 2}, "REQUIRED");
  wait_for_key(host);
}

double ask_lines(Host& host) {
  draw_frame(host, true);
  draw_window(host, {8, 6, 15, 74, 2, 14, 4, 0, 1}, " Assumes you want to continue with last sessions's sheet ");
  say(host, 10, 10, kGreyOnRed, "This Hardcopy will be basically exactly the same as the typed");
  say(host, 11, 10, kGreyOnRed, "in raw data and serves as an initial audit trail.");
  host.console().color(kOnRed.foreground, kOnRed.background);
  host.console().locate(13, 10);
  return host.console().line_input_number("How many lines OF DATA can you print on this sheet - 55 MAX ", true);
}

}  // namespace

Step paper_setup(EntrySession& run) {
  show_printer_note(run.host);
  const double lines = ask_lines(run.host);
  // A fraction is kept: the sheet is then changed when the line passes 55.
  const double sheet_line = kSheetLines - lines;
  if (!(lines > 0) || !(sheet_line > 0)) {
    beep_tune(run.host);
    return Step::PaperSetup;
  }
  run.sheet_line = sheet_line;
  return Step::PrinterQuestion;
}

}  // namespace lx::entry
