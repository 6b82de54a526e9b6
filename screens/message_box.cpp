/*
 * Runs the three message boxes through one routine, show_box; the public functions differ only in
 * the BoxLook they hand it. It measures the lines, has place_box turn the position into a
 * rectangle, draws window, heading and lines, then waits for keys. An arrow flips the caller's
 * choice directly and repaints just the buttons, which take their colours from it.
 */
#include "screens/message_box.h"

#include <algorithm>

#include "screens/key_codes.h"
#include "screens/screen_place.h"
#include "screens/tunes.h"
#include "screens/video.h"
#include "screens/window.h"
#include "platform/host.h"

namespace lx {
namespace {

enum class Buttons { CancelContinue, TapReturn };

struct BoxLook {
  std::string_view heading;  // 19 characters
  int frame_style, colour, background;
  // These are finished video attributes, written as they are; the colour and background pairs go
  // through MAKEWIND or window_attribute instead.
  int rule_attr, heading_attr, line_attr;
  char rule_char;
  Buttons buttons;
  // Colour pairs of a button: the one the choice selects and the other one
  // (for the single "Tap <RETURN>" button: the look for choice 0 and for 1).
  int selected_colour, selected_background;
  int other_colour, other_background;
};

constexpr BoxLook kWarningLook{"W  A  R  N  I  N  G", 1, 15, 4, 79, 207, 71, '\xCD', Buttons::CancelContinue,
                               0, 7, 7, 4};
constexpr BoxLook kCautionLook{"C  A  U  T  I  O  N", 1, 0, 6, 96, 96, 96, '\xCD', Buttons::CancelContinue,
                               7, 0, 0, 6};
constexpr BoxLook kCaution1Look{"C  A  U  T  I  O  N", 2, 176, 19, 228, 228, 228, '\xB1', Buttons::TapReturn,
                                30, 5, 176, 19};

struct BoxPlace {
  int top, left, bottom, right, centre;
};

// An explicit position fixes the top left and the centre follows: left 10 and width 24 give centre
// 22. A numbered one fixes the centre and the corner follows: column 40 and width 24 give 28.5,
// rounded to the even 28, and a right edge of 51.
BoxPlace place_box(std::string_view position, int last_line, int width) {
  BoxPlace place{};
  if (is_explicit_place(position)) {
    const ScreenPoint point = explicit_place(position);
    place.top = point.row + 1;
    place.left = point.col;
    place.centre = round_even(place.left + (width - 1) / 2.0 + 0.5);
  } else {
    const ScreenPoint point = numbered_place(position);
    place.top = round_even(point.row - (last_line + 7) / 2.0 + 0.5);
    place.left = round_even(point.col - width / 2.0 + 0.5);
    place.centre = point.col;
  }
  // The interior holds a rule, the heading, a rule, a blank row, the lines, a blank row, the
  // button row and one row more. The rows above and below the buttons take the button frames.
  // Changing this count means changing button_row in show_box too.
  place.bottom = place.top + last_line + 7;
  place.right = place.left + width - 1;
  return place;
}

void draw_button(Host& host, int row, int left, int right, int frame_style, int colour, int background,
                 std::string_view text, int text_col) {
  int grow = 0;
  int shadow = 0;
  MAKEWIND(host, row, left, row, right, frame_style, colour, background, grow, shadow, "");
  video_write_clipped(host, text, row, text_col, window_attribute(colour, background));
}

void draw_buttons(Host& host, const BoxLook& look, const BoxPlace& place, int row, int choice) {
  const int c = place.centre;
  // The single button still follows the choice: an arrow changes its colours, and Enter then
  // returns 1 rather than 0.
  if (look.buttons == Buttons::TapReturn) {
    const int colour = choice == 0 ? look.selected_colour : look.other_colour;
    const int background = choice == 0 ? look.selected_background : look.other_background;
    draw_button(host, row, c - 13, c + 14, 2, colour, background, "  Tap <RETURN> when ready  ", c - 12);
    return;
  }
  const bool cancel_selected = choice == 0;
  draw_button(host, row, c - 13, c - 6, 1, cancel_selected ? look.selected_colour : look.other_colour,
              cancel_selected ? look.selected_background : look.other_background, "Cancel", c - 12);
  draw_button(host, row, c + 4, c + 13, 1, cancel_selected ? look.other_colour : look.selected_colour,
              cancel_selected ? look.other_background : look.selected_background, "Continue", c + 5);
}

// An index outside the span gives an empty line, so last_line may be larger than the number of
// lines handed over.
std::string_view line_at(std::span<const std::string> lines, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < lines.size() ? std::string_view(lines[static_cast<std::size_t>(i)])
                                                               : std::string_view();
}

void show_box(Host& host, const BoxLook& look, int last_line, std::span<const std::string> lines,
              std::string_view position, int& choice) {
  // The line index is a 16-bit number where the boxes are called from.
  const int shown_last = std::clamp(last_line, -1, 32767);
  // The longest line shown sets the width, with two cells to spare on either side; the heading and
  // the buttons are not measured.
  std::size_t longest = 0;
  for (int i = 0; i <= shown_last; ++i) longest = std::max(longest, line_at(lines, i).size());
  const int width = static_cast<int>(longest) + 4;
  const BoxPlace place = place_box(position, shown_last, width);

  int grow = 0;
  int shadow = 1;
  MAKEWIND(host, place.top, place.left, place.bottom, place.right, look.frame_style, look.colour, look.background,
           grow, shadow, "");
  const std::string rule(static_cast<std::size_t>(width), look.rule_char);
  video_write_clipped(host, rule, place.top, place.left, look.rule_attr);
  video_write_clipped(host, rule, place.top + 2, place.left, look.rule_attr);
  video_write_clipped(host, look.heading, place.top + 1, place.centre - 9, look.heading_attr);
  // Brings the lines back to two cells inside the left edge: centre 40 and width 24 give column 30
  // where the box starts at 28.
  const int line_col = round_even(place.centre - width / 2.0 + 2);
  for (int i = 0; i <= shown_last; ++i) {
    video_write_clipped(host, line_at(lines, i), place.top + 4 + i, line_col, look.line_attr);
  }

  // Whatever the caller left in choice is overwritten, so Enter tapped at once means 0, Cancel.
  choice = 0;
  const int button_row = place.top + shown_last + 6;
  draw_buttons(host, look, place, button_row, choice);
  for (;;) {
    const std::string key = host.wait_key();
    // The length test keeps an extended key whose scan code is 13 from passing for Enter.
    if (key.size() == 1 && last_key_code(key) == kEnterCode) return;
    const int code = last_key_code(key);
    // Without the length test a typed "K" (75) or "M" (77) would count as an arrow. Escape ends up
    // in the tune branch, so it does not close the box.
    if (key.size() == 2 && (code == scan::kRight || code == scan::kLeft)) {
      choice = choice == 0 ? 1 : 0;
      draw_buttons(host, look, place, button_row, choice);
    } else {
      dialog_tune(host);
    }
  }
}

}  // namespace

void WARNING(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
             int& choice) {
  show_box(host, kWarningLook, last_line, lines, position, choice);
}

void CAUTION(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
             int& choice) {
  show_box(host, kCautionLook, last_line, lines, position, choice);
}

void CAUTION1(Host& host, int last_line, std::span<const std::string> lines, std::string_view position,
              int& choice) {
  show_box(host, kCaution1Look, last_line, lines, position, choice);
}

}  // namespace lx
