#pragma once
// The three modal message boxes: WARNING (red, Cancel / Continue), CAUTION
// (brown, Cancel / Continue) and CAUTION1 (yellow, "Tap <RETURN> when ready").
// They draw over whatever is shown, leave the cursor and the console colours
// alone, and return when Enter is tapped; the left and right arrows toggle the
// choice and any other key sounds the dialog tune.

#include <span>
#include <string>
#include <string_view>

namespace lx {

class Host;

// Shows lines 0 to `last_line` of `lines`; a line the span does not hold shows
// empty. `position` is "0" to "4" (a place on the screen; any other number
// counts as "0") or "RR:CC" (the box's top frame on row RR, its interior from
// column CC). `choice` comes back 0 for Cancel and 1 for Continue. A
// negative `last_line` shows no lines.
void WARNING(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
             int& choice);
void CAUTION(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
             int& choice);
void CAUTION1(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
              int& choice);

}  // namespace lx
