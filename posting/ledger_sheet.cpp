/*
 * Prints a client's ledger sheet from a table of column layouts and moves the client's totals
 * along with the printed lines. The opening lines set the running balance, each entry line moves
 * it, and the closing lines print where it ended, so the calls must come in that order on one
 * PostingTotals. The caller supplies the starting sheet_line, which counts printed lines and
 * decides when an entry needs new paper.
 */
#include "posting/ledger_sheet.h"

#include <array>
#include <cmath>
#include <utility>
#include <string_view>

#include "screens/picture.h"
#include "screens/screen_text.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "posting/batch_tables.h"
#include "platform/host.h"

namespace lx::posting {
namespace {

using data::Figure;

// One printed item of an entry line: a figure through its picture, or with
// Figure::None the picture itself as a label; column 0 prints nothing.
struct PrintedItem {
  int column;
  std::string_view picture;
  Figure figure;
};

// What an entry type prints (how it moves the totals is the books' table).
struct TypeLayout {
  char letter;
  // Items stand in rising column order, since the line is printed in one pass. A picture may carry
  // its own label: the T charge starts at column 86, its nine-character number and one blank fill
  // 86 to 95, and the bracket falls on 96.
  std::array<PrintedItem, 4> items;
};

// Fills the unused slots, so that types with fewer than four items fit the same array.
constexpr PrintedItem kNone{0, "", Figure::None};

// The seven entry types, tested in this order; every bracketed label starts at column 96.
constexpr std::array<TypeLayout, 7> kTypes{{
    {'T',
     {{{62, "##.# Hrs", Figure::Hours}, {72, "###.## /Hr", Figure::HourlyRate},
       {86, "#####,.## [ Time ]", Figure::TimeCharge}, kNone}}},
    {'M', {{{96, "[ Misc ]", Figure::None}, {108, "######,.##", Figure::Amount}, kNone, kNone}}},
    {'F', {{{62, "##.# Hrs", Figure::Hours}, {77, "######,.##         [ Flat Fee ]", Figure::Amount}, kNone, kNone}}},
    {'A',
     {{{73, "##.##/Mile", Figure::MileageRate}, {96, "[ Mileage ]", Figure::None},
       {110, "####,.## ", Figure::Amount}, kNone}}},
    {'N', {{{62, "##.# Hrs", Figure::Hours}, {96, "[ No Chrg ]", Figure::None}, kNone, kNone}}},
    {'P',
     {{{57, "######,.##", Figure::Amount}, {69, "#####,.##", Figure::Markup}, {96, "[ Pre-Paid ]", Figure::None},
       {108, "######,.##", Figure::MarkupPlusAmount}}}},
    {'R', {{{54, "######,.##                                [ Receipts ]", Figure::Amount}, kNone, kNone, kNone}}},
}};

// The ten-character picture fills columns 120 to 129, within kLedgerSheetColumns (130); a move to
// the right must raise that constant too.
constexpr int kBalanceColumn = 120;
constexpr std::string_view kBalancePicture = "######,.##";

// The values are matched by position, mileage first and markup second.
data::PostingRates posting_rates(const RatesInForce& rates) { return {rates.mileage_rate, rates.markup_percent}; }

// Null for an unknown letter, and also for an empty type or one longer than a single character.
// The match is case-sensitive.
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

// The file number is printed here as a number through a picture, while entry lines print it as the
// stored text.
std::string file_value_picture(std::string_view picture, const data::ClientLedger& client) {
  return picture_single(picture, file_value_of(client.file_number));
}

const std::string kBalanceDuePicture = "Balance Due $######,.## ";
const std::string kInvestedPicture = "Amount Invested $###,###.##";
// "[[ ##### ]]<<" and nine double rules (code 205).
const std::string kFileMarkPicture = "[[ ##### ]]<<" + std::string(9, '\xCD');

// Called when the entry has been counted but nothing of it printed, hence a restart at 1 and not
// 0. The old sheet is ejected before the prompt, and the key wait holds the entry back until the
// operator answers.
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
  // Entries move the balance from this starting value in single precision; the later lines
  // therefore print it with picture_single.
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
  // The stored fields are already on the paper, so the line is ended and stays counted, but the
  // balance and hours are not moved.
  if (layout == nullptr) {
    printer.end_line();
    report_corrupt_type(host);
    return;
  }

  // Worked out once, so the printed items and move_totals use the same figures.
  const data::EntryFigures figures = data::figures_of(entry, posting_rates(rates));
  for (const PrintedItem& item : layout->items) {
    if (item.column == 0) continue;
    if (item.figure == Figure::None) {
      at_column(printer, item.column, item.picture);
    } else {
      at_column(printer, item.column, picture_single(item.picture, figures.of(item.figure)));
    }
  }

  // Must come before the balance is printed, so that the last column already includes this entry.
  data::move_totals(entry.entry_type, figures, totals);
  at_column(printer, kBalanceColumn, picture_single(kBalancePicture, totals.running_balance));
  printer.end_line();
}

void print_closing_lines(Host& host, const data::ClientLedger& client, PostingTotals& totals) {
  Printer& printer = host.printer();
  totals.sheet_line += 2;
  at_column(printer, 8, file_value_picture("#####", client));
  // The client must be the record as it stood before this posting; with an updated one, this run's
  // dollars would be counted twice.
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
