#pragma once
// A printout's announcement (platform/printer.h) as the programs make it:
// its kind and the day it is printed, "Ledger sheets, posting of 2026-12-31".

#include <string_view>

#include "platform/host.h"
#include "platform/printer.h"

namespace lx {

// "<kind> <date>" when `kind` ends with " of", else "<kind>, <date>"; the
// date year first.
PrintoutKind dated_printout(const ClockReading& day, std::string_view kind, int columns);

}  // namespace lx
