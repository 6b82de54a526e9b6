/*
 * Draws the frame that the client steps share, with its size, colours and title fixed in one
 * place.
 */
#include "clients/client_screen.h"

namespace lx::clients {

namespace {
constexpr std::string_view kMainTitle =
    " From Main Menu #1 -- Master List of File Numbers & Names [ver 3.00] ";
constexpr WindowSpec kMainWindow{2, 2, 24, 78, 2, 11, 1, 0, 0};
}  // namespace

void draw_main_window(Host& host) { draw_window(host, kMainWindow, kMainTitle); }

}  // namespace lx::clients
