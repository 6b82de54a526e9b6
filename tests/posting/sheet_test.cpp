// One client's block on its ledger sheet: every printed line, the line
// counting with the paper fed and changed, the starting-row questions and
// the ledger record written afterwards.

#include <cstring>

#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

const std::string kName = "ACME TOOL & DIE               ";  // 30 characters as stored
const std::string kSubject = "Work                     ";    // the 25 printed

TEST(Sheet, PrintsTheWholeBlockBelowTheLastLineAndCarriesTheFiguresForward) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME TOOL & DIE", 100, 10, 5, 400}});
  flow.store_batch({entry("0012", "3", "T", 2, 50, 100), entry("0012", "4", "R", 0, 0, 30)});
  flow.past_start().sheet().final_warning();
  const data::ClientLedger before = flow.ledger(1);
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

  std::vector<std::string> expected(10, "");  // the paper fed down to line 10
  expected.push_back(line_at({{8, "   12"}, {20, kName}, {65, "DEC   1989  "}, {107, "[[    12 ]]<<" + kRules}}));
  expected.push_back(line_at({{8, "   12"},
                              {20, "Opening Amounts: Amount Invested $    400.00"},
                              {107, "Balance Due $    100.00 "}}));
  expected.push_back(line_at({{9, "0012 "}, {14, "DT "}, {18, "3 "}, {21, "SMITH"}, {29, kSubject},
                              {62, " 2.0 Hrs"}, {72, " 50.00 /Hr"}, {86, "   100.00 [ Time ]"},
                              {120, "    200.00"}}));
  expected.push_back(line_at({{9, "0012 "}, {14, "CR "}, {18, "4 "}, {21, "SMITH"}, {29, kSubject},
                              {54, "     30.00" + std::string(32, ' ') + "[ Receipts ]"}, {120, "    170.00"}}));
  expected.push_back(line_at({{8, "   12"},
                              {20, "Closing Amounts: Amount Invested $    500.00"},
                              {68, "  2.0 Hrs This Run /   7.0 Hrs Total"},
                              {107, "Balance Due $    170.00 "}}));
  expected.push_back(line_at({{8, "******************"}}));
  expected.push_back("\f");
  EXPECT_EQ(flow.printed(), expected);

  data::ClientLedger after = before;
  after.balance_due = 170;
  after.last_line = 16;
  after.total_hours = 7;
  after.total_dollars = 500;
  // With one client stored the ledger file is exactly one record, so the whole file can be
  // compared, fields the posting must not touch included.
  const data::RecordBytes after_bytes = after.encode();
  EXPECT_EQ(flow.ledger_bytes(), std::string(after_bytes.begin(), after_bytes.end()))
      << "only the four posted figures change";
  EXPECT_EQ(flow.entry_count(), -1);
}

TEST(Sheet, PlacementWindowNamesTheClientAndTheLinesOfData) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME TOOL & DIE", 0, 10, 5, 0}});
  flow.store_batch({entry("0012", "1", "N", 1), entry("0012", "2", "N", 1), entry("0012", "3", "N", 1)});
  flow.past_start();
  // No answer to the row question is scripted, so the run stops with the placement window still on
  // the page.
  const std::string page = flow.run_until_waiting();
  // 40 - 4/2 - 15/2 - 2 = 28.5, rounded to the even 28.
  EXPECT_EQ(flow.host().page().text_at(22, 28, 38), "0012 -- ACME TOOL & DIE               ") << page;
  // Three entries plus two opening and two closing lines make 7.
  EXPECT_EQ(flow.host().page().text_at(23, 24, 32), "There will be  7  lines of data.") << page;
  EXPECT_NE(flow.host().page().row_text(16).find("Unless you over-ride, you will print on line # 10 "),
            std::string::npos)
      << page;
}

// One starting-row case. The kinds are in the letters of line_kinds, and answers holds a second
// pair only where the first is turned down with 99.
struct LinesCase {
  const char* name;
  double last_line;
  double total_hours;
  int entries;
  std::vector<std::pair<std::string, std::string>> answers;  // row, confirmation; per preparation
  std::string kinds;                                         // the printed lines
  double last_line_after;
  friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class SheetLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SheetLines, FeedPrintAndCountTheLines) {
  const LinesCase& c = GetParam();
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, c.last_line, c.total_hours, 0}});
  std::vector<data::DailyEntry> batch;
  for (int i = 0; i < c.entries; ++i) batch.push_back(entry("0012", "1", "M", 0, 0, 10));
  flow.store_batch(batch);
  flow.past_start();
  // A client with neither a last line nor hours counts as new. Its prompt takes a key before the
  // row question, so the key is queued inside the loop, once for each pair of answers.
  const bool new_account = c.last_line + c.total_hours == 0;
  for (const auto& [row, confirmation] : c.answers) {
    if (new_account) flow.host().type(" ");
    flow.sheet(row, confirmation);
  }
  // Each case ends with the form feed after the closing lines. An earlier F means the paper was
  // changed among the entries, and the run then waits for one more key after the row questions are
  // done.
  if (c.kinds.find('F') != c.kinds.rfind('F')) flow.host().type(" ");  // the change of paper
  flow.final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();
  EXPECT_EQ(line_kinds(flow.printed()), c.kinds);
  EXPECT_EQ(flow.ledger(1).last_line, c.last_line_after);
  EXPECT_EQ(flow.entry_count(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetLines,
    ::testing::Values(
        LinesCase{"AutomaticBelowLine10", 10, 5, 2, {{"", ""}}, std::string(10, '.') + "OONNCCF", 16},
        LinesCase{"NewAccountStartsAtTheTop", 0, 0, 1, {{"", ""}}, "OONCCF", 5},
        LinesCase{"Row20OverridesLine35", 35, 5, 1, {{"20", ""}}, std::string(20, '.') + "OONCCF", 25},
        LinesCase{"PaperChangesOnTheSecondEntryPastLine58", 55, 5, 2, {{"", ""}},
                  std::string(55, '.') + "OONFNCCF", 3},
        LinesCase{"NinetyNineAsksAgainAndFeedsOnce", 10, 5, 1, {{"30", "99"}, {"", ""}},
                  std::string(10, '.') + "OONCCF", 15},
        LinesCase{"Row58IsTheLastAllowed", 0, 5, 1, {{"58", ""}}, std::string(58, '.') + "OOFNCCF", 3}),
    CaseName());

TEST(Sheet, NewAccountPromptComesBeforeTheStartingLine) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 0, 0, 0}});
  flow.store_batch({entry("0012", "1", "M", 0, 0, 10)});
  // Nothing is scripted past the start, so the run waits at the prompt that a last line of 0 with
  // 0 hours brings up.
  flow.past_start();
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("If you are SURE this account is being printed for the first time"), std::string::npos) << page;
  EXPECT_NE(page.find("Possible New Account"), std::string::npos) << page;
}

// Rows the paper cannot be fed to are refused with the beep, and the row is asked again.
TEST(Sheet, RowsOffTheSheetAreAskedAgain) {
  struct Case {
    double last_line;
    const char* refused;
  };
  // The first three type a row that is negative, fractional or above 58. The last two take the
  // automatic row, where the stored last line itself, 2.5 or -3, is refused.
  for (const Case& c : {Case{5, "-1"}, Case{5, "2.5"}, Case{5, "59"}, Case{2.5, ""}, Case{-3, ""}}) {
    PostingFlow flow;
    flow.store_clients({{"0012", "ACME", 0, c.last_line, 5, 0}});
    flow.store_batch({entry("0012", "1", "M", 0, 0, 10)});
    flow.past_start();
    // A refused row does not reach the confirmation, so it gets one answer only. Row 3 then gets
    // both, and the block ends on 3 + 2 + 1 + 2 = 8.
    flow.host().answer(c.refused);
    flow.sheet("3").final_warning();
    ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << c.refused << flow.host().page().dump();
    EXPECT_EQ(line_kinds(flow.printed()), "...OONCCF") << c.last_line << " " << c.refused;
    EXPECT_EQ(flow.ledger(1).last_line, 8) << c.refused;
  }
}

// The test indexes type_parts alongside entries, so it needs one list for each entry; an empty
// list means the line ends after the subject.
struct TypeCase {
  const char* name;
  std::vector<data::DailyEntry> entries;
  std::vector<std::vector<Piece>> type_parts;  // what follows the common part, per entry
  std::string closing_invested;                // "Amount Invested $..." on the closing line
  std::string closing_hours;
  double balance_after, hours_after, dollars_after;
  friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }
};

class EntryTypes : public ::testing::TestWithParam<TypeCase> {};

// A client with 1000 invested, balance 0, 5 hours and 5 as its last line.
TEST_P(EntryTypes, PrintTheirFieldsAndMoveTheirTotals) {
  const TypeCase& c = GetParam();
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 5, 5, 1000}});
  flow.store_batch(c.entries);
  flow.past_start().sheet();
  for (const data::DailyEntry& e : c.entries) {
    // A type outside these seven brings up a message that waits for a key, one for each such
    // entry.
    if (std::strchr("TMFANPR", e.entry_type[0]) == nullptr) flow.host().type(" ");
  }
  flow.final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();

  const std::vector<std::string>& printed = flow.printed();
  // Five paper feeds, two opening lines, the entries, then two closing lines and the form feed;
  // the first entry is therefore at index 7.
  ASSERT_EQ(printed.size(), 5 + 2 + c.entries.size() + 3);
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const data::DailyEntry& e = c.entries[i];
    std::string expected = line_at({{9, "0012 "}, {14, e.source}, {18, e.day}, {21, "SMITH"}, {29, kSubject}});
    for (const Piece& piece : c.type_parts[i]) {
      // Pads as line_at does, starting from the common part. That part ends at column 53, so a
      // piece placed before column 54 would cut the subject short.
      expected.resize(static_cast<std::size_t>(piece.column - 1), ' ');
      expected += piece.text;
    }
    EXPECT_EQ(printed[7 + i], expected) << "entry " << i + 1;
  }
  const std::string& closing = printed[7 + c.entries.size()];
  // Offsets count from 0, so 19 and 67 are columns 20 and 68. The 44 is the heading's 17
  // characters plus the 27 of closing_invested.
  EXPECT_EQ(closing.substr(19, 44), "Closing Amounts: " + c.closing_invested);
  EXPECT_EQ(closing.substr(67, 36), c.closing_hours);
  const data::ClientLedger after = flow.ledger(1);
  EXPECT_EQ(after.balance_due, c.balance_after);
  EXPECT_EQ(after.total_hours, c.hours_after);
  EXPECT_EQ(after.total_dollars, c.dollars_after);
}

// The balance at column 120, after the entry.
Piece balance(const char* text) { return {120, text}; }

// Time adds 1.5 x 60 = 90 to the balance and the amount invested. Pre-paid 100 is marked up by the
// 15 % of the rates to 115, which goes to the balance alone. Misc 50 and mileage 20 raise the
// balance to 70, but only the 50 counts as invested. A flat fee adds its 200 to both and its 3
// hours to the total, no charge adds hours only, and a receipt takes the balance to -250. Type X
// adds nothing, despite its 2 hours at 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTypes,
    ::testing::Values(
        TypeCase{"TimeAtTheHourlyRate",
                 {entry("0012", "5", "T", 1.5F, 60)},
                 {{{62, " 1.5 Hrs"}, {72, " 60.00 /Hr"}, {86, "    90.00 [ Time ]"}, balance("     90.00")}},
                 "Amount Invested $  1,090.00", "  1.5 Hrs This Run /   6.5 Hrs Total", 90, 6.5, 1090},
        TypeCase{"PrepaidMarkedUpAtTheRateInForce",
                 {entry("0012", "5", "P", 0, 0, 100)},
                 {{{57, "    100.00"}, {69, "    15.00"}, {96, "[ Pre-Paid ]"}, {108, "    115.00"},
                   balance("    115.00")}},
                 "Amount Invested $  1,000.00", "  0.0 Hrs This Run /   5.0 Hrs Total", 115, 5, 1000},
        TypeCase{"MiscAndMileage",
                 {entry("0012", "5", "M", 0, 0, 50), entry("0012", "6", "A", 0, 0, 20)},
                 {{{96, "[ Misc ]"}, {108, "     50.00"}, balance("     50.00")},
                  {{73, " 0.25/Mile"}, {96, "[ Mileage ]"}, {110, "   20.00 "}, balance("     70.00")}},
                 "Amount Invested $  1,050.00", "  0.0 Hrs This Run /   5.0 Hrs Total", 70, 5, 1050},
        TypeCase{"FlatFeeWithItsHours",
                 {entry("0012", "5", "F", 3, 0, 200)},
                 {{{62, " 3.0 Hrs"}, {77, "    200.00         [ Flat Fee ]"}, balance("    200.00")}},
                 "Amount Invested $  1,200.00", "  3.0 Hrs This Run /   8.0 Hrs Total", 200, 8, 1200},
        TypeCase{"NoChargeCountsOnlyHours",
                 {entry("0012", "5", "N", 2)},
                 {{{62, " 2.0 Hrs"}, {96, "[ No Chrg ]"}, balance("      0.00")}},
                 "Amount Invested $  1,000.00", "  2.0 Hrs This Run /   7.0 Hrs Total", 0, 7, 1000},
        TypeCase{"ReceiptLowersTheBalance",
                 {entry("0012", "5", "R", 0, 0, 250)},
                 {{{54, "    250.00" + std::string(32, ' ') + "[ Receipts ]"}, balance("   -250.00")}},
                 "Amount Invested $  1,000.00", "  0.0 Hrs This Run /   5.0 Hrs Total", -250, 5, 1000},
        TypeCase{"CorruptTypeChangesNothingButUsesALine",
                 {entry("0012", "5", "X", 2, 50, 100), entry("0012", "6", "M", 0, 0, 10)},
                 {{}, {{96, "[ Misc ]"}, {108, "     10.00"}, balance("     10.00")}},
                 "Amount Invested $  1,010.00", "  0.0 Hrs This Run /   5.0 Hrs Total", 10, 5, 1010}),
    CaseName());

TEST(Sheet, CorruptTypeIsReportedOnTheScreen) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 5, 5, 0}});
  flow.store_batch({entry("0012", "5", "X")});
  flow.past_start().sheet();
  // No key is queued for the message, so the run stops at it.
  const std::string page = flow.run_until_waiting();
  EXPECT_EQ(flow.host().page().text_at(12, 14, 52), "Your Data Base May Be Corrupt-Tap A Key to Continue.") << page;
  EXPECT_EQ(flow.ledger(1).last_line, 5) << "nothing written while the message waits";
}

TEST(Sheet, StoredControlBytesPrintAsBlanks) {
  PostingFlow flow;
  flow.store_clients({{"0012", "AC\fME\x1b", 0, 5, 5, 0}});
  flow.store_batch({entry("0012", "5", "N", 1, 0, 0, "Ca\fll\x07")});
  flow.past_start().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(line_kinds(flow.printed()), ".....OONCCF") << "a stored form feed must not eject the sheet";
  // The feeds take indexes 0 to 4, so 5 is the first opening line and 7 the entry. Each control
  // byte becomes one blank, which keeps the later columns in place.
  EXPECT_EQ(flow.printed()[5].substr(19, 7), "AC ME  ");
  EXPECT_EQ(flow.printed()[7].substr(28, 7), "Ca ll  ");
}

}  // namespace
}  // namespace lx::posting::testing
