#include "platform/terminal/frame_renderer.h"

#include <algorithm>

#include "platform/cp437.h"

namespace lx::terminal {
namespace {

constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";
constexpr const char* kAutoWrapOff = "\x1b[?7l";
// A cursor move costs at least this many bytes ("ESC [ n G"); rewriting a few
// unchanged cells in the current colours is cheaper than that.
constexpr std::size_t kShortestMove = 4;

}  // namespace

void FrameRenderer::forget_screen() {
  shown_known_ = false;
  pen_.reset();
  cursor_.reset();
  cursor_visible_.reset();
}

void FrameRenderer::move_to(Position target, std::string& out) {
  if (cursor_ && *cursor_ == target) return;
  if (cursor_ && cursor_->row == target.row) {
    out += "\x1b[" + std::to_string(target.col) + "G";
  } else if (target.col == 1) {
    out += "\x1b[" + std::to_string(target.row) + "H";
  } else {
    out += "\x1b[" + std::to_string(target.row) + ";" + std::to_string(target.col) + "H";
  }
  cursor_ = target;
}

// Reaches `target` on the cursor's row by writing the unchanged cells in
// between again, when they are in the current colours and that is shorter.
bool FrameRenderer::fill_gap(Position target, std::string& out) {
  if (!cursor_ || !pen_ || cursor_->row != target.row || cursor_->col >= target.col) return false;
  std::string gap;
  for (Position at = *cursor_; at.col < target.col; ++at.col) {
    const Shown& cell = shown_[index(at)];
    if (!(cell.pen == *pen_)) return false;
    gap += cp437_glyph_utf8(cell.glyph);
    if (gap.size() >= kShortestMove) return false;
  }
  out += gap;
  cursor_ = target;
  return true;
}

void FrameRenderer::put(Position at, const Shown& look, std::string& out) {
  if (!fill_gap(at, out)) move_to(at, out);
  append_sgr(out, pen_, look.pen, mode_);
  pen_ = look.pen;
  out += cp437_glyph_utf8(look.glyph);
  shown_[index(at)] = look;
  // With auto-wrap off the cursor stays on the last column; where it stands
  // then differs between terminals, so it counts as unknown.
  if (at.col < ScreenPage::kCols) {
    cursor_ = Position{at.row, at.col + 1};
  } else {
    cursor_.reset();
  }
}

void FrameRenderer::copy_source(const ScreenPage& page, Source& source) {
  for (int row = 1; row <= ScreenPage::kRows; ++row) {
    for (int col = 1; col <= ScreenPage::kCols; ++col) source.cells[index(Position{row, col})] = page.cell(row, col);
  }
  source.blink_enabled = page.blink_enabled;
  source.typing_cursor = page.typing_cursor;
  source.cursor_row = page.cursor_row;
  source.cursor_col = page.cursor_col;
}

void FrameRenderer::render(const ScreenPage& page, std::string& out) {
  copy_source(page, source_);
  if (shown_known_ && !too_small_shown_ && source_ == last_source_) return;
  last_source_ = source_;
  std::string body;
  if (!shown_known_) {
    body += kAutoWrapOff;
    if (clear_first_) {
      body += "\x1b[0m\x1b[2J";
      pen_ = Pen{};
      clear_first_ = false;
    }
  }
  too_small_shown_.reset();
  for (int row = 1; row <= ScreenPage::kRows; ++row) {
    for (int col = 1; col <= ScreenPage::kCols; ++col) {
      const Cell cell = source_.cells[index(Position{row, col})];
      Shown look{cell.ch, pen_for(cell.attr, page.blink_enabled, mode_)};
      // NUL shows as a blank, and is one, so that it is not sent again over a blank.
      if (look.pen.invisible || look.glyph == 0) look.glyph = ' ';
      const Position at{row, col};
      const Shown& now = shown_[index(at)];
      if (shown_known_ && now.glyph == look.glyph && now.pen == look.pen) continue;
      put(at, look, body);
    }
  }
  shown_known_ = true;

  if (!body.empty() && cursor_visible_.value_or(true)) {
    out += kHideCursor;
    cursor_visible_ = false;
  }
  out += body;
  if (page.typing_cursor) {
    const Position typing{std::clamp(page.cursor_row, 1, ScreenPage::kRows),
                          std::clamp(page.cursor_col, 1, ScreenPage::kCols)};
    move_to(typing, out);
    if (!cursor_visible_.value_or(false)) {
      out += kShowCursor;
      cursor_visible_ = true;
    }
  } else if (cursor_visible_.value_or(true)) {
    out += kHideCursor;
    cursor_visible_ = false;
  }
}

void FrameRenderer::render_too_small(int columns, int rows, std::string& out) {
  const std::pair<int, int> size{columns, rows};
  if (too_small_shown_ == size) return;
  too_small_shown_ = size;
  out += "\x1b[0m\x1b[2J\x1b[H";
  const std::string note = "Please make this window at least " + std::to_string(ScreenPage::kCols) + " x " +
                           std::to_string(ScreenPage::kRows) + " (now " + std::to_string(columns) + " x " +
                           std::to_string(rows) + ")";
  // Broken into lines at blanks, so that a narrow window shows all of it.
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 10));
  std::size_t line_length = 0;
  std::size_t start = 0;
  while (start < note.size()) {
    std::size_t end = note.find(' ', start);
    if (end == std::string::npos) end = note.size();
    const std::size_t word = end - start;
    if (line_length > 0 && line_length + 1 + word > width) {
      out += "\r\n";
      line_length = 0;
    } else if (line_length > 0) {
      out += ' ';
      ++line_length;
    }
    out.append(note, start, word);
    line_length += word;
    start = end + 1;
  }
  out += kHideCursor;
  forget_screen();
  pen_ = Pen{};
  cursor_visible_ = false;
  clear_first_ = true;
}

}  // namespace lx::terminal
