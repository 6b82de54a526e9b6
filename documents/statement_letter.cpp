// The statement letter drawn with Pango on a cairo PDF surface. Sizes are in
// points (1/72 inch) from the sheet's top left corner; the rows of the lines
// have one height, so the pages are laid out before anything is drawn and
// every page can say how many there are.

#include "documents/statement_letter.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "platform/runtime_error.h"
#include "records/money.h"

namespace lx::documents {
namespace {

// One inch is 72 points and 25.4 mm, so A4's 210 mm come to about 595.3 points. Everything below
// is in points once it has gone through mm() or inches().
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double mm(double millimetres) { return millimetres * kPointsPerMm; }
constexpr double inches(double value) { return value * 72.0; }

constexpr const char* kFamily = "DejaVu Sans";

// The fixed positions of one paper size, filled by sheet_of and only read afterwards. The window
// and address positions count from the sheet's corner, not from the text's margins.
struct Sheet {
  double width = 0, height = 0;
  double left = 0, right = 0;  // the text's left edge and right edge
  double top = 0, bottom = 0;  // the first line's top, the last's bottom
  WindowArea window;
  double address_left = 0, address_top = 0;  // where the client's address starts in the window
  bool return_line = false;                  // the sender's line at the top of the window (DIN 5008)
  double info_left = 0;                      // the block beside the window: date, file number, due date
  std::vector<double> fold_marks;            // from the top
};

// Any paper other than A4 gets the Letter measures. The right, top and bottom margins are 20 mm on
// both; only the left one differs, which leaves a text width of 165 mm on A4 and about 170.5 mm on
// Letter.
Sheet sheet_of(terminal::Paper paper) {
  Sheet sheet;
  sheet.window = envelope_window(paper);
  if (paper == terminal::Paper::A4) {
    sheet.width = mm(210);
    sheet.height = mm(297);
    sheet.left = mm(25);
    sheet.address_left = mm(25);
    // The window starts 45 mm down, so 45 + 17.7 gives 62.7 mm. first_page_top uses the same 17.7
    // mm to set the sender's line just above the address, so the two have to change together.
    sheet.address_top = mm(62.7);  // below the window's 17.7 mm for the sender and notes
    sheet.return_line = true;
    sheet.info_left = mm(120);
    sheet.fold_marks = {mm(105), mm(210)};
  } else {
    sheet.width = inches(8.5);
    sheet.height = inches(11);
    sheet.left = inches(1);
    sheet.address_left = inches(1);
    sheet.address_top = sheet.window.top + inches(0.1);
    sheet.info_left = inches(5.5);
    // Thirds of the 11 inch sheet: the marks fall at 264 and 528 points.
    sheet.fold_marks = {inches(11.0 / 3), inches(22.0 / 3)};
  }
  sheet.right = sheet.width - mm(20);
  sheet.top = mm(20);
  sheet.bottom = sheet.height - mm(20);
  return sheet;
}

// --- figures in words ---

std::string amount(data::Cents cents) { return data::grouped_money_text(cents); }

// A credit is shown by the suffix and not by a sign: -1500 cents gives the text of 1500 followed
// by " CR". Zero counts as an ordinary balance.
std::string balance_text(data::Cents cents) {
  return cents < 0 ? amount(-cents) + " CR" : amount(cents);
}

// Names bucket `i`, where `i` may run up to and including edges.size(). With edges 30, 60, 90,
// 120, index 0 is "Current (0-30 days)", 1 is "31-60 days" and 4 is "Over 120 days". Testing for 0
// first also keeps an empty list away from edges.back().
std::string bucket_name(const std::vector<int>& edges, std::size_t i) {
  if (i == 0) return "Current (0-" + std::to_string(edges.empty() ? 0 : edges[0]) + " days)";
  if (i == edges.size()) return "Over " + std::to_string(edges.back()) + " days";
  return std::to_string(edges[i - 1] + 1) + "-" + std::to_string(edges[i]) + " days";
}

// --- drawing ---

enum class Align { Left, Right, Center };

struct Style {
  double size = 9;
  bool bold = false;
  Align align = Align::Left;
};

// Wraps the cairo context with one Pango context made for it. The cairo context is borrowed, the
// Pango context is owned and released in the destructor, and copying is off because a copy would
// release it twice.
class Pen {
 public:
  Pen(cairo_t* cr, PangoFontMap* fonts) : cr_(cr), context_(pango_font_map_create_context(fonts)) {
    pango_cairo_update_context(cr, context_);
    // The PDF's user space is in points: a 9-point face must measure 9 units.
    pango_cairo_context_set_resolution(context_, 72);
  }
  ~Pen() { g_object_unref(context_); }
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;

  // Draws `text` in a box `width` wide from (x, y), its top; gives its height.
  // A text wider than the box is cut with an ellipsis when `one_line`, else wrapped.
  double text(double x, double y, double width, const std::string& text, Style style, bool one_line = true) {
    PangoLayout* layout = layout_of(width, text, style, one_line);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
    const double height = height_of(layout);
    // Each call makes a layout of its own and has to drop it here, after the height has been read
    // from it.
    g_object_unref(layout);
    return height;
  }

  // Builds the very layout that text() would draw, so the height it gives is the height the
  // drawing will take. tail_height relies on this to reserve room before any page exists.
  double measure(double width, const std::string& text, Style style, bool one_line = true) {
    PangoLayout* layout = layout_of(width, text, style, one_line);
    const double height = height_of(layout);
    g_object_unref(layout);
    return height;
  }

  // The save and restore keep the line width and the dash pattern from carrying over into later
  // strokes. A dashed line is 3 points on and 2 off.
  void line(double x1, double y1, double x2, double y2, double width = 0.5, bool dashed = false) {
    cairo_save(cr_);
    cairo_set_line_width(cr_, width);
    if (dashed) {
      const double dashes[] = {3, 2};
      cairo_set_dash(cr_, dashes, 2, 0);
    }
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // A negative `grey` leaves the box unfilled, and 0 to 1 fills it from black to white. The fill
  // preserves the path because the border is stroked along the same rectangle, and the colour goes
  // back to black before that.
  void box(double x, double y, double width, double height, double grey = -1) {
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, width, height);
    if (grey >= 0) {
      cairo_set_source_rgb(cr_, grey, grey, grey);
      cairo_fill_preserve(cr_);
      cairo_set_source_rgb(cr_, 0, 0, 0);
    }
    cairo_set_line_width(cr_, 0.6);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

 private:
  // The caller owns the layout returned and must unref it. Pango counts in units of 1/PANGO_SCALE
  // point, so both the font size and the box width are multiplied by it here and height_of divides
  // by it again.
  PangoLayout* layout_of(double width, const std::string& text, Style style, bool one_line) {
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFamily);
    pango_font_description_set_size(font, static_cast<gint>(style.size * PANGO_SCALE));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout has taken its own copy of the description, so this one can go at once.
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    // With the layout's default height setting, ellipsizing holds each paragraph to a single line.
    // Without it the wrap mode below applies: it breaks between words, and inside a word only when
    // the word alone is too wide.
    if (one_line) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.align == Align::Right    ? PANGO_ALIGN_RIGHT
                                       : style.align == Align::Center ? PANGO_ALIGN_CENTER
                                                                      : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
  }

  static double height_of(PangoLayout* layout) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
  }

  cairo_t* cr_;
  PangoContext* context_;
};

// --- the lines' table ---

struct Column {
  const char* heading;
  double width;  // 0: what the others leave
  Align align;
};
// The fixed widths add up to 111 mm, so Description gets 54 mm on A4. Only one column may have
// width 0, since column_lefts hands the whole remainder to each column that has it.
constexpr Column kColumns[] = {
    {"Date", mm(21), Align::Left},      {"Src", mm(9), Align::Left},         {"Description", 0, Align::Left},
    {"Hours", mm(12), Align::Right},    {"Charges", mm(22), Align::Right},   {"Payments", mm(22), Align::Right},
    {"Balance", mm(25), Align::Right},
};
constexpr std::size_t kColumnCount = std::size(kColumns);
// plan_pages counts in this height and table() advances by it whatever the text measures, so the
// row's font has to stay small enough for one line to fit.
constexpr double kRowHeight = 12.5;
constexpr Style kRowStyle{8.5, false, Align::Left};

// One printed line, already turned into text; the cells stand in the order of kColumns.
struct Row {
  std::array<std::string, kColumnCount> cells;
  bool bold = false;
  bool rule_above = false;
};

// Turns the statement into printable rows, with an opening and a closing row around the movements.
// There are thus at least two rows even for a period without movements, and plan_pages needs at
// least one.
std::vector<Row> table_rows(const data::Statement& statement) {
  std::vector<Row> rows;
  rows.push_back({{data::iso_date(statement.dates.from), "", "Balance brought forward", "", "", "",
                   balance_text(statement.brought_forward)}});
  for (const data::StatementLine& line : statement.lines) {
    const data::AccountMovement& movement = line.movement;
    // The sign of the amount picks the column, not the kind of movement: -5000 cents appears as a
    // plain 5000 under Payments, and zero goes under Charges. A NoCharge movement leaves both
    // columns blank but still shows the running balance.
    const bool has_amount = movement.kind != data::MovementKind::NoCharge;
    rows.push_back({{data::iso_date(movement.date), movement.source, movement.subject, movement.hours,
                     has_amount && movement.amount >= 0 ? amount(movement.amount) : "",
                     has_amount && movement.amount < 0 ? amount(-movement.amount) : "", balance_text(line.balance)}});
  }
  Row due{{data::iso_date(statement.dates.closing()), "", "Balance due", "", "", "", balance_text(statement.balance_due)}};
  due.bold = true;
  due.rule_above = true;
  rows.push_back(due);
  return rows;
}

// Returns the left edge of each column and fills `widths` on the way, running from the left margin
// so that the last column ends at the right margin.
std::array<double, kColumnCount> column_lefts(const Sheet& sheet, std::array<double, kColumnCount>& widths) {
  double fixed = 0;
  for (const Column& column : kColumns) fixed += column.width;
  std::array<double, kColumnCount> lefts{};
  double x = sheet.left;
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    widths[i] = kColumns[i].width > 0 ? kColumns[i].width : (sheet.right - sheet.left) - fixed;
    lefts[i] = x;
    x += widths[i];
  }
  return lefts;
}

// --- the layout of the pages ---

struct PagePlan {
  // `first_row` is an index into the table's rows. `rows` may be 0 on a last page that carries
  // only the payment part.
  std::size_t first_row = 0, rows = 0;
};

// Tops and bottoms here are positions on the sheet, while `tail` and `slip` are heights.
struct Heights {
  double first_table_top;  // page 1: below the window, the summary and the aging
  double next_table_top;   // the pages after it
  double table_bottom;     // above the footer
  double tail;             // how to pay
  double slip;             // the slip with its cut line
};

// footer() puts its rule 12 points above the sheet's bottom line, so ending the table 14 points
// above it keeps 2 points between them.
constexpr double kFooter = 14;
constexpr double kSlipHeight = mm(46);
// The number of row() calls on the summary's side in summary_and_aging. A row added there needs
// this raised, or it would run out of the box.
constexpr std::size_t kSummaryRows = 7;
constexpr double kInfoTitle = 21;
constexpr double kInfoRow = 12.5;

// Spreads the rows over the pages before anything is drawn. With tables starting at 400 on page 1
// and at 100 later, and the bottom at 700, page 1 holds 300 / 12.5 - 1 = 23 rows and later pages
// 47, so 30 rows give pages of 23 and 7. The row count must not be 0, because pages.back() is read
// below.
std::vector<PagePlan> plan_pages(std::size_t row_count, const Heights& heights) {
  const auto capacity = [&](double top) {
    // The lower limit of 1 makes every page take a row however little room there is; with 0 the
    // loop below would never end. The cast drops the fraction, so a row that fits only in part
    // goes to the next page.
    return static_cast<std::size_t>(std::max(1.0, (heights.table_bottom - top) / kRowHeight - 1));  // less the headings
  };
  std::vector<PagePlan> pages;
  std::size_t next = 0;
  while (next < row_count) {
    const std::size_t fits = capacity(pages.empty() ? heights.first_table_top : heights.next_table_top);
    const std::size_t taken = std::min(fits, row_count - next);
    pages.push_back({next, taken});
    next += taken;
  }
  // The last page also holds how to pay and the slip; when they do not fit
  // under its rows, its last rows go on with them to a page of their own, so
  // that every page shows lines under their headings.
  const PagePlan last = pages.back();
  const double top = pages.size() == 1 ? heights.first_table_top : heights.next_table_top;
  const double used = top + kRowHeight * static_cast<double>(last.rows + 1);
  // Take 20 rows on one page starting at 400: they end at 400 + 12.5 * 21 = 662.5. If the tail and
  // slip need 190, that passes a bottom of 700, so two rows move and the pages hold 18 and 2.
  if (used + heights.tail + heights.slip > heights.table_bottom && last.rows > 1) {
    // At least one row stays behind: of two rows only one moves.
    const std::size_t moved = std::min<std::size_t>(2, last.rows - 1);
    pages.back().rows -= moved;
    pages.push_back({last.first_row + last.rows - moved, moved});
  } else if (used + heights.tail + heights.slip > heights.table_bottom) {
    // A single row cannot be split, so it stays where it is and the payment part gets a page
    // without rows, for which draw() skips the table and its headings.
    pages.push_back({row_count, 0});
  }
  return pages;
}

// --- what each part of the page draws ---

class LetterDrawing {
 public:
  LetterDrawing(cairo_t* cr, PangoFontMap* fonts, const StatementLetter& letter, const Sheet& sheet)
      : cr_(cr), pen_(cr, fonts), letter_(letter), sheet_(sheet), rows_(table_rows(letter.statement)) {
    // This has to happen in the body. `widths_` is declared after `lefts_`, so widths written
    // while `lefts_` was being initialized would be cleared again by its own initializer.
    lefts_ = column_lefts(sheet_, widths_);
  }

  // Works out all heights first, then the page plan, then draws page by page; the footer can name
  // the total because the plan is complete by then. The height functions repeat the steps of the
  // drawing functions, so a change of spacing in one must be made in the other.
  void draw() {
    // The summary begins below the window and the block beside it, whichever ends lower.
    const double body_top = std::max(sheet_.window.top + sheet_.window.height, info_bottom()) + mm(7);
    Heights heights{};
    heights.first_table_top = body_top + summary_height() + mm(8);
    // continuation_top draws its rule 16 points below the top, which leaves 18 points before the
    // headings.
    heights.next_table_top = sheet_.top + 34;
    heights.table_bottom = sheet_.bottom - kFooter;
    heights.tail = tail_height();
    heights.slip = kSlipHeight;
    const std::vector<PagePlan> pages = plan_pages(rows_.size(), heights);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      double y = heights.next_table_top;
      if (page == 0) {
        first_page_top();
        summary_and_aging(body_top);
        y = heights.first_table_top;
      } else {
        continuation_top();
      }
      fold_marks();
      if (pages[page].rows > 0) y = table(y, pages[page]);
      if (page + 1 == pages.size()) {
        tail(y + mm(4));
        // The slip hangs from the bottom of the table area and not from the tail, so it sits at
        // the same place on the last page of every letter.
        slip(heights.table_bottom - heights.slip);
      }
      footer(page + 1, pages.size());
      cairo_show_page(cr_);
    }
  }

 private:
  // The letter holds plain pointers that start out null, so it must have both set, as
  // statement_letter does, before it is drawn.
  const data::ClientAccount& account() const { return *letter_.account; }
  const data::OfficeHeading& office() const { return *letter_.office; }
  double width() const { return sheet_.right - sheet_.left; }

  // Short ticks in the left margin, from 4 to 9 mm, clear of the text, which starts at 25 mm or
  // further in.
  void fold_marks() {
    for (const double y : sheet_.fold_marks) pen_.line(mm(4), y, mm(9), y, 0.4);
  }

  // The letterhead, the window with the address, the block beside it.
  void first_page_top() {
    const std::vector<std::string>& heading = office().lines;
    pen_.text(sheet_.left, sheet_.top, width() * 0.55, office().name(), {15, true});
    double y = sheet_.top;
    // Entry 0 is left out since the name is drawn on the left by itself. At most six further lines
    // are printed, which limits how far the letterhead can grow towards the window.
    for (std::size_t i = 1; i < heading.size() && i < 7; ++i) {
      y += pen_.text(sheet_.left + width() * 0.45, y, width() * 0.55, heading[i], {8, false, Align::Right});
    }
    if (sheet_.return_line) {
      std::string sender = office().name();
      if (heading.size() > 1) sender += " \u00b7 " + heading[1];
      // The sender's text starts 10 points above the address and its rule lies 1 point above it.
      const double top = sheet_.window.top + mm(17.7) - 10;
      pen_.text(sheet_.address_left, top, sheet_.window.width - (sheet_.address_left - sheet_.window.left) - mm(5), sender,
                {6.5});
      pen_.line(sheet_.address_left, top + 9, sheet_.window.left + sheet_.window.width - mm(8), top + 9, 0.3);
    }
    double line_y = sheet_.address_top;
    // What is left of the window to the right of the address, less 4 mm: on A4 20 + 90 - 25 - 4 =
    // 81 mm. A longer line is cut with an ellipsis so that it stays within the window.
    const double address_width = sheet_.window.left + sheet_.window.width - sheet_.address_left - mm(4);
    line_y += pen_.text(sheet_.address_left, line_y, address_width, account().name, {10});
    for (const std::string& line : letter_.contact.address) line_y += pen_.text(sheet_.address_left, line_y, address_width, line, {10});

    const double info_width = sheet_.right - sheet_.info_left;
    double info_y = sheet_.window.top + mm(4);
    pen_.text(sheet_.info_left, info_y, info_width, "Statement of account", {12, true});
    info_y += kInfoTitle;
    for (const auto& [label, value] : info_rows()) {
      pen_.text(sheet_.info_left, info_y, info_width * 0.5, label, {8.5});
      pen_.text(sheet_.info_left + info_width * 0.5, info_y, info_width * 0.5, value, {8.5, true, Align::Right});
      info_y += kInfoRow;
    }
  }

  // The block beside the window: what the statement is, for whom, and when it is due.
  std::vector<std::pair<std::string, std::string>> info_rows() const {
    const data::StatementSummary& summary = letter_.summary;
    std::vector<std::pair<std::string, std::string>> rows{
        {"Statement date", data::iso_date(summary.statement_date)},
        {"Period from", data::iso_date(letter_.statement.dates.from)},
        {"Period to", data::iso_date(summary.statement_date)},
        {"File number", account().file_number},
    };
    // This row makes the block six rows long instead of five. info_bottom counts the rows through
    // this same function, so the summary below moves down by itself.
    if (!account().responsibility.empty()) rows.emplace_back("Paid by", account().responsibility);
    rows.emplace_back("Payment due", data::iso_date(summary.due_date));
    return rows;
  }

  // Adds up the same steps first_page_top takes. With five rows the block ends about 95 points
  // below the window's top: lower than the Letter window, which is 81 points high, but still
  // inside the A4 one at about 128.
  double info_bottom() const {
    return sheet_.window.top + mm(4) + kInfoTitle + kInfoRow * static_cast<double>(info_rows().size());
  }

  // Rows of the aging box: the buckets and what came before the history.
  std::size_t aging_rows() const {
    const data::AgingByEdges& aging = letter_.aging;
    // Without a debt a sentence takes the place of the buckets; it may wrap, so room for two rows
    // is kept.
    if (aging.balance <= 0) return 2;
    return aging.buckets.size() + (aging.before_history != 0 ? 1 : 0);
  }

  // The 21 points are the 5 above the title and the 16 down to the first row, then 13 for each row
  // and 4 below. Both boxes share this height, so the longer side decides: seven rows give 116
  // points, eight give 129.
  double summary_height() const {
    return 21 + 13 * static_cast<double>(std::max<std::size_t>(kSummaryRows, aging_rows())) + 4;
  }

  // The summary on the left, the aging on the right, side by side.
  void summary_and_aging(double top) {
    const data::StatementSummary& summary = letter_.summary;
    const double gap = mm(8);
    const double half = (width() - gap) / 2;
    const double height = summary_height();
    pen_.box(sheet_.left, top, half, height);
    double y = top + 5;
    pen_.text(sheet_.left + 6, y, half - 12, "Summary", {9.5, true});
    y += 16;
    // Draws one label and value and moves `at` to the next row, so the order of the calls is the
    // order on the page. The two text boxes overlap in the middle fifth, which lets either a long
    // label or a long value use that space.
    const auto row = [&](double x, double w, double& at, const std::string& label, const std::string& value, bool bold) {
      pen_.text(x + 6, at, w * 0.6, label, {8.5, bold});
      pen_.text(x + w * 0.4, at, w * 0.6 - 6, value, {8.5, bold, Align::Right});
      at += 13;
    };
    row(sheet_.left, half, y, "Previous balance", balance_text(summary.previous_balance), false);
    row(sheet_.left, half, y, "Charges", amount(summary.charges), false);
    // The minus is added as text in front of the figure, and left off for zero so that "-0" is
    // never printed.
    row(sheet_.left, half, y, "Payments", summary.payments == 0 ? amount(0) : "-" + amount(summary.payments), false);
    row(sheet_.left, half, y, "Adjustments", amount(summary.adjustments), false);
    pen_.line(sheet_.left + half * 0.55, y - 1, sheet_.left + half - 6, y - 1);
    row(sheet_.left, half, y, summary.balance_due < 0 ? "Credit balance" : "Balance due", balance_text(summary.balance_due), true);
    row(sheet_.left, half, y, "Due by (" + std::to_string(summary.terms_days) + " days)", data::iso_date(summary.due_date), false);
    row(sheet_.left, half, y, "Last payment",
        summary.last_payment_date ? amount(summary.last_payment) + " on " + data::iso_date(*summary.last_payment_date)
                                  : "none received",
        false);

    const double right = sheet_.left + half + gap;
    pen_.box(right, top, half, height);
    y = top + 5;
    pen_.text(right + 6, y, half - 12, "Owed, by age", {9.5, true});
    y += 16;
    const data::AgingByEdges& aging = letter_.aging;
    if (aging.balance <= 0) {
      pen_.text(right + 6, y, half - 12,
                aging.credit == 0 ? "Nothing is owed." : "A credit of " + amount(aging.credit) + " is held in your favour.",
                {8.5}, false);
      y += 26;
    } else {
      // The names come from the letter's edges and the amounts from the aging, so both must stem
      // from the same list of edges. aging_rows has to count exactly the rows drawn here and
      // below.
      for (std::size_t i = 0; i < aging.buckets.size(); ++i) {
        row(right, half, y, bucket_name(letter_.aging_edges, i), amount(aging.buckets[i]), false);
      }
      if (aging.before_history != 0) {
        row(right, half, y,
            aging.first_posting ? "From before " + data::iso_date(*aging.first_posting) : "From before any posting",
            amount(aging.before_history), false);
      }
    }
  }

  void headings(double y) {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      pen_.text(lefts_[i] + 2, y, widths_[i] - 4, kColumns[i].heading, {8.5, true, kColumns[i].align});
    }
    pen_.line(sheet_.left, y + kRowHeight - 1, sheet_.right, y + kRowHeight - 1, 0.6);
  }

  // Draws the headings and then the page's share of the rows, and returns the position below the
  // last one, from which draw() places the tail.
  double table(double y, const PagePlan& page) {
    headings(y);
    y += kRowHeight + 2;
    for (std::size_t r = page.first_row; r < page.first_row + page.rows; ++r) {
      const Row& row = rows_[r];
      if (row.rule_above) pen_.line(sheet_.left + width() * 0.6, y - 1, sheet_.right, y - 1);
      for (std::size_t i = 0; i < kColumnCount; ++i) {
        // A fresh copy for every cell, so that neither the boldness nor the alignment of one
        // column reaches the next.
        Style style = kRowStyle;
        // The closing row's words and figure stand out; its date as every date.
        style.bold = row.bold && i != 0;
        style.align = kColumns[i].align;
        pen_.text(lefts_[i] + 2, y + 1, widths_[i] - 4, row.cells[i], style);
      }
      y += kRowHeight;
    }
    return y;
  }

  // The office's own payment lines come first. The request to pay is added only when something is
  // due, so a letter with a zero or credit balance asks for nothing.
  std::vector<std::string> tail_lines() const {
    std::vector<std::string> lines = office().payment;
    const data::StatementSummary& summary = letter_.summary;
    if (summary.balance_due > 0) {
      lines.push_back("Please pay " + amount(summary.balance_due) + " by " + data::iso_date(summary.due_date) + " (" +
                      std::to_string(summary.terms_days) + " days), quoting your file number " + account().file_number +
                      ".");
    }
    return lines;
  }

  // Lays out the lines with the width and style that tail() draws them in, wrapping included. Both
  // add 2 points after each line, and the 16 points stand for the title.
  double tail_height() {
    double height = 16;
    for (const std::string& line : tail_lines()) height += pen_.measure(width(), line, {8.5}, false) + 2;
    return height;
  }

  void tail(double y) {
    y += pen_.text(sheet_.left, y, width(), "How to pay", {9.5, true}) + 3;
    for (const std::string& line : tail_lines()) y += pen_.text(sheet_.left, y, width(), line, {8.5}, false) + 2;
  }

  void slip(double top) {
    // The cut line reaches 10 mm past the text on both sides.
    pen_.line(sheet_.left - mm(10), top, sheet_.right + mm(10), top, 0.5, true);
    pen_.text(sheet_.left, top + 3, width(), "\u2702  Please cut here and return this part with your payment", {7, false, Align::Center});
    const double y = top + mm(9);
    const double half = width() / 2;
    double left_y = y;
    left_y += pen_.text(sheet_.left, left_y, half - mm(5), "Payment slip", {11, true}) + 4;
    left_y += pen_.text(sheet_.left, left_y, half - mm(5), "From: " + account().name, {8.5}) + 2;
    left_y += pen_.text(sheet_.left, left_y, half - mm(5), "To: " + office().name(), {8.5}) + 2;
    // Only two more lines of the letterhead are printed here, which keeps the left half within the
    // slip's fixed height.
    for (std::size_t i = 1; i < office().lines.size() && i < 3; ++i) {
      left_y += pen_.text(sheet_.left, left_y, half - mm(5), office().lines[i], {8}) + 1;
    }
    const data::StatementSummary& summary = letter_.summary;
    const double box_left = sheet_.left + half;
    const double row_height = 16;
    const std::array<std::pair<std::string, std::string>, 4> fields{{
        {"File number", account().file_number},
        {"Amount due", amount(std::max<data::Cents>(summary.balance_due, 0))},
        {"Due date", data::iso_date(summary.due_date)},
        {"Amount paid", ""},
    }};
    double row_y = y;
    // Every box is drawn the same way, and an empty value leaves its box blank for the client to
    // fill in by hand.
    for (const auto& [label, value] : fields) {
      pen_.box(box_left, row_y, half, row_height);
      pen_.text(box_left + 5, row_y + 3.5, half * 0.45, label, {8.5});
      pen_.text(box_left + half * 0.45, row_y + 3, half * 0.55 - 5, value, {9.5, true, Align::Right});
      row_y += row_height;
    }
  }

  void continuation_top() {
    pen_.text(sheet_.left, sheet_.top, width() * 0.5, office().name(), {10, true});
    pen_.text(sheet_.left + width() * 0.4, sheet_.top, width() * 0.6,
              "Statement of account as of " + data::iso_date(letter_.summary.statement_date), {9, false, Align::Right});
    pen_.line(sheet_.left, sheet_.top + 16, sheet_.right, sheet_.top + 16, 0.4);
  }

  void footer(std::size_t page, std::size_t pages) {
    const double y = sheet_.bottom - 9;
    pen_.line(sheet_.left, y - 3, sheet_.right, y - 3, 0.3);
    pen_.text(sheet_.left, y, width() * 0.75, account().name + " \u00b7 File number " + account().file_number, {7.5});
    pen_.text(sheet_.left + width() * 0.5, y, width() * 0.5,
              "Page " + std::to_string(page) + " of " + std::to_string(pages), {7.5, false, Align::Right});
  }

  cairo_t* cr_;
  Pen pen_;
  // Held by reference, as is the sheet: both must outlive the drawing, which statement_pdf ensures
  // by using it as a temporary within one statement.
  const StatementLetter& letter_;
  const Sheet& sheet_;
  std::vector<Row> rows_;
  std::array<double, kColumnCount> lefts_{};
  std::array<double, kColumnCount> widths_{};
};

// Cairo hands over the PDF in pieces through this function; `closure` is the std::string given
// when the surface was created.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDone {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDone {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};


}  // namespace

// Both windows end above the first fold, so the address stays on the top panel: 45 + 45 = 90 mm
// against 105 mm on A4, and 3.125 inches against about 3.67 on Letter.
WindowArea envelope_window(terminal::Paper paper) {
  // DIN 5008, form B: 20 mm from the left, 45 mm from the top, 90 by 45 mm.
  if (paper == terminal::Paper::A4) return {mm(20), mm(45), mm(90), mm(45)};
  // A US No. 10 window envelope with the sheet folded in three: 7/8 inch from
  // the left, 2 inches from the top, 4 1/2 by 1 1/8 inches.
  return {inches(0.875), inches(2), inches(4.5), inches(1.125)};
}

// The letter keeps pointers to `office` and `account`, so both must live as long as it does; the
// contact is copied.
StatementLetter statement_letter(const data::OfficeHeading& office, const data::ClientAccount& account,
                                 const data::ClientContact& contact, const data::StatementDates& dates,
                                 std::vector<int> aging_edges) {
  StatementLetter letter;
  letter.office = &office;
  letter.account = &account;
  letter.contact = contact;
  letter.statement = data::make_statement(account, dates);
  // Needs the statement from the line above. The client's own terms win over the office's whenever
  // they are present, even if they are 0 days.
  letter.summary = data::summarize_statement(account, letter.statement, contact.terms_days.value_or(office.terms_days));
  // The edges are used here before the next line moves them into the letter; the other way round
  // the aging would work from a moved-from list.
  letter.aging = data::age_account_by(account, dates.closing(), dates.closing(), aging_edges);
  letter.aging_edges = std::move(aging_edges);
  return letter;
}

LetterFonts::LetterFonts() : font_map_(pango_cairo_font_map_new()) {}

LetterFonts::~LetterFonts() { g_object_unref(font_map_); }

// Builds a font map for this one call and drops it on return. For many letters, the overload that
// takes `fonts` avoids repeating that.
std::string statement_pdf(const StatementLetter& letter, terminal::Paper paper) {
  const LetterFonts fonts;
  return statement_pdf(letter, paper, fonts);
}

std::string statement_pdf(const StatementLetter& letter, terminal::Paper paper, const LetterFonts& fonts) {
  const Sheet sheet = sheet_of(paper);
  // Declared outside the block so that it outlives the surface, which writes into it until it is
  // finished.
  std::string bytes;
  {
    std::unique_ptr<cairo_surface_t, SurfaceDone> surface(
        cairo_pdf_surface_create_for_stream(append_bytes, &bytes, sheet.width, sheet.height));
    const std::string title = "Statement of account " + letter.account->file_number + " as of " +
                              data::iso_date(letter.summary.statement_date);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, letter.office->name().c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, letter.account->name.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "lxtools statements");
    {
      // The inner block ends the context before the surface is finished. Its status is read while
      // it is still alive, and an exception on the way releases both through their deleters.
      std::unique_ptr<cairo_t, ContextDone> cr(cairo_create(surface.get()));
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
      LetterDrawing(cr.get(), static_cast<PangoFontMap*>(fonts.font_map()), letter, sheet).draw();
      if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        throw RuntimeError(std::string("Cannot draw the statement: ") + cairo_status_to_string(cairo_status(cr.get())));
      }
    }
    // Finishing writes out the rest of the PDF, so `bytes` is complete only after this, and errors
    // from that last step show only in the status read next.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      throw RuntimeError(std::string("Cannot make the statement's PDF: ") +
                         cairo_status_to_string(cairo_surface_status(surface.get())));
    }
  }
  return bytes;
}

// Every character other than an ASCII letter, a digit or "-" becomes "_", which keeps path
// separators out of the name: "00/12" as of 2026-12-31 gives "statement-00_12-2026-12-31.pdf". It
// works byte by byte, so an accented letter in UTF-8 becomes two underscores.
std::string statement_file_name(const std::string& file_number, const data::CalendarDate& as_of) {
  std::string safe;
  for (const char c : file_number) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    safe += plain ? c : '_';
  }
  return "statement-" + safe + "-" + data::iso_date(as_of) + ".pdf";
}

}  // namespace lx::documents
