// The rates screen: the rates through their pictures, the professionals, the
// counters, and the questions that lead on to a change or out of the editor.

#include <cmath>

#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

// The script holds only the code-prompt answer, so the run stops at the first question and the
// page is still the untouched rates screen. Positions, widths and attributes are checked cell by
// cell, because a value one column off would still read correctly in a loose text search.
TEST(RatesScreen, ShowsTheRatesProfessionalsAndCountersInPlace) {
  RatesFlow flow;
  flow.files.write_rates("DEC", "1989", 0.25F, 17.5F, 1234.5F, "100");
  flow.files.write_professional(1, "100", "SMITHERSON", 85.0F);
  flow.files.write_professional(8, "800", "JONES", 1234.5F);
  flow.files.set_ledger_count(37);
  pass_code_prompt(flow.host);
  flow.run_until_waiting();

  EXPECT_EQ(flow.text_at(3, 3, 30), "1  -  Month    JAN FEB etc    ");
  EXPECT_EQ(flow.text_at(3, 49, 3), "DEC");
  EXPECT_EQ(flow.text_at(4, 3, 23), "2  -  Year     1989 etc");
  EXPECT_EQ(flow.text_at(4, 48, 4), "1989");
  EXPECT_EQ(flow.text_at(5, 3, 50), "3  -  Mileage rates $x.xx/mile          $    0.25 ");
  EXPECT_EQ(flow.text_at(6, 3, 51), "4  -  Markup Factor   xx.xx%                17.50% ");
  EXPECT_EQ(flow.text_at(7, 3, 50), "5  -  Client's Bill Flag Amount $x,xxx  $1,234.50 ");
  EXPECT_EQ(flow.text_at(9, 3, 39), "Professional's I.D., Name & Hourly Rate");
  EXPECT_EQ(flow.text_at(10, 3, 10), "\xCD\xCD\xCD\xCD I.D. ");
  // The hourly rate covers the ninth and tenth letters of a long name.
  EXPECT_EQ(flow.text_at(11, 2, 33), " 6  - 100  SMITHERS$   85.00 /HR ");
  EXPECT_EQ(flow.text_at(18, 2, 33), " 13 - 800  JONES   $1,234.50 /HR ");
  EXPECT_EQ(flow.text_at(13, 47, 30), "Quantity of Ledger Sheets   37");
  EXPECT_EQ(flow.text_at(19, 3, 34), "14 - 100  <-- Default I.D. Number;");
  // 0x9F is the blink bit 0x80, background 1 as 0x10 and foreground 15 as 0x0F.
  EXPECT_EQ(flow.host.page().attr_at(19, 13), 0x9F);  // 31 on 1: blinking white on blue
  EXPECT_EQ(flow.text_at(20, 13, 31), "Must be SAME as one of the I.D.");
  EXPECT_EQ(flow.host.page().row_text(11).find("How to SAVE"), std::string::npos);
  EXPECT_EQ(flow.text_at(23, 3, 38), "Do You Want To Make Any Changes?  Y/N ");
  EXPECT_EQ(flow.host.page().attr_at(23, 3), 0x3F);
}

TEST(RatesScreen, StoredControlBytesShowAsTheirGlyphs) {
  RatesFlow flow;
  // Bell, form feed, carriage return and home in stored texts must not act on the console.
  flow.files.write_rates("J\rN", "19\v9", 0.25F, 17.5F, 1000.0F, "1\a0");
  flow.files.write_professional(1, "1\f0", "AB\a\fCD", 85.0F);
  pass_code_prompt(flow.host);
  flow.run_until_waiting();
  // A bell byte passed through to the console would leave a tone here.
  EXPECT_TRUE(flow.host.tones().empty());
  EXPECT_EQ(flow.text_at(3, 49, 3), "J\rN");
  EXPECT_EQ(flow.text_at(4, 48, 4), "19\v9");
  // Each control byte fills exactly one cell: the six-character name gets two blanks to reach its
  // eight columns.
  EXPECT_EQ(flow.text_at(11, 2, 19), " 6  - 1\f0  AB\a\fCD  ");
  EXPECT_EQ(flow.text_at(19, 3, 8), "14 - 1\a0");
  // The heading is still in place, so no stored form feed cleared the page and no home or carriage
  // return moved later text over it.
  EXPECT_EQ(flow.text_at(9, 3, 39), "Professional's I.D., Name & Hourly Rate");
}

// The shown text is the count right-aligned in four columns, which follow a 26-character label to
// make up the 30 cells compared.
struct CountCase {
  const char* name;
  float stored;
  const char* shown;
};

class DailySheetCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(DailySheetCount, ShowsTheEntriesWaitingAndNeverANegativeCount) {
  RatesFlow flow;
  flow.keep_rates();
  flow.files.set_entry_count(GetParam().stored);
  pass_code_prompt(flow.host);
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(14, 47, 30), std::string("Quantity of Daily Sheets  ") + GetParam().shown);
}

// A stored -1 is a valid counter value, not damage, yet the screen must show it as 0.
INSTANTIATE_TEST_SUITE_P(Counts, DailySheetCount,
                         ::testing::Values(CountCase{"AfterAPosting", -1.0F, "   0"},
                                           CountCase{"Waiting", 12.0F, "  12"},
                                           CountCase{"HalfRoundsToEven", 2.5F, "   2"}),
                         CaseName());

// The answers follow the code prompt: the first goes to the change question, and the next to the
// menu question if the first was a no.
struct ExitCase {
  const char* name;
  std::vector<std::string> answers;
  const char* started;
};

class ExitQuestion : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitQuestion, StartsTheMainMenuOrTheDailyInput) {
  RatesFlow flow;
  flow.keep_rates();
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  pass_code_prompt(flow.host);
  // In the last case X repeats the change question, N leads to the menu question, "maybe" returns
  // to the rates, the empty answer repeats them, and N then Y reach the menu. Had "maybe" merely
  // repeated the menu question, the second N would have started LXENTRY.EXE instead.
  for (const std::string& answer : GetParam().answers) flow.host.answer(answer);
  const ScriptedOutcome outcome = flow.run_to_end();
  EXPECT_EQ(outcome.started_program, GetParam().started);
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
  // The screen is reset for the next program.
  EXPECT_EQ(flow.host.page().row_text(3), std::string(80, ' '));
  EXPECT_EQ(flow.host.page().attr_at(3, 3), 0x07);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitQuestion,
    ::testing::Values(ExitCase{"YesToTheMenu", {"N", "Y"}, "LXMAIN.EXE"},
                      ExitCase{"SmallLettersCount", {"no", "yes"}, "LXMAIN.EXE"},
                      ExitCase{"NoToTheDailyInput", {"NO", "N"}, "LXENTRY.EXE"},
                      ExitCase{"SmallNoToTheDailyInput", {"n", "no"}, "LXENTRY.EXE"},
                      ExitCase{"OtherAnswersShowTheRatesAgain", {"X", "N", "maybe", "", "N", "Y"}, "LXMAIN.EXE"}),
    CaseName());

// One N and no further answer leaves the run waiting at the menu question, so its wording can be
// read before the editor hands over.
TEST(ExitQuestionScreen, AsksWhereToGoInTheBottomStrip) {
  RatesFlow flow;
  flow.keep_rates();
  pass_code_prompt(flow.host);
  flow.host.answer("N");
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(21, 2, 77),
            "[ Typing Y returns to the MAIN MENU  --   N goes to the daily input section ]");
  EXPECT_EQ(flow.text_at(23, 3, 34), "Do you want to return to the MENU?");
  EXPECT_EQ(flow.text_at(24, 4, 49), "       (An 'N' continues with the billing)  Y/N  ");
}

}  // namespace
}  // namespace lx::rates::testing
