#include "mainmenu/backup_screen.h"

#include <string>
#include <string_view>

#include "common/centre.h"
#include "common/key_codes.h"
#include "common/video.h"
#include "common/window.h"
#include "common/screen_text.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

constexpr double kFlashSeconds = 0.25;
constexpr std::string_view kNoPathLine = "No Path is currently selected.  Path will be the current directory.";

void draw_backup_screen(Host& host) {
  draw_window(host, {2, 2, 23, 79, 1, 1, 15, 0, 0});

  draw_window(host, {3, 3, 14, 25, 1, 96, 12, 0, 0}, "  Backup  ");
  print_at(host, 5, 3, "   Tap F1 to Backup.   ", 31, 12);
  draw_window(host, {9, 4, 13, 24, 1, 1, 1, 0, 0});
  print_at(host, 10, 4, "The path will be as", 15, 1);
  print_at(host, 11, 4, "shown in path window", 15, 1);

  draw_window(host, {3, 30, 14, 50, 1, 128, 12, 0, 0}, " Set Path ");
  print_at(host, 5, 30, "Tap F2 to change Path", 31, 9);
  draw_window(host, {9, 31, 13, 49, 1, 1, 1, 0, 0});
  print_at(host, 10, 31, "The present Backup", 15, 1);
  print_at(host, 11, 31, "Path is \xC4\xC4\xBF", 15, 1);
  for (int row = 12; row <= 14; ++row) print_at(host, row, 41, "\xB3", 15, 1);
  print_at(host, 15, 41, "\x19", 31, 4);  // arrow down to the path window

  draw_window(host, {3, 55, 14, 78, 1, 160, 12, 0, 0}, " Do Nothing ");
  print_at(host, 5, 55, "      Tap F3 to END     ", 31, 4);
  draw_window(host, {9, 56, 13, 77, 1, 1, 1, 0, 0});
  print_at(host, 10, 57, "Ends with no Backups", 15, 1);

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
    host.pause(kFlashSeconds);
    print_centred(host, 16, blanks, 0, 7);
    host.pause(kFlashSeconds);
  } while (!is_f3(key));

  host.console().cls();
  set_blink(host, 1);
}

}  // namespace lx::mainmenu
