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

// The day sort works on runs of rows of one client value, as the file-number
// sort left them; rows worth 0 stay where they are.
TEST(PostingOrder, DaysAreSortedWithinEachRunOfOneClient) {
  struct Case {
    const char* name;
    std::vector<EntryRow> rows;            // record, file number, day
    std::vector<int> records_after;        // in row order
    std::vector<std::string> days_after;
    int runs_sorted;
    int groups;
  };
  const Case cases[] = {
      {"TwoClients", {{1, "0005 ", "9 "}, {2, "0005 ", "2 "}, {3, "0012 ", "30"}, {4, "0012 ", "4 "}},
       {2, 1, 4, 3}, {"2 ", "9 ", "4 ", "30"}, 2, 2},
      {"ValueZeroStays", {{1, "ABC  ", "9 "}, {2, "ABC  ", "2 "}}, {1, 2}, {"9 ", "2 "}, 0, 1},
      {"OneEntryIsNoRun", {{1, "0005 ", "9 "}, {2, "0012 ", "2 "}}, {1, 2}, {"9 ", "2 "}, 0, 2},
      // The same value under two texts is one run of days but two groups.
      {"SameValueTwoTexts", {{1, "012  ", "9 "}, {2, "12   ", "2 "}}, {2, 1}, {"2 ", "9 "}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EntryRow> rows = c.rows;
    int runs = 0;
    sort_days_within_clients(rows, [&] { ++runs; });
    std::vector<int> records;
    std::vector<std::string> days;
    for (const EntryRow& row : rows) {
      records.push_back(row.record_no);
      days.push_back(row.day);
    }
    EXPECT_EQ(records, c.records_after);
    EXPECT_EQ(days, c.days_after);
    EXPECT_EQ(rows[0].file_number, c.rows[0].file_number) << "file numbers stay in their rows";
    EXPECT_EQ(runs, c.runs_sorted);
    const std::vector<ClientGroup> groups = number_groups(rows);
    EXPECT_EQ(static_cast<int>(groups.size()), c.groups);
    EXPECT_EQ(groups.back().last_row, rows.size() - 1);
  }
}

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
