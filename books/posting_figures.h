#pragma once
// What posting an entry does to its client's totals, worked out in singles
// as the ledger sheet keeps them, and the first stored figure or worked-out
// result that would not be a finite number. Shared by the posting, which
// prints the sheet from it and refuses such a figure before anything is
// written, and by the file check, which names it before anyone posts.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/client_ledger.h"
#include "records/daily_entry.h"

namespace lx::data {

// The rates of record 21 that the posting computes with (the mark-up in
// force now, not the one stored with the entry).
struct PostingRates {
  float mileage_rate = 0;
  float markup_percent = 0;
};

// An entry's values as the sheet shows and adds them.
enum class Figure { None, Hours, HourlyRate, TimeCharge, Amount, Markup, MarkupPlusAmount, MileageRate };

struct EntryFigures {
  float hours = 0, hourly_rate = 0, time_charge = 0, amount = 0, markup = 0, markup_plus_amount = 0, mileage_rate = 0;
  float of(Figure figure) const;
};

EntryFigures figures_of(const DailyEntry& entry, const PostingRates& rates);

// One client's working values while its sheet is printed.
struct PostingTotals {
  float running_balance = 0;
  float hours_total = 0;
  float hours_this_run = 0;
  float dollars_this_run = 0;  // what counts toward the client's total dollars
  float sheet_line = 0;        // the last line used on the sheet
};

// One of the seven type letters T M A P N R F; an entry of any other type
// changes nothing.
bool is_posted_type(std::string_view type);
// The totals moved as the entry's type says.
void move_totals(std::string_view type, const EntryFigures& figures, PostingTotals& totals);
// A figure the posting cannot carry: where it is and why.
struct UnpostableFigure {
  enum class Kind {
    NotFinite,    // a stored figure that is NaN or Inf
    BeyondSheet,  // a client's stored total finite, but beyond a single
    BeyondCents,  // a client's stored balance due beyond the largest amount kept to the cent
    Result,       // a product or running total of the posting
  };
  Kind kind = Kind::NotFinite;
  std::string file;
  int record = 0;
  std::string field;  // empty for a result
  std::string problem;
  // "LXENTRY.DAT record 3 hours: NaN is not a finite number"
  std::string text() const;
};

// The client's entries (record numbers and records, in posting order)
// posted onto client record `record`: the first figure that cannot be
// posted, the client's stored totals first, then entry by entry its stored
// figures and what adding it makes. A figure is postable when it is a finite
// number and, for the amounts and the balance, kept to the cent (money.h).
struct NumberedEntry {
  int record = 0;
  const DailyEntry* entry = nullptr;  // the caller's, for the call
};
std::optional<UnpostableFigure> unpostable_figure(const ClientLedger& client, int record,
                                                  std::span<const NumberedEntry> entries, const PostingRates& rates);

}  // namespace lx::data
