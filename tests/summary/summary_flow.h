#pragma once
// The account summaries on the scripted host, for one test case.

#include "summary/program.h"
#include "tests/support/ledger_reader_flow.h"

namespace lx::summary::testing {

using lx::testing::account;
using lx::testing::kHeadingDateAndTime;

using SummaryFlow = lx::testing::ReportFlow<summary::run>;

}  // namespace lx::summary::testing
