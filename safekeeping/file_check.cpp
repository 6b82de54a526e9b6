// The check of the four files, rule by rule over their loaded images (no
// file is read here but through the image), each problem one line for the
// operator; and the look at what a posting would work out from them.

#include "safekeeping/file_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>

#include "books/posting_figures.h"
#include "records/calendar_date.h"
#include "records/client_ledger.h"
#include "records/client_lookup.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/field_layouts.h"
#include "records/money.h"
#include "records/rate_record.h"
#include "safekeeping/journal_history.h"
#include "platform/cp437.h"
#include "platform/number_text.h"

namespace lx::data {
namespace {

// Runs a fixed list of rules over file images already in memory and gathers what they find in one
// shared CheckState. check_office_files calls the rules in the order of kRules, and that order
// matters: the rates rule leaves the two counts in the state, the ledger rule leaves the decoded
// clients, and later rules return early when what they need was not left there. A rule reports by
// appending a Finding and mostly carries on, so one run can list several problems. Sizes are
// judged by the file's full size, while record contents come from the loaded bytes, with zeros
// where there are none.
constexpr std::string_view kEntryTypes = "TMAPNRF";

// A stored text for a message: without its trailing blanks, as glyphs, quoted.
std::string stored_text(std::string_view stored) { return "\"" + cp437_to_utf8(trim_trailing_blanks(stored)) + "\""; }

// Zero takes the plural: 0 gives "0 bytes", 1 gives "1 byte", 2 gives "2 bytes".
std::string count_of(std::uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What the rules found out so far and the later rules build on.
struct CheckState {
  std::vector<Finding> findings;
  std::optional<int> ledger_count;  // when its counter is usable
  // Like ledger_count, this stays unset when the rates file is unreadable or the counter is not
  // finite, damaged or below its lowest value. A count that has a fraction or is above its limit
  // is reported and still set, so the rules on the file's length and records go on to use it.
  std::optional<int> entry_count;
  // Record n sits at index n - 1, because check_ledgers appends from record 1 without leaving a
  // gap. Code that turns a record number into a position, here and in the posting checks, depends
  // on that.
  std::vector<ClientLedger> live_ledgers;
  // Tells a client list that was read and is empty (a count of 0) from one that was never read.
  // With the first, an entry can rightly be reported as having no client; with the second nothing
  // can be said, and the rules that need clients stop.
  bool ledgers_known = false;  // the live ledgers were read

  // Record 0 with an empty field means the finding is about the file as a whole; real records are
  // numbered from 1.
  void add(std::string_view file, std::int64_t record, std::string_view field, std::string problem) {
    findings.push_back({std::string(file), record, std::string(field), std::move(problem)});
  }
};

// Works from image.size, the full size of the file, and not from the loaded bytes, which may stop
// earlier at the load limit and would then look like a cut record.
void check_partial_record(CheckState& state, std::string_view file, const FileImage& image, std::size_t length) {
  const std::uint64_t partial = partial_record_bytes(image.size, length);
  if (partial == 0) return;
  state.add(file, 0, "",
            "ends in a partial record of " + count_of(partial, "byte", "bytes") + " after " +
                count_of(whole_records(image.size, length), "whole record", "whole records") + " of " +
                std::to_string(length) + " bytes");
}

// Lets a missing file through as well: only the Unreadable state stops a rule. A rule that must
// treat a missing file differently has to test for it itself, as check_location does; elsewhere
// its records simply read as zero bytes.
bool readable(CheckState& state, std::string_view file, const FileImage& image) {
  if (image.state != ReadOnlyFile::State::Unreadable) return true;
  state.add(file, 0, "", image.problem);
  return false;
}

void check_finite(CheckState& state, std::string_view file, std::int64_t record, std::string_view field,
                  double value, Precision precision) {
  if (auto finding = figure_not_finite(file, record, field, value, precision)) state.findings.push_back(*finding);
}

void check_in_set(CheckState& state, std::string_view file, std::int64_t record, std::string_view field,
                  std::string_view stored, bool (*in_set)(std::string_view), std::string_view set) {
  if (in_set(stored)) return;
  state.add(file, record, field, stored_text(stored) + " is not " + std::string(set));
}

// --- the location ---

void check_location(const OfficeFiles& files, CheckState& state) {
  const std::string_view file = kLocationFileName;
  if (!readable(state, file, files.location)) return;
  // Ends the rule here, so that an empty file is reported as never set up and not a second time as
  // having the wrong length.
  if (files.location.state == ReadOnlyFile::State::Missing || files.location.size == 0) {
    state.add(file, 0, "", "the data drive and path have never been set up (item 7 of the main menu, SETUP)");
    return;
  }
  const std::uint64_t size = files.location.size;
  // A wrong length is reported but does not end the rule: the location worked out from the file is
  // still judged below, and may be usable all the same.
  if (size != DataLocation::kSectionRecordLength && size != DataLocation::kSetupRecordLength) {
    state.add(file, 0, "", "is " + count_of(size, "byte", "bytes") + " long; the setup writes 72");
  }
  if (files.resolved.ready()) return;
  std::string_view field;
  // Names the stored field the status points at. For another status the field stays empty, and
  // finding_line then leaves it out of the message.
  switch (files.resolved.status) {
    case LocationStatus::BlankDrive:
    case LocationStatus::UnusableDrive:
      field = "data_drive";
      break;
    case LocationStatus::EmptyPath:
    case LocationStatus::UnusablePath:
      field = "data_path";
      break;
    default:
      break;
  }
  state.add(file, 1, field, files.resolved.problem);
}

// --- the rates and counters ---

void check_counter(CheckState& state, const RateRecord& record, int record_number, std::string_view name,
                   int lowest, int highest, std::string_view too_high) {
  const std::string_view file = kRatesFileName;
  // Both forms of the counter are needed: the stored figure is what the messages show and what the
  // comparisons with a whole number use, while the value read from it is the count that later
  // rules work with.
  const CounterReading reading = interpret_counter(record.counter());
  const std::string shown = std::string(name) + " " + bare_number_text(reading.stored, Precision::Single);
  // Has to come first, because a NaN compares false with every number and so could not be sorted
  // into too low or too high by the tests below.
  if (!std::isfinite(reading.stored)) {
    state.add(file, record_number, "counter", shown + " is not a finite number");
    return;
  }
  // One test covers both ends, and the stored figure picks the wording. With a lowest of -1, a
  // stored -5 is said to be below -1; a damaged figure that is not under the lowest is said to be
  // beyond any count.
  if (reading.damaged || reading.value < lowest) {
    state.add(file, record_number, "counter",
              shown + (reading.stored < static_cast<float>(lowest) ? " is below " + std::to_string(lowest)
                                                                   : " is beyond any count the suite keeps"));
    return;
  }
  if (static_cast<float>(reading.value) != reading.stored) {
    state.add(file, record_number, "counter",
              shown + " is not a whole number (read as " + std::to_string(reading.value) + ")");
  }
  // No return here: a count over the limit is still handed on, so that the ledger and entry rules
  // can also say how it compares with the length of their file.
  if (reading.value > highest) {
    state.add(file, record_number, "counter", shown + " " + std::string(too_high));
  }
  if (record_number == kLedgerCountRecord) state.ledger_count = reading.value;
  if (record_number == kEntryCountRecord) state.entry_count = reading.value;
}

void check_rates(const OfficeFiles& files, CheckState& state) {
  const std::string_view file = kRatesFileName;
  if (!readable(state, file, files.rates)) return;
  check_partial_record(state, file, files.rates, RateRecord::kLength);
  // A record beyond the loaded bytes comes back as zero bytes, so the checks below can decode any
  // slot without first testing how long the file is.
  const auto record = [&](int n) { return RateRecord::from_bytes(files.rates.record(n, RateRecord::kLength)); };

  for (int slot = 1; slot <= kLastProfessionalSlot; ++slot) {
    check_finite(state, file, slot, "prof_rate", record(slot).prof_rate(), Precision::Single);
  }
  const RateRecord rates = record(kRatesRecord);
  check_finite(state, file, kRatesRecord, "mileage_rate", rates.mileage_rate(), Precision::Single);
  check_finite(state, file, kRatesRecord, "markup_percent", rates.markup_percent(), Precision::Single);
  check_finite(state, file, kRatesRecord, "flag_amount", rates.flag_amount(), Precision::Single);
  // A record the rates editor never wrote reads as zero bytes: no month yet, not a wrong one.
  const RecordBytes& rates_bytes = rates.bytes();
  const bool never_written = std::all_of(rates_bytes.begin(), rates_bytes.end(), [](std::uint8_t b) { return b == 0; });
  if (!never_written) {
    check_in_set(state, file, kRatesRecord, "rate_month", rates.rate_month(), is_month_text, "a month (JAN to DEC)");
    check_in_set(state, file, kRatesRecord, "rate_year", rates.rate_year(), is_year_text, "a year");
  }

  check_counter(state, record(kLedgerCountRecord), kLedgerCountRecord, "ledger_count", 0, kMostClients,
                "is more than the " + std::to_string(kMostClients) + " clients the suite holds");
  // The lowest value is -1 here and 0 for the clients, because -1 is the mark a posting leaves
  // once its batch is posted. check_journal relies on that value getting through to tell a
  // finished posting from a stopped one.
  check_counter(state, record(kEntryCountRecord), kEntryCountRecord, "entry_count", -1, kMostEntries,
                "is more than the " + std::to_string(kMostEntries) + " entries a batch holds");
}

// --- the client ledgers ---

// "record 3 is" or "records 3 to 5 are".
std::string records_are(std::uint64_t first, std::uint64_t last) {
  if (first == last) return "record " + std::to_string(first) + " is";
  return "records " + std::to_string(first) + " to " + std::to_string(last) + " are";
}

// Compares the whole records in the file with the number the counter claims. Too few is always
// reported; too many only when `longer_is_wrong`, since extra entry records are leftovers of
// earlier batches, whereas extra client records would be clients that appear nowhere.
void check_length_against_count(CheckState& state, std::string_view file, const FileImage& image,
                                std::size_t length, int count, std::string_view counter, std::string_view one,
                                std::string_view many, bool longer_is_wrong) {
  const std::uint64_t held = whole_records(image.size, length);
  // Negative counts become 0 before the cast: -1 turned into an unsigned number would be enormous,
  // and the file would seem to lack that many records.
  const auto counted = static_cast<std::uint64_t>(std::max(count, 0));
  const std::string said = "holds " + count_of(held, one, many) + ", but " + std::string(counter) + " is " +
                           std::to_string(count) + ": ";
  // Say the file holds 3 whole records and the count is 6. If it ends cleanly, records 4 to 6 are
  // reported as past the end. If some bytes of a fourth follow, record 4 is reported as cut short
  // and records 5 to 6 as past the end; with a count of 4 the second half is left out.
  if (held < counted) {
    // A record cut short is read with the bytes it has, the rest as zero.
    const std::uint64_t cut = image.size % length;
    if (cut == 0) {
      state.add(file, 0, "", said + records_are(held + 1, counted) + " past the end and read as empty");
    } else {
      std::string text = said + "record " + std::to_string(held + 1) + " is cut short (" + std::to_string(cut) +
                         " of " + std::to_string(length) + " bytes) and read with them, the rest as zero";
      if (held + 1 < counted) text += "; " + records_are(held + 2, counted) + " past the end and read as empty";
      state.add(file, 0, "", text);
    }
  } else if (longer_is_wrong && held > counted) {
    // With 5 records held and a count of 3, this names records 4 to 5. Bytes of a partial record
    // at the end are not counted here; check_partial_record reports them.
    state.add(file, 0, "", said + records_are(counted + 1, held) + " in no list");
  }
}

void check_ledger_record(CheckState& state, const ClientLedger& ledger, std::int64_t n) {
  const std::string_view file = kLedgerFileName;
  if (ledger.status != "O" && ledger.status != "C") {
    state.add(file, n, "status", stored_text(ledger.status) + " is neither \"O\" (open) nor \"C\" (closed)");
  }
  const std::array<std::pair<std::string_view, double>, 9> numbers{{
      {"charged_this_period", ledger.charged_this_period},
      {"balance_due", ledger.balance_due},
      {"last_line", ledger.last_line},
      {"received_this_period", ledger.received_this_period},
      {"total_hours", ledger.total_hours},
      {"total_dollars", ledger.total_dollars},
      {"services_dollars", ledger.services_dollars},
      {"prepaid_this_period", ledger.prepaid_this_period},
      {"prepaid_addon", ledger.prepaid_addon},
  }};
  // Figures that are not finite are all reported by this loop, which is why the tests after it
  // look at finite values only.
  for (const auto& [name, value] : numbers) check_finite(state, file, n, name, value, Precision::Double);
  // The posting carries it on in singles; the reports would print it.
  if (std::isfinite(ledger.balance_due) && !keeps_its_cents(ledger.balance_due)) {
    state.add(file, n, "balance_due", bare_number_text(ledger.balance_due, Precision::Double) + " is " + beyond_kept_cents());
  }
  // A line of 0 is accepted; -1 and 2.5 are not. Without the finite test a NaN, which is unequal
  // even to itself, would be reported here a second time after the loop above.
  if (std::isfinite(ledger.last_line) && (ledger.last_line < 0 || std::trunc(ledger.last_line) != ledger.last_line)) {
    state.add(file, n, "last_line", bare_number_text(ledger.last_line, Precision::Double) + " is not a line of the sheet");
  }
}

// Looks for two kinds of clash: the same stored text, and different texts with the same value. The
// text is tried first and the value only if that finds nothing, so a record gets at most one of
// the two findings.
void check_file_numbers_once(CheckState& state) {
  std::map<std::string, std::int64_t> by_text;
  std::map<double, std::int64_t> by_value;
  for (std::size_t i = 0; i < state.live_ledgers.size(); ++i) {
    const auto n = static_cast<std::int64_t>(i + 1);
    const std::string& text = state.live_ledgers[i].file_number;
    const double value = whole_file_value(text);
    if (const auto seen = by_text.find(text); seen != by_text.end()) {
      state.add(kLedgerFileName, n, "file_number",
                stored_text(text) + " appears twice: record " + std::to_string(seen->second) + " has it too");
    } else if (const auto same = by_value.find(value); same != by_value.end()) {
      state.add(kLedgerFileName, n, "file_number",
                stored_text(text) + " is the same client as " +
                    stored_text(state.live_ledgers[static_cast<std::size_t>(same->second - 1)].file_number) +
                    " of record " + std::to_string(same->second) + " for the daily input and the posting");
    }
    // emplace leaves an existing key alone, so later duplicates all point back to the first
    // holder. If records 2, 5 and 9 share a number, both 5 and 9 are reported against record 2.
    by_text.emplace(text, n);
    by_value.emplace(value, n);
  }
}

void check_ledgers(const OfficeFiles& files, CheckState& state) {
  const std::string_view file = kLedgerFileName;
  if (!readable(state, file, files.ledgers)) return;
  check_partial_record(state, file, files.ledgers, ClientLedger::kLength);
  if (!state.ledger_count) return;  // the counter's own finding says why
  const int count = std::max(*state.ledger_count, 0);
  // Records past the count of an append stopped before its count are never read.
  check_length_against_count(state, file, files.ledgers, ClientLedger::kLength, count, "ledger_count",
                             "client record", "client records", !files.client_append_unfinished);
  // Takes the smaller of the count and the whole records present. With a count of 50 over 40 whole
  // records, 40 are decoded; going on to 50 would put clients made of zero bytes in the list and
  // report them as faulty and as duplicates of one another.
  const auto present = static_cast<int>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(count), whole_records(files.ledgers.size, ClientLedger::kLength)));
  // Counted records past the end are the length rule's finding, not one each.
  for (int n = 1; n <= present; ++n) {
    state.live_ledgers.push_back(
        ClientLedger::decode(files.ledgers.record(static_cast<std::uint64_t>(n), ClientLedger::kLength)));
    check_ledger_record(state, state.live_ledgers.back(), n);
  }
  state.ledgers_known = true;
  check_file_numbers_once(state);
}

// --- the daily entries ---

// `clients` is absent when the client file could not be read: nobody can say
// then which entries lack a client.
void check_entry_record(CheckState& state, const DailyEntry& entry, std::int64_t n,
                        const std::optional<std::vector<FileValueKey>>& clients) {
  const std::string_view file = kEntryFileName;
  // Found as the posting finds it: by the file number's value.
  const float value = static_cast<float>(text_value(entry.file_number));
  // An absent list counts as having a client, so no entry is blamed when the clients are unknown.
  // The comparison is in single precision, and a file number whose value is a NaN equals no key,
  // so with a known list it is reported.
  const bool has_client = !clients || std::any_of(clients->begin(), clients->end(), [value](const FileValueKey& key) {
    return key.file_value == value;
  });
  if (!has_client) state.add(file, n, "file_number", stored_text(entry.file_number) + " has no client ledger record");
  // The letters in this message and those in kEntryTypes are written out separately, so a change
  // to one needs the same change to the other.
  check_in_set(state, file, n, "entry_type", entry.entry_type, is_entry_type, "one of T M A P N R F");
  check_in_set(state, file, n, "day", entry.day, is_day_text, "a day (1 to 31)");
  check_in_set(state, file, n, "month", entry.month, is_month_text, "a month (JAN to DEC)");
  check_in_set(state, file, n, "year", entry.year, is_year_text, "a year");
  check_finite(state, file, n, "hourly_rate", entry.hourly_rate, Precision::Single);
  check_finite(state, file, n, "hours", entry.hours, Precision::Single);
  check_finite(state, file, n, "amount", entry.amount, Precision::Single);
  check_finite(state, file, n, "markup_amount", entry.markup_amount, Precision::Single);
}

void check_entries(const OfficeFiles& files, CheckState& state) {
  const std::string_view file = kEntryFileName;
  if (!readable(state, file, files.entries)) return;
  check_partial_record(state, file, files.entries, DailyEntry::kLength);
  if (!state.entry_count || *state.entry_count < 1) return;  // no batch waiting
  const int count = *state.entry_count;
  // Records past the count are leftovers of earlier batches: never read.
  check_length_against_count(state, file, files.entries, DailyEntry::kLength, count, "entry_count", "daily entry",
                             "daily entries", false);
  const auto present = static_cast<int>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(count), whole_records(files.entries.size, DailyEntry::kLength)));
  std::optional<std::vector<FileValueKey>> clients;
  if (state.ledgers_known) clients = file_value_index(state.live_ledgers);
  for (int n = 1; n <= present; ++n) {
    const DailyEntry entry = DailyEntry::decode(files.entries.record(static_cast<std::uint64_t>(n), DailyEntry::kLength));
    check_entry_record(state, entry, n, clients);
  }
}

// What the posting would work out from the batch: a product or running
// total that would not be a finite number makes it refuse the batch. Found
// with the posting's own arithmetic, client by client in the order it posts
// them (by file number, each client's entries by day); a stored figure that
// is not finite is the rules' above.
void check_postable_figures(const OfficeFiles& files, CheckState& state) {
  // The rates file must be open, and not merely readable: a missing one would give rates of zero
  // bytes, and the products worked out from them would say nothing about the real posting.
  if (!state.entry_count || *state.entry_count < 1 || !state.ledgers_known || files.rates.state != ReadOnlyFile::State::Open) {
    return;
  }
  const RateRecord record = RateRecord::from_bytes(files.rates.record(kRatesRecord, RateRecord::kLength));
  const PostingRates rates{record.mileage_rate(), record.markup_percent()};
  // check_rates has already reported a rate that is not finite. Going on would carry it into the
  // products of client after client and bury that one cause under its effects.
  if (!std::isfinite(rates.mileage_rate) || !std::isfinite(rates.markup_percent)) return;
  const auto present = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(*state.entry_count),
                                                                whole_records(files.entries.size, DailyEntry::kLength)));
  const auto entry_at = [&files](int n) {
    return DailyEntry::decode(files.entries.record(static_cast<std::uint64_t>(n), DailyEntry::kLength));
  };
  // Each client's entries as (day value, record), read again one client at a time.
  std::map<std::string, std::vector<std::pair<double, int>>> by_file_number;
  // Only the day and the record number are kept in this pass. Records are added in rising order,
  // which the stable sort further down relies on.
  for (int n = 1; n <= present; ++n) {
    const DailyEntry entry = entry_at(n);
    by_file_number[entry.file_number].emplace_back(text_value(entry.day), n);
  }
  // The client the posting finds: by the file number's value, the one whose
  // stored text is the same where several share it.
  std::map<float, int> first_by_value;
  std::map<std::string, int> by_text;
  for (std::size_t i = 0; i < state.live_ledgers.size(); ++i) {
    const std::string& text = state.live_ledgers[i].file_number;
    const auto value = static_cast<float>(text_value(text));
    // A NaN must not become a key: it is neither less nor greater than another value, so the map
    // would take it as equal to whatever it is compared with and its ordering would no longer
    // hold. Of several clients with one value, the lowest record is kept.
    if (!std::isnan(value)) first_by_value.emplace(value, static_cast<int>(i + 1));
    by_text.emplace(text, static_cast<int>(i + 1));
  }
  std::vector<DailyEntry> held;
  std::vector<NumberedEntry> entries;
  for (auto& [file_number, days] : by_file_number) {
    const auto same_text = by_text.find(file_number);
    const auto value = first_by_value.find(static_cast<float>(text_value(file_number)));
    if (same_text == by_text.end() && value == first_by_value.end()) continue;  // the entries' own finding names it
    // The same text wins over the same value. If records 2 and 5 hold different spellings of one
    // number, an entry spelled as in record 5 goes to client 5, while one with a third spelling
    // goes to client 2, the first with that value.
    const int client = same_text != by_text.end() ? same_text->second : value->second;
    // Sorts by day value alone and keeps equal days in record order: entries (day 5, record 1),
    // (day 2, record 2), (day 5, record 3) come out as records 2, 1, 3. The order counts because
    // running totals are built up entry by entry.
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries.clear();
    held.clear();
    held.reserve(days.size());  // the entries point into it: it must not move
    for (const auto& [day, n] : days) entries.push_back({n, &held.emplace_back(entry_at(n))});
    const auto problem =
        unpostable_figure(state.live_ledgers[static_cast<std::size_t>(client - 1)], client, entries, rates);
    // A stored figure not finite, or a balance beyond the cents kept, is a rule's of its own above.
    if (problem && problem->kind != UnpostableFigure::Kind::NotFinite && problem->kind != UnpostableFigure::Kind::BeyondCents) {
      state.add(problem->file, problem->record, problem->field, problem->problem);
    }
  }
}

// --- the posting journal ---

// The batch the journal was written for, compared as the posting compares it.
bool journal_matches_batch(const OfficeFiles& files, const JournalReading& journal) {
  const int count = journal.identity.entry_count;
  // The length is tested before the checksum, because a record past the end reads as zeros and the
  // sum would then cover records the file does not hold. A count below 1 is never a match.
  if (count < 1 || whole_records(files.entries.size, DailyEntry::kLength) < static_cast<std::uint64_t>(count)) {
    return false;
  }
  BatchChecksum checksum;
  // Sums the raw bytes of records 1 to the journal's own count, in order. Leftover records beyond
  // that count stay out of it, so they cannot make the batch look different.
  for (int n = 1; n <= count; ++n) checksum.add(files.entries.record(static_cast<std::uint64_t>(n), DailyEntry::kLength));
  return checksum.value() == journal.identity.checksum;
}

void check_journal(const OfficeFiles& files, CheckState& state) {
  const JournalReading& journal = files.journal;
  const std::string_view file = kPostingJournalName;
  if (journal.state == JournalState::Absent) return;
  if (journal.state == JournalState::Damaged) {
    state.add(file, 0, "", journal.problem + " The posting will not run until it is looked at.");
    return;
  }
  // A journal without entries has no posted client to account for, so it need not be matched with
  // the batch waiting.
  if (journal.entries.empty()) {
    state.add(file, 0, "", "a posting was stopped before its first client was posted; the next posting starts afresh");
    return;
  }
  const bool same_batch = journal_matches_batch(files, journal);
  const int journalled = journal.identity.entry_count;
  // Take a journal for 40 entries. If the first 40 records match its checksum, a count of -1 means
  // the batch was already marked as posted, and a count of 40 means the posting stopped part-way.
  // Any other count, an unset one included, or a checksum that differs, falls into the middle case
  // of another batch.
  if (same_batch && state.entry_count == -1) {
    state.add(file, 0, "",
              "a posting was stopped just after its batch was marked as posted; the next posting removes the journal");
  } else if (!same_batch || state.entry_count != journalled) {
    state.add(file, 0, "",
              "a stopped posting's journal belongs to a batch of " + count_of(static_cast<std::uint64_t>(std::max(journalled, 0)), "entry", "entries") +
                  " other than the one waiting in LXENTRY.DAT; the posting will not run until it is looked at");
  } else {
    state.add(file, 0, "",
              "a posting was stopped part-way, after posting " + count_of(journal.entries.size(), "client", "clients") +
                  " of the batch of " + count_of(static_cast<std::uint64_t>(journalled), "entry", "entries") +
                  "; the next posting (item 3 of the main menu) finishes it");
  }
}

// The journal (or its absence) against what the history shows posted of the
// batch waiting.
void check_journal_against_history(const OfficeFiles& files, CheckState& state) {
  if (!state.entry_count || *state.entry_count < 1 || !state.ledgers_known) return;
  const int count = *state.entry_count;
  // A file too short for its count has been reported by check_entries, and a checksum taken over
  // the zeros that stand in for the lacking records would identify no real batch.
  if (whole_records(files.entries.size, DailyEntry::kLength) < static_cast<std::uint64_t>(count)) return;
  if (files.journal.state == JournalState::Damaged) return;  // its own finding says why
  BatchChecksum checksum;
  for (int n = 1; n <= count; ++n) checksum.add(files.entries.record(static_cast<std::uint64_t>(n), DailyEntry::kLength));
  const BatchIdentity waiting{count, checksum.value()};
  const bool journal_of_batch = files.journal.state == JournalState::Present && files.journal.identity == waiting;
  // A journal with clients posted for another batch has its finding from check_journal already. An
  // empty journal goes on from here, and the history is then compared as if nothing had been
  // journalled.
  if (files.journal.state == JournalState::Present && !files.journal.entries.empty() && !journal_of_batch) return;
  const std::span<const JournalEntry> journalled =
      journal_of_batch ? std::span<const JournalEntry>(files.journal.entries) : std::span<const JournalEntry>();
  const auto disagreement = journal_history_disagreement(
      files.history, waiting, journalled, [&state](int record_no) -> std::optional<double> {
        // The record number is handed in from outside this list and may lie beyond the clients
        // read, so it is tested before it becomes an index; no balance is returned for such a
        // number.
        if (record_no < 1 || static_cast<std::size_t>(record_no) > state.live_ledgers.size()) return std::nullopt;
        return state.live_ledgers[static_cast<std::size_t>(record_no - 1)].balance_due;
      });
  if (disagreement) state.add(kPostingJournalName, 0, "", *disagreement + " The posting will not run until it is looked at.");
}

// A batch the audit trail shows larger than it is: the posting refuses it.
void check_orphan_entries(const OfficeFiles& files, CheckState& state) {
  // A name that is also among the orphan imports stands for a whole group of entries and gets the
  // import's wording; any other name stands for a single entry. The two lists are matched by name
  // alone.
  for (const std::string& name : files.orphan_entries) {
    const auto import = std::find_if(files.orphan_imports.begin(), files.orphan_imports.end(),
                                     [&name](const OrphanImport& orphan) { return orphan.name == name; });
    if (import == files.orphan_imports.end()) {
      state.add(name, 0, "",
                "an entry printed on the audit trail but not stored in the batch; start the daily input to store or "
                "drop it. The posting will not run until then.");
      continue;
    }
    const PendingImport& pending = import->pending;
    // The emptiness test is needed because front and back may not be called on an empty vector;
    // the message then simply leaves the line numbers out.
    const std::string lines = pending.lines.empty() ? std::string()
                                                    : ", lines " + std::to_string(pending.lines.front()) + " to " +
                                                          std::to_string(pending.lines.back());
    state.add(name, 0, "",
              "the " + std::to_string(pending.entries.size()) + " entries of an import of " + pending.source + lines +
                  ", printed on the audit trail " + (pending.printed ? "" : "(perhaps not every line) ") +
                  "and pending together; run that import again (lxtools import entries " + pending.source +
                  " --apply), or start the daily input, to settle them. The posting will not run until then.");
  }
}

// The contacts file sound, and every client it names in the client file.
void check_contacts(const OfficeFiles& files, CheckState& state) {
  if (!files.contacts.present) return;
  if (!files.contacts.problem.empty()) {
    std::string_view problem = files.contacts.problem;
    // finding_line puts the file name in front of the problem, so a text that already opens with
    // it loses the name and the one character after it; otherwise the name would be printed twice.
    if (problem.starts_with(kContactsFileName)) problem.remove_prefix(kContactsFileName.size() + 1);
    state.add(kContactsFileName, 0, "", std::string(problem) + "; put it back from a snapshot (lxtools snapshots)");
    return;
  }
  // An append stopped before its count leaves the details of clients not yet counted; the next import settles them.
  if (!state.ledgers_known || files.client_append_unfinished) return;
  // Checked in one direction only: details without a client are reported, a client without details
  // is not. The client's number goes through contact_key first, because that is the form it is
  // compared in.
  for (const auto& entry : files.contacts.contacts) {
    const std::string& file_number = entry.first;
    const bool known = std::any_of(state.live_ledgers.begin(), state.live_ledgers.end(), [&](const ClientLedger& ledger) {
      return contact_key(ledger.file_number) == file_number;
    });
    if (!known) state.add(kContactsFileName, 0, "", "holds the details of file number " + file_number + ", which no client has");
  }
}

void check_history_kept(const OfficeFiles& files, CheckState& state) {
  if (files.lost_history) state.add(kPostingHistoryName, 0, "", *files.lost_history);
}

using Rule = void (*)(const OfficeFiles&, CheckState&);
// In the order the suite reads the files: each rule builds on what the ones
// before it found out (the counters, the live clients).
constexpr std::array<Rule, 10> kRules = {check_location,       check_rates,   check_ledgers,
                                        check_entries,        check_postable_figures, check_orphan_entries,
                                        check_journal,        check_journal_against_history, check_history_kept,
                                        check_contacts};

}  // namespace

// Gives an image as if an open file with exactly these bytes had been loaded in full, so size and
// loaded bytes agree.
FileImage FileImage::of(std::string_view bytes) {
  FileImage image;
  image.state = ReadOnlyFile::State::Open;
  image.size = bytes.size();
  image.head.assign(bytes.begin(), bytes.end());
  return image;
}

// Records are numbered from 1, and bytes that are not loaded read as zero. With a length of 10 and
// 25 bytes loaded, record 3 has five bytes from the file and five zeros, and record 4 is all
// zeros. Since this never fails, a caller that must tell an absent record from a zero one has to
// compare whole_records first. Number 0 is turned away because the offset would wrap around.
RecordBytes FileImage::record(std::uint64_t number, std::size_t length) const {
  RecordBytes bytes(length, 0);
  if (number < 1) return bytes;
  const std::uint64_t offset = (number - 1) * length;
  for (std::size_t i = 0; i < length && offset + i < head.size(); ++i) bytes[i] = head[offset + i];
  return bytes;
}

std::uint64_t checked_bytes_of_location() { return DataLocation::kSetupRecordLength; }
// Cast before multiplying so that the product is worked out in 64 bits. An image loaded with too
// small a limit would still count the later records as present by its size, yet read them as
// zeros.
std::uint64_t checked_bytes_of_rates() { return static_cast<std::uint64_t>(kLastErasedRecord) * RateRecord::kLength; }
std::uint64_t checked_bytes_of_ledgers() { return static_cast<std::uint64_t>(kCounterLimit) * ClientLedger::kLength; }
std::uint64_t checked_bytes_of_entries() { return static_cast<std::uint64_t>(kCounterLimit) * DailyEntry::kLength; }

FileImage load_image(const ReadOnlyFile& file, std::uint64_t byte_limit) {
  FileImage image;
  image.state = file.state();
  image.problem = file.problem();
  // The full size is kept even when fewer bytes are loaded, because the length rules judge the
  // file by it.
  image.size = file.size();
  if (file.open()) image.head = file.read(0, static_cast<std::size_t>(std::min(file.size(), byte_limit)));
  // Asked after the read, since the read may be what fails. The state is then overwritten, so that
  // readable() stops the rules before they take bytes that could not be read for zeros in the
  // file.
  if (file.read_failed()) {
    image.state = ReadOnlyFile::State::Unreadable;
    image.problem = file.path().string() + " cannot be read to its end";
  }
  return image;
}

// The test is made on the double for both precisions, as widening a single keeps a NaN or an
// infinity what it is; `precision` affects only how the figure is written.
std::optional<Finding> figure_not_finite(std::string_view file, std::int64_t record, std::string_view field,
                                         double value, Precision precision) {
  if (std::isfinite(value)) return std::nullopt;
  return Finding{std::string(file), record, std::string(field),
                 bare_number_text(value, precision) + " is not a finite number"};
}

// A finding on field day of record 3 of LXENTRY.DAT starts "LXENTRY.DAT record 3 day: "; one with
// record 0 and no field starts "LXENTRY.DAT: ".
std::string finding_line(const Finding& finding) {
  std::string line = finding.file;
  if (finding.record > 0) line += " record " + std::to_string(finding.record);
  if (!finding.field.empty()) line += " " + finding.field;
  return line + ": " + finding.problem;
}

std::vector<Finding> check_office_files(const OfficeFiles& files) {
  CheckState state;
  // check_location must stay first in kRules, because the early exit below recognises it by its
  // place there. The findings it has made by then are still returned.
  for (const Rule rule : kRules) {
    rule(files, state);
    // Without a data directory there are no data files to check.
    if (rule == kRules.front() && !files.resolved.ready()) break;
  }
  return state.findings;
}

// Exactly one character, in capitals: "t" and "T " are both refused. The size is tested first so
// that an empty text is never indexed.
bool is_entry_type(std::string_view stored) {
  return stored.size() == 1 && kEntryTypes.find(stored[0]) != std::string_view::npos;
}

// Looks at the first three characters only and ignores case, so "January" passes as JAN. Three
// underscores pass too, and a text shorter than three is compared as it is.
bool is_month_text(std::string_view stored) {
  std::string text(stored.substr(0, 3));
  if (text == "___") return true;
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::find(kMonthAbbreviations.begin(), kMonthAbbreviations.end(), text) != kMonthAbbreviations.end();
}

bool is_year_text(std::string_view stored) {
  const std::string text = trim_trailing_blanks(stored);
  if (text == "____") return true;
  // The view points into `text`, which therefore has to stay a named copy for as long as the
  // digits are used.
  const std::string_view digits = !text.empty() && text[0] == '\'' ? std::string_view(text).substr(1) : text;
  // Accepted are 99, '99 and 1999. Refused are 199, for its length, and '1999, because the
  // apostrophe goes with two digits only. An empty text is refused here as well, before its first
  // character would be looked at.
  if (digits.size() != 2 && !(digits.size() == 4 && text[0] != '\'')) return false;
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_day_text(std::string_view stored) {
  // The day is judged on its own, so 31 passes whatever month stands beside it. A NaN fails both
  // comparisons and is refused.
  const double value = text_value(stored);
  return value >= 1 && value <= 31;
}

}  // namespace lx::data
