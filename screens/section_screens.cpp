/*
 * Builds the shared screens in layers: the program frame goes down first, then windows, then text,
 * since later drawing covers earlier. The draw functions only paint, while show_printer_screen and
 * show_no_records_screen also hold until a key is tapped. The sort screens instead leave the
 * console ready for the sort to write its gaps.
 */
#include "screens/section_screens.h"

#include "screens/tunes.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx {

namespace {

// The first seven values are top, left, bottom, right, frame style, colour and background: here
// rows 7 to 17, columns 7 to 72, 14 on 4.
constexpr WindowSpec kNoRecordsWindow{7, 7, 17, 72, 2, 14, 4, 1, 1};
constexpr WindowSpec kSortingWindow{10, 10, 14, 70, 2, 11, 1, 0, 1};
constexpr WindowSpec kShellSortsWindow{10, 10, 14, 70, 2, 15, 1, 0, 1};
constexpr WindowSpec kChoiceWindow{10, 10, 14, 70, 2, 15, 1, 0, 1};
constexpr WindowSpec kReturnToMenuWindow{19, 10, 21, 70, 4, 15, 4, 0, 1};

}  // namespace

void draw_program_frame(Host& host, const ProgramFrame& frame) { draw_window(host, frame.values, frame.title); }

void draw_printer_screen(Host& host, const ProgramFrame& frame, int window_background) {
  draw_program_frame(host, frame);
  draw_window(host, printer_window(window_background));
  const Colours on_window{15, window_background};
  say(host, 5, 27, on_window, "80 Column Printers");
  say(host, 6, 28, on_window, "Compressed Font REQUIRED");
  // Repaints the last word blinking: column 28 plus the 16 characters of "Compressed Font " is 44,
  // and 30 is colour 14 plus 16.
  say(host, 6, 44, {30, window_background}, "REQUIRED");
  say(host, 15, 27, kOnGrey, "Tap any Key When Ready");
}

void show_printer_screen(Host& host, const ProgramFrame& frame, int window_background) {
  draw_printer_screen(host, frame, window_background);
  wait_for_key(host);
}

void show_no_records_screen(Host& host, std::string_view frame_title) {
  draw_program_frame(host, {kNoRecordsFrameValues, frame_title});
  draw_window(host, kNoRecordsWindow);
  beep_tune(host);
  say(host, 12, 21, kOnRed, "There are no daily records to process");
  say(host, 14, 21, kOnRed, "Tap any key to return to the Main Menu");
  wait_for_key(host);
}

void show_loading_line(Host& host) {
  say(host, 10, 12, kOnGrey, "Putting Ledger Data Into Memory.  Reading Record # ");
}

// The loading line's 51 characters fill columns 12 to 62, so a number at column 64 leaves them
// intact.
void show_record_being_read(Host& host, int record_number) {
  say_number(host, 10, 64, kOnGrey, static_cast<double>(record_number));
}

void draw_sorting_window(Host& host) { draw_window(host, kSortingWindow, " Sorting Ledger Sheets by File Number "); }

void draw_shell_sorts_window(Host& host) { draw_window(host, kShellSortsWindow, " Multiple Shell Sorts "); }

void place_gap_cursor(Host& host) {
  host.console().color(kOnBlue.foreground, kOnBlue.background);
  host.console().locate(12, 12);
}

// The gap cursor is set before the last windows are drawn, so window drawing must not disturb the
// console's cursor or colours.
void show_ledger_sort_screen(Host& host, const ProgramFrame& frame) {
  draw_program_frame(host, frame);
  draw_sorting_window(host);
  place_gap_cursor(host);
  draw_program_frame(host, frame);
  draw_shell_sorts_window(host);
}

void show_shell_sorts_screen(Host& host, const ProgramFrame& frame) {
  place_gap_cursor(host);
  draw_program_frame(host, frame);
  draw_shell_sorts_window(host);
}

void draw_return_to_menu_window(Host& host) {
  draw_window(host, kReturnToMenuWindow, " Main Menu ");
  say(host, 20, 15, kOnRed, "4 .. Return to MAIN MENU");
}

// Four choices fill rows 11 to 14; a fifth would land below the window's bottom row. The fourth
// shares its row with the answer, typed at column 65.
void draw_listing_menu(Host& host, std::string_view title, std::span<const std::string_view> choices) {
  draw_window(host, kChoiceWindow, title);
  int row = 11;
  for (const std::string_view choice : choices) say(host, row++, 15, kOnBlue, choice);
  draw_return_to_menu_window(host);
}

// The number comes back without a range check, so the caller must handle one that matches no
// choice; 2.5 gives 2 and 3.5 gives 4.
int ask_menu_choice(Host& host) {
  Console& console = host.console();
  console.color(kOnBlue.foreground, kOnBlue.background);
  console.locate(14, 65);
  return round_even(console.line_input_number("", false));
}

}  // namespace lx
