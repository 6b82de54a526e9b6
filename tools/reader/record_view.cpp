/*
 * Turns one record of a data file into what the reader shows: a line on how the record stands and
 * a row for each field. view_record takes the record's bytes, or zero bytes when there is no file
 * to read, and settles the standing from the counters or the record's number. It then passes each
 * field of the file's layout to field_row, which decodes it by its kind and hands text on to
 * judge_text for a meaning or a fault. Nothing is kept between calls: the office view passed in
 * supplies the files, the counters and the clients' file numbers.
 */
#include "tools/reader/record_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "records/field_layouts.h"
#include "records/rate_record.h"
#include "platform/number_text.h"

namespace lx::tools {
namespace {

using data::FieldKind;
using data::FieldLayout;

// Each byte takes three characters, so twelve make 36, within the 37 columns the record page
// leaves for a value.
constexpr std::size_t kHexBytesShown = 12;

std::string hex_of(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Two digits, a blank and the terminating zero fill the four characters exactly.
  char one[4];
  for (std::size_t i = 0; i < bytes.size() && i < kHexBytesShown; ++i) {
    std::snprintf(one, sizeof one, "%02X ", bytes[i]);
    text += one;
  }
  // Exactly twelve bytes are shown whole; from the thirteenth on, the dots tell that more follow.
  if (bytes.size() > kHexBytesShown) text += "...";
  return text;
}

// True for an empty span too, as no byte differs.
bool all_bytes(std::span<const std::uint8_t> bytes, std::uint8_t value) {
  for (const std::uint8_t byte : bytes) {
    if (byte != value) return false;
  }
  return true;
}

// The match is exact, so "t" has no meaning. The empty result is what judge_text takes as the sign
// to flag the field.
std::string_view entry_type_meaning(const std::string& type) {
  if (type == "T") return "time";
  if (type == "M") return "misc charge";
  if (type == "A") return "mileage";
  if (type == "P") return "paid out";
  if (type == "N") return "no charge";
  if (type == "R") return "receipt";
  if (type == "F") return "flat fee";
  return {};
}

// The fields a rates record uses, by its number.
bool rate_field_in_use(std::uint64_t record, std::string_view field) {
  // A field outside its record's set is drawn dim, not hidden, so what its bytes hold can still be
  // seen.
  if (record >= 1 && record <= static_cast<std::uint64_t>(data::kLastProfessionalSlot)) {
    return field == "prof_rate" || field == "spare_rate" || field == "prof_name" || field == "prof_id";
  }
  if (record == data::kRatesRecord) {
    return field == "rate_month" || field == "rate_year" || field == "mileage_rate" || field == "markup_percent" ||
           field == "prof_id" || field == "flag_amount";
  }
  if (record == data::kLedgerCountRecord || record == data::kEntryCountRecord) return field == "counter";
  return false;
}

std::span<const FieldLayout> fields_of(DataFile file) {
  switch (file) {
    case DataFile::Ledgers: return data::ledger_fields();
    case DataFile::Location: return data::location_fields();
    case DataFile::Rates: return data::rate_fields();
    case DataFile::Entries: return data::entry_fields();
  }
  // Reached only by a value outside the enumeration; the record then shows no rows.
  return {};
}

// The meaning or the fault of a text field, where its set is known.
void judge_text(FieldRow& row, const OfficeView& office, DataFile file, std::uint64_t record,
                const std::string& text) {
  // Sets the note and the flag together. The notes are kept to the 12 characters the meaning
  // column has room for.
  const auto fault = [&row](std::string_view note) {
    row.note = note;
    row.flagged = true;
  };
  // Without the list of clients' file numbers nothing can be said of this one, so it is left
  // unjudged rather than flagged.
  if (file == DataFile::Entries && row.name == "file_number" && office.client_file_values) {
    const auto& values = *office.client_file_values;
    // The number is narrowed to single precision before it is looked up, so 16777217 is sought as
    // 16777216.
    if (std::find(values.begin(), values.end(), static_cast<float>(text_value(text))) == values.end()) {
      fault("no client");
    }
  } else if (file == DataFile::Ledgers && row.name == "status") {
    if (text == "O") row.note = "open";
    else if (text == "C") row.note = "closed";
    else fault("not O or C");
  } else if (file == DataFile::Entries && row.name == "entry_type") {
    const std::string_view meaning = entry_type_meaning(text);
    if (meaning.empty()) fault("not a type");
    else row.note = meaning;
  } else if ((file == DataFile::Entries && row.name == "day") && !data::is_day_text(text)) {
    // A day, month or year gets a note only when it is wrong. In the rates file the month and year
    // are judged in kRatesRecord alone, the one record that uses them.
    fault("not a day");
  } else if (((file == DataFile::Entries && row.name == "month") ||
              (file == DataFile::Rates && record == data::kRatesRecord && row.name == "rate_month")) &&
             !data::is_month_text(text)) {
    fault("not a month");
  } else if (((file == DataFile::Entries && row.name == "year") ||
              (file == DataFile::Rates && record == data::kRatesRecord && row.name == "rate_year")) &&
             !data::is_year_text(text)) {
    fault("not a year");
  }
}

// With judge false, text is decoded but not checked against its set: the zero bytes of a record
// past the end would otherwise be flagged as faults.
FieldRow field_row(const FieldLayout& field, std::span<const std::uint8_t> bytes, const OfficeView& office,
                   DataFile file, std::uint64_t record, bool judge) {
  FieldRow row;
  row.name = std::string(field.name);
  row.offset = field.offset;
  // subspan does no bounds check, so every layout must keep offset plus width within the record's
  // length.
  const auto field_bytes = bytes.subspan(field.offset, field.width);
  switch (field.kind) {
    case FieldKind::Text: {
      const std::string text = data::get_text(bytes, field.offset, field.width);
      row.value = "\"" + text + "\"";
      if (judge) judge_text(row, office, file, record, text);
      // Zero bytes show as blanks; say which they are.
      if (row.note.empty() && all_bytes(field_bytes, 0)) row.note = "zero bytes";
      break;
    }
    case FieldKind::Single:
    case FieldKind::Double: {
      const bool single = field.kind == FieldKind::Single;
      const double value = single ? data::get_single(bytes, field.offset) : data::get_double(bytes, field.offset);
      // The text is made for the precision the field is stored in, so a single is not written out
      // with the further digits of its double form.
      row.value = bare_number_text(value, single ? Precision::Single : Precision::Double);
      // Tested before the counter is interpreted, so an infinity or a NaN is noted as such and
      // never reaches interpret_counter.
      if (!std::isfinite(value)) {
        row.note = "not finite";
        row.flagged = true;
      } else if (file == DataFile::Rates && row.name == "counter" &&
                 (record == data::kLedgerCountRecord || record == data::kEntryCountRecord)) {
        const data::CounterReading reading = data::interpret_counter(static_cast<float>(value));
        row.note = reading.damaged ? "damaged" : "read as " + std::to_string(reading.value);
        row.flagged = reading.damaged;
      }
      break;
    }
    case FieldKind::ReservedBlank:
    case FieldKind::ReservedZero:
      // The flag is set first because the value and the note both depend on it: bytes as expected
      // are named in words, others are shown in hex.
      row.flagged = !data::reserved_as_written(field, bytes);
      row.value = row.flagged ? hex_of(field_bytes) : field.kind == FieldKind::ReservedBlank ? "blanks" : "zero bytes";
      if (row.flagged) row.note = field.kind == FieldKind::ReservedBlank ? "not blank" : "not zero";
      break;
    case FieldKind::Uninterpreted:
      // Never flagged, whatever the bytes are, as there is no rule to hold them to.
      row.value = all_bytes(field_bytes, 0) ? "zero bytes" : hex_of(field_bytes);
      row.note = "not read";
      break;
  }
  // Rows of the other files keep the default, in use.
  if (file == DataFile::Rates) row.in_use = rate_field_in_use(record, field.name);
  return row;
}

// The order of the tests matters: a slot past kEditableProfessionals falls through to the second,
// and the three single records are named before the range up to kLastErasedRecord is tried.
std::string rates_standing(std::uint64_t n) {
  const std::string number = std::to_string(n);
  if (n >= 1 && n <= static_cast<std::uint64_t>(data::kEditableProfessionals)) {
    return "Professional " + number + ": listed and edited by the rates program";
  }
  if (n <= static_cast<std::uint64_t>(data::kLastProfessionalSlot)) {
    return "Professional slot " + number + ": loaded with the others, never shown or edited";
  }
  if (n == data::kRatesRecord) return "Rates and dates, and the default identifier in prof_id";
  if (n == data::kLedgerCountRecord) return "ledger_count: the number of client records";
  if (n == data::kEntryCountRecord) return "entry_count: the daily entries waiting to be posted (-1 posted)";
  if (n <= static_cast<std::uint64_t>(data::kLastErasedRecord)) return "No content: written blank by the erase";
  return "Not used by the suite";
}

// Settles the standing of a ledger or entry record from its counter. With a live count of 40 and a
// file of 38 records, 1 to 38 are live, 39 and 40 are missing and 41 is a leftover.
void set_counted_standing(RecordView& view, const OfficeView& office, DataFile file, std::uint64_t n,
                          bool in_file) {
  const bool ledgers = file == DataFile::Ledgers;
  const data::CounterReading& reading = ledgers ? office.ledger_count : office.entry_count;
  const std::string counter = ledgers ? "ledger_count" : "entry_count";
  const std::string count = std::to_string(reading.value);
  // live_count must not be negative: unsigned, it would become a huge number and every record
  // would pass as counted. The texts below use the counter's own value, which can be -1.
  const auto live = static_cast<std::uint64_t>(office.live_count(file));
  // Damage is tested first, since a count taken from a damaged counter proves nothing about any
  // record.
  if (reading.damaged) {
    view.standing = Standing::Leftover;
    view.standing_text = counter + " is damaged: no record is known to be live";
  } else if (n <= live && in_file) {
    view.standing = Standing::Live;
    view.standing_text = ledgers ? "Live: client record " + std::to_string(n) + " of ledger_count " + count
                                 : "Live: entry " + std::to_string(n) + " of the batch of " + count +
                                       " waiting to be posted";
  } else if (n <= live) {
    view.standing = Standing::Missing;
    view.standing_text = "Counted, but past the end of the file: it reads as zero bytes";
  } else if (ledgers) {
    view.standing = Standing::Leftover;
    view.standing_text = "Past ledger_count " + count + ": in no list";
  } else {
    view.standing = Standing::Leftover;
    view.standing_text = reading.value == -1 ? "Leftover: its batch was posted (entry_count -1)"
                         : reading.value == 0 ? "Leftover: no batch is waiting (entry_count 0)"
                                              : "Leftover of an earlier batch (entry_count " + count + ")";
  }
}

}  // namespace

// Records are numbered from 1. A record past the end still gets all its rows, decoded from zero
// bytes.
RecordView view_record(const OfficeView& office, DataFile file, std::uint64_t n) {
  RecordView view;
  const data::ReadOnlyFile* opened = office.file(file);
  const std::size_t length = record_length(file);
  const data::RecordBytes bytes = opened == nullptr ? data::RecordBytes(length, 0) : opened->record(n, length);
  const std::uint64_t size = opened == nullptr ? 0 : opened->size();
  // For record 0 the subtraction wraps round, which is why in_file tests n before it trusts start.
  // With records of 128 bytes, record 3 starts at 256.
  const std::uint64_t start = (n - 1) * length;
  const bool in_file = n >= 1 && start < size;

  // Comes before the counters, because an unreadable file has no records to call live or left
  // over.
  if (opened != nullptr && opened->state() == data::ReadOnlyFile::State::Unreadable) {
    view.standing = Standing::Missing;
    view.standing_text = "The file cannot be read (the check says why): it shows as zero bytes";
  } else if (file == DataFile::Ledgers || file == DataFile::Entries) {
    set_counted_standing(view, office, file, n, in_file);
  } else if (file == DataFile::Rates) {
    view.standing_text = rates_standing(n);
  } else {
    view.standing_text = in_file ? "The data drive and path, as the setup (item 7) wrote them"
                                 : "Never written: the setup (item 7 of the main menu) has not been run";
  }
  // The last record may be cut short: with 128-byte records and a file of 300 bytes, record 3 has
  // 44 of its 128 bytes.
  if (in_file && size - start < length) {
    // A missing record's text, and the location's, already say that nothing is there, so neither
    // gets the second remark.
    view.standing_text += " (" + std::to_string(size - start) + " of " + std::to_string(length) + " bytes there)";
  } else if (!in_file && view.standing != Standing::Missing && file != DataFile::Location) {
    view.standing_text += " (past the end: zero bytes)";
  }
  // in_file is passed as judge, so a record cut short is still judged.
  for (const FieldLayout& field : fields_of(file)) view.rows.push_back(field_row(field, bytes, office, file, n, in_file));
  return view;
}

}  // namespace lx::tools
