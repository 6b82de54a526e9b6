/*
 * Works out what an entry is worth and how it moves a client's totals, and finds the first figure
 * that keeps a posting from going through. One table ties each entry type to its effect, and both
 * the moving of totals and the trial run read it. The trial run starts from the client's stored
 * totals and takes the entries in order, in singles, so that it meets the same roundings and
 * overflows as the sheet. It changes only its own copy of the totals.
 */
#include "books/posting_figures.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/number_text.h"
#include "records/entry_value.h"
#include "records/money.h"
#include "records/field_codec.h"

namespace lx::data {
namespace {

// How an entry type moves the client's totals.
struct TypeEffect {
  char letter;
  bool adds_hours;        // to the hours total and the hours of this run
  Figure adds_to_dollars;  // what counts toward the total dollars (None: nothing)
  Figure balance_change;   // what the balance changes by (None: nothing)
  bool lowers_balance;
};

// Dollars and balance are separate columns because they differ: types A and P raise the balance
// without counting toward the dollars, and R lowers the balance only. N adds hours and nothing
// else.
constexpr std::array<TypeEffect, 7> kEffects{{
    {'T', true, Figure::TimeCharge, Figure::TimeCharge, false},
    {'M', false, Figure::Amount, Figure::Amount, false},
    {'F', true, Figure::Amount, Figure::Amount, false},
    {'A', false, Figure::None, Figure::Amount, false},
    {'N', true, Figure::None, Figure::None, false},
    {'P', false, Figure::None, Figure::MarkupPlusAmount, false},
    {'R', false, Figure::None, Figure::Amount, true},
}};

// Null for a type that is not exactly one of the table's letters; callers take that as an entry
// that moves nothing.
const TypeEffect* effect_of(std::string_view type) {
  if (type.size() != 1) return nullptr;
  for (const TypeEffect& effect : kEffects) {
    if (effect.letter == type[0]) return &effect;
  }
  return nullptr;
}

UnpostableFigure not_finite(std::string_view file, int record, std::string_view field, double value, Precision precision) {
  return {UnpostableFigure::Kind::NotFinite, std::string(file), record, std::string(field),
          bare_number_text(value, precision) + " is not a finite number"};
}

// The client's stored totals the sheet carries on (in singles, as it keeps them).
std::optional<UnpostableFigure> unpostable_client(const ClientLedger& client, int record) {
  // The name beside each value goes into the message, so it has to match the field it is read
  // from.
  const std::array<std::pair<std::string_view, double>, 4> carried{{
      {"balance_due", client.balance_due},
      {"total_hours", client.total_hours},
      {"last_line", client.last_line},
      {"total_dollars", client.total_dollars},
  }};
  for (const auto& [field, value] : carried) {
    // Finiteness comes first, because an infinite or undefined value would also fail the narrower
    // tests below and be reported as the wrong kind.
    if (!std::isfinite(value)) return not_finite(kLedgerFileName, record, field, value, Precision::Double);
    // The balance due is held to the cents kept, below.
    if (field != "total_dollars" && field != "balance_due" && !std::isfinite(static_cast<float>(value))) {
      return UnpostableFigure{UnpostableFigure::Kind::BeyondSheet, std::string(kLedgerFileName), record,
                              std::string(field),
                              bare_number_text(value, Precision::Double) + " is beyond what a ledger sheet carries"};
    }
  }
  if (!keeps_its_cents(client.balance_due)) {
    return UnpostableFigure{UnpostableFigure::Kind::BeyondCents, std::string(kLedgerFileName), record, "balance_due",
                            bare_number_text(client.balance_due, Precision::Double) + " is " + beyond_kept_cents()};
  }
  return std::nullopt;
}

// Checks the stored fields before anything is computed from them, so that a bad field is named
// itself and not blamed on a result.
std::optional<UnpostableFigure> unpostable_entry_field(const DailyEntry& entry, int record) {
  for (const auto& [field, value] : {std::pair{"hours", entry.hours}, std::pair{"hourly_rate", entry.hourly_rate},
                                     std::pair{"amount", entry.amount}}) {
    if (!std::isfinite(value)) return not_finite(kEntryFileName, record, field, value, Precision::Single);
  }
  return std::nullopt;
}

}  // namespace

// Lets the table name a figure instead of holding code. `None` gives 0, which changes no total.
float EntryFigures::of(Figure figure) const {
  switch (figure) {
    case Figure::Hours: return hours;
    case Figure::HourlyRate: return hourly_rate;
    case Figure::TimeCharge: return time_charge;
    case Figure::Amount: return amount;
    case Figure::Markup: return markup;
    case Figure::MarkupPlusAmount: return markup_plus_amount;
    case Figure::MileageRate: return mileage_rate;
    case Figure::None: break;
  }
  return 0;
}

// Works out every figure whatever the entry's type; the type decides later which of them count.
EntryFigures figures_of(const DailyEntry& entry, const PostingRates& rates) {
  EntryFigures figures{};
  figures.hours = entry.hours;
  figures.hourly_rate = entry.hourly_rate;
  figures.amount = entry.amount;
  figures.mileage_rate = rates.mileage_rate;
  figures.time_charge = time_charge(entry);
  // The mark-up in force now, not the one stored with the entry.
  figures.markup = markup_in_force(rates.markup_percent, entry.amount);
  figures.markup_plus_amount = figures.markup + entry.amount;
  return figures;
}

bool is_posted_type(std::string_view type) { return effect_of(type) != nullptr; }

// The order of entries matters, since each sum is rounded to a single before the next is added. An
// amount of 50 on type R lowers the running balance by 50 and leaves hours and dollars alone,
// while on type M it raises both balance and dollars.
void move_totals(std::string_view type, const EntryFigures& figures, PostingTotals& totals) {
  const TypeEffect* effect = effect_of(type);
  if (effect == nullptr) return;
  if (effect->adds_hours) {
    totals.hours_total += figures.hours;
    totals.hours_this_run += figures.hours;
  }
  if (effect->adds_to_dollars != Figure::None) totals.dollars_this_run += figures.of(effect->adds_to_dollars);
  if (effect->balance_change != Figure::None) {
    const float change = figures.of(effect->balance_change);
    totals.running_balance += effect->lowers_balance ? -change : change;
  }
}

namespace {

// What adding the entry without printing first makes unpostable ("the time
// charge would not be a finite number"), the totals moved as its line moves
// them; none when it posts.
std::optional<std::string> add_entry_without_printing(const DailyEntry& entry, const PostingRates& rates,
                                                      PostingTotals& totals) {
  const TypeEffect* effect = effect_of(entry.entry_type);
  if (effect == nullptr) return std::nullopt;  // its line changes nothing
  const EntryFigures figures = figures_of(entry, rates);
  // Both messages must contain " it makes": the caller looks for those words to put the client's
  // name before them.
  const auto trouble = [](std::string_view what, float value) -> std::optional<std::string> {
    if (!std::isfinite(value)) return std::string(what) + " it makes would not be a finite number";
    if (!keeps_its_cents(value)) return std::string(what) + " it makes would be " + beyond_kept_cents();
    return std::nullopt;
  };
  // The amounts the line prints, in the order it works them out.
  const bool charges_time = effect->letter == 'T';
  const bool paid_out = effect->letter == 'P';
  // A figure the type does not print is set to 0 and so passes the test. Type N still has its
  // amount tested, although the amount moves no total.
  const std::array<std::pair<std::string_view, float>, 4> printed{{
      {"the time charge", charges_time ? figures.time_charge : 0.0F},
      {"the amount", charges_time ? 0.0F : figures.amount},
      {"the mark-up", paid_out ? figures.markup : 0.0F},
      {"the mark-up and amount", paid_out ? figures.markup_plus_amount : 0.0F},
  }};
  for (const auto& [what, value] : printed) {
    if (auto problem = trouble(what, value)) return problem;
  }
  // Moves the caller's totals, so the next entry is tried on top of this one and an overflow
  // reached only by the sum is found at the entry that causes it.
  move_totals(entry.entry_type, figures, totals);
  // Hours are no money, so they are held to being finite and not to keeping their cents.
  if (!std::isfinite(totals.hours_total) || !std::isfinite(totals.hours_this_run)) {
    return "the hours total it makes would not be a finite number";
  }
  if (auto problem = trouble("the dollars of this posting", totals.dollars_this_run)) return problem;
  return trouble("the balance due", totals.running_balance);
}

}  // namespace

// The field is left out when empty, as it is for a result, where no single stored field is to
// blame.
std::string UnpostableFigure::text() const {
  return file + " record " + std::to_string(record) + (field.empty() ? "" : " " + field) + ": " + problem;
}

// Stops at the first problem, the client's own totals before any entry. An entry's stored fields
// are tested before it is added.
std::optional<UnpostableFigure> unpostable_figure(const ClientLedger& client, int record,
                                                  std::span<const NumberedEntry> entries, const PostingRates& rates) {
  if (auto problem = unpostable_client(client, record)) return problem;
  PostingTotals totals;
  // Narrowed as the sheet carries them; the client check above has already made sure that these
  // values fit a single.
  totals.running_balance = static_cast<float>(client.balance_due);
  totals.hours_total = static_cast<float>(client.total_hours);
  totals.sheet_line = static_cast<float>(client.last_line);
  const std::string of_client = " of client " + trim_trailing_blanks(client.file_number) + " (" +
                                std::string(kLedgerFileName) + " record " + std::to_string(record) + ")";
  for (const NumberedEntry& numbered : entries) {
    if (auto problem = unpostable_entry_field(*numbered.entry, numbered.record)) return problem;
    if (auto problem = add_entry_without_printing(*numbered.entry, rates, totals)) {
      // Turns "the time charge it makes would be ..." into "the time charge of client ... it makes
      // would be ...". The words are present in every message the trial run returns; without them
      // `insert` would throw.
      problem->insert(problem->find(" it makes"), of_client);
      return UnpostableFigure{UnpostableFigure::Kind::Result, std::string(kEntryFileName), numbered.record, "",
                              std::move(*problem)};
    }
  }
  // A finite double total gains a finite single's dollars without overflowing.
  return std::nullopt;
}

}  // namespace lx::data
