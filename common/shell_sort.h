#pragma once
// The suite's one Shell sort. Rows with equal keys are exchanged by it, so the
// order equal keys come out in (and with it the order of printed lines) depends
// on following these exact steps; no other sort may replace it.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace lx {

namespace shell_sort_detail {
void show_gap(Host& host, std::size_t gap);
}

// Sorts rows 1..count ascending. `key_less(a, b)` tells whether the key of row
// a (1-based) is strictly less than that of row b; `exchange(a, b)` swaps every
// field of the two rows. When `show_gaps_on` is given, each new gap is written
// at its console cursor as a number followed by one more blank.
template <class KeyLess, class Exchange>
void shell_sort_rows(std::size_t count, KeyLess key_less, Exchange exchange, Host* show_gaps_on = nullptr) {
  std::size_t gap = count;
  for (;;) {
    gap /= 2;
    if (show_gaps_on != nullptr) shell_sort_detail::show_gap(*show_gaps_on, gap);
    if (gap == 0) return;
    for (std::size_t i = 1; i + gap <= count; ++i) {
      std::size_t j = i;
      for (;;) {
        if (key_less(j, j + gap)) break;
        exchange(j, j + gap);
        if (j <= gap) break;  // j would drop below 1
        j -= gap;
      }
    }
  }
}

// Sorts a table of row structs by `key(row)`, which gives a number (compared
// as floating point) or a text (compared byte by byte, a prefix being the
// lesser). Rows are any number; the table is 0-based in memory.
template <class Row, class KeyFn>
void shell_sort(std::vector<Row>& rows, KeyFn key, Host* show_gaps_on = nullptr) {
  using Key = std::decay_t<decltype(key(rows.front()))>;
  static_assert(std::is_arithmetic_v<Key> || std::is_convertible_v<Key, std::string_view>,
                "a key is a number or a text");
  static_assert(!std::is_pointer_v<Key>, "a text key must be std::string or std::string_view, not a pointer");
  shell_sort_rows(
      rows.size(),
      [&](std::size_t a, std::size_t b) {
        const auto& key_a = key(rows[a - 1]);
        const auto& key_b = key(rows[b - 1]);
        return key_a < key_b;
      },
      [&](std::size_t a, std::size_t b) { std::swap(rows[a - 1], rows[b - 1]); }, show_gaps_on);
}

}  // namespace lx
