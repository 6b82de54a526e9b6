#include "common/setup_notice.h"

#include <string>

#include "common/video.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx {
namespace {

constexpr int kTop = 9;
constexpr int kLeft = 11;
constexpr int kBottom = 15;
constexpr int kRight = 70;
constexpr int kInteriorWidth = kRight - kLeft + 1;

// Centred in the window's interior, one blank kept at each side.
void write_centred(Host& host, int row, std::string_view text, int attr) {
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(kInteriorWidth - 2));
  const int col = kLeft + (kInteriorWidth - static_cast<int>(shown.size())) / 2;
  video_write_clipped(host, shown, row, col, attr);
}

}  // namespace

void tell_operator_to_run_setup(Host& host, std::string_view problem) {
  draw_window(host, {kTop, kLeft, kBottom, kRight, 2, 15, 4, 0, 1}, " Data Location ");
  const int text_attr = window_attribute(15, 4);
  write_centred(host, kTop + 1, problem, text_attr);
  write_centred(host, kTop + 3, "Please run item 7 of the main menu (SETUP) first.", window_attribute(14, 4));
  write_centred(host, kTop + 5, "Tap any key to return to the main menu", text_attr);
  while (host.inkey().empty()) {
  }
}

}  // namespace lx
