#pragma once
// Reading the keys the host gives: "" (none), one character, or "\0" + scan
// code for an extended key.

#include <string_view>

namespace lx {

inline bool is_extended_key(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

// The code the programs test: the last character of the key, or -1 for none.
inline int last_key_code(std::string_view key) {
  return key.empty() ? -1 : static_cast<unsigned char>(key.back());
}

namespace scan {
inline constexpr int kUp = 72;
inline constexpr int kDown = 80;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kF1 = 59;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kHome = 71;
inline constexpr int kEnd = 79;
inline constexpr int kPageUp = 73;
inline constexpr int kPageDown = 81;
}  // namespace scan

inline constexpr int kEnterCode = 13;
inline constexpr int kEscapeCode = 27;
inline constexpr int kBackspaceCode = 8;
inline constexpr int kTabCode = 9;
inline constexpr int kCtrlXCode = 24;

}  // namespace lx
