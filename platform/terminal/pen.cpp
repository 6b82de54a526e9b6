/*
 * Turns a PC attribute byte into terminal escape codes in two steps: pen_for splits the byte into
 * colours and styles suited to the colour mode, and append_sgr writes the difference between two
 * such pens. Both must be given the same mode, since a colour number is RGB in TrueColor and a
 * palette index elsewhere. No state is kept here, so the caller has to remember the last pen it
 * sent.
 */
#include "platform/terminal/pen.h"

#include <array>

namespace lx::terminal {
namespace {

// The PC text palette, colour numbers 0-15, as RGB.
constexpr std::array<std::int32_t, 16> kPcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The low three bits are reordered and the bright bit is carried over: PC 12 gives 1 + 8 = 9.
int ansi16_from_pc(int pc_colour) { return ansi_from_pc(pc_colour & 7) + (pc_colour & 8); }

Pen monochrome_pen(int foreground, int background, bool blink) {
  // As a monochrome adapter shows it: a dark character on a lit background is
  // reverse, colour 1 is underlined, the intensity bit is bold.
  Pen pen;
  const int dark_foreground = foreground & 7;
  pen.bold = (foreground & 8) != 0;
  pen.blink = blink;
  // Tested before underline, so colour 1 on background 7 is reverse and not underlined. Both sides
  // drop the intensity bit, so background 8 compares as 0 and cannot give reverse.
  if (background != 0 && dark_foreground < (background & 7)) {
    pen.reverse = true;
  } else if (dark_foreground == 0 && (background & 7) == 0) {
    pen.invisible = !pen.bold;
  } else if (dark_foreground == 1) {
    pen.underline = true;
  }
  return pen;
}

void add(std::string& params, int value) {
  if (!params.empty()) params += ';';
  params += std::to_string(value);
}

void add_colour(std::string& params, std::int32_t colour, bool background, ColorMode mode) {
  // A negative colour is caught first because the terminal's default has its own code, whatever
  // the mode.
  if (colour < 0) {
    add(params, background ? 49 : 39);
  } else if (mode == ColorMode::TrueColor) {
    add(params, background ? 48 : 38);
    add(params, 2);
    add(params, (colour >> 16) & 0xFF);
    add(params, (colour >> 8) & 0xFF);
    add(params, colour & 0xFF);
  } else if (colour >= 8) {
    // Pens from pen_for reach this branch only in Ansi16; background 9 becomes 100 + 1 = 101.
    add(params, (background ? 100 : 90) + (colour - 8));
  } else {
    add(params, (background ? 40 : 30) + colour);
  }
}

}  // namespace

int ansi_from_pc(int pc_colour) {
  static constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  // The mask drops the bright bit, so a caller that needs brightness has to carry it separately.
  return kAnsi[static_cast<std::size_t>(pc_colour & 7)];
}

ColorMode color_mode_from(const std::function<std::optional<std::string>(std::string_view)>& environment) {
  // An empty NO_COLOR counts as unset; a non-empty one wins over COLORTERM.
  if (const auto no_color = environment("NO_COLOR"); no_color && !no_color->empty()) return ColorMode::Monochrome;
  if (const auto colorterm = environment("COLORTERM"); colorterm && (*colorterm == "truecolor" || *colorterm == "24bit"))
    return ColorMode::TrueColor;
  if (const auto term = environment("TERM"); term && *term == "linux") return ColorMode::Linux8;
  return ColorMode::Ansi16;
}

Pen pen_for(std::uint8_t attribute, bool blink_enabled, ColorMode mode) {
  const int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  const bool high_bit = (attribute & 0x80) != 0;
  bool blink = false;
  if (high_bit) {
    if (blink_enabled) {
      blink = true;
    } else {
      // With blinking off, bit 7 selects backgrounds 8-15: 0xC1 gives 4 + 8 = 12 behind foreground
      // 1.
      background += 8;
    }
  }
  switch (mode) {
    case ColorMode::Monochrome:
      return monochrome_pen(foreground, background, blink);
    case ColorMode::TrueColor: {
      Pen pen;
      pen.foreground = kPcPalette[static_cast<std::size_t>(foreground)];
      pen.background = kPcPalette[static_cast<std::size_t>(background)];
      pen.blink = blink;
      return pen;
    }
    case ColorMode::Linux8: {
      // Eight colours: a bright foreground is bold, a bright background is blink.
      Pen pen;
      pen.foreground = ansi_from_pc(foreground);
      pen.background = ansi_from_pc(background);
      pen.bold = foreground >= 8;
      pen.blink = blink || background >= 8;
      return pen;
    }
    case ColorMode::Ansi16:
      break;
  }
  Pen pen;
  pen.foreground = ansi16_from_pc(foreground);
  pen.background = ansi16_from_pc(background);
  pen.blink = blink;
  return pen;
}

void append_sgr(std::string& out, const std::optional<Pen>& from, const Pen& to, ColorMode mode) {
  std::string params;
  Pen base;  // what the terminal shows after a reset
  if (from) {
    if (*from == to) return;
    base = *from;
    // Styles that end are switched off one by one; a reset would cost every colour again.
    if (base.bold && !to.bold) add(params, 22);
    if (base.underline && !to.underline) add(params, 24);
    if (base.blink && !to.blink) add(params, 25);
    if (base.reverse && !to.reverse) add(params, 27);
  } else {
    // Code 0 brings the terminal to the state the default `base` describes, so the comparisons
    // below hold: colours 7 on 0 in Ansi16 give 0;37;40.
    add(params, 0);
  }
  if (to.bold && !base.bold) add(params, 1);
  if (to.underline && !base.underline) add(params, 4);
  if (to.blink && !base.blink) add(params, 5);
  if (to.reverse && !base.reverse) add(params, 7);
  if (to.foreground != base.foreground) add_colour(params, to.foreground, false, mode);
  if (to.background != base.background) add_colour(params, to.background, true, mode);
  if (params.empty()) return;  // only `invisible` differs: the blank glyph does the rest
  out += "\x1b[";
  out += params;
  out += 'm';
}

}  // namespace lx::terminal
