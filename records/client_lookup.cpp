/*
 * Builds indexes over ledgers already in memory and searches them by linear scan. Results are
 * 1-based positions, which leaves 0 free to mean "not found". Both numeric look-ups compare
 * through whole_file_value(), so they agree on which file numbers count as equal.
 */
#include "records/client_lookup.h"

#include <cmath>

#include "platform/number_text.h"

namespace lx::data {

namespace {

const std::string& text_of(const ClientLedger& ledger, LedgerText where) {
  switch (where) {
    case LedgerText::Name:
      return ledger.ledger_name;
    case LedgerText::FileNumber:
      return ledger.file_number;
    case LedgerText::Status:
      break;
  }
  // Reached for Status. The reference points into the ledger, so it must not outlive it.
  return ledger.status;
}

}  // namespace

std::vector<FileNumberKey> file_number_index(std::span<const ClientLedger> ledgers) {
  std::vector<FileNumberKey> index;
  index.reserve(ledgers.size());
  for (std::size_t i = 0; i < ledgers.size(); ++i)
    index.push_back({ledgers[i].file_number, static_cast<int>(i + 1)});
  return index;
}

std::vector<FileValueKey> file_value_index(std::span<const ClientLedger> ledgers) {
  std::vector<FileValueKey> index;
  index.reserve(ledgers.size());
  for (std::size_t i = 0; i < ledgers.size(); ++i)
    index.push_back({static_cast<float>(text_value(ledgers[i].file_number)), static_cast<int>(i + 1)});
  return index;
}

double whole_file_value(std::string_view file_number) { return std::trunc(text_value(file_number)); }

int find_by_whole_value(std::span<const FileNumberKey> index, std::string_view typed) {
  const double wanted = whole_file_value(typed);
  for (std::size_t i = 0; i < index.size(); ++i) {
    // The result is the row in `index`, not its record_number; the two differ once the index has
    // been sorted.
    if (whole_file_value(index[i].file_number) == wanted) return static_cast<int>(i + 1);
  }
  return 0;
}

int record_sharing_file_value(std::span<const ClientLedger> ledgers, std::string_view file_number, int own_record) {
  const double wanted = whole_file_value(file_number);
  for (std::size_t i = 0; i < ledgers.size(); ++i) {
    const int n = static_cast<int>(i + 1);
    // Skipping the client's own record keeps it from matching itself. Blank file numbers all have
    // the value 0, so two of them do match each other.
    if (n != own_record && whole_file_value(ledgers[i].file_number) == wanted) return n;
  }
  return 0;
}

std::vector<int> records_containing(std::span<const ClientLedger> ledgers, LedgerText where,
                                    std::string_view text) {
  std::vector<int> found;
  for (std::size_t i = 0; i < ledgers.size(); ++i) {
    if (text_of(ledgers[i], where).find(text) != std::string::npos) found.push_back(static_cast<int>(i + 1));
  }
  return found;
}

}  // namespace lx::data
