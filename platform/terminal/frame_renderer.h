#pragma once
// Brings the terminal from what it shows to what the page holds, as bytes
// appended to a buffer (the caller writes them in one go). It keeps a copy of
// what the terminal shows so that only changed cells are sent, moves the
// cursor only where the next cell does not follow on, and changes colours
// only when they change.

#include <array>
#include <optional>
#include <string>

#include "platform/screen_page.h"
#include "platform/terminal/pen.h"

namespace lx::terminal {

class FrameRenderer {
 public:
  explicit FrameRenderer(ColorMode mode) : mode_(mode) {}

  // Appends what brings the terminal to `page` (nothing when it already shows it).
  void render(const ScreenPage& page, std::string& out);
  // Appends a full-screen note that the terminal is too small (`columns` x
  // `rows`); the page is repainted in full once it is large enough.
  void render_too_small(int columns, int rows, std::string& out);
  // The terminal's contents are no longer known (a program took it over, it
  // came back from a stop): the next render repaints every cell.
  void forget_screen();

 private:
  struct Shown {
    std::uint8_t glyph = ' ';
    Pen pen;
  };
  struct Position {
    int row = 0;
    int col = 0;
    friend bool operator==(const Position&, const Position&) = default;
  };
  void move_to(Position target, std::string& out);
  bool fill_gap(Position target, std::string& out);
  void put(Position at, const Shown& look, std::string& out);
  static std::size_t index(Position at) {
    return static_cast<std::size_t>((at.row - 1) * ScreenPage::kCols + (at.col - 1));
  }

  // The page as last rendered, so that an unchanged page costs no more than a comparison.
  struct Source {
    std::array<Cell, ScreenPage::kRows * ScreenPage::kCols> cells{};
    bool blink_enabled = true;
    bool typing_cursor = false;
    int cursor_row = 0;
    int cursor_col = 0;
    friend bool operator==(const Source&, const Source&) = default;
  };
  static void copy_source(const ScreenPage& page, Source& source);

  ColorMode mode_;
  Source last_source_;
  Source source_;
  std::array<Shown, ScreenPage::kRows * ScreenPage::kCols> shown_{};
  bool shown_known_ = false;
  bool clear_first_ = false;            // something outside the page may be on the terminal
  std::optional<Pen> pen_;              // the terminal's current SGR state
  std::optional<Position> cursor_;      // where the terminal's cursor stands
  std::optional<bool> cursor_visible_;
  std::optional<std::pair<int, int>> too_small_shown_;  // size the note was drawn for
};

}  // namespace lx::terminal
