// The check on the screen: the same lines as `lxtools check`, broken to the
// window's width and scrolled with the cursor keys and PgUp/PgDn.

#include <algorithm>
#include <string>
#include <vector>

#include "screens/key_codes.h"
#include "screens/word_wrap.h"
#include "platform/host.h"
#include "tools/reader/tools_screen.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {

namespace {

const WindowSpec kCheckWindow{4, 3, 21, 77, 1, 15, 1, 0, 0};
constexpr int kTextColumn = 4;
constexpr std::size_t kTextWidth = 73;
constexpr std::size_t kRowsShown = 18;  // rows 4 to 21

struct ShownLine {
  std::string text;  // UTF-8
  Colours colours;
};

// Each line of the report broken at blanks; a finding's further rows indented.
std::vector<ShownLine> shown_lines(const CheckReport& report) {
  std::vector<ShownLine> lines;
  const std::size_t summary = report.lines.size() - report.findings - 1;
  for (std::size_t i = 0; i < report.lines.size(); ++i) {
    const bool closing = i + 1 == report.lines.size();
    const Colours colours = i < summary ? kDim : closing ? (report.clean() ? kLiveText : kFlagged) : kOnBlue;
    // Two columns are held back for the indent of the further rows, so an indented row still fits
    // kTextWidth.
    const std::vector<std::string> parts = wrap_words(report.lines[i], kTextWidth - 2);
    for (std::size_t k = 0; k < parts.size(); ++k) lines.push_back({(k == 0 ? "" : "  ") + parts[k], colours});
  }
  return lines;
}

void draw_check(Host& host, const std::vector<ShownLine>& lines, std::size_t top) {
  draw_tools_frame(host);
  draw_window(host, kCheckWindow, " Check of the Data Files ");
  for (std::size_t i = 0; i < kRowsShown && top + i < lines.size(); ++i) {
    say_clipped_utf8(host, kCheckWindow.top + static_cast<int>(i), kTextColumn, lines[top + i].colours,
                     lines[top + i].text);
  }
  const std::string where = "Lines " + std::to_string(top + 1) + " to " +
                            std::to_string(std::min(lines.size(), top + kRowsShown)) + " of " +
                            std::to_string(lines.size());
  say(host, 23, 5, kKeyHint, "Arrows PgUp PgDn: scroll   Esc or Enter: back     " + where);
}

}  // namespace

// The report is made once, on files opened afresh; scrolling only moves top over the same broken
// lines, so a change to the files shows at the next check.
Step check_files(ToolsSession& run) {
  Host& host = run.host;
  open_office_files(run);
  const std::vector<ShownLine> lines = shown_lines(check_report(*run.office));
  // The highest top that still fills the window: 40 lines give 22, and 18 or fewer give 0, so a
  // short report does not scroll.
  const std::size_t last_top = lines.size() > kRowsShown ? lines.size() - kRowsShown : 0;
  std::size_t top = 0;
  draw_check(host, lines, top);
  for (;;) {
    const std::string key = wait_for_key(host);
    const int code = last_key_code(key);
    // An extended key's code is a scan code, from a separate numbering, so it is kept from passing
    // for Esc or Enter here.
    if (!is_extended_key(key) && (code == kEscapeCode || code == kEnterCode)) return Step::ChooseFile;
    if (!is_extended_key(key)) continue;
    const std::size_t before = top;
    switch (code) {
      case scan::kUp: top = top > 0 ? top - 1 : 0; break;
      case scan::kDown: top = std::min(last_top, top + 1); break;
      // Compared before subtracting because top is unsigned: from 20 it goes to 2, from 10 to 0
      // instead of wrapping round.
      case scan::kPageUp: top = top > kRowsShown ? top - kRowsShown : 0; break;
      case scan::kPageDown: top = std::min(last_top, top + kRowsShown); break;
      case scan::kHome: top = 0; break;
      case scan::kEnd: top = last_top; break;
      default: break;
    }
    // A key that moves nothing, such as Up on the first line, causes no redraw.
    if (top != before) draw_check(host, lines, top);
  }
}

}  // namespace lx::tools
