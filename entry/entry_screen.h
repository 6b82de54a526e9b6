#pragma once
// The program frame, the windows every step of an entry shares, and the
// answer rules the prompts share.

#include <string>
#include <string_view>

#include "screens/screen_text.h"
#include "screens/window.h"
#include "records/entry_value.h"

namespace lx::entry {

inline constexpr Colours kLabel{7, 1};
inline constexpr Colours kValue{15, 1};
inline constexpr Colours kGreyOnRed{7, 4};

// The window over the entry screen's top that the steps' notes are written in.
inline constexpr WindowSpec kTopWindow{4, 6, 8, 74, 2, 7, 1, 0, 0};
// The help window on the right of the entry screen, redrawn at every step.
inline constexpr WindowSpec kHelpWindow{11, 43, 20, 74, 2, 10, 1, 0, 0};
// The red window that questions a figure.
// Where a typed file number or professional that is not there is told.
inline constexpr WindowSpec kRefusalWindow{
    .top = 4, .left = 6, .bottom = 8, .right = 74, .frame_style = 2, .colour = 7, .background = 4};
inline constexpr WindowSpec kQuestionWindow{4, 6, 8, 74, 2, 135, 4, 0, 0};
inline constexpr std::string_view kQuestionTitle = " Questionable Value ";

// The full-screen frame, with the start-up title or without a title.
void draw_frame(Host& host, bool titled);
// The help window with its title (its texts are the caller's).
void draw_help(Host& host, std::string_view title);
// "Input REDO if wrong file or an incorrect entry", over the top window.
void draw_error_recovery(Host& host);

// The cancel word: "REDO" or any capitalised answer beginning with R.
bool cancels(std::string_view capitalised_answer);
// The cancel word where free text is typed (comments, check numbers): only
// the whole word, in any letters, since such a text may well begin with R.
bool cancels_free_text(std::string_view typed);

// The console's line input at the cursor in the colours.
std::string line_input_here(Host& host, Colours colours, std::string_view prompt, bool question_mark);

// A text cut or padded with blanks to the width of its column.
std::string fixed_width(std::string_view text, std::size_t width);

// A typed figure the books can hold: finite and within a single's range.
using data::fits_single;

}  // namespace lx::entry
