/*
 * Builds a printout's announcement from its kind and date: "posting of" is followed by a blank,
 * "Ledger sheets" by a comma and a blank.
 */
#include "platform/printout_title.h"

#include <cstdio>

namespace lx {

PrintoutKind dated_printout(const ClockReading& day, std::string_view kind, int columns) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
  const bool ends_with_of = kind.size() >= 3 && kind.substr(kind.size() - 3) == " of";
  return {std::string(kind) + (ends_with_of ? " " : ", ") + date, columns};
}

}  // namespace lx
