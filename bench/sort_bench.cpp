// The suite's sort, one exchange at a time against the same order reached
// without the exchanges: wall time (min / median / max of three runs; one run
// where the exchanges take many seconds) for rows of a text key as the
// listings sort them, with 5 distinct keys (a responsibility) and with keys
// nearly all distinct (a name), from 1,000 to 100,000 rows; then the
// posting's sorts of a full batch of 32,767 entries for 5 clients (into file
// number order, then each client's entries into day order).
//
// sort_bench [LARGEST]: the largest table (default 100000).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/support/timing.h"
#include "screens/shell_sort.h"
#include "posting/batch_tables.h"

namespace {

struct Row {
  std::string key;
  std::string rest;  // the rest of a listing row moves with it
  int record = 0;
};

std::vector<Row> table(std::size_t rows, std::size_t distinct) {
  std::mt19937 random(static_cast<unsigned>(rows * 31 + distinct));
  const char* payers[] = {"SELF", "INS", "CO", "GOV", "self"};
  std::vector<Row> table;
  for (std::size_t r = 0; r < rows; ++r) {
    const auto drawn = random() % distinct;
    table.push_back({distinct <= 5 ? payers[drawn] : "Client " + std::to_string(drawn),
                     "a name and address of some length", static_cast<int>(r)});
  }
  return table;
}

const std::string& key_of(const Row& row) { return row.key; }

double exchanges_ms(std::vector<Row> rows) {
  const auto start = lx::bench::Clock::now();
  lx::shell_sort_rows(
      rows.size(), [&](std::size_t a, std::size_t b) { return rows[a - 1].key < rows[b - 1].key; },
      [&](std::size_t a, std::size_t b) { std::swap(rows[a - 1], rows[b - 1]); });
  return lx::bench::seconds_since(start) * 1000;
}

double without_exchanges_ms(std::vector<Row> rows) {
  const auto start = lx::bench::Clock::now();
  lx::shell_sort(rows, key_of);
  return lx::bench::seconds_since(start) * 1000;
}

struct Figures {
  double min, median, max;
};

template <class Sort>
Figures measure(const std::vector<Row>& rows, Sort sort, int runs) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) ms.push_back(sort(rows));
  std::sort(ms.begin(), ms.end());
  return {ms.front(), lx::bench::median(ms), ms.back()};
}

double posting_batch_sort_ms() {
  std::vector<lx::posting::EntryRow> rows;
  std::mt19937 random(5);
  for (int r = 1; r <= 32767; ++r) {
    rows.push_back({r, " " + std::to_string(101 + random() % 5) + " ", std::to_string(1 + random() % 31), 0});
  }
  const auto start = lx::bench::Clock::now();
  lx::posting::sort_entries_by_file_number(rows, nullptr);
  lx::posting::sort_days_within_clients(rows, [] {});
  return lx::bench::seconds_since(start) * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t largest = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  std::printf("%-8s %-9s %-30s %-30s %8s\n", "rows", "keys", "exchanges ms (min/med/max)",
              "without exchanges ms", "ratio");
  for (std::size_t distinct : {std::size_t{5}, std::size_t{1000000}}) {
    for (std::size_t rows : {1000U, 10000U, 32767U, 100000U}) {
      if (rows > largest) continue;
      const std::vector<Row> rows_table = table(rows, distinct);
      const bool slow = distinct <= 5 && rows > 10000;
      const Figures literal = measure(rows_table, exchanges_ms, slow ? 1 : 3);
      const Figures fast = measure(rows_table, without_exchanges_ms, 3);
      char literal_text[64];
      char fast_text[64];
      std::snprintf(literal_text, sizeof literal_text, "%.2f / %.2f / %.2f", literal.min, literal.median,
                    literal.max);
      std::snprintf(fast_text, sizeof fast_text, "%.2f / %.2f / %.2f", fast.min, fast.median, fast.max);
      std::printf("%-8zu %-9s %-30s %-30s %8.1f\n", rows, distinct <= 5 ? "5" : "many", literal_text, fast_text,
                  literal.median / fast.median);
    }
  }
  std::vector<double> posting;
  for (int i = 0; i < 3; ++i) posting.push_back(posting_batch_sort_ms());
  std::sort(posting.begin(), posting.end());
  std::printf("posting's sorts of 32,767 entries for 5 clients: %.2f / %.2f / %.2f ms\n", posting.front(),
              lx::bench::median(posting), posting.back());
  return 0;
}
