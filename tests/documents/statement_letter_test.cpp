// The statement as a letter to pay from, read back from its PDF with
// poppler: the address where the envelope's window shows it on both papers,
// every page of a long statement named and headed, the summary's figures
// adding up to the balance due the slip asks for, the fonts embedded.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "documents/statement_letter.h"
#include "tests/support/command_output.h"
#include "tests/support/pdf_printout.h"
#include "tests/support/temporary_folder.h"

namespace lx::documents {
namespace {

using lx::testing::WordBox;

// The office's terms are 14 days and the client's in kContact are 30. They differ on purpose of
// the due date check, which can then tell which of the two was used.
data::OfficeHeading office() {
  data::OfficeHeading heading = data::parse_office_heading(
      "HARBOR LAW\n12 Quay Street, Portsmouth\nTelephone: 555 0100\nE-mail: desk@harbor.example\n"
      "terms_days = 14\npayment = Bank: First Harbor, account 1234 5678\n");
  return heading;
}

// A client with `lines` movements in December 2026: charges, every fifth a receipt, one rounding cent.
data::ClientAccount account(int lines) {
  // With 6 lines the account holds 150.00 from before the history, 400.00 charged, 250.00 paid,
  // five charges of 112.50, one receipt of 60.00 and the rounding cent: 802.51, kept as 80251
  // cents. The receipts are negative, so a plain sum gives the balance.
  data::ClientAccount account;
  account.record_no = 3;
  account.file_number = "0012";
  account.name = "Acme Tool & Die";
  account.responsibility = "CORP";
  account.first_posting = data::CalendarDate{2026, 9, 1};
  account.before_history = 150'00;
  account.movements.push_back({{2026, 9, 1}, data::MovementKind::Posted, "DT", "Opening advice", "2.0", 400'00});
  account.movements.push_back({{2026, 10, 20}, data::MovementKind::Posted, "CR", "Cheque 1041", "", -250'00});
  for (int n = 0; n < lines; ++n) {
    const bool receipt = n % 5 == 4;
    // Spreads the lines over 1 to 27 December in rising order: n stays below `lines`, so n * 27 /
    // lines is at most 26. With 6 lines the receipt at n = 4 falls on 1 + 108 / 6 = 19 December.
    // With no lines the loop is not entered and nothing is divided by zero.
    account.movements.push_back({{2026, 12, 1 + n * 27 / lines},
                                 data::MovementKind::Posted,
                                 receipt ? "CR" : "DT",
                                 receipt ? "Received with thanks" : "Work on the lease, part " + std::to_string(n),
                                 receipt ? "" : "1.5",
                                 receipt ? -60'00 : 112'50});
  }
  account.movements.push_back({{2026, 12, 31}, data::MovementKind::Rounding, "", "Rounding to the balance due", "", 1});
  // The balance is summed from the movements themselves, so the account agrees with its own lines
  // whatever count a test asks for.
  data::Cents balance = account.before_history;
  for (const data::AccountMovement& movement : account.movements) balance += movement.amount;
  account.balance_due = balance;
  return account;
}

const data::ClientContact kContact{{"Accounts Payable", "400 Foundry Road", "Millbrook MB1 2CD"}, "ap@acme.example", 30};
// The September charge and the October cheque lie before this period, so they belong to the
// previous balance and not to the month's charges and payments.
constexpr data::StatementDates kDecember{{2026, 12, 1}, {2026, 12, 31}, {2026, 12, 31}};

std::filesystem::path write_pdf(const lx::testing::TemporaryFolder& folder, const StatementLetter& letter,
                                terminal::Paper paper, const std::string& name) {
  // The stream is a temporary that closes at the end of its statement, so the whole PDF is on disk
  // before the path goes to poppler. Writing the same name again replaces the earlier file.
  const std::filesystem::path path = folder.path() / name;
  std::ofstream(path, std::ios::binary) << statement_pdf(letter, paper);
  return path;
}

std::vector<WordBox> words_on(const std::vector<WordBox>& words, int page) {
  std::vector<WordBox> on;
  for (const WordBox& word : words) {
    if (word.page == page) on.push_back(word);
  }
  return on;
}

// "1,234.50", "-60.00", "12.00 CR" as cents.
data::Cents cents_of(std::string text) {
  // Dropping the point and commas turns an amount into cents only because two decimals are
  // printed: "1,234.50" becomes 123450, but a bare "12" would read as 12 cents. A word without
  // digits makes std::stoll throw, which fails the test.
  std::string digits;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '-') digits += c;
  }
  return std::stoll(digits);
}

// The amount on the line of the label that begins with `first`, the rightmost word left of `x_limit`,
// below `y_from`.
std::optional<data::Cents> amount_after(const std::vector<WordBox>& words, const std::string& first, double x_limit,
                                        double y_from = 0) {
  for (const WordBox& label : words) {
    // A label above `y_from` or right of the limit is passed over. So is one with no word after it
    // on its line, and the search goes on to the next label of the same text.
    if (label.text != first || label.y_min < y_from || label.x_min > x_limit) continue;
    const WordBox* rightmost = nullptr;
    for (const WordBox& word : words) {
      // Tops within 3 points count as one line. Taking the rightmost word skips the rest of a
      // label of several words and lands on the figure, while `x_limit` keeps out a neighbouring
      // column.
      if (std::abs(word.y_min - label.y_min) > 3 || word.x_max > x_limit || word.x_min <= label.x_max) continue;
      if (rightmost == nullptr || word.x_max > rightmost->x_max) rightmost = &word;
    }
    if (rightmost != nullptr) return cents_of(rightmost->text);
  }
  return std::nullopt;
}

// Each test gets its own folder, since the fixture is built anew for each. A skip in SetUp also
// keeps the test's body from running, so without poppler nothing is reported as failed.
class StatementLetterPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  }
  lx::testing::TemporaryFolder folder{"lx-letter"};
  data::OfficeHeading heading = office();
};

TEST_F(StatementLetterPdf, TheAddressStandsInTheEnvelopeWindowOnBothPapers) {
  const data::ClientAccount client = account(6);
  const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, {30, 60, 90, 120});
  for (const terminal::Paper paper : {terminal::Paper::A4, terminal::Paper::Letter}) {
    SCOPED_TRACE(paper == terminal::Paper::A4 ? "A4" : "Letter");
    const std::filesystem::path pdf = write_pdf(folder, letter, paper, "window.pdf");
    const WindowArea window = envelope_window(paper);
    const std::vector<WordBox> page = words_on(lx::testing::pdf_words(pdf), 1);
    for (const std::string word : {"Acme", "Accounts", "Payable", "Foundry", "Road", "Millbrook", "MB1", "2CD"}) {
      SCOPED_TRACE(word);
      const WordBox* found = nullptr;
      for (const WordBox& box : page) {
        // The name also heads the page's footer: the one in the window is the first.
        if (box.text == word && found == nullptr) found = &box;
      }
      ASSERT_NE(found, nullptr);
      // Boxes are in points from the page's top left corner, with y growing downward. The word
      // must keep 3 points clear of each side of the window, so an address that just touches the
      // edge fails.
      EXPECT_GE(found->x_min, window.left + 3);
      EXPECT_LE(found->x_max, window.left + window.width - 3);
      EXPECT_GE(found->y_min, window.top + 3);
      EXPECT_LE(found->y_max, window.top + window.height - 3);
    }
    // Nothing else is in the window but the sender's line on A4.
    for (const WordBox& box : page) {
      // Only a box wholly within the window is excused from the margin; one that crosses its edge
      // is measured like the rest of the page. 20 mm is about 56.7 points, so with the half point
      // of slack a word may start at 56.2.
      const bool inside = box.x_min > window.left && box.x_max < window.left + window.width && box.y_min > window.top &&
                          box.y_max < window.top + window.height;
      if (!inside) {
        // Business-letter margins: nothing nearer an edge than 20 mm.
        EXPECT_GE(box.x_min, 20 * 72 / 25.4 - 0.5) << box.text;
      }
    }
  }
}

TEST_F(StatementLetterPdf, ALongStatementNamesAndHeadsEveryPage) {
  const data::ClientAccount client = account(100);
  const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, {30, 60, 90, 120});
  const std::filesystem::path pdf = write_pdf(folder, letter, terminal::Paper::A4, "long.pdf");
  // The count must hold before the loop, because the "of 3" in each page's text rests on it.
  ASSERT_EQ(lx::testing::pdf_page_count(pdf), 3);
  const lx::testing::TextPages pages = lx::testing::pdf_text_pages(pdf);
  ASSERT_EQ(pages.size(), 3U);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    std::string text;
    for (const std::string& line : pages[p]) text += line + "\n";
    EXPECT_NE(text.find("Page " + std::to_string(p + 1) + " of 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Acme Tool & Die \u00b7 File number 0012"), std::string::npos);
    for (const char* heading_word : {"Date", "Description", "Hours", "Charges", "Payments", "Balance"}) {
      EXPECT_NE(text.find(heading_word), std::string::npos) << heading_word;
    }
  }
  // Every line of the period is on a page, once.
  std::size_t parts = 0;
  for (const auto& page : pages) {
    for (const std::string& line : page) parts += line.find("Work on the lease, part") != std::string::npos ? 1 : 0;
  }
  // Of the 100 lines each fifth is a receipt, which leaves 80 charges. A line lost at a page break
  // or printed again on the next page would change the count.
  EXPECT_EQ(parts, 80U);

  int status = 0;
  const std::string info = lx::testing::run_output("pdfinfo '" + pdf.string() + "'", status);
  EXPECT_NE(info.find("Title:           Statement of account 0012 as of 2026-12-31"), std::string::npos) << info;
  EXPECT_NE(info.find("Author:          HARBOR LAW"), std::string::npos) << info;
  // pdffonts pads its yes/no columns to three characters, so a "no" shows up as " no  ". Finding
  // the font's name first matters: with empty output the search for "no" alone would pass.
  const std::string fonts = lx::testing::run_output("pdffonts '" + pdf.string() + "'", status);
  EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded:\n" << fonts;
}

// Wherever the pages break (how to pay and the slip pushing the last lines
// on), every line is printed once, in order, and the closing balance last.
TEST_F(StatementLetterPdf, EveryLineOnceWhereverThePagesBreak) {
  for (const terminal::Paper paper : {terminal::Paper::A4, terminal::Paper::Letter}) {
    // The counts rise in small steps so that the end of the table meets the foot of a page at
    // different places. Zero leaves a period with just the rounding line.
    for (const int lines : {0, 4, 9, 14, 19, 24, 29, 34, 60, 75, 90}) {
      SCOPED_TRACE(std::string(paper == terminal::Paper::A4 ? "A4, " : "Letter, ") + std::to_string(lines) + " lines");
      const data::ClientAccount client = account(lines);
      const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, {30, 60, 90, 120});
      const lx::testing::TextPages pages = lx::testing::pdf_text_pages(write_pdf(folder, letter, paper, "break.pdf"));
      std::string text;
      for (const auto& page : pages) {
        for (const std::string& line : page) text += line + "\n";
      }
      std::size_t at = 0;
      for (int n = 0; n < lines; ++n) {
        // The receipts share one text, so they can't be told apart and are left out of the search.
        if (n % 5 == 4) continue;  // a receipt
        // The space at the end keeps "part 1" from matching "part 10". It relies on the hours or
        // another column following on the same line.
        const std::string part = "Work on the lease, part " + std::to_string(n) + " ";
        // Starting from the previous line's place makes the order part of the check: a line
        // printed before its predecessor is not found.
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " in order\n" << text;
        EXPECT_EQ(text.find(part, found + 1), std::string::npos) << part << " twice";
        at = found;
      }
      // The capital B keeps the rounding line's own "balance due" from matching. If the rounding
      // line is missing, the inner search gives npos and the outer one then fails too.
      EXPECT_NE(text.find("Balance due", text.find("Rounding to the balance due")), std::string::npos);
      const std::string last = "Page " + std::to_string(pages.size()) + " of " + std::to_string(pages.size());
      EXPECT_NE(text.find(last), std::string::npos) << last;
    }
  }
}

TEST_F(StatementLetterPdf, TheSummaryAddsUpToTheBalanceDueTheSlipAsksFor) {
  for (const int lines : {6, 100}) {
    SCOPED_TRACE(lines);
    const data::ClientAccount client = account(lines);
    const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, {30, 60, 90, 120});
    const std::filesystem::path pdf = write_pdf(folder, letter, terminal::Paper::Letter, "summary.pdf");
    const std::vector<WordBox> words = lx::testing::pdf_words(pdf);
    const std::vector<WordBox> first = words_on(words, 1);
    // Letter paper is 612 points wide, so 306 is its middle. As a limit it keeps the search to the
    // left half, away from figures printed beside the summary.
    const double middle = 306;
    const auto previous = amount_after(first, "Previous", middle);
    const auto charges = amount_after(first, "Charges", middle, 250);
    const auto payments = amount_after(first, "Payments", middle, 250);
    const auto adjustments = amount_after(first, "Adjustments", middle);
    std::optional<data::Cents> due;
    for (const WordBox& word : first) {
      if (word.text == "Balance" && word.x_max < middle && !due) due = amount_after(first, "Balance", middle, word.y_min);
    }
    // The optionals are dereferenced below, so a missing label must end the test here.
    ASSERT_TRUE(previous && charges && payments && adjustments && due);
    // With 6 lines this is 300.00 + 562.50 - 60.00 + 0.01 = 802.51.
    EXPECT_EQ(*previous + *charges + *payments + *adjustments, *due);  // payments are shown negative
    EXPECT_EQ(*due, *client.balance_due);
    EXPECT_EQ(*adjustments, 1);
    // The slip, at the foot of the last page, asks for the balance due by the client's terms.
    const int last = words.back().page;
    const std::vector<WordBox> slip = words_on(words, last);
    double cut = 0;
    for (const WordBox& word : slip) {
      // The slip is taken as what lies below the word "cut", the last one if there are several.
      // Without this bound an amount from the statement above could be read as the slip's.
      if (word.text == "cut") cut = word.y_min;
    }
    ASSERT_GT(cut, 0);
    EXPECT_EQ(amount_after(slip, "Amount", 612, cut), *client.balance_due);
    std::string slip_text;
    for (const WordBox& word : slip) {
      if (word.y_min > cut) slip_text += word.text + " ";
    }
    EXPECT_NE(slip_text.find("File number 0012"), std::string::npos) << slip_text;
    // Thirty days after 31 December is 30 January; the office's 14 days would have given 14
    // January.
    EXPECT_NE(slip_text.find("Due date 2027-01-30"), std::string::npos) << slip_text;
  }
}

TEST_F(StatementLetterPdf, TheAgingTakesTheBucketsAsked) {
  const data::ClientAccount client = account(6);
  struct Case {
    std::vector<int> edges;
    std::vector<std::string> names;
  };
  // Each list of edges makes one bucket more than it has edges, and an edge belongs to the younger
  // bucket. At 120 days the September charge would still be in "91-120 days"; at 121 it is in the
  // last one.
  const std::vector<Case> cases = {
      {{30, 60, 90, 120}, {"Current (0-30 days)", "31-60 days", "61-90 days", "91-120 days", "Over 120 days"}},
      {{30, 60, 90}, {"Current (0-30 days)", "31-60 days", "61-90 days", "Over 90 days"}},
  };
  for (const Case& c : cases) {
    const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, c.edges);
    ASSERT_EQ(letter.aging.buckets.size(), c.names.size());
    // The 150.00 from before the history has no movement to date it by, so it is held apart from
    // the buckets and must be added for the total to reach the balance due.
    data::Cents aged = letter.aging.before_history;
    for (const data::Cents bucket : letter.aging.buckets) aged += bucket;
    EXPECT_EQ(aged, *client.balance_due);
    // The September charge (121 days before the as-of date) is the oldest bucket's.
    EXPECT_GT(letter.aging.buckets.back(), 0);
    const std::filesystem::path pdf = write_pdf(folder, letter, terminal::Paper::A4, "aging.pdf");
    const lx::testing::TextPages pages = lx::testing::pdf_text_pages(pdf);
    std::string text;
    for (const std::string& line : pages.front()) text += line + "\n";
    for (const std::string& name : c.names) EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  }
  // The last payment, of any period.
  const StatementLetter letter = statement_letter(heading, client, kContact, kDecember, {30, 60, 90, 120});
  const lx::testing::TextPages pages = lx::testing::pdf_text_pages(write_pdf(folder, letter, terminal::Paper::A4, "last.pdf"));
  std::string text;
  for (const std::string& line : pages.front()) text += line + "\n";
  EXPECT_NE(text.find("Last payment"), std::string::npos) << text;
  // Of the two payments, 250.00 in October and 60.00 on 19 December, the later one is shown.
  EXPECT_NE(text.find("60.00 on 2026-12-19"), std::string::npos) << text;
}

}  // namespace
}  // namespace lx::documents
