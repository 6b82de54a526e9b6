#pragma once
// The account summaries on the scripted host, for one test case.

#include "summary/program.h"
#include "tests/support/ledger_reader_flow.h"

namespace lx::summary::testing {

using lx::testing::account;
using lx::testing::kHeadingDateAndTime;

class SummaryFlow : public lx::testing::LedgerReaderFlow {
 public:
  explicit SummaryFlow(float flag_amount = 500.0F,
                       lx::testing::Location location = lx::testing::Location::SetUp)
      : LedgerReaderFlow(summary::run, flag_amount, location) {}
};

}  // namespace lx::summary::testing
