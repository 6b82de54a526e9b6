/*
 * Writes the demonstration office into temporary folders and reads it back through the record
 * classes the programs use. The location record and the rates file come first, because their
 * counts and dates are what the ledgers and entries are measured against. The ledger pass then
 * gathers the file numbers that the entry pass looks up, so the two loops cannot change places.
 */
#include "demooffice/demo_office.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"
#include "platform/number_text.h"
#include "tests/support/data_fixture.h"

namespace lx::demo_office {
namespace {

// Each test starts with a freshly written office, since SetUp runs before it on a new fixture.
class DemoOffice : public ::testing::Test {
 protected:
  void SetUp() override { write_office(); }
  void write_office() { write_demo_office(folders.program_directory(), folders.drive_c_folder()); }
  // This function shares its name with the namespace, but a name before :: is looked up only among
  // namespaces and types, so data::RatesFile still means the namespace.
  std::filesystem::path data(std::string_view name) const { return folders.drive_c_folder() / kPath / name; }
  lx::testing::DataFixture folders;
};

// The office must be one the programs accept as it stands: counts that name
// exactly the records held, every entry's client on file, entries valued as
// the daily input values them, and something for every listing to show.
TEST_F(DemoOffice, IsAConsistentOfficeWithSomethingForEveryScreen) {
  const data::DataLocation location =
      data::LocationFile(folders.program_directory(), data::DataLocation::kSetupRecordLength).read();
  EXPECT_EQ(location.data_drive, "C");
  EXPECT_EQ(location.data_path.substr(0, 5), "DEMO ");

  const data::RatesFile rates(data(data::kRatesFileName));
  const int ledger_count = rates.ledger_count();
  const int entry_count = rates.entry_count();
  const data::RateRecord dates = rates.read(data::kRatesRecord);
  const float flag = dates.flag_amount();
  EXPECT_GT(flag, 0) << "a flag amount of 0 would make the rates editor erase the rates";
  // The exact size shows that the count and the file agree: a surplus record or a partly written
  // one would make the two differ.
  EXPECT_EQ(std::filesystem::file_size(data(data::kLedgerFileName)),
            static_cast<std::uintmax_t>(ledger_count) * data::ClientLedger::kLength);
  EXPECT_EQ(std::filesystem::file_size(data(data::kEntryFileName)),
            static_cast<std::uintmax_t>(entry_count) * data::DailyEntry::kLength);
  EXPECT_GE(ledger_count, 20);
  EXPECT_GE(entry_count, 30);

  const data::LedgerFile ledgers(data(data::kLedgerFileName));
  std::set<std::string> file_numbers;
  int over_flag = 0, in_credit = 0, closed = 0;
  // Records are numbered from 1, so the last one read is the count itself.
  for (int n = 1; n <= ledger_count; ++n) {
    const data::ClientLedger ledger = ledgers.read(n);
    // insert reports false in second when the number is already in the set, which is how a
    // duplicate is caught.
    EXPECT_TRUE(file_numbers.insert(ledger.file_number).second) << "file number twice: " << ledger.file_number;
    // Each comparison adds 1 when it holds. The flag amount itself is not over the flag.
    over_flag += ledger.balance_due > flag;
    in_credit += ledger.balance_due < 0;
    closed += ledger.closed();
  }
  EXPECT_GE(over_flag, 2);
  EXPECT_GE(in_credit, 2);
  EXPECT_EQ(closed, 1);

  const data::EntryFile entries(data(data::kEntryFileName));
  std::set<std::string> types;
  for (int n = 1; n <= entry_count; ++n) {
    const data::DailyEntry entry = entries.read(n);
    types.insert(entry.entry_type);
    EXPECT_TRUE(file_numbers.count(entry.file_number)) << "entry " << n << " has no client";
    EXPECT_EQ(entry.month, dates.rate_month());
    // The day is stored as text, so it is turned into a number before its range is checked.
    const int day = round_even(text_value(entry.day));
    EXPECT_TRUE(day >= 1 && day <= 31) << "entry " << n;
    if (entry.entry_type == "T") {
      EXPECT_FLOAT_EQ(entry.amount, entry.hourly_rate * entry.hours);
    } else if (entry.entry_type == "P") {
      // The markup is a percentage of the amount: at 15 percent, an amount of 200 must carry 30.
      EXPECT_FLOAT_EQ(entry.markup_amount, dates.markup_percent() * entry.amount / 100);
    } else if (entry.entry_type == "R") {
      EXPECT_EQ(entry.source.substr(0, 2), "CR");
    }
  }
  // Equality works both ways: each of the seven types must occur, and no other letter may.
  EXPECT_EQ(types, (std::set<std::string>{"A", "F", "M", "N", "P", "R", "T"}));
}

TEST_F(DemoOffice, StartingAfreshReplacesWhatWasThere) {
  // The count is spoiled on purpose, so the 40 below can only come from the second writing.
  data::RatesFile(data(data::kRatesFileName)).set_entry_count(-1);
  write_office();
  EXPECT_EQ(data::RatesFile(data(data::kRatesFileName)).entry_count(), 40);
}

}  // namespace
}  // namespace lx::demo_office
