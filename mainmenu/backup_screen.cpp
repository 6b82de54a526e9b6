#include "mainmenu/backup_screen.h"

#include <string>
#include <string_view>

#include "common/centre.h"
#include "common/key_codes.h"
#include "common/screen_text.h"
#include "common/video.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

constexpr double kFlashSeconds = 0.25;
constexpr std::string_view kNoPathLine = "No Path is currently selected.  Path will be the current directory.";

void draw_backup_screen(Host& host) {
  draw_window(host, {2, 2, 23, 79, 1, 1, 15, 0, 0});

  draw_window(host, {3, 3, 14, 25, 1, 96, 12, 0, 0}, "  Backup  ");
  say(host, 5, 3, {31, 12}, "   Tap F1 to Backup.   ");
  draw_window(host, {9, 4, 13, 24, 1, 1, 1, 0, 0});
  say(host, 10, 4, kOnBlue, "The path will be as");
  say(host, 11, 4, kOnBlue, "shown in path window");

  draw_window(host, {3, 30, 14, 50, 1, 128, 12, 0, 0}, " Set Path ");
  say(host, 5, 30, {31, 9}, "Tap F2 to change Path");
  draw_window(host, {9, 31, 13, 49, 1, 1, 1, 0, 0});
  say(host, 10, 31, kOnBlue, "The present Backup");
  say(host, 11, 31, kOnBlue, "Path is \xC4\xC4\xBF");
  for (int row = 12; row <= 14; ++row) say(host, row, 41, kOnBlue, "\xB3");
  say(host, 15, 41, {31, 4}, "\x19");  // arrow down to the path window

  draw_window(host, {3, 55, 14, 78, 1, 160, 12, 0, 0}, " Do Nothing ");
  say(host, 5, 55, {31, 4}, "      Tap F3 to END     ");
  draw_window(host, {9, 56, 13, 77, 1, 1, 1, 0, 0});
  say(host, 10, 57, kOnBlue, "Ends with no Backups");

  draw_window(host, {18, 3, 22, 78, 1, 224, 31, 0, 0});
  print_centred(host, 20, "Select one of the suggested keys.", 15, 5);
  print_centred(host, 22, "Only F3 is active in this version", 15, 5);
}

// Only the function key ends the suite: a typed "=" carries the same code as
// F3's scan code and must not end it.
bool is_f3(std::string_view key) { return is_extended_key(key) && last_key_code(key) == scan::kF3; }

}  // namespace

void run_backup_screen(Host& host) {
  host.console().cls();
  set_blink(host, 0);
  draw_backup_screen(host);

  const std::string blanks(kNoPathLine.size(), ' ');
  std::string key;
  do {
    key = host.inkey();
    print_centred(host, 16, kNoPathLine, 15, 7);
    // A key typed meanwhile is read at once instead of at the end of the cycle.
    host.pause_until_key(kFlashSeconds);
    print_centred(host, 16, blanks, 0, 7);
    host.pause_until_key(kFlashSeconds);
  } while (!is_f3(key));

  host.console().cls();
  set_blink(host, 1);
}

}  // namespace lx::mainmenu
