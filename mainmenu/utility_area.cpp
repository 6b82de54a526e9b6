#include "mainmenu/utility_area.h"

#include <array>
#include <string>
#include <string_view>

#include "common/screen_text.h"
#include "common/window.h"
#include "mainmenu/notice_screen.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/suite_programs.h"

namespace lx::mainmenu {

namespace {

constexpr std::string_view kUtilityTitle =
    " This is a UTILITY area - These programs are NOT released to the Public ";
constexpr unsigned char kUtilityFill = 177;  // medium shade
constexpr int kFirstReturnKey = 5;

constexpr std::array<std::string_view, 5> kUtilityLines = {
    "  1 --- Read LXACCTS.DAT         ", "  2 --- Read LXDRIVE.DAT         ",
    "  3 --- Read LXSCHED.DAT         ", "  4 --- Read LXENTRY.DAT         ",
    "  5 --- Return to the MAIN MENU   ",
};

}  // namespace

void run_utility_area(Host& host) {
  draw_window(host, {2, 2, 24, 78, 2, 15, 4, 0, 0}, kUtilityTitle);
  draw_backdrop(host, 230, 9, kUtilityFill, kUtilityTitle);
  int row = 6;
  for (std::string_view line : kUtilityLines) say(host, row++, 28, kOnRed, line);

  // Each of the four files listed is read by the file tool, which opens on
  // its own choice of file.
  for (;;) {
    const std::string key = host.wait_key();
    const int value = round_even(text_value(key));
    if (value >= 1 && value <= 4) host.start_program(programs::kTools);
    if (value >= kFirstReturnKey) return;
  }
}

}  // namespace lx::mainmenu
