/*
 * Readies the office's books for an import and hands them over with the lock still held. The data
 * directory is found first, then the lock is taken, then an unfinished restore or posting is ruled
 * out, and only after that are the files opened and the client records decoded. Any step that
 * fails writes its reason to standard error and yields nullopt.
 */
#include "tools/import_office.h"

#include <ostream>

#include "safekeeping/client_appending.h"
#include "safekeeping/posting_journal.h"
#include "safekeeping/snapshots.h"
#include "tools/commands.h"
#include "tools/visible_text.h"

namespace lx::tools {

namespace {

std::optional<ImportOffice> refused(const CommandLine& command_line, std::string_view command, const std::string& why) {
  command_line.err << "lxtools: " << command << ": " << visible_text(why) << " Nothing was imported.\n";
  return std::nullopt;
}

}  // namespace

std::optional<ImportOffice> open_import_office(const CommandLine& command_line, std::string_view command,
                                               data::OfficeUse use) {
  const auto directory = office_data_directory(command_line, command);
  if (!directory) return std::nullopt;
  auto lock = take_office_lock(command_line, *directory, use, command, local_time_now(), "Nothing was imported");
  if (!lock) return std::nullopt;
  if (const auto stopped = data::stopped_restore(*directory)) {
    return refused(command_line, command, data::stopped_restore_text(*stopped));
  }
  if (data::posting_interrupted(*directory)) {
    return refused(command_line, command,
                   "A posting of the daily entries was stopped part-way and must be finished through item 3 of "
                   "the main menu first.");
  }
  // Opened under the lock, so the files are as no other program is changing them.
  ImportOffice office{*directory, open_office(location_context(command_line)), std::move(*lock), 0, {}};
  const data::CounterReading& count = office.view.ledger_count;
  // A negative count must stop here: cast to unsigned for the byte total below, it would become an
  // enormous number.
  if (count.damaged || count.value < 0) {
    return refused(command_line, command,
                   "The number of client records in LXSCHED.DAT cannot be right; lxtools check names it.");
  }
  office.ledger_count = count.value;
  const data::ReadOnlyFile* ledgers = office.view.file(DataFile::Ledgers);
  // With no ledger file the size is 0, which passes only when the count is 0 too. The loop below
  // then makes no turn, so the null pointer is never followed.
  const std::uint64_t size = ledgers == nullptr ? 0 : ledgers->size();
  const std::uint64_t counted = static_cast<std::uint64_t>(count.value) * data::ClientLedger::kLength;
  // Records past the count are an import's that was stopped: the next import cuts them away.
  const bool longer_allowed = data::client_append_unfinished(*directory);
  // A count of 3 needs three record lengths: a shorter file is refused outright, a longer one
  // unless an unfinished append explains the surplus.
  if (size < counted || (size > counted && !longer_allowed)) {
    return refused(command_line, command,
                   "LXACCTS.DAT is " + std::to_string(size) + " bytes, but LXSCHED.DAT counts " +
                       std::to_string(count.value) + " client records of " +
                       std::to_string(data::ClientLedger::kLength) + " bytes; lxtools check names it.");
  }
  office.clients.reserve(static_cast<std::size_t>(count.value));
  // Record numbers start at 1, so record n ends up at clients[n - 1].
  for (int n = 1; n <= count.value; ++n) {
    office.clients.push_back(
        data::ClientLedger::decode(ledgers->record(static_cast<std::uint64_t>(n), data::ClientLedger::kLength)));
  }
  return office;
}

}  // namespace lx::tools
