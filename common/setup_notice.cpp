#include "common/setup_notice.h"

#include <string>
#include <vector>

#include "common/screen_text.h"
#include "common/video.h"
#include "common/window.h"
#include "common/word_wrap.h"
#include "platform/host.h"

namespace lx {
namespace {

constexpr int kTop = 9;
constexpr int kLeft = 11;
constexpr int kBottom = 15;
constexpr int kRight = 70;
constexpr int kInteriorWidth = kRight - kLeft + 1;
constexpr std::size_t kTextWidth = kInteriorWidth - 2;
constexpr std::size_t kProblemLines = 2;

// Centred in the window's interior, one blank kept at each side.
void write_centred(Host& host, int row, std::string_view text, int attr) {
  const std::string_view shown = text.substr(0, kTextWidth);
  const int col = kLeft + (kInteriorWidth - static_cast<int>(shown.size())) / 2;
  video_write_clipped(host, shown, row, col, attr);
}

}  // namespace

void tell_operator_data_problem(Host& host, std::string_view title, std::string_view problem,
                                std::string_view advice, std::string_view key_hint) {
  draw_window(host, {kTop, kLeft, kBottom, kRight, 2, 15, 4, 0, 1}, title);
  const int text_attr = window_attribute(15, 4);
  // The problem on two lines broken at blanks, so no word is cut off where the
  // operator reads what went wrong.
  const std::vector<std::string> lines = wrap_words(problem, kTextWidth);
  for (std::size_t i = 0; i < lines.size() && i < kProblemLines; ++i) {
    write_centred(host, kTop + 1 + static_cast<int>(i), lines[i], text_attr);
  }
  write_centred(host, kTop + 3, advice, window_attribute(14, 4));
  write_centred(host, kTop + 5, key_hint, text_attr);
  wait_for_key(host);
}

void tell_operator_to_run_setup(Host& host, std::string_view problem) {
  tell_operator_data_problem(host, " Data Location ", problem, "Please run item 7 of the main menu (SETUP) first.",
                             "Tap any key to return to the main menu");
}

}  // namespace lx
