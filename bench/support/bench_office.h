#pragma once
// The office every benchmark starts from: LXDRIVE.DAT in the program
// directory naming drive C, path LEDGERS, and that folder made; and the
// largest office the suite keeps, for the benchmarks that copy or check one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_directory.h"
#include "records/data_location.h"
#include "records/rate_record.h"

namespace lx::bench {

// Gives the data directory, `home`/C/LEDGERS (drive C is `home`/C).
inline std::filesystem::path write_ledgers_location(const std::filesystem::path& home) {
  const std::filesystem::path directory = home / "C" / "LEDGERS";
  std::filesystem::create_directories(directory);
  data::DataLocation location;
  location.data_drive = "C";
  location.data_path = "LEDGERS";
  data::LocationFile(home, data::DataLocation::kSetupRecordLength).write(location);
  return directory;
}

// The program directory `home` and its drive C, as the file tool's readers resolve them.
inline data::LocationContext location_context(const std::filesystem::path& home) {
  return {home, [home](std::string_view name) -> std::optional<std::string> {
            if (name == "LX_DRIVE_C") return (home / "C").string();
            return std::nullopt;
          }};
}

// The rates record of `month` `year` and the two counts, in the data directory.
inline void write_office_rates(const std::filesystem::path& data, std::string_view month, std::string_view year,
                               int ledger_count, int entry_count) {
  data::RatesFile rates(data / data::kRatesFileName);
  data::RateRecord dates;
  dates.set_rate_month(month);
  dates.set_rate_year(year);
  rates.write(data::kRatesRecord, dates);
  rates.set_ledger_count(ledger_count);
  rates.set_entry_count(entry_count);
}

inline constexpr int kLargestOfficeClients = 1000;
inline constexpr int kLargestOfficeEntries = data::kCounterLimit;

// The rates of JAN 1990, clients 1 to 1,000 ("Client n", file number 1000 + n,
// n dollars due) and a waiting batch of 32,767 hours of time on 5 JAN 1990,
// spread over the clients. Gives the data directory.
inline std::filesystem::path write_largest_office(const std::filesystem::path& home) {
  const std::filesystem::path data = write_ledgers_location(home);
  write_office_rates(data, "JAN", "1990", kLargestOfficeClients, kLargestOfficeEntries);
  data::LedgerFile ledgers(data / data::kLedgerFileName);
  for (int n = 1; n <= kLargestOfficeClients; ++n) {
    data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string(n);
    client.file_number = std::to_string(1000 + n);
    client.balance_due = n;
    ledgers.write(n, client);
  }
  data::EntryFile entries(data / data::kEntryFileName);
  for (int n = 1; n <= kLargestOfficeEntries; ++n) {
    data::DailyEntry entry;
    entry.file_number = std::to_string(1000 + 1 + n % kLargestOfficeClients);
    entry.day = "5";
    entry.month = "JAN";
    entry.year = "1990";
    entry.entry_type = "T";
    entry.hours = 1;
    entry.amount = 60;
    entries.write(n, entry);
  }
  return data;
}

}  // namespace lx::bench
