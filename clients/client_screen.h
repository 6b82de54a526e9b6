#pragma once
// The program frame every step of the client master list draws first, and
// the windows several of its steps share.

#include "screens/screen_text.h"
#include "screens/window.h"

namespace lx::clients {

// The lower window in which the check, record selection and the list ask
// their questions.
// The red box of the questions and notices over the client screens.
inline constexpr WindowSpec kNoticeWindow{.top = 10, .left = 10, .bottom = 14, .right = 70, .frame_style = 2,
                                          .colour = 12, .background = 4, .shadow = 1};
inline constexpr WindowSpec kLowerWindow{14, 4, 22, 76, 1, 15, 2, 0, 0};

// The full-screen window every step draws first; it clears what was under it.
void draw_main_window(Host& host);

}  // namespace lx::clients
