#pragma once
// The headings time trackers and spreadsheets give their columns, and which
// column of the entries import each one is: the one table of them. A heading
// earlier in the table is taken before a later one for the same column (a
// file with both "Duration (decimal)" and "Duration" takes its hours from
// the first); the import's own column names always come first.

#include <optional>
#include <span>
#include <string_view>

namespace lx::tools {

struct KnownHeading {
  std::string_view heading;  // in small letters
  std::string_view column;
};

std::span<const KnownHeading> known_headings();

// The column a heading (trimmed, in small letters) is, and its place in the
// table; none for a heading the table lacks.
struct HeadingMatch {
  std::string_view column;
  std::size_t rank = 0;
};
std::optional<HeadingMatch> known_heading(std::string_view heading);

}  // namespace lx::tools
