#pragma once
// "LXSCHED.DAT": the rates and professionals (records 1 to 21) and the two
// counters (record 22 the number of client ledger records, record 23 the
// number of daily entries waiting to be posted). Every record has the same
// 86-byte layout; which fields mean something depends on the record number.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/field_codec.h"
#include "records/record_file.h"
#include "platform/runtime_error.h"

namespace lx::data {

inline constexpr std::string_view kRatesFileName = "LXSCHED.DAT";
inline constexpr int kLastProfessionalSlot = 20;  // records 1 to 20
inline constexpr int kEditableProfessionals = 8;  // records 1 to 8
inline constexpr int kRatesRecord = 21;           // rates, dates, default identifier
inline constexpr int kLedgerCountRecord = 22;
inline constexpr int kEntryCountRecord = 23;
inline constexpr int kLastErasedRecord = 26;
// A counter read outside -1 to this is damage, never a loop bound.
inline constexpr int kCounterLimit = 32767;
// What the suite holds: the clients of LXACCTS.DAT and the entries of one
// batch, as many as their counters count. Adding, importing and the check
// all hold to these.
inline constexpr int kMostClients = kCounterLimit;
inline constexpr int kMostEntries = kCounterLimit;

// One rates record, kept as its 86 raw bytes: programs write a record from a
// buffer that may still carry another record's values in the fields this
// record does not use, and those bytes must survive. Texts come back exactly
// as stored (trailing blanks kept); setters pad or cut to the width.
class RateRecord {
 public:
  static constexpr std::size_t kLength = 86;

  RateRecord();  // 86 zero bytes, as a record never written reads
  // Exactly 86 bytes, else lx::RuntimeError.
  static RateRecord from_bytes(std::span<const std::uint8_t> bytes);
  const RecordBytes& bytes() const { return bytes_; }

  std::string rate_month() const;  // offset 0, 3 bytes
  void set_rate_month(std::string_view text);
  std::string rate_year() const;  // offset 3, 4 bytes
  void set_rate_year(std::string_view text);
  float prof_rate() const;  // offset 7
  void set_prof_rate(float value);
  float spare_rate() const;  // offset 11
  void set_spare_rate(float value);
  float mileage_rate() const;  // offset 15
  void set_mileage_rate(float value);
  float markup_percent() const;  // offset 19
  void set_markup_percent(float value);
  std::string prof_name() const;  // offset 23, 10 bytes
  void set_prof_name(std::string_view text);
  std::string prof_id() const;  // offset 33, 3 bytes
  void set_prof_id(std::string_view text);
  float counter() const;  // offset 36
  void set_counter(float value);
  float flag_amount() const;  // offset 52
  void set_flag_amount(float value);

  // The erase: month "___", year "____", every rate and the flag amount 0,
  // name "_____" and five blanks, identifier "___". The counter and the bytes
  // that are not interpreted keep what the buffer held.
  void erase_rates();

 private:
  RecordBytes bytes_;
};

// A counter that cannot be right (not finite, below -1, above kCounterLimit).
// Its message names the file and the record, for the operator.
class DamagedCounter : public RuntimeError {
 public:
  DamagedCounter(const std::filesystem::path& file, int record_number, float stored);
  int record_number() const { return record_number_; }
  float stored_value() const { return stored_; }

 private:
  int record_number_;
  float stored_;
};

// A counter as read: the stored single rounded half to even, or damage.
struct CounterReading {
  float stored = 0;
  int value = 0;         // meaningful only when !damaged
  bool damaged = false;
};
CounterReading interpret_counter(float stored);

class RatesFile {
 public:
  // Opens the file at `file_path` (created when missing, unless ReadOnly).
  explicit RatesFile(const std::filesystem::path& file_path,
                     RecordFile::Access access = RecordFile::Access::ReadWrite);

  RateRecord read(int record_number) const;
  void write(int record_number, const RateRecord& record);
  // Records first_record, first_record + 1, ... as one write that lands whole
  // or leaves the file as it was (RecordFile::write_records).
  void write_records(int first_record, std::span<const RateRecord> records);

  CounterReading read_counter(int record_number) const;
  // The rounded counters; a damaged one throws DamagedCounter.
  int ledger_count() const;
  int entry_count() const;
  // Stores `value` in the counter of the record, keeping all its other bytes.
  // A value outside -1 to kCounterLimit is refused (lx::RuntimeError).
  void write_counter(int record_number, int value);
  void set_ledger_count(int value) { write_counter(kLedgerCountRecord, value); }
  void set_entry_count(int value) { write_counter(kEntryCountRecord, value); }

  const RecordFile& records() const { return file_; }

 private:
  int checked_counter(int record_number) const;
  RecordFile file_;
};

}  // namespace lx::data
