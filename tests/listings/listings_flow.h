#pragma once
// The sorted listings on the scripted host, for one test case.

#include "listings/program.h"
#include "tests/support/ledger_reader_flow.h"

namespace lx::listings::testing {

using lx::testing::account;
using lx::testing::kHeadingDateAndTime;

class ListingsFlow : public lx::testing::LedgerReaderFlow {
 public:
  explicit ListingsFlow(float flag_amount = 500.0F,
                        lx::testing::Location location = lx::testing::Location::SetUp)
      : LedgerReaderFlow(listings::run, flag_amount, location) {}
};

}  // namespace lx::listings::testing
