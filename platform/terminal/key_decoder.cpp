#include "platform/terminal/key_decoder.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace lx::terminal {
namespace {

constexpr char kEsc = '\x1b';
// Longest control sequence worth waiting for; anything longer is swallowed.
constexpr std::size_t kLongestSequence = 32;

bool is_parameter_byte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool is_intermediate_byte(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool is_final_byte(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// Scan code of a cursor or function key named by the final byte of
// "ESC [ ... x" or "ESC O ... x" (modifiers do not change the key).
std::optional<int> scan_for_final(char final_byte) {
  switch (final_byte) {
    case 'A': return 72;  // up
    case 'B': return 80;  // down
    case 'C': return 77;  // right
    case 'D': return 75;  // left
    case 'H': return 71;  // home
    case 'F': return 79;  // end
    case 'P': return 59;  // F1
    case 'Q': return 60;  // F2
    case 'R': return 61;  // F3
    case 'S': return 62;  // F4
    case 'Z': return 15;  // shift-tab
    default: return std::nullopt;
  }
}

// Scan code of "ESC [ n ~" (VT220 editing and function keys).
std::optional<int> scan_for_tilde(int number) {
  static constexpr std::array<std::pair<int, int>, 22> kTable{{
      {1, 71},  {2, 82},  {3, 83},  {4, 79},  {5, 73},  {6, 81},   {7, 71},   {8, 79},
      {11, 59}, {12, 60}, {13, 61}, {14, 62}, {15, 63}, {17, 64},  {18, 65},  {19, 66},
      {20, 67}, {21, 68}, {23, 133}, {24, 134}, {25, 84}, {26, 85},
  }};
  for (const auto& [code, scan] : kTable) {
    if (code == number) return scan;
  }
  return std::nullopt;
}

// The first number of a parameter string such as "1;5"; 1 when it has none.
int first_parameter(std::string_view parameters) {
  int value = 0;
  bool any = false;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    if (value < 10000) value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : 1;
}

bool is_plain_parameters(std::string_view parameters) {
  for (char c : parameters) {
    if (!((c >= '0' && c <= '9') || c == ';')) return false;
  }
  return true;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Clock::time_point now) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  last_byte_ = now;
  decode(false);
}

std::optional<std::string> KeyDecoder::next_key(Clock::time_point now) {
  if (keys_.empty() && !pending_.empty() && now - last_byte_ >= kEscapeWait) decode(true);
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::settle_time() const {
  if (pending_.empty()) return std::nullopt;
  return last_byte_ + kEscapeWait;
}

void KeyDecoder::decode(bool settled) {
  discard_rest_of_sequence();
  while (!pending_.empty()) {
    if (scan_one(settled) == Scan::NeedMore) return;
  }
}

void KeyDecoder::discard_rest_of_sequence() {
  while (discarding_ && !pending_.empty()) {
    const auto c = static_cast<unsigned char>(pending_[0]);
    if (!is_parameter_byte(c) && !is_intermediate_byte(c)) {
      discarding_ = false;
      if (is_final_byte(c)) consume(1);
      return;
    }
    consume(1);
  }
}

KeyDecoder::Scan KeyDecoder::drop_overlong_sequence(std::size_t length) {
  consume(length);
  discarding_ = true;
  discard_rest_of_sequence();
  return Scan::Done;
}

KeyDecoder::Scan KeyDecoder::wait_or_drop_pending(bool settled) {
  if (!settled) return Scan::NeedMore;
  consume(pending_.size());
  return Scan::Done;
}

void KeyDecoder::push_extended(int scan_code) {
  keys_.push_back(std::string(1, '\0') + static_cast<char>(scan_code));
}

KeyDecoder::Scan KeyDecoder::scan_one(bool settled) {
  const auto byte = static_cast<unsigned char>(pending_[0]);
  if (byte == 0x1b) return scan_escape(settled);
  if (byte >= 0x80) return scan_utf8(settled);
  consume(1);
  switch (byte) {
    case 0:  // a NUL byte is no key; "\0" alone would look like half an extended key
      break;
    case 8:
    case 127:
      keys_.push_back("\b");
      break;
    case 10:
    case 13:
      keys_.push_back("\r");
      break;
    default:
      keys_.push_back(std::string(1, static_cast<char>(byte)));
  }
  return Scan::Done;
}

KeyDecoder::Scan KeyDecoder::scan_escape(bool settled) {
  if (pending_.size() == 1) {
    if (!settled) return Scan::NeedMore;
    keys_.push_back(std::string(1, kEsc));
    consume(1);
    return Scan::Done;
  }
  if (pending_[1] == '[') return scan_csi(settled);
  if (pending_[1] == 'O') return scan_ss3(settled);
  // Escape followed by anything else: the Escape key, then that byte on its own.
  keys_.push_back(std::string(1, kEsc));
  consume(1);
  return Scan::Done;
}

KeyDecoder::Scan KeyDecoder::scan_csi(bool settled) {
  // The Linux console's function keys: ESC [ [ A .. ESC [ [ E.
  if (pending_.size() >= 3 && pending_[2] == '[') {
    if (pending_.size() < 4) return wait_or_drop_pending(settled);
    const char letter = pending_[3];
    if (letter >= 'A' && letter <= 'E') push_extended(59 + (letter - 'A'));
    consume(4);
    return Scan::Done;
  }
  for (std::size_t i = 2; i < pending_.size(); ++i) {
    const auto c = static_cast<unsigned char>(pending_[i]);
    if (is_parameter_byte(c) || is_intermediate_byte(c)) {
      if (i + 1 >= kLongestSequence) return drop_overlong_sequence(i + 1);
      continue;
    }
    if (!is_final_byte(c)) {
      // Broken off by a byte that cannot belong to it: drop what came so far.
      consume(i);
      return Scan::Done;
    }
    const std::string_view parameters = std::string_view(pending_).substr(2, i - 2);
    std::optional<int> scan;
    if (is_plain_parameters(parameters)) {
      scan = (c == '~') ? scan_for_tilde(first_parameter(parameters)) : scan_for_final(static_cast<char>(c));
    }
    if (scan) push_extended(*scan);
    consume(i + 1);
    return Scan::Done;
  }
  return wait_or_drop_pending(settled);
}

KeyDecoder::Scan KeyDecoder::scan_ss3(bool settled) {
  for (std::size_t i = 2; i < pending_.size(); ++i) {
    const auto c = static_cast<unsigned char>(pending_[i]);
    if ((c >= '0' && c <= '9') || c == ';') {
      if (i + 1 >= kLongestSequence) return drop_overlong_sequence(i + 1);
      continue;
    }
    if (!is_final_byte(c)) {
      consume(i);
      return Scan::Done;
    }
    if (c == 'M') {
      keys_.push_back("\r");  // Enter of the numeric keypad
    } else if (const auto scan = scan_for_final(static_cast<char>(c))) {
      push_extended(*scan);
    }
    consume(i + 1);
    return Scan::Done;
  }
  return wait_or_drop_pending(settled);
}

KeyDecoder::Scan KeyDecoder::scan_utf8(bool settled) {
  const auto lead = static_cast<unsigned char>(pending_[0]);
  std::size_t length = 0;
  char32_t code_point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
  } else {
    consume(1);  // a stray continuation byte or an invalid lead
    return Scan::Done;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= pending_.size()) return wait_or_drop_pending(settled);
    const auto c = static_cast<unsigned char>(pending_[i]);
    if ((c & 0xC0) != 0x80) {
      consume(i);  // broken character: drop it, decode the byte that broke it
      return Scan::Done;
    }
    code_point = (code_point << 6) | (c & 0x3F);
  }
  consume(length);
  static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  const bool well_formed = code_point >= kSmallest[length] && code_point <= 0x10FFFF &&
                           !(code_point >= 0xD800 && code_point <= 0xDFFF);
  if (!well_formed) return Scan::Done;
  const auto byte = cp437_from_unicode(code_point);
  // A glyph of the control range would act as a control key (the note glyph as
  // Enter), so only printable bytes are typed.
  if (byte && *byte >= 32 && *byte != 127) keys_.push_back(std::string(1, static_cast<char>(*byte)));
  return Scan::Done;
}

}  // namespace lx::terminal
