/*
 * Checks the shell sort on small tables whose rows are numbered in `record`, so that the order
 * afterwards shows where each row went. Keys may be text or numbers, and equal keys are expected
 * to trade places, so no caller may count on a stable result. Other cases sort random tables of up
 * to 4000 rows, move parallel tables through callbacks and read the gaps back from a scripted
 * screen.
 */
#include "common/shell_sort.h"

#include <algorithm>
#include <random>

#include "tests/common/page_fixture.h"

namespace lx {
namespace {

struct Row {
  std::string key;
  int record;
};

std::string order_of(const std::vector<Row>& rows) {
  std::string order;
  for (const Row& row : rows) order += std::to_string(row.record) + " ";
  return order;
}

TEST(ShellSort, EqualKeysAreExchanged) {
  std::vector<Row> rows{{"K", 1}, {"K", 2}, {"K", 3}};  // a, b, c
  shell_sort(rows, [](const Row& r) { return r.key; });
  EXPECT_EQ(order_of(rows), "3 2 1 ");

  // Numbers compare by value: 12 and 012 are equal keys and get exchanged.
  std::vector<Row> numbers{{"12", 1}, {"012", 2}};
  shell_sort(numbers, [](const Row& r) { return text_value(r.key); });
  EXPECT_EQ(order_of(numbers), "2 1 ");
}

TEST(ShellSort, TextKeysCompareByteByByte) {
  // The byte 0x82 comes last only when bytes compare unsigned; as a signed char it would be -126
  // and come first.
  std::vector<Row> rows{{"12", 1}, {"012", 2}, {"\x82t", 3}, {"zz", 4}, {"z", 5}, {"", 6}, {"A", 7}};
  shell_sort(rows, [](const Row& r) { return r.key; });
  // A prefix is the lesser; bytes from 128 on come after the letters.
  EXPECT_EQ(order_of(rows), "6 2 1 7 5 4 3 ");
}

TEST(ShellSort, OrdersAnyNumberOfRows) {
  // The fixed seed gives the same rows on each run, and 50 values over 4000 rows force many ties.
  std::mt19937 random(7);
  for (std::size_t count : {0U, 1U, 2U, 10U, 1001U, 4000U}) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < count; ++i) rows.push_back({"", static_cast<int>(random() % 50)});
    const std::vector<Row> before = rows;
    shell_sort(rows, [](const Row& r) { return static_cast<double>(r.record); });
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.record < b.record; }))
        << count;
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), before.begin(),
                                    [](const Row& a, const Row& b) { return a.record == b.record; }));
  }
}

TEST(ShellSort, ParallelTablesMoveTogether) {
  std::vector<double> days{5, 3, 3, 1};
  std::vector<int> records{50, 31, 32, 10};
  // Both callbacks get positions counted from 1, hence the - 1. The swap must move both tables, or
  // a day would lose its record.
  shell_sort_rows(
      days.size(), [&](std::size_t a, std::size_t b) { return days[a - 1] < days[b - 1]; },
      [&](std::size_t a, std::size_t b) {
        std::swap(days[a - 1], days[b - 1]);
        std::swap(records[a - 1], records[b - 1]);
      });
  EXPECT_EQ(days, (std::vector<double>{1, 3, 3, 5}));
  EXPECT_EQ(records, (std::vector<int>{10, 31, 32, 50}));
}

class ShellSortGaps : public testing::PageTest {};

TEST_F(ShellSortGaps, EachGapIsWrittenAtTheCursor) {
  struct Case {
    std::size_t count;
    const char* line;
  };
  // Ten rows halve to 5, 2, 1 and 0, four cells each; the final dot is an untouched cell.
  for (const Case& c : {Case{10, " 5   2   1   0  ."}, Case{1, " 0  ."}, Case{0, " 0  ."}}) {
    mark_page();
    host.console().locate(20, 1);
    std::vector<Row> rows(c.count, Row{"x", 0});
    shell_sort(rows, [](const Row& r) { return r.key; }, &host);
    const std::string line = c.line;
    EXPECT_EQ(text(20, 1, static_cast<int>(line.size())), line) << c.count;
  }
}

}  // namespace
}  // namespace lx
