// The batch comes out client by client in file-number order, each client's
// entries in the numeric order of their days.

#include "posting/batch_tables.h"
#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

struct OrderCase {
  const char* name;
  std::vector<data::DailyEntry> batch;
  std::vector<std::string> printed_subjects;  // the entry lines, top to bottom
  int sheets;
  friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
};

class PostingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PostingOrder, EntriesArePrintedInClientAndDayOrder) {
  const OrderCase& c = GetParam();
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}, {"0005", "BOLT", 0, 10, 5, 0}});
  flow.store_batch(c.batch);
  flow.past_start();
  for (int i = 0; i < c.sheets; ++i) flow.sheet();
  flow.final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();

  std::vector<std::string> subjects;
  int sheets = 0;
  for (const std::string& line : flow.printed()) {
    if (line == "\f") ++sheets;
    if (line.size() > 40 && line.substr(8, 4) != "    " && line.find("Amounts") == std::string::npos &&
        line.find("[[") == std::string::npos) {
      subjects.push_back(line.substr(8, 5) + line.substr(28, 6));
    }
  }
  EXPECT_EQ(subjects, c.printed_subjects);
  EXPECT_EQ(sheets, c.sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PostingOrder,
    ::testing::Values(
        OrderCase{"TwoClientsSmallerFileNumberFirst",
                  {entry("0012", "1", "M", 0, 0, 1, "first"), entry("0005", "1", "M", 0, 0, 1, "second"),
                   entry("0012", "1", "M", 0, 0, 1, "third")},
                  {"0005 second", "0012 first ", "0012 third "},
                  2},
        OrderCase{"DaysByTheirNumericValue",
                  {entry("0012", "15", "M", 0, 0, 1, "day15"), entry("0012", "5", "M", 0, 0, 1, "day5")},
                  {"0012 day5  ", "0012 day15 "},
                  1},
        OrderCase{"SameDayKeepsTheOrderTyped",
                  {entry("0012", "7", "M", 0, 0, 1, "one"), entry("0012", "7", "M", 0, 0, 1, "two"),
                   entry("0012", "7", "M", 0, 0, 1, "three")},
                  {"0012 one   ", "0012 two   ", "0012 three "},
                  1}),
    CaseName());

TEST(PostingOrder, TheClientIsTheOneWhoseFileNumberTheEntryCarries) {
  // "12" and "0012" have the same value; the daily input stored the text of the one it found.
  const std::vector<LedgerRow> index{{12, "12   ", 4}, {12, "0012 ", 9}, {13, "13   ", 2}};
  EXPECT_EQ(find_ledger_record(index, "0012 "), 9);
  EXPECT_EQ(find_ledger_record(index, "12   "), 4);
  EXPECT_EQ(find_ledger_record(index, "012  "), 4) << "no exact text: the first of the same value";
  EXPECT_EQ(find_ledger_record(index, "0099 "), 0);
  EXPECT_EQ(find_ledger_record({}, "12   "), 0);
}

}  // namespace
}  // namespace lx::posting::testing
