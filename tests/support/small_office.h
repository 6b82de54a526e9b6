#pragma once
// A small set-up office at C:\LEDGERS: two professionals, rates kept (flag
// amount 500), four clients (0012, 1200, 0031, 0044) and a batch of three
// time entries waiting, for the tests that run every program on one office.

#include "tests/support/data_fixture.h"

namespace lx::testing {

void write_small_office(DataFixture& data);

}  // namespace lx::testing
