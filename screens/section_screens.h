#pragma once
// The screens the ledger-walking programs (posting, summaries, listings)
// share: the printer screen, the no-records screen, the loading line and the
// sorting windows. What differs between the programs is passed in: the
// program frame (values and title) and the printer window's background.

#include <span>
#include <string_view>

#include "screens/screen_text.h"
#include "screens/window.h"

namespace lx {

class Host;

// A program's full-screen frame: its nine window values and its title.
struct ProgramFrame {
  WindowSpec values;
  std::string_view title;
};

void draw_program_frame(Host& host, const ProgramFrame& frame);

// The "80 Column Printers" window of every printer note, on its program's
// background.
constexpr WindowSpec printer_window(int background) {
  return {.top = 4, .left = 25, .bottom = 7, .right = 51, .frame_style = 2, .colour = 14, .background = background,
          .shadow = 1};
}

// The frame values the no-records screen draws the program's title in.
inline constexpr WindowSpec kNoRecordsFrameValues{2, 2, 24, 78, 2, 11, 1, 0, 0};

// The printer screen: the program frame, the "80 Column Printers" window in
// `window_background` (red, 4, in the posting program; green, 2, in the
// summaries and listings) and the "Tap any Key When Ready" line. Paints only.
void draw_printer_screen(Host& host, const ProgramFrame& frame, int window_background);
// The same, then waits for any key.
void show_printer_screen(Host& host, const ProgramFrame& frame, int window_background);

// The no-records screen (the frame in kNoRecordsFrameValues with
// `frame_title`, the red window, the beep tune and its two lines), then waits
// for any key.
void show_no_records_screen(Host& host, std::string_view frame_title);

// "Putting Ledger Data Into Memory.  Reading Record # " at row 10, column 12
// in 15 on 7; the record being read is shown after it with
// show_record_being_read.
void show_loading_line(Host& host);
void show_record_being_read(Host& host, int record_number);

// The two windows a sort is shown in, and where its gaps are written.
void draw_sorting_window(Host& host);     // " Sorting Ledger Sheets by File Number "
void draw_shell_sorts_window(Host& host); // " Multiple Shell Sorts "
// Colour 15 on 1 and the cursor at row 12, column 12: the gaps go there.
void place_gap_cursor(Host& host);

// Before sorting the ledger index: the frame, the sorting window, the gap
// cursor, the frame again and the " Multiple Shell Sorts " window. The
// cursor and colours are left for the sort's gaps.
void show_ledger_sort_screen(Host& host, const ProgramFrame& frame);
// Before any later sort: the gap cursor, the frame and the " Multiple Shell
// Sorts " window.
void show_shell_sorts_screen(Host& host, const ProgramFrame& frame);

// Under the choice window of the summaries' and listings' menus: the red
// " Main Menu " window with its one choice, "4 .. Return to MAIN MENU".
void draw_return_to_menu_window(Host& host);
// A summaries' or listings' menu: the blue choice window titled `title` with
// `choices` from row 11, column 15, then the " Main Menu " window.
void draw_listing_menu(Host& host, std::string_view title, std::span<const std::string_view> choices);
// The menu's choice, typed at the last interior row of the choice window
// (row 14, column 65, 15 on 1) with no prompt; rounded half to even. An
// answer that is not a number is asked again by the line input itself.
int ask_menu_choice(Host& host);

}  // namespace lx
