#pragma once
// The bare number entry of record selection: digits and minus signs only, no
// correction key, ended by Enter, at (row, col) in the colours. Digits past
// the row's end are kept but not shown, so the page never scrolls.

#include "screens/screen_text.h"

namespace lx {

// The typed text's value rounded half to even; beyond a whole number's range
// the largest one (which no record has).
int number_entry(Host& host, int row, int col, Colours colours);

}  // namespace lx
