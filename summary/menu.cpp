// The choice of summary, drawn over the sort screen.

#include <array>
#include <string_view>

#include "screens/section_screens.h"
#include "screens/tunes.h"
#include "summary/summary_reports.h"

namespace lx::summary {

namespace {

constexpr std::array<std::string_view, 3> kChoices = {
    "1 .. Positive Amounts Due Only",
    "2 .. ALL Values, Positive / Zero / Credits",
    "3 .. Negative or CREDIT amounts only",
};

}  // namespace

Step choose_summary(LedgerReportRun& run) {
  draw_listing_menu(run.host, " Select Which is to be Printed ", kChoices);
  const int choice = ask_menu_choice(run.host);
  // 4 is taken out before run.choose, as it names no report and must end the run without the beep.
  if (choice == 4) return Step::End;
  if (!run.choose(choice)) {
    beep_tune(run.host);
    return Step::Menu;
  }
  return Step::Preview;
}

}  // namespace lx::summary
