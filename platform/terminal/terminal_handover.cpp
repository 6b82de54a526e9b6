/*
 * Carries an open terminal across an exec in two environment variables, one with the descriptor
 * number and one with the termios bytes as hex. publish_handover sets them before the exec;
 * take_handover in the new program reads, checks and removes them. give_back uses the same pair to
 * restore the screen and then the modes.
 */
#include "platform/terminal/terminal_handover.h"

#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace lx::terminal {
namespace {

constexpr const char* kFdVariable = "LX_TERMINAL_FD";
constexpr const char* kModesVariable = "LX_TERMINAL_MODES";

std::string to_hex(const termios& modes) {
  unsigned char bytes[sizeof(termios)];
  std::memcpy(bytes, &modes, sizeof bytes);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::optional<termios> from_hex(const std::string& text) {
  // Two digits stand for each byte, so text of another length cannot fill the structure and is
  // refused before any indexing.
  if (text.size() != 2 * sizeof(termios)) return std::nullopt;
  unsigned char bytes[sizeof(termios)];
  for (std::size_t i = 0; i < sizeof bytes; ++i) {
    const auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      return -1;
    };
    const int high = digit(text[2 * i]);
    const int low = digit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half, as to_hex writes it: "1f" gives 1 * 16 + 15 = 31.
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
  termios modes{};
  std::memcpy(&modes, bytes, sizeof bytes);
  return modes;
}

}  // namespace

std::optional<Handover> take_handover() {
  const char* fd_text = std::getenv(kFdVariable);
  const char* modes_text = std::getenv(kModesVariable);
  std::optional<Handover> handover;
  if (fd_text != nullptr && modes_text != nullptr) {
    char* end = nullptr;
    // The end pointer lets the check below refuse empty text and trailing characters such as "7x";
    // its lower bound keeps standard input, output and error from being taken.
    const long fd = std::strtol(fd_text, &end, 10);
    const auto modes = from_hex(modes_text);
    // Only a descriptor that is still a terminal is taken; anything else starts afresh.
    if (end != fd_text && *end == '\0' && fd > 2 && fd < 65536 && modes && ::isatty(static_cast<int>(fd)))
    {
      handover = Handover{static_cast<int>(fd), *modes};
      ::fcntl(handover->fd, F_SETFD, FD_CLOEXEC);  // not for the commands this program starts
    }
  }
  ::unsetenv(kFdVariable);
  ::unsetenv(kModesVariable);
  return handover;
}

// The sequence goes out before the modes change, and the modes are set even when that write fails.
void give_back(const Handover& handover) {
  const auto sequence = kGiveBackSequence;
  if (::write(handover.fd, sequence.data(), sequence.size()) < 0) {
    // Nothing more can be done for a terminal that takes no output.
  }
  ::tcsetattr(handover.fd, TCSANOW, &handover.cooked);
}

void publish_handover(const Handover& handover) {
  ::setenv(kFdVariable, std::to_string(handover.fd).c_str(), 1);
  ::setenv(kModesVariable, to_hex(handover.cooked).c_str(), 1);
}

}  // namespace lx::terminal
