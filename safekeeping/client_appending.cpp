#include "safekeeping/client_appending.h"

#include <string>
#include <system_error>

#include "records/disk_sync.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {

namespace {

std::filesystem::path mark_path(const std::filesystem::path& data_directory) {
  return data_directory / kClientImportMarkName;
}

void write_mark(const std::filesystem::path& data_directory, int ledger_count) {
  files::replace_file(mark_path(data_directory),
                      "clients counted before the append: " + std::to_string(ledger_count) + "\n");
}

void remove_mark(const std::filesystem::path& data_directory) {
  std::error_code error;
  std::filesystem::remove(mark_path(data_directory), error);
  if (error) throw RuntimeError("Cannot remove " + mark_path(data_directory).string() + ": " + error.message());
  try_sync_folder(data_directory);
}

}  // namespace

void append_client(LedgerFile& ledger, RatesFile& rates, int ledger_count, const ClientLedger& record) {
  // The record first, then the count that makes it one of the file's: a
  // write the disk refuses leaves the count as it was, and a count the disk
  // refuses takes the record back, so no record lies past the count.
  ledger.write(ledger_count + 1, record);
  try {
    rates.set_ledger_count(ledger_count + 1);
  } catch (const RuntimeError&) {
    ledger.keep_only(ledger_count);
    throw;
  }
}

void append_clients(const std::filesystem::path& data_directory, LedgerFile& ledger, RatesFile& rates,
                    int ledger_count, std::span<const ClientLedger> records, const std::function<void()>& before_count) {
  if (records.empty()) return;
  const auto after = static_cast<std::size_t>(ledger_count) + records.size();
  if (after > static_cast<std::size_t>(kMostClients)) {
    throw RuntimeError("The suite holds " + std::to_string(kMostClients) + " clients");
  }
  write_mark(data_directory, ledger_count);
  try {
    ledger.write_all(ledger_count + 1, records);
    sync_to_disk(ledger.records().path());
    if (before_count) before_count();
    rates.set_ledger_count(static_cast<int>(after));
  } catch (const RuntimeError&) {
    // Refused by the disk (full, or the file-size limit): the client file
    // goes back to its counted records, as if the append had never begun.
    ledger.keep_only(ledger_count);
    remove_mark(data_directory);
    throw;
  }
  sync_to_disk(rates.records().path());
  remove_mark(data_directory);
}

bool client_append_unfinished(const std::filesystem::path& data_directory) {
  std::error_code ignored;
  return std::filesystem::exists(mark_path(data_directory), ignored);
}

void settle_unfinished_append(const std::filesystem::path& data_directory, LedgerFile& ledger, int ledger_count) {
  // Cut, sync, then unmark: a stop at any point leaves the mark, and the same call can be repeated
  // with the same count.
  ledger.keep_only(ledger_count);
  sync_to_disk(ledger.records().path());
  remove_mark(data_directory);
}

}  // namespace lx::data
