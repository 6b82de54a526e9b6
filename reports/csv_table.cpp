/*
 * Guards cells that a spreadsheet would run as formulas with an apostrophe, and takes it off
 * again. Both directions ask runs_as_formula(), so a text comes back unchanged: "'=A1" is written
 * as "''=A1" and loses one apostrophe on return.
 */
#include "reports/csv_table.h"

namespace lx {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// -12.50, +3, -1.677722E+07: a sign, digits with at most one point, an exponent.
bool plain_number(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::size_t digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (is_digit(text[at])) {
      ++digits;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A lone "-" or "+." has no digit and so is no number, which leaves it to be guarded.
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t exponent_start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    // An exponent needs a digit of its own: "-5E" is refused, "-5E2" accepted.
    if (at == exponent_start) return false;
  }
  return at == text.size();
}

}  // namespace

bool runs_as_formula(std::string_view cell) {
  while (!cell.empty() && cell.front() == '\'') cell.remove_prefix(1);
  if (cell.empty() || std::string_view("=+-@\t\r").find(cell.front()) == std::string_view::npos) return false;
  return !plain_number(cell);
}

std::string spreadsheet_text(std::string_view value) {
  return runs_as_formula(value) ? "'" + std::string(value) : std::string(value);
}

std::string_view from_spreadsheet_text(std::string_view cell) {
  // Only an apostrophe that guards something is removed; "'tis" keeps its own.
  if (cell.starts_with('\'') && runs_as_formula(cell.substr(1))) cell.remove_prefix(1);
  return cell;
}

}  // namespace lx
