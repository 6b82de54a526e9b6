#pragma once
// Data files for one test case: a fresh program directory (removed afterwards)
// with drive C mapped to a folder inside it, LXDRIVE.DAT, and the rates,
// ledger and entry records a case needs. Reads files back as bytes and dumps
// bytes as hex for failure messages.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"
#include "tests/support/temporary_folder.h"

namespace lx {
class ScriptedHost;
}

namespace lx::testing {

// Whether a case's office has had its setup run (LXDRIVE.DAT written).
enum class Location { SetUp, NeverSetUp };

class DataFixture {
 public:
  DataFixture();  // a new temporary program directory and drive C folder
  ~DataFixture();
  DataFixture(const DataFixture&) = delete;
  DataFixture& operator=(const DataFixture&) = delete;

  const std::filesystem::path& program_directory() const { return program_directory_; }
  // The folder drive C maps to (inside the temporary directory).
  const std::filesystem::path& drive_c_folder() const { return drive_c_; }
  // Sets LX_DRIVE_C on the host to drive_c_folder().
  void attach(ScriptedHost& host) const;

  // Writes record 1 of LXDRIVE.DAT (72 bytes, as the setup does) and creates
  // the data directory it names: under drive_c_folder() for drive C, under
  // <program directory>/<drive> for any other letter. The path is a DOS path
  // (for example "LEDGERS" or "ACCTS\\LEDGERS"), cut before its first blank.
  void write_location(std::string_view path = "LEDGERS", std::string_view drive = "C");
  // The data directory of the last write_location() (drive C folder / path).
  const std::filesystem::path& data_directory() const { return data_directory_; }

  // --- LXSCHED.DAT ---
  void write_rate(int record_number, const data::RateRecord& record) const;
  data::RateRecord read_rate(int record_number) const;
  // Professional slot 1 to 20: identifier, name, hourly rate.
  void write_professional(int slot, std::string_view id, std::string_view name, float hourly_rate) const;
  // Record 21. A flag amount of 0 makes the rates editor erase them at start.
  void write_rates(std::string_view month, std::string_view year, float mileage_rate,
                   float markup_percent, float flag_amount, std::string_view default_id) const;
  // Stores any single (2.5, NaN, 1e9 ...) in a counter, keeping the record's other bytes.
  void write_counter(int record_number, float value) const;
  void set_ledger_count(float value) const { write_counter(data::kLedgerCountRecord, value); }
  void set_entry_count(float value) const { write_counter(data::kEntryCountRecord, value); }

  // --- LXACCTS.DAT and LXENTRY.DAT ---
  void write_ledger(int record_number, const data::ClientLedger& record) const;
  data::ClientLedger read_ledger(int record_number) const;
  void write_entry(int record_number, const data::DailyEntry& record) const;
  data::DailyEntry read_entry(int record_number) const;

  // A whole file of the data directory (or of the program directory) as bytes;
  // empty when it does not exist.
  std::string data_file_bytes(std::string_view name) const;
  std::string program_file_bytes(std::string_view name) const;
  std::filesystem::path data_file(std::string_view name) const { return data_directory_ / name; }

 private:
  TemporaryFolder root_;
  std::filesystem::path program_directory_;
  std::filesystem::path drive_c_;
  std::filesystem::path data_directory_;
};

// A ledger record with the three texts set and everything else as a new account.
data::ClientLedger ledger_record(std::string_view name, std::string_view file_number,
                                 std::string_view responsibility = "");

// A whole file's bytes; empty when it cannot be read.
std::string whole_file(const std::filesystem::path& path);

// "0000  43 3a 5c ...  C:\..." lines of 16 bytes, for failure messages.
std::string hex_dump(std::string_view bytes);
std::string hex_dump(std::span<const std::uint8_t> bytes);

}  // namespace lx::testing
