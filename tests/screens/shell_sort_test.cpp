/*
 * Pins down the exact order that shell_sort and shell_sort_rows leave, including where rows with
 * equal keys end up, because the sort is not stable. shell_sort takes a table and a key function;
 * shell_sort_rows takes a count, a less function and an exchange function. Small tables written by
 * hand fix a few orders, then a differential test sorts two copies of each random table, one by
 * either function, and compares them row by row. The last test passes a host as well and reads
 * back the gaps written on the screen.
 */
#include "screens/shell_sort.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

struct Row {
  std::string key;
  int record;
};

std::string order_of(const std::vector<Row>& rows) {
  std::string order;
  // Each number is followed by a blank, so the expected strings end in one, and an empty table
  // gives an empty string.
  for (const Row& row : rows) order += std::to_string(row.record) + " ";
  return order;
}

TEST(ShellSort, EqualKeysAreExchanged) {
  std::vector<Row> rows{{"K", 1}, {"K", 2}, {"K", 3}};  // a, b, c
  shell_sort(rows, [](const Row& r) { return r.key; });
  // A stable sort would leave 1 2 3. The reversal comes from exchanging a pair whose keys are
  // equal, not just one in the wrong order.
  EXPECT_EQ(order_of(rows), "3 2 1 ");

  // Numbers compare by value: 12 and 012 are equal keys and get exchanged.
  std::vector<Row> numbers{{"12", 1}, {"012", 2}};
  shell_sort(numbers, [](const Row& r) { return text_value(r.key); });
  EXPECT_EQ(order_of(numbers), "2 1 ");
}

TEST(ShellSort, TextKeysCompareByteByByte) {
  // As bytes, 0 is 48, A is 65 and z is 122, so 012 comes before 12 and A before z. 0x82 is 130
  // unsigned but negative in a signed char, and a signed comparison would put row 3 ahead of the
  // digits.
  std::vector<Row> rows{{"12", 1}, {"012", 2}, {"\x82t", 3}, {"zz", 4}, {"z", 5}, {"", 6}, {"A", 7}};
  shell_sort(rows, [](const Row& r) { return r.key; });
  // A prefix is the lesser; bytes from 128 on come after the letters.
  EXPECT_EQ(order_of(rows), "6 2 1 7 5 4 3 ");
}

TEST(ShellSort, OrdersAnyNumberOfRows) {
  std::mt19937 random(7);
  for (std::size_t count : {0U, 1U, 2U, 10U, 1001U, 4000U}) {
    std::vector<Row> rows;
    // With 50 possible values, the larger tables are full of equal keys.
    for (std::size_t i = 0; i < count; ++i) rows.push_back({"", static_cast<int>(random() % 50)});
    const std::vector<Row> before = rows;
    shell_sort(rows, [](const Row& r) { return static_cast<double>(r.record); });
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.record < b.record; }))
        << count;
    // Sorted output alone would also pass if rows were lost and others doubled. This form reads as
    // many elements from before as rows holds, so it relies on the sort keeping the size.
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), before.begin(),
                                    [](const Row& a, const Row& b) { return a.record == b.record; }));
  }
}

TEST(ShellSort, ParallelTablesMoveTogether) {
  std::vector<double> days{5, 3, 3, 1};
  std::vector<int> records{50, 31, 32, 10};
  shell_sort_rows(
      days.size(), [&](std::size_t a, std::size_t b) { return days[a - 1] < days[b - 1]; },
      [&](std::size_t a, std::size_t b) {
        // Row numbers start at 1 and vector places at 0. Both vectors must be exchanged in the
        // same call, or a day would part from its record.
        std::swap(days[a - 1], days[b - 1]);
        std::swap(records[a - 1], records[b - 1]);
      });
  EXPECT_EQ(days, (std::vector<double>{1, 3, 3, 5}));
  // 31 and 32 belong to the two equal 3s. They end in their first order here, but that is just how
  // the exchanges fall for four rows, not a promise of stability.
  EXPECT_EQ(records, (std::vector<int>{10, 31, 32, 50}));
}

// The order without exchanges against the exchanges themselves, on random
// tables: text keys and number keys (with -0 beside 0, and NaNs as a damaged
// record gives them), few and many distinct keys, every small size and a few
// large ones. Each row carries its place in the table, so any difference in
// where equal keys end is seen.
struct DifferentialCase {
  const char* name;
  // The number of different draws, which is an upper limit on the distinct keys: shortened texts
  // can make two draws the same key.
  std::size_t distinct_keys;
  bool numbers;
  bool with_nan;
  std::vector<std::size_t> sizes;
};

std::vector<std::size_t> every_size_to(std::size_t last) {
  std::vector<std::size_t> sizes;
  for (std::size_t n = 0; n <= last; ++n) sizes.push_back(n);
  return sizes;
}

struct NumberRow {
  double key;
  int record;
};

// Sorts one copy with shell_sort_rows, whose exchanges define the right answer, and the other with
// shell_sort, then compares the record at each place. The table is taken by value, so both sorts
// start from the same rows.
template <class Table, class KeyFn>
void expect_same_order_as_exchanges(Table table, KeyFn key, const std::string& label) {
  Table exchanged = table;
  shell_sort_rows(
      exchanged.size(), [&](std::size_t a, std::size_t b) { return key(exchanged[a - 1]) < key(exchanged[b - 1]); },
      [&](std::size_t a, std::size_t b) { std::swap(exchanged[a - 1], exchanged[b - 1]); });
  shell_sort(table, key);
  ASSERT_EQ(table.size(), exchanged.size()) << label;
  // A failed ASSERT leaves this helper but not its caller, so one table reports its first
  // difference and the next size still runs.
  for (std::size_t p = 0; p < table.size(); ++p) ASSERT_EQ(table[p].record, exchanged[p].record) << label << " place " << p;
}

TEST(ShellSort, LeavesTheOrderOfTheExchanges) {
  const std::vector<DifferentialCase> cases{
      {"5 texts", 5, false, false, every_size_to(300)},
      {"many texts", 100000, false, false, every_size_to(300)},
      {"5 numbers", 5, true, false, every_size_to(300)},
      {"many numbers", 100000, true, false, every_size_to(300)},
      {"numbers and NaN", 7, true, true, every_size_to(300)},
      {"5 texts, large", 5, false, false, {1000, 4097, 10000}},
      {"40 numbers, large", 40, true, false, {32767}},
      {"many texts, large", 1000000, false, false, {32767, 100000}},
  };
  // The seed is fixed and one generator serves all the cases in turn, so adding or resizing a case
  // changes the tables drawn after it.
  std::mt19937 random(20);
  for (const DifferentialCase& c : cases) {
    for (std::size_t size : c.sizes) {
      const std::string label = std::string(c.name) + ", " + std::to_string(size) + " rows";
      if (c.numbers) {
        std::vector<NumberRow> rows;
        for (std::size_t r = 0; r < size; ++r) {
          const auto drawn = random() % c.distinct_keys;
          double value = static_cast<double>(drawn) - 2.0;
          if (drawn == 2 && r % 2 == 0) value = -0.0;  // equal to 0, another bit pattern
          // NaN is not less than anything, nor is anything less than it, so it counts as equal to
          // every key and the table has no proper sorted order. That is why the result is held
          // against the exchanges and not against std::is_sorted.
          if (c.with_nan && drawn == 3) value = std::nan("");
          rows.push_back({value, static_cast<int>(r)});
        }
        expect_same_order_as_exchanges(rows, [](const NumberRow& row) { return row.key; }, label);
      } else {
        std::vector<Row> rows;
        for (std::size_t r = 0; r < size; ++r) {
          // Texts of differing lengths, with bytes from 128 on, so prefixes and
          // signed bytes would show.
          const auto drawn = random() % c.distinct_keys;
          std::string text = std::to_string(drawn);
          if (drawn % 3 == 0) text += "\x82";
          // Cuts the text to its first character: 12 becomes "12\x82" and then "1", the same key
          // as draw 1. Equal keys therefore turn up even among many draws.
          if (drawn % 4 == 0) text.resize(1);
          rows.push_back({text, static_cast<int>(r)});
        }
        expect_same_order_as_exchanges(rows, [](const Row& row) -> const std::string& { return row.key; }, label);
      }
    }
  }
}

class ShellSortGaps : public testing::PageTest {};

TEST_F(ShellSortGaps, EachGapIsWrittenAtTheCursor) {
  struct Case {
    std::size_t count;
    const char* line;
  };
  // The gap is halved, dropping the fraction: 10 gives 5, 2, 1 and then 0. The final 0 is written
  // too, even for tables of one row or none. Each gap takes four cells, and the dot after them
  // shows that nothing more was written.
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
