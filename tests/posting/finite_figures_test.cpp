// A figure the posting reads that is not a finite number, or one whose
// product or running balance would not be, is refused before anything is
// printed or written, named by its file, record and field.

#include <limits>

#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

// Posts a small batch in which one figure is not finite, overflows, or is too large to keep to the
// cent, and checks that the run stops with a notice naming that figure. A case supplies clients,
// entries and rates, which are stored before the run is scripted. The same stored files then go
// through two runs: the first is read at its notice, the second is answered and runs to its end.
// Copies of the files taken beforehand show that neither run changed them.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Cases are filled in by position, so the order of the fields matters. A client's or entry's place
// in its vector, counted from 1, is the record number that the expected message gives.
struct NonFiniteCase {
  const char* name;
  std::vector<Client> clients;  // ACME (0012) is record 1, BOLT (0005) record 2
  std::vector<data::DailyEntry> batch;
  float mileage_rate;
  float markup_percent;
  std::string named;
};

// By position, the third value is the balance due, the fifth the total hours and the sixth the
// total dollars. Cases that spoil one client borrow the other from here.
const std::vector<Client> kClients = {{"0012", "ACME", 100, 10, 5, 400}, {"0005", "BOLT", 0, 3, 1, 0}};
const std::vector<data::DailyEntry> kBatch = {entry("0012", "1", "T", 2, 60), entry("0005", "2", "M", 0, 0, 40)};

class NonFiniteFigure : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteFigure, IsNamedAndNothingIsPostedOrWritten) {
  const NonFiniteCase& c = GetParam();
  PostingFlow flow;
  flow.data().write_rates("DEC", "1989", c.mileage_rate, c.markup_percent, 1000.0F, "100");
  flow.store_clients(c.clients);
  flow.store_batch(c.batch);
  // The files are compared as raw bytes because a NaN is not equal to itself. In StoredHoursNaN, a
  // comparison of the figures would fail even on an untouched ledger.
  const std::string ledgers = flow.ledger_bytes();
  const std::string rates = flow.rates_bytes();
  flow.past_start();
  std::string page = flow.run_until_waiting();
  const std::string joined = flow.notice_text();
  EXPECT_NE(joined.find(c.named), std::string::npos) << page;
  EXPECT_NE(page.find("A Figure That Cannot Be Posted"), std::string::npos) << page;

  // The first run was left waiting at its notice. A fresh host starts over on the same files,
  // meets the same figure, and needs Enter to leave for the main program.
  flow.new_host();
  flow.past_start().host().key(keys::kEnter);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_TRUE(flow.printed().empty());
  EXPECT_EQ(flow.ledger_bytes(), ledgers);
  EXPECT_EQ(flow.rates_bytes(), rates);
  EXPECT_EQ(flow.history_text(), "");
  EXPECT_FALSE(flow.journal_present());
  // A completed posting leaves a count of -1, so an unchanged count shows the batch is still there
  // to correct and post.
  EXPECT_EQ(flow.entry_count(), static_cast<int>(c.batch.size()));
}

// A single ends near 3.4e38. 3e38 hours at 60 make 1.8e40, and 100 times 3e38 percent overflows
// before any division by 100. BalanceCrossesTheCentsKept stops on its second entry: 99,989.99 +
// 10.00 is exactly the permitted 99,999.99, and the next 0.01 passes it, so record 2 is named.
// 1e300 is finite as a double, so the limit refuses it, not the finite check.
INSTANTIATE_TEST_SUITE_P(
    Cases, NonFiniteFigure,
    ::testing::Values(
        NonFiniteCase{"MarkupPercentNaN", kClients, kBatch, 0.25F, kNaN,
                      "LXSCHED.DAT record 21 markup_percent: NaN is not a finite number"},
        NonFiniteCase{"MileageRateInfinite", kClients, kBatch, kInfinity, 15.0F,
                      "LXSCHED.DAT record 21 mileage_rate: Inf is not a finite number"},
        NonFiniteCase{"EntryHoursNaN", kClients, {entry("0012", "1", "T", kNaN, 60), kBatch[1]}, 0.25F, 15.0F,
                      "LXENTRY.DAT record 1 hours: NaN is not a finite number"},
        NonFiniteCase{"EntryAmountInfinite", kClients, {kBatch[0], entry("0005", "2", "R", 0, 0, -kInfinity)}, 0.25F,
                      15.0F, "LXENTRY.DAT record 2 amount: -Inf is not a finite number"},
        NonFiniteCase{"TimeChargeOverflows", kClients, {entry("0012", "1", "T", 3e38F, 60), kBatch[1]}, 0.25F, 15.0F,
                      "LXENTRY.DAT record 1: the time charge of client 0012 (LXACCTS.DAT record 1) it makes would "
                      "not be a finite number"},
        NonFiniteCase{"MarkupOverflows", kClients, {kBatch[0], entry("0005", "2", "P", 0, 0, 100)}, 0.25F, 3e38F,
                      "LXENTRY.DAT record 2: the mark-up of client 0005 (LXACCTS.DAT record 2) it makes would not be "
                      "a finite number"},
        // Figures a single holds, but not to the cent: stopped before anything is printed.
        NonFiniteCase{"AmountBeyondTheCentsKept", kClients, {kBatch[0], entry("0005", "2", "M", 0, 0, 150000.01F)},
                      0.25F, 15.0F,
                      "LXENTRY.DAT record 2: the amount of client 0005 (LXACCTS.DAT record 2) it makes would be more "
                      "than 99,999.99, the largest amount kept to the cent"},
        NonFiniteCase{"BalanceCrossesTheCentsKept",
                      {{"0012", "ACME", 99989.99, 10, 5, 400}, kClients[1]},
                      {entry("0012", "1", "M", 0, 0, 10.00F), entry("0012", "1", "M", 0, 0, 0.01F), kBatch[1]},
                      0.25F, 15.0F,
                      "LXENTRY.DAT record 2: the balance due of client 0012 (LXACCTS.DAT record 1) it makes would be "
                      "more than 99,999.99, the largest amount kept to the cent"},
        NonFiniteCase{"BalanceBeyondASingle", {{"0012", "ACME", 1e300, 10, 5, 400}, kClients[1]}, kBatch, 0.25F, 15.0F,
                      "LXACCTS.DAT record 1 balance_due: 1E+300 is more than 99,999.99, the largest amount kept to the "
                      "cent"},
        NonFiniteCase{"StoredHoursNaN",
                      {kClients[0], {"0005", "BOLT", 0, 3, std::numeric_limits<double>::quiet_NaN(), 0}}, kBatch,
                      0.25F, 15.0F, "LXACCTS.DAT record 2 total_hours: NaN is not a finite number"},
        NonFiniteCase{"StoredTotalDollarsInfinite",
                      {{"0012", "ACME", 100, 10, 5, std::numeric_limits<double>::infinity()}, kClients[1]}, kBatch,
                      0.25F, 15.0F, "LXACCTS.DAT record 1 total_dollars: Inf is not a finite number"}),
    CaseName());

}  // namespace
}  // namespace lx::posting::testing
