#include "screens/video.h"

#include "platform/host.h"

namespace lx {

void video_write(Host& host, std::string_view text, int row, int col, int attr) {
  // The cell offset as the text page counts it, so a text runs on into the
  // next row; offsets outside the page are dropped.
  const long offset = (static_cast<long>(row) - 1) * ScreenPage::kCols + (static_cast<long>(col) - 1);
  host.page().put_run(offset, text, static_cast<std::uint8_t>(attr & 0xFF));
  host.page_changed();
}

void video_write_clipped(Host& host, std::string_view text, int row, int col, int attr) {
  if (row < 1 || row > ScreenPage::kRows) return;
  long first = col;
  long last = static_cast<long>(col) + static_cast<long>(text.size()) - 1;
  if (first < 1) first = 1;
  if (last > ScreenPage::kCols) last = ScreenPage::kCols;
  if (first > last) return;
  const auto skip = static_cast<std::size_t>(first - col);
  video_write(host, text.substr(skip, static_cast<std::size_t>(last - first + 1)), row, static_cast<int>(first),
              attr);
}

void set_blink(Host& host, int blink_switch) { host.page().blink_enabled = blink_switch != 0; }

}  // namespace lx
