/*
 * Draws a numbered list of data files and turns the key typed into a choice. A key from 1 to 4
 * picks its file from kFileOfKey and hands it to the file tool through the host; 5 to 9 goes back
 * to the caller. The lines, the file table and kFirstReturnKey must agree, since only the digit
 * links them.
 */
#include "mainmenu/utility_area.h"

#include <array>
#include <string>
#include <string_view>

#include "screens/screen_text.h"
#include "screens/window.h"
#include "mainmenu/notice_screen.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/suite_programs.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"

namespace lx::mainmenu {

namespace {

constexpr std::string_view kUtilityTitle =
    " This is a UTILITY area - These programs are NOT released to the Public ";
constexpr unsigned char kUtilityFill = 177;  // medium shade
// One past the last file key; it has to move when a file is added to kFileOfKey.
constexpr int kFirstReturnKey = 5;

constexpr std::array<std::string_view, 5> kUtilityLines = {
    "  1 --- Read LXACCTS.DAT         ", "  2 --- Read LXDRIVE.DAT         ",
    "  3 --- Read LXSCHED.DAT         ", "  4 --- Read LXENTRY.DAT         ",
    "  5 --- Return to the MAIN MENU   ",
};

// The file each of the keys 1 to 4 reads, as its line names it.
constexpr std::array<std::string_view, 4> kFileOfKey = {data::kLedgerFileName, data::kLocationFileName,
                                                         data::kRatesFileName, data::kEntryFileName};

}  // namespace

void run_utility_area(Host& host) {
  draw_window(host, {2, 2, 24, 78, 2, 15, 4, 0, 0}, kUtilityTitle);
  draw_backdrop(host, 230, 9, kUtilityFill, kUtilityTitle);
  int row = 6;
  for (std::string_view line : kUtilityLines) say(host, row++, 28, kOnRed, line);

  // Each of the four files listed opens the file tool on that file.
  for (;;) {
    const std::string key = host.wait_key();
    // Letters and extended keys, which begin with a zero byte, read as 0 and match neither test
    // below.
    const int value = round_even(text_value(key));
    if (value >= 1 && value < kFirstReturnKey) {
      // Leaves by throwing ProgramExit, so the loop does not go round after it.
      host.start_program(programs::kTools,
                         {std::string(programs::kToolsReadCommand), std::string(kFileOfKey[static_cast<std::size_t>(value - 1)])});
    }
    if (value >= kFirstReturnKey) return;
  }
}

}  // namespace lx::mainmenu
