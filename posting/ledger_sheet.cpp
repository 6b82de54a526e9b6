#include "posting/ledger_sheet.h"

#include <array>
#include <cmath>
#include <utility>
#include <string_view>

#include "common/picture.h"
#include "common/screen_text.h"
#include "common/tunes.h"
#include "common/window.h"
#include "posting/batch_tables.h"
#include "platform/host.h"
#include "records/entry_value.h"

namespace lx::posting {
namespace {

// What a printed item of an entry line shows.
enum class Shown {
  Label,             // the picture itself
  Hours,
  HourlyRate,
  TimeCharge,        // hours x hourly rate
  Amount,
  Markup,            // mark-up percentage x amount / 100
  MarkupPlusAmount,
  MileageRate,
  Nothing,
};

struct PrintedItem {
  int column;
  std::string_view picture;
  Shown shown;
};

// How an entry type moves the client's totals.
struct TypeLayout {
  char letter;
  std::array<PrintedItem, 4> items;  // unused items are Shown::Nothing
  bool adds_hours;        // to the hours total and the hours of this run
  Shown adds_to_dollars;  // what counts toward the total dollars (Nothing: none)
  Shown balance_change;   // what the balance changes by (Nothing: none)
  bool lowers_balance;
};

constexpr PrintedItem kNone{0, "", Shown::Nothing};

// The seven entry types, tested in this order; every bracketed label starts at column 96.
constexpr std::array<TypeLayout, 7> kTypes{{
    {'T',
     {{{62, "##.# Hrs", Shown::Hours}, {72, "###.## /Hr", Shown::HourlyRate},
       {86, "#####,.## [ Time ]", Shown::TimeCharge}, kNone}},
     true, Shown::TimeCharge, Shown::TimeCharge, false},
    {'M', {{{96, "[ Misc ]", Shown::Label}, {108, "######,.##", Shown::Amount}, kNone, kNone}},
     false, Shown::Amount, Shown::Amount, false},
    {'F',
     {{{62, "##.# Hrs", Shown::Hours}, {77, "######,.##         [ Flat Fee ]", Shown::Amount}, kNone, kNone}},
     true, Shown::Amount, Shown::Amount, false},
    {'A',
     {{{73, "##.##/Mile", Shown::MileageRate}, {96, "[ Mileage ]", Shown::Label},
       {110, "####,.## ", Shown::Amount}, kNone}},
     false, Shown::Nothing, Shown::Amount, false},
    {'N', {{{62, "##.# Hrs", Shown::Hours}, {96, "[ No Chrg ]", Shown::Label}, kNone, kNone}},
     true, Shown::Nothing, Shown::Nothing, false},
    {'P',
     {{{57, "######,.##", Shown::Amount}, {69, "#####,.##", Shown::Markup}, {96, "[ Pre-Paid ]", Shown::Label},
       {108, "######,.##", Shown::MarkupPlusAmount}}},
     false, Shown::Nothing, Shown::MarkupPlusAmount, false},
    {'R', {{{54, "######,.##                                [ Receipts ]", Shown::Amount}, kNone, kNone, kNone}},
     false, Shown::Nothing, Shown::Amount, true},
}};

constexpr int kBalanceColumn = 120;
constexpr std::string_view kBalancePicture = "######,.##";

// The entry's values that the table's items name.
struct EntryFigures {
  float hours, hourly_rate, time_charge, amount, markup, markup_plus_amount, mileage_rate;
  float of(Shown shown) const {
    switch (shown) {
      case Shown::Hours: return hours;
      case Shown::HourlyRate: return hourly_rate;
      case Shown::TimeCharge: return time_charge;
      case Shown::Amount: return amount;
      case Shown::Markup: return markup;
      case Shown::MarkupPlusAmount: return markup_plus_amount;
      case Shown::MileageRate: return mileage_rate;
      case Shown::Label:
      case Shown::Nothing: break;
    }
    return 0;
  }
};

EntryFigures figures_of(const data::DailyEntry& entry, const RatesInForce& rates) {
  EntryFigures figures{};
  figures.hours = entry.hours;
  figures.hourly_rate = entry.hourly_rate;
  figures.amount = entry.amount;
  figures.mileage_rate = rates.mileage_rate;
  figures.time_charge = data::time_charge(entry);
  // The mark-up in force now, not the one stored with the entry.
  figures.markup = data::markup_in_force(rates.markup_percent, entry.amount);
  figures.markup_plus_amount = figures.markup + entry.amount;
  return figures;
}

void move_totals(const TypeLayout& layout, const EntryFigures& figures, PostingTotals& totals) {
  if (layout.adds_hours) {
    totals.hours_total += figures.hours;
    totals.hours_this_run += figures.hours;
  }
  if (layout.adds_to_dollars != Shown::Nothing) totals.dollars_this_run += figures.of(layout.adds_to_dollars);
  if (layout.balance_change != Shown::Nothing) {
    const float change = figures.of(layout.balance_change);
    totals.running_balance += layout.lowers_balance ? -change : change;
  }
}

const TypeLayout* layout_of(std::string_view type) {
  if (type.size() != 1) return nullptr;
  for (const TypeLayout& layout : kTypes) {
    if (layout.letter == type[0]) return &layout;
  }
  return nullptr;
}

void at_column(Printer& printer, int column, std::string_view text) {
  printer.tab(column);
  printer.print(text);
}

// A text from the data files: its control bytes print as blanks.
void stored_at_column(Printer& printer, int column, std::string_view picture, std::string_view text) {
  printer.tab(column);
  printer.print_stored(picture_text(picture, text));
}

std::string file_value_picture(std::string_view picture, const data::ClientLedger& client) {
  return picture_single(picture, file_value_of(client.file_number));
}

const std::string kBalanceDuePicture = "Balance Due $######,.## ";
const std::string kInvestedPicture = "Amount Invested $###,###.##";
// "[[ ##### ]]<<" and nine double rules (code 205).
const std::string kFileMarkPicture = "[[ ##### ]]<<" + std::string(9, '\xCD');

void change_paper(Host& host, PostingTotals& totals) {
  draw_window(host, {16, 4, 18, 76, 1, 15, 0, 0, 0}, " Please Insert A Blank Sheet of Ledger Paper ");
  beep_tune(host);
  host.printer().form_feed();  // the entry is then line 1 of the new sheet
  totals.sheet_line = 1;
  say(host, 17, 23, {16, 4}, "=====----- CHANGE PAPER -----=====");
  say(host, 18, 12, {15, 0}, "Load a NEW SHEET into the printer and then tap <RETURN>");
  wait_for_key(host);
}

void report_corrupt_type(Host& host) {
  beep_tune(host);
  host.console().color(7, 0);
  host.console().cls();
  say(host, 12, 14, {31, 0}, "Your Data Base May Be Corrupt-Tap A Key to Continue.");
  wait_for_key(host);
}

}  // namespace

std::optional<std::string_view> add_entry_without_printing(const data::DailyEntry& entry, const RatesInForce& rates,
                                                           PostingTotals& totals) {
  const TypeLayout* layout = layout_of(entry.entry_type);
  if (layout == nullptr) return std::nullopt;  // its line changes nothing
  const EntryFigures figures = figures_of(entry, rates);
  // What the line uses, in the order it is worked out.
  const std::array<std::pair<std::string_view, float>, 3> used{{
      {"the time charge", layout->letter == 'T' ? figures.time_charge : 0.0F},
      {"the mark-up", layout->letter == 'P' ? figures.markup : 0.0F},
      {"the mark-up and amount", layout->letter == 'P' ? figures.markup_plus_amount : 0.0F},
  }};
  for (const auto& [what, value] : used) {
    if (!std::isfinite(value)) return what;
  }
  move_totals(*layout, figures, totals);
  if (!std::isfinite(totals.hours_total) || !std::isfinite(totals.hours_this_run)) return "the hours total";
  if (!std::isfinite(totals.dollars_this_run)) return "the dollars of this posting";
  if (!std::isfinite(totals.running_balance)) return "the balance due";
  return std::nullopt;
}

void print_opening_lines(Host& host, const data::ClientLedger& client, const RatesInForce& rates,
                         PostingTotals& totals) {
  Printer& printer = host.printer();
  totals.sheet_line += 2;
  at_column(printer, 8, file_value_picture("#####", client));
  printer.tab(20);
  printer.print_stored(client.ledger_name);
  printer.tab(65);
  printer.print_stored(format_picture("\\    \\", {rates.month, rates.year}));
  at_column(printer, 107, file_value_picture(kFileMarkPicture, client));
  printer.end_line();

  at_column(printer, 8, file_value_picture("#####", client));
  at_column(printer, 20, "Opening Amounts: " + picture_double(kInvestedPicture, client.total_dollars));
  at_column(printer, 107, picture_double(kBalanceDuePicture, client.balance_due));
  printer.end_line();
  totals.running_balance = static_cast<float>(client.balance_due);
}

void print_entry_line(Host& host, const data::DailyEntry& entry, const RatesInForce& rates, PostingTotals& totals) {
  Printer& printer = host.printer();
  totals.sheet_line += 1;
  if (totals.sheet_line > static_cast<float>(kBottomLine)) change_paper(host, totals);

  printer.tab(9);
  printer.print_stored(entry.file_number);
  printer.tab(14);
  printer.print_stored(entry.source);
  printer.tab(18);
  printer.print_stored(entry.day);
  stored_at_column(printer, 21, "\\   \\", entry.associate);
  stored_at_column(printer, 29, "\\                       \\", entry.subject);

  const TypeLayout* layout = layout_of(entry.entry_type);
  if (layout == nullptr) {
    printer.end_line();
    report_corrupt_type(host);
    return;
  }

  const EntryFigures figures = figures_of(entry, rates);
  for (const PrintedItem& item : layout->items) {
    if (item.shown == Shown::Nothing) continue;
    if (item.shown == Shown::Label) {
      at_column(printer, item.column, item.picture);
    } else {
      at_column(printer, item.column, picture_single(item.picture, figures.of(item.shown)));
    }
  }

  move_totals(*layout, figures, totals);
  at_column(printer, kBalanceColumn, picture_single(kBalancePicture, totals.running_balance));
  printer.end_line();
}

void print_closing_lines(Host& host, const data::ClientLedger& client, PostingTotals& totals) {
  Printer& printer = host.printer();
  totals.sheet_line += 2;
  at_column(printer, 8, file_value_picture("#####", client));
  const double invested = client.total_dollars + static_cast<double>(totals.dollars_this_run);
  at_column(printer, 20, "Closing Amounts: " + picture_double(kInvestedPicture, invested));
  at_column(printer, 68,
            picture_single("###.# Hrs This Run / ", totals.hours_this_run) +
                picture_single("###.# Hrs Total", totals.hours_total));
  at_column(printer, 107, picture_single(kBalanceDuePicture, totals.running_balance));
  printer.end_line();
  at_column(printer, 8, "******************");
  printer.end_line();
  // No end of line follows the eject: it would start the next sheet (and,
  // with a print command, the next client's job) one line low.
  printer.form_feed();
}

}  // namespace lx::posting
