/*
 * Builds the data files of a test case on disk and reads them back. The constructor makes the
 * folders, write_location() records where the data lives and moves data_directory_ there, and the
 * record helpers then resolve their file names against that directory. So the location comes
 * first: records written before it land in the drive C folder itself. The helpers for rates and
 * counters read a record, change some fields and write it back, and the dump functions turn raw
 * bytes into text.
 */
#include "tests/support/data_fixture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/scripted_host.h"

namespace lx::testing {
namespace {

// Appends the DOS path one piece at a time. Empty pieces are skipped, so a leading, doubled or
// trailing backslash adds nothing: "\ACCTS\\LEDGERS" ends at folder/ACCTS/LEDGERS.
std::filesystem::path dos_path_below(const std::filesystem::path& folder, std::string_view dos_path) {
  std::filesystem::path result = folder;
  std::size_t start = 0;
  while (start <= dos_path.size()) {
    // Without a further backslash find() gives npos, which min() cuts to the size; the last piece
    // then sets start to size + 1 and the loop ends.
    const std::size_t end = std::min(dos_path.find('\\', start), dos_path.size());
    if (end > start) result /= std::string(dos_path.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

}  // namespace

std::string whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The other paths are built from root_, which is declared first in the class and therefore
// constructed first; keep that order.
DataFixture::DataFixture()
    : root_("lx-data"),
      program_directory_(root_.path() / "program"),
      drive_c_(root_.path() / "drive_c"),
      data_directory_(drive_c_) {
  std::filesystem::create_directories(program_directory_);
  std::filesystem::create_directories(drive_c_);
}

DataFixture::~DataFixture() = default;

void DataFixture::attach(ScriptedHost& host) const { host.set_setting("LX_DRIVE_C", drive_c_.string()); }

void DataFixture::write_location(std::string_view path, std::string_view drive) {
  data::DataLocation location;
  location.data_drive = std::string(drive);
  location.data_path = std::string(path);
  // The record gets the path and drive exactly as passed; only the folder created below uses the
  // cut path and the upper-case letter.
  data::LocationFile(program_directory_, data::DataLocation::kSetupRecordLength).write(location);
  // Other drives are not mapped by attach(): they live in the program directory.
  const char letter = drive.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  const std::filesystem::path drive_folder = letter == 'C' ? drive_c_ : program_directory_ / std::string(1, letter);
  // A path without a blank is taken whole, since substr() accepts npos as a length. An empty path
  // leaves the drive folder itself as data directory.
  data_directory_ = dos_path_below(drive_folder, path.substr(0, path.find(' ')));
  std::filesystem::create_directories(data_directory_);
}

void DataFixture::write_rate(int record_number, const data::RateRecord& record) const {
  data::RatesFile(data_file(data::kRatesFileName)).write(record_number, record);
}

data::RateRecord DataFixture::read_rate(int record_number) const {
  return data::RatesFile(data_file(data::kRatesFileName)).read(record_number);
}

void DataFixture::write_professional(int slot, std::string_view id, std::string_view name, float hourly_rate) const {
  // Starting from the stored record keeps the fields not set here, so a slot can be changed
  // without losing its other contents.
  data::RateRecord record = read_rate(slot);
  record.set_prof_id(id);
  record.set_prof_name(name);
  record.set_prof_rate(hourly_rate);
  write_rate(slot, record);
}

void DataFixture::write_rates(std::string_view month, std::string_view year, float mileage_rate,
                              float markup_percent, float flag_amount, std::string_view default_id) const {
  data::RateRecord record = read_rate(data::kRatesRecord);
  record.set_rate_month(month);
  record.set_rate_year(year);
  record.set_mileage_rate(mileage_rate);
  record.set_markup_percent(markup_percent);
  record.set_flag_amount(flag_amount);
  // The default identifier shares the field that holds a professional's own identifier in the slot
  // records.
  record.set_prof_id(default_id);
  write_rate(data::kRatesRecord, record);
}

void DataFixture::write_counter(int record_number, float value) const {
  data::RateRecord record = read_rate(record_number);
  record.set_counter(value);
  write_rate(record_number, record);
}

void DataFixture::write_ledger(int record_number, const data::ClientLedger& record) const {
  data::LedgerFile(data_file(data::kLedgerFileName)).write(record_number, record);
}

data::ClientLedger DataFixture::read_ledger(int record_number) const {
  return data::LedgerFile(data_file(data::kLedgerFileName)).read(record_number);
}

void DataFixture::write_entry(int record_number, const data::DailyEntry& record) const {
  data::EntryFile(data_file(data::kEntryFileName)).write(record_number, record);
}

data::DailyEntry DataFixture::read_entry(int record_number) const {
  return data::EntryFile(data_file(data::kEntryFileName)).read(record_number);
}

std::string DataFixture::data_file_bytes(std::string_view name) const { return whole_file(data_file(name)); }

std::string DataFixture::program_file_bytes(std::string_view name) const {
  return whole_file(program_directory_ / name);
}

data::ClientLedger ledger_record(std::string_view name, std::string_view file_number,
                                 std::string_view responsibility) {
  data::ClientLedger record;
  record.ledger_name = std::string(name);
  record.file_number = std::string(file_number);
  record.responsibility = std::string(responsibility);
  return record;
}

std::string hex_dump(std::span<const std::uint8_t> bytes) {
  std::string dump;
  char cell[24];
  for (std::size_t line = 0; line < bytes.size(); line += 16) {
    std::snprintf(cell, sizeof cell, "%04zx ", line);
    dump += cell;
    std::string shown;
    for (std::size_t i = line; i < line + 16; ++i) {
      if (i < bytes.size()) {
        std::snprintf(cell, sizeof cell, " %02x", bytes[i]);
        dump += cell;
        shown += (bytes[i] >= 0x20 && bytes[i] < 0x7f) ? static_cast<char>(bytes[i]) : '.';
      } else {
        dump += "   ";
      }
    }
    dump += "  " + shown + "\n";
  }
  return dump;
}

std::string hex_dump(std::string_view bytes) {
  // Viewed as unsigned bytes, 0x80 prints as "80"; a signed char would be widened to a negative
  // int and print as "ffffff80".
  return hex_dump(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace lx::testing
