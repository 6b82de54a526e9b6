#pragma once
// The rates editor: billing month and year, mileage rate, mark-up, bill flag
// amount, the eight professionals and the default identifier, kept in
// LXSCHED.DAT. Ends by starting the main menu or the daily input.

#include "platform/host.h"

namespace lx::rates {

void run(Host& host);

}  // namespace lx::rates
