/*
 * Paints a test screen and then echoes the byte codes of each key. run draws the frame first,
 * because that blanks the whole interior, and then lays the heading, the colour samples and the
 * help line over it. The key loop has no exit of its own: it relies on the host calls for F3 and
 * C.
 */
#include "demo/demo.h"

#include <array>
#include <cstdint>
#include <string>
#include "platform/suite_programs.h"

namespace lx::demo {
namespace {

constexpr std::uint8_t kFrameAttr = 0x1F;  // bright white on blue
constexpr int kTop = 2, kLeft = 2, kBottom = 24, kRight = 79;

// The loops leave out the four corners, which get their own characters afterwards.
void draw_frame(ScreenPage& page) {
  for (int col = kLeft + 1; col < kRight; ++col) {
    page.put(kTop, col, 0xCD, kFrameAttr);
    page.put(kBottom, col, 0xCD, kFrameAttr);
  }
  for (int row = kTop + 1; row < kBottom; ++row) {
    page.put(row, kLeft, 0xBA, kFrameAttr);
    page.put(row, kRight, 0xBA, kFrameAttr);
    for (int col = kLeft + 1; col < kRight; ++col) page.put(row, col, ' ', kFrameAttr);
  }
  page.put(kTop, kLeft, 0xC9, kFrameAttr);
  page.put(kTop, kRight, 0xBB, kFrameAttr);
  page.put(kBottom, kLeft, 0xC8, kFrameAttr);
  page.put(kBottom, kRight, 0xBC, kFrameAttr);
  // Bytes of the control range show their glyphs; 27 is the escape byte.
  constexpr std::array<std::uint8_t, 12> kGlyphs = {1, 2, 3, 4, 5, 6, 14, 15, 16, 17, 27, 26};
  int col = 5;
  for (std::uint8_t glyph : kGlyphs) {
    page.put(4, col, glyph, kFrameAttr);
    col += 2;
  }
}

void write_at(Host& host, int row, int col, const std::string& text) {
  host.console().locate(row, col);
  host.console().print(text);
}

void show_colours(Host& host) {
  for (int colour = 0; colour < 16; ++colour) {
    // Black text gets background 7, as it would vanish on black.
    host.console().color(colour, colour == 0 ? 7 : 0);
    // Two columns of eight: colour 11 lands on row 6 + 3 = 9, column 40.
    write_at(host, 6 + colour % 8, colour < 8 ? 5 : 40, "Colour " + std::to_string(colour) + " text");
  }
}

std::string key_codes(const std::string& key) {
  std::string codes = "Key:";
  // Without the cast, bytes from 128 up would print as negative numbers where char is signed.
  for (char c : key) codes += " " + std::to_string(static_cast<unsigned char>(c));
  return codes;
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  draw_frame(host.page());
  host.console().color(15, 1);
  write_at(host, 3, 5, "Terminal demo  " + host.date_text() + " " + host.time_text());
  show_colours(host);
  host.console().color(14, 1);
  write_at(host, 16, 5, "Key: none");
  host.console().color(7, 1);
  write_at(host, 22, 5, "Press keys to see their codes.  C starts the demo again, F3 ends.");
  for (;;) {
    const std::string key = host.wait_key();
    // F3 arrives as a zero byte and scan code 61; the zero is built by count because a literal
    // would end at it.
    if (key == std::string(1, '\0') + static_cast<char>(61)) host.end_to_system();
    if (key == "C" || key == "c") host.start_program(programs::kDemo);
    host.console().color(14, 1);
    std::string line = key_codes(key);
    // Blanks up to 30 characters wipe what a longer key line left behind.
    line.resize(30, ' ');
    write_at(host, 16, 5, line);
  }
}

}  // namespace lx::demo
