/*
 * Decides whether an office's counts and files agree well enough to report on, and words the
 * refusal when they do not. office_refusal makes its tests in a fixed order and returns the first
 * mismatch, led by a window's title; tell_office_refusal prints that text and passes on whether
 * there was one. The order matters, since the count is compared with the ledger file only once it
 * is known to be undamaged and not negative.
 */
#include "tools/office_refusal.h"

#include <cstdint>

#include "screens/setup_notice.h"
#include "sections/section_startup.h"
#include "records/client_ledger.h"
#include "records/data_directory.h"
#include "safekeeping/count_check.h"
#include "safekeeping/lost_history.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// A window's title as a line's lead: " Client Count Damaged " -> "Client Count Damaged: ".
std::string lead(std::string_view title) {
  const std::size_t first = title.find_first_not_of(' ');
  const std::size_t last = title.find_last_not_of(' ');
  return std::string(title.substr(first, last - first + 1)) + ": ";
}

}  // namespace

std::optional<std::string> office_refusal(const OfficeView& office) {
  if (!office.resolved.ready()) return std::nullopt;
  const std::filesystem::path& directory = office.resolved.directory;
  if (const auto damage = data::count_damage(data::read_counts_and_files(directory))) {
    return lead(kCountsDamagedTitle) + *damage + " " + data::count_damage_ways_out(directory);
  }
  const data::CounterReading& count = office.ledger_count;
  if (count.damaged) {
    return lead(kDataFileProblemTitle) +
           data::DamagedCounter(data::data_file_path(directory, data::kRatesFileName), data::kLedgerCountRecord,
                                count.stored)
               .what() +
           ".";
  }
  // Has to come before the cast below: -1 as an unsigned 64-bit number would exceed what the file
  // holds and be told as missing records.
  if (count.value < 0) {
    return lead(kDataFileProblemTitle) + "The number of client records in LXSCHED.DAT is " +
           std::to_string(count.value) + ", below zero.";
  }
  // The division drops an incomplete last record, so 24 and a half records count as 24 and fail a
  // count of 25. With no ledger file open 0 are held, which passes only for a count of 0.
  const std::uint64_t held = office.ledgers ? office.ledgers->size() / data::ClientLedger::kLength : 0;
  if (held < static_cast<std::uint64_t>(count.value)) {
    return lead(kDataFileProblemTitle) + "LXACCTS.DAT holds " + std::to_string(held) + " client records, but " +
           std::to_string(count.value) + " are counted.";
  }
  if (auto lost = data::lost_history(directory, office.entry_count)) return lead(kDataFileProblemTitle) + *lost;
  return std::nullopt;
}

bool tell_office_refusal(const OfficeView& office, std::ostream& err, std::string_view command) {
  const std::optional<std::string> refusal = office_refusal(office);
  if (refusal) err << "lxtools: " << command << ": " << visible_text(*refusal) << "\n";
  return refusal.has_value();
}

}  // namespace lx::tools
