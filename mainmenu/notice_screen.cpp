#include "mainmenu/notice_screen.h"

#include <string>

#include "screens/centre.h"
#include "screens/screen_text.h"
#include "screens/video.h"
#include "screens/window.h"
#include "mainmenu/menu_texts.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

constexpr double kFlashSeconds = 0.25;
constexpr unsigned char kNoticeFill = 221;  // left half block

// The flash ends at the key itself, not at the end of its cycle; the screen
// is left as a whole cycle leaves it (the flashing lines blanked).
void flash_until_key(Host& host) {
  const std::string blanks(35, ' ');
  bool key_typed = false;
  while (!key_typed) {
    print_centred(host, 14, "Tap any key when ready", 15, 1);
    print_centred(host, 15, "   [There may be a slight pause]   ", 15, 1);
    print_centred(host, 6, " Use this program at your own risk ", 31, 0);
    key_typed = host.pause_until_key(kFlashSeconds);
    print_centred(host, 14, blanks, 15, 1);
    say(host, 6, 21, {31, 0}, blanks);
    if (!key_typed) key_typed = host.pause_until_key(kFlashSeconds);
  }
  host.inkey();  // any key will do
}

}  // namespace

void draw_backdrop(Host& host, int colour, int background, unsigned char fill, std::string_view title) {
  set_blink(host, 0);
  draw_window(host, {2, 2, 24, 78, 1, colour, background, 0, 0}, title, fill);
}

void show_notice_screen(Host& host) {
  draw_window(host, kMenuFrame, kMainTitle);
  draw_backdrop(host, 111, 9, kNoticeFill, kMainTitle);
  say(host, 1, 4, {14, 4}, kMainTitle);
  draw_window(host, {4, 3, 7, 77, 1, 95, 15, 0, 0}, kNoticeHeading);
  print_centred(host, 5, kNoticeLine, 30, 4);
  print_centred(host, 7, " There are NO Warranties, but the author uses the program regularly.", 30, 4);
  draw_window(host, {12, 3, 18, 77, 1, 39, 15, 0, 0});
  flash_until_key(host);
  set_blink(host, 1);
  print_centred(host, 5, kNoticeLine, 30, 4);
}

}  // namespace lx::mainmenu
