/*
 * Writes one gap of the sort as a single-precision number and a blank.
 */
#include "common/shell_sort.h"

namespace lx::shell_sort_detail {

void show_gap(Host& host, std::size_t gap) {
  host.console().print_number(static_cast<double>(gap), Precision::Single);
  host.console().print(" ");
}

}  // namespace lx::shell_sort_detail
