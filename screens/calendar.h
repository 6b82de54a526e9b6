#pragma once
// KEYCAL: a one-month calendar in a small window; the left and right arrows
// page through the months of the same year, the up and down arrows through the
// years, Enter or Escape returns with the month and year last shown left in
// the caller's variables.

#include <string_view>

namespace lx {

class Host;

// `position` is "0" to "4" (a place on the screen; any other number counts as
// "0") or "RR:CC" (the window's interior from row RR, column CC). `shadow` is
// passed to the window, which sets it to 0. A month outside 1 to 12 on entry is
// brought into 1 to 12 first.
void KEYCAL(Host& host, int& month, int& year, std::string_view position, int colour, int background,
            int& shadow);

// Column of the first of the month, 0 (Sunday) to 6 (Saturday).
int first_weekday_column(int month, int year);

}  // namespace lx
