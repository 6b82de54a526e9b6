#pragma once
// The office after ten years of a busy practice: 1,000 clients and 120
// monthly batches of 100 clients with 8 entries each (96,000 transactions),
// each batch dated in its own month from January 1990, each client's block
// opening at the balance the history left it, and the client file holding the
// balances the history ends at.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "books/posting_history.h"
#include "records/calendar_date.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"

namespace lx::bench {

inline constexpr int kHistoryClients = 1000;
inline constexpr int kHistoryBatches = 120;
inline constexpr int kHistoryClientsPerBatch = 100;
inline constexpr int kHistoryEntriesPerClient = 8;

// Entry n of a client's block in batch `batch`: every type, dated in the batch's month.
inline data::DailyEntry history_entry(int batch, int n) {
  data::DailyEntry entry;
  entry.source = "DT";
  entry.day = std::to_string(1 + n % 28);
  entry.month = std::string(data::kMonthAbbreviations[static_cast<std::size_t>(batch % 12)]);
  entry.year = std::to_string(1990 + batch / 12);
  entry.entry_type = std::string(1, "TMFAPNR"[n % 7]);
  entry.subject = "Work on the file, part " + std::to_string(n);
  entry.hours = 1.5F;
  entry.hourly_rate = 80;
  entry.amount = 12.5F + static_cast<float>(n % 100);
  return entry;
}

inline std::vector<data::DailyEntry> history_entries(int batch) {
  std::vector<data::DailyEntry> entries;
  for (int n = 0; n < kHistoryEntriesPerClient; ++n) entries.push_back(history_entry(batch, n));
  return entries;
}

// The record of the client `group` of batch `batch`.
inline int history_record(int batch, int group) { return 1 + (batch * kHistoryClientsPerBatch + group) % kHistoryClients; }

inline data::HistoryClient history_client(int batch, int group, double opening) {
  const int record = history_record(batch, group);
  return {{kHistoryClientsPerBatch * kHistoryEntriesPerClient, static_cast<std::uint32_t>(batch)},
          group + 1,
          kHistoryClientsPerBatch,
          record,
          std::to_string(1000 + record),
          "Client " + std::to_string(record),
          opening,
          // The block's own sum is its closing balance, so no block gets a rounding transaction.
          std::numeric_limits<double>::quiet_NaN()};
}

// What one client's block moves its receivable by (the same in every batch).
inline data::Cents block_movement(const std::filesystem::path& scratch) {
  std::filesystem::create_directories(scratch);
  std::ofstream(data::posting_history_path(scratch), std::ios::binary)
      << data::client_history_block(history_client(0, 0, 0), history_entries(0), 15, {1990, 1, 1});
  data::Cents moved = 0;
  for (const data::HistoryTransaction& transaction : data::read_posting_history(scratch).transactions) {
    for (const data::HistoryPosting& posting : transaction.postings) {
      if (posting.account.starts_with("assets:receivable:")) moved += posting.amount;
    }
  }
  std::filesystem::remove_all(scratch);
  return moved;
}

// Writes the office into `home` (drive C, path LEDGERS); gives the data directory.
inline std::filesystem::path write_history_office(const std::filesystem::path& home) {
  const std::filesystem::path data = write_ledgers_location(home);
  write_office_rates(data, "DEC", "1999", kHistoryClients, -1);

  const data::Cents moved = block_movement(home / "scratch");
  std::vector<data::Cents> balance(kHistoryClients + 1);
  for (int n = 1; n <= kHistoryClients; ++n) balance[static_cast<std::size_t>(n)] = 10000 * n;
  std::ofstream history(data::posting_history_path(data), std::ios::binary);
  for (int batch = 0; batch < kHistoryBatches; ++batch) {
    const std::vector<data::DailyEntry> entries = history_entries(batch);
    for (int group = 0; group < kHistoryClientsPerBatch; ++group) {
      data::Cents& due = balance[static_cast<std::size_t>(history_record(batch, group))];
      history << data::client_history_block(history_client(batch, group, static_cast<double>(due) / 100), entries, 15,
                                            {1990, 1, 1});
      due += moved;
    }
    history << data::batch_end_block({kHistoryClientsPerBatch * kHistoryEntriesPerClient,
                                      static_cast<std::uint32_t>(batch)});
  }
  data::LedgerFile ledgers(data / data::kLedgerFileName);
  for (int n = 1; n <= kHistoryClients; ++n) {
    data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string(n);
    client.file_number = std::to_string(1000 + n);
    client.responsibility = "SELF";
    client.status = "O";
    client.balance_due = static_cast<double>(balance[static_cast<std::size_t>(n)]) / 100;
    ledgers.write(n, client);
  }
  return data;
}

}  // namespace lx::bench
