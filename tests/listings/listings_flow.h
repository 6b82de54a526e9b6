#pragma once
// The sorted listings on the scripted host, for one test case.

#include "listings/program.h"
#include "tests/support/ledger_reader_flow.h"

namespace lx::listings::testing {

using lx::testing::account;
using lx::testing::kHeadingDateAndTime;

using ListingsFlow = lx::testing::ReportFlow<listings::run>;

}  // namespace lx::listings::testing
