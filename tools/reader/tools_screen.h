#pragma once
// The file tool's frame and the colours its screens share.

#include <string_view>

#include "screens/screen_text.h"
#include "screens/section_screens.h"
#include "screens/window.h"

namespace lx::tools {

inline constexpr Colours kHeading{14, 1};
inline constexpr Colours kDim{7, 1};
inline constexpr Colours kLiveText{10, 1};
inline constexpr Colours kFlagged{14, 4};
inline constexpr Colours kKeyHint{11, 1};

// The interior's columns, for texts that must not run past the frame.
inline constexpr int kFirstColumn = 3;
inline constexpr int kLastColumn = 77;

// The full-screen window every screen draws first; it clears what was under it.
inline constexpr ProgramFrame kToolsFrame{{2, 2, 24, 78, 2, 11, 1, 0, 0},
                                          " UTILITY -- Reading and Checking the Office's Data Files "};
void draw_tools_frame(Host& host);

// A text from the files or the host (code-page-437 bytes), every byte shown
// as its glyph and cut at the frame.
void say_clipped(Host& host, int row, int col, Colours colours, std::string_view text);
// The same for a UTF-8 text (the check's lines, folder names).
void say_clipped_utf8(Host& host, int row, int col, Colours colours, std::string_view text);

}  // namespace lx::tools
