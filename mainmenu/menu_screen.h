#pragma once
// The menu screen with its seven items, and the help window each item's digit shows.

namespace lx {
class Host;
}

namespace lx::mainmenu {

inline constexpr int kFirstItem = 1;
inline constexpr int kLastItem = 7;

void draw_menu_screen(Host& host);

// Shows the help window of item 1 to 7 over the selection window; any other
// number shows nothing.
void show_item_help(Host& host, int item);

}  // namespace lx::mainmenu
