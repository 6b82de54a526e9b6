#include "screens/setup_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screens/screen_text.h"
#include "screens/video.h"
#include "screens/window.h"
#include "screens/word_wrap.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace lx {
namespace {

constexpr int kTop = 9;
constexpr int kLeft = 11;
constexpr int kRight = 70;
constexpr int kInteriorWidth = kRight - kLeft + 1;
constexpr std::size_t kTextWidth = kInteriorWidth - 2;
// The window keeps room for two lines of problem and grows downwards for a
// longer one (a long folder name), so the part that says what is wrong is
// never cut off; past this many lines the rest would leave the screen.
constexpr std::size_t kFewestProblemLines = 2;
constexpr std::size_t kMostProblemLines = 8;
constexpr std::size_t kMostAdviceLines = 3;

// Centred in the window's interior, one blank kept at each side.
void write_centred(Host& host, int row, std::string_view text, int attr) {
  const std::string_view shown = text.substr(0, kTextWidth);
  const int col = kLeft + (kInteriorWidth - static_cast<int>(shown.size())) / 2;
  video_write_clipped(host, shown, row, col, attr);
}

}  // namespace

void tell_operator_data_problem(Host& host, std::string_view title, std::string_view problem,
                                std::string_view advice, std::string_view key_hint) {
  // Problems are host texts (UTF-8, like the folder names in them); the page
  // holds code-page-437 bytes.
  const std::vector<std::string> lines = wrap_words(utf8_to_cp437(problem), kTextWidth);
  const int problem_rows =
      static_cast<int>(std::clamp(lines.size(), kFewestProblemLines, kMostProblemLines));
  const int advice_row = kTop + 1 + problem_rows;
  // Broken the same way: a program's longer advice was cut at the frame.
  std::vector<std::string> advice_lines = wrap_words(utf8_to_cp437(advice), kTextWidth);
  if (advice_lines.empty()) advice_lines.emplace_back();
  if (advice_lines.size() > kMostAdviceLines) advice_lines.resize(kMostAdviceLines);
  const int key_hint_row = advice_row + static_cast<int>(advice_lines.size()) + 1;
  draw_window(host, {kTop, kLeft, key_hint_row + 1, kRight, 2, 15, 4, 0, 1}, title);
  const int text_attr = window_attribute(15, 4);
  // Broken at blanks, so no word is cut off where the operator reads what went wrong.
  for (int i = 0; i < problem_rows && static_cast<std::size_t>(i) < lines.size(); ++i) {
    write_centred(host, kTop + 1 + i, lines[static_cast<std::size_t>(i)], text_attr);
  }
  for (std::size_t i = 0; i < advice_lines.size(); ++i) {
    write_centred(host, advice_row + static_cast<int>(i), advice_lines[i], window_attribute(14, 4));
  }
  write_centred(host, key_hint_row, key_hint, text_attr);
  wait_for_key(host);
}

void tell_operator_to_run_setup(Host& host, std::string_view problem) {
  tell_operator_data_problem(host, " Data Location ", problem, "Please run item 7 of the main menu (SETUP) first.",
                             kBackToMenuKeyHint);
}

}  // namespace lx
