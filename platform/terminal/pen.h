#pragma once
// How a cell's attribute byte looks on the terminal: the colours and the
// character styles, and the SGR sequence that changes from one look to another.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lx::terminal {

enum class ColorMode {
  Ansi16,     // the 16 ANSI colours (PC red and blue swapped into ANSI order)
  TrueColor,  // the exact PC palette as 24-bit colours
  Linux8,     // the Linux console: 8 colours, bright by bold and blink
  Monochrome  // no colour: intensity, underline and reverse only
};

// NO_COLOR set -> monochrome; COLORTERM truecolor/24bit -> exact palette;
// TERM=linux -> Linux console; otherwise the 16 ANSI colours.
ColorMode color_mode_from(const std::function<std::optional<std::string>(std::string_view)>& environment);

struct Pen {
  // Colour numbers are the terminal's: ANSI 0-15 (8-15 bright), or 24-bit RGB
  // in TrueColor mode; -1 is the terminal's default colour.
  std::int32_t foreground = -1;
  std::int32_t background = -1;
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
  // The character is not seen (black on black in monochrome): shown as a blank.
  bool invisible = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The look of `attribute` (bits 0-3 foreground, 4-6 background, 7 blink or
// bright background as `blink_enabled` says).
Pen pen_for(std::uint8_t attribute, bool blink_enabled, ColorMode mode);

// Appends one SGR sequence that turns `from` into `to` (nothing when they
// look the same). Without `from` (the terminal's state is not known) the
// sequence starts from a reset.
void append_sgr(std::string& out, const std::optional<Pen>& from, const Pen& to, ColorMode mode);

// The ANSI colour number (0-7) of a PC colour number (0-7): red and blue swap.
int ansi_from_pc(int pc_colour);

}  // namespace lx::terminal
