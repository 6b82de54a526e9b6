/*
 * Compares the office's counters with its files and returns the first mismatch as a title and a
 * sentence, or nothing. The tests run from the general count check, through the soundness of the
 * client counter, to the client records held and the posting history. Their order matters, since
 * the comparison with the file relies on a counter the earlier tests have passed.
 */
#include "tools/office/office_refusal.h"

#include <cstdint>

#include "screens/setup_notice.h"
#include "sections/section_startup.h"
#include "records/client_ledger.h"
#include "records/data_directory.h"
#include "safekeeping/count_check.h"
#include "safekeeping/lost_history.h"

namespace lx::tools {

std::string OfficeRefusal::text() const {
  // A window's title as a line's lead: " Client Count Damaged " -> "Client Count Damaged: ".
  const std::size_t first = title.find_first_not_of(' ');
  const std::size_t last = title.find_last_not_of(' ');
  return std::string(title.substr(first, last - first + 1)) + ": " + problem;
}

std::optional<OfficeRefusal> office_refusal(const OfficeView& office) {
  if (!office.resolved.ready()) return std::nullopt;
  const std::filesystem::path& directory = office.resolved.directory;
  if (const auto damage = data::count_damage(data::read_counts_and_files(directory))) {
    return OfficeRefusal{kCountsDamagedTitle, *damage + " " + data::count_damage_ways_out(directory)};
  }
  const data::CounterReading& count = office.ledger_count;
  if (count.damaged) {
    return OfficeRefusal{kDataFileProblemTitle,
                         std::string(data::DamagedCounter(data::data_file_path(directory, data::kRatesFileName),
                                                          data::kLedgerCountRecord, count.stored)
                                         .what()) +
                             "."};
  }
  // Has to come before the cast below: a count of -1 would become a huge unsigned number and be
  // told as missing records.
  if (count.value < 0) {
    return OfficeRefusal{kDataFileProblemTitle, "The number of client records in LXSCHED.DAT is " +
                                                    std::to_string(count.value) + ", below zero."};
  }
  // Whole records only: 300 bytes at 139 a record hold 2, so a count of 3 is refused. A file that
  // holds more than is counted passes this test.
  const std::uint64_t held = office.ledgers ? office.ledgers->size() / data::ClientLedger::kLength : 0;
  if (held < static_cast<std::uint64_t>(count.value)) {
    return OfficeRefusal{kDataFileProblemTitle, "LXACCTS.DAT holds " + std::to_string(held) + " client records, but " +
                                                    std::to_string(count.value) + " are counted."};
  }
  if (auto lost = data::lost_history(directory, office.entry_count)) return OfficeRefusal{kDataFileProblemTitle, *lost};
  return std::nullopt;
}

}  // namespace lx::tools
