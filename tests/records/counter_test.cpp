// The counters of the rates file: read rounded half to even, damage reported
// instead of used, and rewritten without disturbing the record's other bytes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "records/rate_record.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// The value is compared only when the reading is not damaged, so the 0 in the damaged rows is a
// filler.
struct CounterCase {
  float stored;
  bool damaged;
  int value;
};

// The range applies to the rounded number, not the stored one: -1.4 rounds to -1 and is kept,
// while -1.6 rounds to -2 and is damage. Likewise 32767.6 rounds to 32768, one past the largest
// value accepted here. NaN and the infinities have no whole number to round to.
TEST(Counter, StoredSingleIsRoundedHalfToEvenOrReportedAsDamage) {
  const CounterCase cases[] = {
      {0, false, 0},
      {2.5F, false, 2},
      {3.5F, false, 4},
      {-1, false, -1},
      {-1.4F, false, -1},
      {32767, false, 32767},
      {-1.6F, true, 0},
      {-5, true, 0},
      {32767.6F, true, 0},
      {1e9F, true, 0},
      {std::numeric_limits<float>::quiet_NaN(), true, 0},
      {std::numeric_limits<float>::infinity(), true, 0},
      {-std::numeric_limits<float>::infinity(), true, 0},
  };
  for (const CounterCase& c : cases) {
    const CounterReading reading = interpret_counter(c.stored);
    EXPECT_EQ(reading.damaged, c.damaged) << c.stored;
    if (!c.damaged) {
      EXPECT_EQ(reading.value, c.value) << c.stored;
    }
  }
}

// Opening the file must succeed even with both counters damaged, since the RatesFile is built
// outside the try block; only reading a counter throws.
TEST(Counter, DamagedCounterInTheFileThrowsWithAClearMessage) {
  testing::DataFixture fixture;
  fixture.set_ledger_count(std::numeric_limits<float>::quiet_NaN());
  fixture.set_entry_count(1e9F);
  const RatesFile rates(fixture.data_file(kRatesFileName));
  try {
    (void)rates.ledger_count();
    // Reached only if the read returned normally; an exception of another type would pass the
    // handler below and fail the test as well.
    FAIL() << "a NaN ledger count was used";
  } catch (const DamagedCounter& damage) {
    EXPECT_EQ(damage.record_number(), kLedgerCountRecord);
    const std::string message = damage.what();
    EXPECT_NE(message.find("record 22"), std::string::npos) << message;
    EXPECT_NE(message.find("LXSCHED.DAT"), std::string::npos) << message;
  }
  EXPECT_THROW((void)rates.entry_count(), DamagedCounter);
}

TEST(Counter, FreshFileReadsZeroCounters) {
  const testing::DataFixture fixture;
  const RatesFile rates(fixture.data_file(kRatesFileName));
  EXPECT_EQ(rates.ledger_count(), 0);
  EXPECT_EQ(rates.entry_count(), 0);
}

TEST(Counter, WritingACounterKeepsTheRecordsOtherBytes) {
  testing::DataFixture fixture;
  // The 0x5A fill makes a byte that gets blanked or zeroed outside the counter show up in the
  // comparison.
  RateRecord carried = RateRecord::from_bytes(RecordBytes(86, 0x5A));
  carried.set_rate_month("JAN");
  fixture.write_rate(kEntryCountRecord, carried);

  RatesFile rates(fixture.data_file(kRatesFileName));
  rates.set_entry_count(-1);
  EXPECT_EQ(rates.entry_count(), -1);
  RateRecord expected = carried;
  // The expected record gets its counter through the same setter, so the comparison proves that
  // the file write touches nothing beyond the counter's own bytes, the month included.
  expected.set_counter(-1);
  EXPECT_EQ(rates.read(kEntryCountRecord).bytes(), expected.bytes());

  // The accepted range runs from -1 to kCounterLimit, so these are the nearest values outside it
  // on either side.
  EXPECT_THROW(rates.set_ledger_count(-2), RuntimeError);
  EXPECT_THROW(rates.set_ledger_count(kCounterLimit + 1), RuntimeError);
  EXPECT_EQ(rates.ledger_count(), 0) << "a refused counter is not written";
}

TEST(Counter, EraseOfAllRatesKeepsBothCounters) {
  testing::DataFixture fixture;
  fixture.set_ledger_count(37);
  fixture.set_entry_count(12);
  RatesFile rates(fixture.data_file(kRatesFileName));
  for (int n = 1; n <= kLastErasedRecord; ++n) {
    // Each record is read, erased and written back whole, so whatever erase_rates leaves alone,
    // the counters among it, has to survive the round trip.
    RateRecord record = rates.read(n);
    record.erase_rates();
    rates.write(n, record);
  }
  EXPECT_EQ(rates.ledger_count(), 37);
  EXPECT_EQ(rates.entry_count(), 12);
  EXPECT_EQ(rates.read(kRatesRecord).rate_month(), "___");
  EXPECT_EQ(rates.records().size_in_bytes(), 26U * 86U);
}

}  // namespace
}  // namespace lx::data
