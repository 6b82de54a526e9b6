/*
 * Walks the text once, copying what can be shown and escaping the rest. ASCII is settled by the
 * byte itself; for higher bytes sequence_length says how many belong together, and 0 sends the
 * single byte to be escaped.
 */
#include "tools/visible_text.h"

#include <cstdio>

namespace lx::tools {
namespace {

std::string escaped(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", value & 0xFFu);
  return text;
}

// The length of the well-formed UTF-8 sequence at `text[i]`, or 0.
std::size_t sequence_length(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  // C0 and C1 are no leads here, since they could only spell ASCII in two bytes; a continuation
  // byte also leaves length at 0.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string visible_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      out += escaped(byte);
      ++i;
      continue;
    }
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    const std::size_t length = sequence_length(text, i);
    if (length == 0) {
      out += escaped(byte);
      // Moves on by one byte only, so what follows a broken lead is still read: E2 41 comes out as
      // \xE2A.
      ++i;
      continue;
    }
    // U+0080 to U+009F, the C1 controls (CSI among them), are C2 80 to C2 9F.
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // A length other than 0 is at least 2, so the second byte exists. The lead is dropped: C2 9B
    // is written as \x9B.
    if (length == 2 && byte == 0xC2 && second <= 0x9F) {
      out += escaped(second);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace lx::tools
