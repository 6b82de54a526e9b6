/*
 * Reads and writes the fields of an 86-byte record in place, and keeps counters in the same
 * records as singles. RatesFile moves whole records through RecordFile, which checks the record
 * numbers and does the disk work. A counter read goes through interpret_counter, which decides
 * whether the stored single is usable; the count methods throw when it is not, while read_counter
 * hands the verdict to the caller. A counter write reads the record first, so its other bytes are
 * kept.
 */
#include "records/rate_record.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/number_text.h"

namespace lx::data {
namespace {

// The fields run back to back from 0 to 39, each single taking 4 bytes; the last one sits apart at
// 52. Bytes 40 to 51 and 56 to 85 have no accessor and are only carried along. A changed offset or
// width would misread files already written.
constexpr std::size_t kMonthOffset = 0, kMonthWidth = 3;
constexpr std::size_t kYearOffset = 3, kYearWidth = 4;
constexpr std::size_t kProfRateOffset = 7;
constexpr std::size_t kSpareRateOffset = 11;
constexpr std::size_t kMileageRateOffset = 15;
constexpr std::size_t kMarkupOffset = 19;
constexpr std::size_t kNameOffset = 23, kNameWidth = 10;
constexpr std::size_t kIdOffset = 33, kIdWidth = 3;
constexpr std::size_t kCounterOffset = 36;
constexpr std::size_t kFlagOffset = 52;

std::string stored_text(float stored) {
  // Handled apart because printf may write a NaN with or without a sign, depending on the system.
  if (std::isnan(stored)) return "no number";
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(stored));
  return text;
}

}  // namespace

RateRecord::RateRecord() : bytes_(kLength, 0) {}

RateRecord RateRecord::from_bytes(std::span<const std::uint8_t> bytes) {
  // Checked here because the accessors use fixed offsets and rely on the buffer having its full
  // length.
  if (bytes.size() != kLength) {
    throw RuntimeError("Rates record of " + std::to_string(bytes.size()) + " bytes");
  }
  RateRecord record;
  record.bytes_.assign(bytes.begin(), bytes.end());
  return record;
}

std::string RateRecord::rate_month() const { return get_text(bytes_, kMonthOffset, kMonthWidth); }
void RateRecord::set_rate_month(std::string_view text) { put_text(bytes_, kMonthOffset, kMonthWidth, text); }
std::string RateRecord::rate_year() const { return get_text(bytes_, kYearOffset, kYearWidth); }
void RateRecord::set_rate_year(std::string_view text) { put_text(bytes_, kYearOffset, kYearWidth, text); }
float RateRecord::prof_rate() const { return get_single(bytes_, kProfRateOffset); }
void RateRecord::set_prof_rate(float value) { put_single(bytes_, kProfRateOffset, value); }
float RateRecord::spare_rate() const { return get_single(bytes_, kSpareRateOffset); }
void RateRecord::set_spare_rate(float value) { put_single(bytes_, kSpareRateOffset, value); }
float RateRecord::mileage_rate() const { return get_single(bytes_, kMileageRateOffset); }
void RateRecord::set_mileage_rate(float value) { put_single(bytes_, kMileageRateOffset, value); }
float RateRecord::markup_percent() const { return get_single(bytes_, kMarkupOffset); }
void RateRecord::set_markup_percent(float value) { put_single(bytes_, kMarkupOffset, value); }
std::string RateRecord::prof_name() const { return get_text(bytes_, kNameOffset, kNameWidth); }
void RateRecord::set_prof_name(std::string_view text) { put_text(bytes_, kNameOffset, kNameWidth, text); }
std::string RateRecord::prof_id() const { return get_text(bytes_, kIdOffset, kIdWidth); }
void RateRecord::set_prof_id(std::string_view text) { put_text(bytes_, kIdOffset, kIdWidth, text); }
float RateRecord::counter() const { return get_single(bytes_, kCounterOffset); }
void RateRecord::set_counter(float value) { put_single(bytes_, kCounterOffset, value); }
float RateRecord::flag_amount() const { return get_single(bytes_, kFlagOffset); }
void RateRecord::set_flag_amount(float value) { put_single(bytes_, kFlagOffset, value); }

void RateRecord::erase_rates() {
  // The setters change only their own bytes in the existing buffer, so the counter at 36 needs no
  // saving.
  set_rate_month("___");
  set_rate_year("____");
  set_prof_rate(0);
  set_spare_rate(0);
  set_mileage_rate(0);
  set_markup_percent(0);
  set_flag_amount(0);
  set_prof_name("_____");
  set_prof_id("___");
}

DamagedCounter::DamagedCounter(const std::filesystem::path& file, int record_number, float stored)
    : RuntimeError("The counter in record " + std::to_string(record_number) + " of " + file.string() +
                   " is damaged (it holds " + stored_text(stored) + ")"),
      record_number_(record_number),
      stored_(stored) {}

// Checks twice, before and after rounding, since the first test lets the half steps through. A
// stored 32767.5 passes it, rounds to 32768 and is caught by the second; -1.5 rounds to -2 and is
// caught likewise. Within the range a half goes to the even side: 2.5 reads as 2, 3.5 as 4.
CounterReading interpret_counter(float stored) {
  CounterReading reading;
  reading.stored = stored;
  // Checked before rounding so that huge values never reach the int conversion.
  if (!std::isfinite(stored) || stored < -1.5F || stored > static_cast<float>(kCounterLimit) + 0.5F) {
    reading.damaged = true;
    return reading;
  }
  reading.value = round_even(stored);
  reading.damaged = reading.value < -1 || reading.value > kCounterLimit;
  // Leaves no out-of-range number behind for a caller that overlooks the damaged flag.
  if (reading.damaged) reading.value = 0;
  return reading;
}

RatesFile::RatesFile(const std::filesystem::path& file_path, RecordFile::Access access)
    : file_(file_path, RateRecord::kLength, access) {}

RateRecord RatesFile::read(int record_number) const { return RateRecord::from_bytes(file_.read(record_number)); }

void RatesFile::write(int record_number, const RateRecord& record) { file_.write(record_number, record.bytes()); }

// Joins the records into one buffer so that RecordFile can undo them together if the disk refuses
// part. An empty span is refused there with an exception.
void RatesFile::write_records(int first_record, std::span<const RateRecord> records) {
  RecordBytes bytes;
  bytes.reserve(records.size() * RateRecord::kLength);
  for (const RateRecord& record : records) bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
  file_.write_records(first_record, bytes);
}

CounterReading RatesFile::read_counter(int record_number) const {
  return interpret_counter(read(record_number).counter());
}

int RatesFile::checked_counter(int record_number) const {
  const CounterReading reading = read_counter(record_number);
  // Passes the single as stored, not the rounded value, which is 0 for a damaged counter.
  if (reading.damaged) throw DamagedCounter(file_.path(), record_number, reading.stored);
  return reading.value;
}

int RatesFile::ledger_count() const { return checked_counter(kLedgerCountRecord); }
int RatesFile::entry_count() const { return checked_counter(kEntryCountRecord); }

void RatesFile::write_counter(int record_number, int value) {
  // The same range interpret_counter accepts, so a value written here reads back undamaged. A
  // single holds each whole number in it exactly.
  if (value < -1 || value > kCounterLimit) {
    throw RuntimeError("Counter " + std::to_string(value) + " for record " + std::to_string(record_number) +
                       " of " + file_.path().string() + " is out of range");
  }
  // A record past the end reads as zeros, so the first counter stored there gets zeros in all its
  // other bytes.
  RateRecord record = read(record_number);
  record.set_counter(static_cast<float>(value));
  write(record_number, record);
}

}  // namespace lx::data
