/*
 * Translates between code page 437 bytes and Unicode in both directions from one table, kGlyphs,
 * indexed by the byte. At compile time encode_utf8 turns it into kUtf8Glyphs, so going to UTF-8 is
 * a lookup per byte, with runs of printable ASCII copied whole. Coming back, utf8_to_cp437 decodes
 * each sequence and has the code point searched for in kGlyphs. The two directions are not exact
 * inverses: control bytes go out as glyphs while control characters come in unchanged, and byte 0
 * goes out as a blank that returns as 32.
 */
#include "platform/cp437.h"

#include <array>

namespace lx {
namespace {

// Unicode code point of every glyph of the PC character set, byte order.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640,
    0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193,
    0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026,
    0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040,
    0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D,
    0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A,
    0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074,
    0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC,
    0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4,
    0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF,
    0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C,
    0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584,
    0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398,
    0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7,
    0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// A glyph's UTF-8 bytes, at most three for this code page.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  std::uint8_t length = 0;
};

// Each continuation byte carries six low bits of the code point: 0x00C7 gives C3 87, and 0x2591
// gives E2 96 91. Three bytes are enough only because kGlyphs holds nothing above 0xFFFF.
constexpr Utf8Glyph encode_utf8(char32_t cp) {
  Utf8Glyph glyph;
  if (cp < 0x80) {
    glyph.bytes = {static_cast<char>(cp), 0, 0};
    glyph.length = 1;
  } else if (cp < 0x800) {
    glyph.bytes = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0};
    glyph.length = 2;
  } else {
    glyph.bytes = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (cp & 0x3F))};
    glyph.length = 3;
  }
  return glyph;
}

constexpr std::array<Utf8Glyph, 256> make_utf8_table() {
  std::array<Utf8Glyph, 256> table{};
  for (std::size_t i = 0; i < 256; ++i) table[i] = encode_utf8(kGlyphs[i]);
  return table;
}

// Built by the compiler: nothing to set up or guard at run time.
constexpr std::array<Utf8Glyph, 256> kUtf8Glyphs = make_utf8_table();

// Printable ASCII is its own glyph, byte for byte.
constexpr bool plain_ascii(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

// The view points into the constant table, so it stays valid for the whole run, but a three-byte
// glyph has no terminating zero.
std::string_view cp437_glyph_utf8(std::uint8_t byte) {
  const Utf8Glyph& glyph = kUtf8Glyphs[byte];
  return {glyph.bytes.data(), glyph.length};
}

char32_t cp437_to_unicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point) {
  // Printable ASCII maps to itself; the control range is never typed as glyphs.
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<std::uint8_t>(code_point);
  for (std::size_t i = 128; i < 256; ++i) {
    if (kGlyphs[i] == code_point) return static_cast<std::uint8_t>(i);
  }
  // Starts at 1 because byte 0 shares the blank with byte 32, which has been answered above.
  // Symbols such as 0x00B6 are found here, as byte 20.
  for (std::size_t i = 1; i < 32; ++i) {
    if (kGlyphs[i] == code_point) return static_cast<std::uint8_t>(i);
  }
  // Byte 127 lies between the two ranges searched above.
  if (code_point == 0x2302) return static_cast<std::uint8_t>(127);
  return std::nullopt;
}

void append_cp437_as_utf8(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && plain_ascii(text[run])) ++run;
    out.append(text.data() + i, run - i);
    // The run reached the end, so there is no byte at text[run] left to convert.
    if (run == text.size()) return;
    out += cp437_glyph_utf8(static_cast<std::uint8_t>(text[run]));
    i = run + 1;
  }
}

std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_cp437_as_utf8(out, text);
  return out;
}

// The lead byte tells how many continuation bytes follow, and each adds six bits: E2 96 91 builds
// 0x2, then 0x96, then 0x2591, which becomes byte 176.
std::string utf8_to_cp437(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07;
      extra = 3;
    } else {
      out += '?';
      ++i;
      continue;
    }
    bool ok = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!ok) {
      out += '?';
      // Only the lead byte is skipped, so a good character after a broken sequence survives: E2 41
      // gives '?' and then 'A'.
      ++i;
      continue;
    }
    i += extra + 1;
    // ASCII is copied directly, control characters included; cp437_from_unicode has no byte for a
    // line feed, which would become '?'.
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      auto byte = cp437_from_unicode(cp);
      // A character outside the code page costs one '?', however many bytes it had.
      out += byte ? static_cast<char>(*byte) : '?';
    }
  }
  return out;
}

}  // namespace lx
