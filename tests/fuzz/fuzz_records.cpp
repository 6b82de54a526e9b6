// Fuzzes the record decoders: any bytes of a record's length decode, and
// encoding what was decoded gives the same bytes back (the bytes a layout
// always writes as zero excepted), so a program that reads a record and
// writes it back never changes what it did not mean to. Counters read from
// any bytes are either damage or a value inside the range the programs index
// tables with.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"

namespace {

using lx::data::RecordBytes;

// A failed property: libFuzzer keeps the input that shows it.
void require(bool property) {
  if (!property) std::abort();
}

RecordBytes sized(std::span<const std::uint8_t> data, std::size_t length) {
  RecordBytes bytes(length, 0);
  for (std::size_t i = 0; i < length && i < data.size(); ++i) bytes[i] = data[i];
  return bytes;
}

void client_ledger(std::span<const std::uint8_t> data) {
  const RecordBytes bytes = sized(data, lx::data::ClientLedger::kLength);
  require(lx::data::ClientLedger::decode(bytes).encode() == bytes);
}

void daily_entry(std::span<const std::uint8_t> data) {
  RecordBytes bytes = sized(data, lx::data::DailyEntry::kLength);
  const RecordBytes encoded = lx::data::DailyEntry::decode(bytes).encode();
  // Bytes 96-99 and 108-135 are written as zeros whatever was read there.
  for (std::size_t i = 96; i < 100; ++i) bytes[i] = 0;
  for (std::size_t i = 108; i < bytes.size(); ++i) bytes[i] = 0;
  require(encoded == bytes);
}

void rate_record(std::span<const std::uint8_t> data) {
  const RecordBytes bytes = sized(data, lx::data::RateRecord::kLength);
  const lx::data::RateRecord record = lx::data::RateRecord::from_bytes(bytes);
  require(record.bytes() == bytes);
  const lx::data::CounterReading counter = lx::data::interpret_counter(record.counter());
  require(counter.damaged || (counter.value >= -1 && counter.value <= lx::data::kCounterLimit));
  lx::data::RateRecord erased = record;
  erased.erase_rates();
  require(erased.counter() == record.counter() || (record.counter() != record.counter()));  // NaN stays NaN
}

void data_location(std::span<const std::uint8_t> data) {
  for (const std::size_t length :
       {lx::data::DataLocation::kSectionRecordLength, lx::data::DataLocation::kSetupRecordLength}) {
    const RecordBytes bytes = sized(data, length);
    const RecordBytes encoded = lx::data::DataLocation::decode(bytes).encode();
    require(encoded.size() == lx::data::DataLocation::kSetupRecordLength);
    require(RecordBytes(encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(length)) == bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> record(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: client_ledger(record); break;
    case 1: daily_entry(record); break;
    case 2: rate_record(record); break;
    default: data_location(record); break;
  }
  return 0;
}
