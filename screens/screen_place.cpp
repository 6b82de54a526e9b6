/*
 * Turns position texts into screen points, by table or by reading digits.
 */
#include "screens/screen_place.h"

#include <array>

#include "platform/number_text.h"

namespace lx {

ScreenPoint numbered_place(std::string_view position) {
  static constexpr std::array<ScreenPoint, 5> kPlaces{{{12, 40}, {7, 20}, {7, 60}, {18, 60}, {18, 20}}};
  // Position "2" gives row 7, column 60, while "7" falls back to entry 0, row 12, column 40.
  const int number = round_even(text_value(position));
  return kPlaces[number >= 0 && number <= 4 ? static_cast<std::size_t>(number) : 0];
}

bool is_explicit_place(std::string_view position) { return position.find(':') != std::string_view::npos; }

// "05:40" gives row 5, column 40; a text under two characters is read whole for both.
ScreenPoint explicit_place(std::string_view position) {
  const std::string_view last_two = position.size() >= 2 ? position.substr(position.size() - 2) : position;
  return {round_even(text_value(position.substr(0, 2))), round_even(text_value(last_two))};
}

}  // namespace lx
