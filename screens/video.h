#pragma once
// Direct video output and blink control: text written straight into the
// page's cells with one attribute, leaving the cursor and the console colours
// as they are.

#include <string_view>

namespace lx {

class Host;

// Writes the characters of `text` (code-page-437 bytes) into consecutive cells
// from (row, col), each with the low byte of `attr`. Past column 80 the text
// runs on into the next row; cells past row 25, column 80 (or before row 1,
// column 1) are dropped. The cursor does not move.
void video_write(Host& host, std::string_view text, int row, int col, int attr);

// The same within one row: cells that would fall left of column 1 or right of
// column 80 (or on a row off the page) are dropped instead of running on into
// another row. Windows and boxes partly off the screen draw through this.
void video_write_clipped(Host& host, std::string_view text, int row, int col, int attr);

// 0: bit 7 of an attribute selects a bright background; any other value: bit 7
// blinks. The setting stays with the page and is handed to the next program.
void set_blink(Host& host, int blink_switch);

}  // namespace lx
