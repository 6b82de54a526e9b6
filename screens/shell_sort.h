#pragma once
// The suite's one Shell sort. Rows with equal keys are exchanged by it, so the
// order equal keys come out in (and with it the order of printed lines) depends
// on its exact steps. `shell_sort_rows` takes those steps one exchange at a
// time; `shell_sort` leaves the very same order without the exchanges, which
// cost time in proportion to the square of the rows when many keys are equal.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace lx {

namespace shell_sort_detail {
void show_gap(Host& host, std::size_t gap);

// The order the exchanges would leave, for rows whose keys are given as ranks
// (0..rank_count-1, equal keys equal ranks): entry p is the row (from 0) that
// ends at place p. Each gap is shown on `show_gaps_on` when given.
std::vector<std::uint32_t> order_of_ranks(std::span<const std::uint32_t> ranks, std::size_t rank_count,
                                          Host* show_gaps_on);
}  // namespace shell_sort_detail

// Sorts rows 1..count ascending, one exchange at a time. `key_less(a, b)` tells
// whether the key of row a (1-based) is strictly less than that of row b;
// `exchange(a, b)` swaps every field of the two rows. When `show_gaps_on` is
// given, each new gap is written at its console cursor as a number followed by
// one more blank.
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
// lesser), into the order `shell_sort_rows` leaves. Rows are any number; the
// table is 0-based in memory.
template <class Row, class KeyFn>
void shell_sort(std::vector<Row>& rows, KeyFn key, Host* show_gaps_on = nullptr) {
  using Returned = decltype(key(rows.front()));
  using Key = std::decay_t<Returned>;
  static_assert(std::is_arithmetic_v<Key> || std::is_convertible_v<Key, std::string_view>,
                "a key is a number or a text");
  static_assert(!std::is_pointer_v<Key>, "a text key must be std::string or std::string_view, not a pointer");
  // A text the key gives by reference is looked at where it is; one made
  // afresh for the call is kept.
  using Kept = std::conditional_t<std::is_arithmetic_v<Key>, Key,
                                  std::conditional_t<std::is_lvalue_reference_v<Returned>, std::string_view, Key>>;
  std::vector<Kept> keys;
  keys.reserve(rows.size());
  bool total_order = true;
  for (const Row& row : rows) {
    keys.push_back(key(row));
    if constexpr (std::is_floating_point_v<Key>) {
      if (std::isnan(keys.back())) total_order = false;
    }
  }
  if (!total_order) {
    // A damaged record's NaN is neither less nor more than any key, so only
    // the exchanges themselves tell where it and its neighbours end.
    shell_sort_rows(
        rows.size(), [&](std::size_t a, std::size_t b) { return keys[a - 1] < keys[b - 1]; },
        [&](std::size_t a, std::size_t b) {
          std::swap(rows[a - 1], rows[b - 1]);
          std::swap(keys[a - 1], keys[b - 1]);
        },
        show_gaps_on);
    return;
  }

  std::vector<std::uint32_t> by_key(rows.size());
  for (std::size_t r = 0; r < by_key.size(); ++r) by_key[r] = static_cast<std::uint32_t>(r);
  std::sort(by_key.begin(), by_key.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  std::vector<std::uint32_t> ranks(rows.size());
  std::uint32_t rank = 0;
  for (std::size_t p = 0; p < by_key.size(); ++p) {
    if (p > 0 && keys[by_key[p - 1]] < keys[by_key[p]]) ++rank;
    ranks[by_key[p]] = rank;
  }
  const std::size_t rank_count = rows.empty() ? 0 : rank + 1U;
  keys.clear();  // the texts looked at in place move with the rows below

  std::vector<std::uint32_t> order = shell_sort_detail::order_of_ranks(ranks, rank_count, show_gaps_on);
  // The rows move along the cycles of the order, so no second table is held.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    Row carried = std::move(rows[start]);
    std::size_t place = start;
    while (order[place] != start) {
      const std::size_t from = order[place];
      rows[place] = std::move(rows[from]);
      order[place] = static_cast<std::uint32_t>(place);
      place = from;
    }
    rows[place] = std::move(carried);
    order[place] = static_cast<std::uint32_t>(place);
  }
}

}  // namespace lx
