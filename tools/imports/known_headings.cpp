/*
 * Holds the table of outside headings and finds a heading's column by a walk from the top, giving
 * its place along with it so that a caller can choose between two headings for one column.
 */
#include "tools/imports/known_headings.h"

#include <array>

namespace lx::tools {

namespace {

// The 30 must follow the rows: one row too many does not compile, and a number too large adds
// blank entries that an empty heading would match.
constexpr std::array<KnownHeading, 30> kHeadings{{
    {"start date", "date"},
    {"date", "date"},
    {"work date", "date"},
    {"duration (decimal)", "hours"},
    {"decimal duration", "hours"},
    {"time (decimal)", "hours"},
    {"hours (decimal)", "hours"},
    {"duration (h)", "hours"},
    {"duration", "hours"},
    {"hours worked", "hours"},
    {"time", "hours"},
    // The client: by its file number or by its name, as the row gives it.
    {"client", "file_number"},
    {"client number", "file_number"},
    {"file number", "file_number"},
    {"customer", "file_number"},
    {"matter", "file_number"},
    // The professional: by identifier or by name.
    {"user", "professional"},
    {"member", "professional"},
    {"team member", "professional"},
    {"person", "professional"},
    {"employee", "professional"},
    {"staff", "professional"},
    {"timekeeper", "professional"},
    {"last name", "professional"},
    {"description", "subject"},
    {"notes", "subject"},
    {"note", "subject"},
    {"task", "subject"},
    {"activity", "subject"},
    {"entry type", "type"},
}};

}  // namespace

std::span<const KnownHeading> known_headings() { return kHeadings; }

std::optional<HeadingMatch> known_heading(std::string_view heading) {
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    // An exact comparison, so capitals or outer blanks miss. Places count from 1: "duration
    // (decimal)" gives 4 and "duration" 9.
    if (kHeadings[i].heading == heading) return HeadingMatch{kHeadings[i].column, i + 1};
  }
  return std::nullopt;
}

}  // namespace lx::tools
