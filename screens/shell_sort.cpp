#include "screens/shell_sort.h"

namespace lx::shell_sort_detail {

void show_gap(Host& host, std::size_t gap) {
  host.console().print_number(static_cast<double>(gap), Precision::Single);
  host.console().print(" ");
}

// One pass of a gap moves rows only within their chain (places c, c + gap,
// c + 2 gap, ...), inserting each next row of the chain before every row of
// the chain's sorted beginning whose key is not less. So a pass leaves each
// chain ascending, equal keys in the reverse of their order in the chain when
// the pass began. A pass is therefore the chains read backwards, put in order
// of rank by a counting sort (which keeps their order within a rank) and dealt
// back to their chains: time in proportion to the rows and ranks, per gap.
std::vector<std::uint32_t> order_of_ranks(std::span<const std::uint32_t> ranks, std::size_t rank_count,
                                          Host* show_gaps_on) {
  const std::size_t count = ranks.size();
  std::vector<std::uint32_t> order(count);
  for (std::size_t p = 0; p < count; ++p) order[p] = static_cast<std::uint32_t>(p);

  struct RowOfChain {
    std::uint32_t row;
    std::uint32_t chain;
  };
  std::vector<RowOfChain> by_rank(count);
  std::vector<std::size_t> rank_start(rank_count + 1);
  std::vector<std::size_t> next_place;
  for (std::size_t p = 0; p < count; ++p) ++rank_start[ranks[p] + 1];
  for (std::size_t k = 0; k < rank_count; ++k) rank_start[k + 1] += rank_start[k];
  std::vector<std::size_t> rank_fill(rank_count);

  std::size_t gap = count;
  for (;;) {
    gap /= 2;
    if (show_gaps_on != nullptr) show_gap(*show_gaps_on, gap);
    if (gap == 0) break;
    std::copy(rank_start.begin(), rank_start.end() - 1, rank_fill.begin());
    for (std::size_t chain = 0; chain < gap; ++chain) {
      const std::size_t last = chain + (count - 1 - chain) / gap * gap;
      for (std::size_t p = last + gap; p > chain;) {
        p -= gap;
        const std::uint32_t row = order[p];
        by_rank[rank_fill[ranks[row]]++] = {row, static_cast<std::uint32_t>(chain)};
      }
    }
    next_place.resize(gap);
    for (std::size_t chain = 0; chain < gap; ++chain) next_place[chain] = chain;
    for (const RowOfChain& entry : by_rank) {
      order[next_place[entry.chain]] = entry.row;
      next_place[entry.chain] += gap;
    }
  }
  return order;
}

}  // namespace lx::shell_sort_detail
