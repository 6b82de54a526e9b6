// The line question: only a whole number from 1 to 14 that does not begin
// with a letter past A chooses a line; anything else beeps and asks again.

#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

struct LineCase {
  const char* name;
  const char* answer;
  bool refused;
  int row;  // where the next question shows its text
  int col;
  const char* text;
};

class LineQuestion : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineQuestion, AcceptsOnlyLines1To14) {
  const LineCase& c = GetParam();
  RatesFlow flow;
  flow.keep_rates();
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer(c.answer);
  flow.run_until_waiting();

  // A refusal sounds exactly one tone, while an accepted line sounds none.
  EXPECT_EQ(flow.host.tones().size(), c.refused ? 1U : 0U);
  const std::string expected = c.text;
  EXPECT_EQ(flow.text_at(c.row, c.col, static_cast<int>(expected.size())), expected);
  // Choosing a line must not write by itself; the file may change only once the values are given.
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
}

constexpr const char* kLineQuestion = "Which Line Do You Want To Change?  ";

INSTANTIATE_TEST_SUITE_P(
    Answers, LineQuestion,
    ::testing::Values(LineCase{"Zero", "0", true, 23, 3, kLineQuestion},
                      LineCase{"Fifteen", "15", true, 23, 3, kLineQuestion},
                      LineCase{"NotWhole", "6.5", true, 23, 3, kLineQuestion},
                      LineCase{"Letters", "ABC", true, 23, 3, kLineQuestion},
                      LineCase{"Empty", "", true, 23, 3, kLineQuestion},
                      LineCase{"LetterBeforeDigits", "B7", true, 23, 3, kLineQuestion},
                      // A leading blank still selects the line: professional 2's identifier.
                      LineCase{"BlankThenSeven", " 7", false, 22, 4, "Each person must have an I.D. number."},
                      LineCase{"Mileage", "3", false, 21, 12, "[ Enter the Mileage Rate:"},
                      LineCase{"Professional8", "13", false, 22, 4, "Each person must have an I.D. number."},
                      LineCase{"DefaultIdentifier", "14", false, 22, 4, "During data input it is assumed"}),
    CaseName());

TEST(LineQuestionScreens, ProfessionalLinesUnderlineTheIdentifierOnTheirOwnRow) {
  RatesFlow flow;
  flow.keep_rates();
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer(" 7");
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(12, 41, 3), "___");
  // A position of 0 means the title must start at column 39 exactly. The failure text reads from
  // one column earlier, so a shifted title can be seen.
  EXPECT_EQ(flow.text_at(10, 39, 32).find("[ I.D.   Name     Hourly Rate ]"), 0U) << flow.text_at(10, 38, 34);
  EXPECT_EQ(flow.host.page().cursor_row, 12);
  EXPECT_EQ(flow.host.page().cursor_col, 41);
}

TEST(LineQuestionScreens, RateLinesShowTheirHelpWindow) {
  RatesFlow flow;
  flow.keep_rates();
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("5");
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(12, 43, 34), "During printouts each account will");
  EXPECT_EQ(flow.text_at(18, 43, 30), "Enter at least a value of 1.00");
  // In the colour number 25, 16 stands for blinking and 9 for the colour: 0x80 + 7 * 16 + 9 =
  // 0xF9.
  EXPECT_EQ(flow.host.page().attr_at(18, 43), 0xF9);  // 25 on 7: blinking light blue on white
  EXPECT_EQ(flow.host.page().cursor_row, 7);
  EXPECT_EQ(flow.host.page().cursor_col, 56);
}

struct HelpCase {
  const char* name;
  const char* line;
  const char* help_title;  // on the help window's top frame, row 11
  int row;                 // one of the help texts
  int col;
  const char* text;
  const char* prompt_title;  // on the prompt window's top frame, row 21
};

class RateLineHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(RateLineHelp, ShowsTheLinesHelpAndPrompt) {
  const HelpCase& c = GetParam();
  RatesFlow flow;
  flow.keep_rates();
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer(c.line);
  flow.run_until_waiting();
  // The titles in the table carry their own outer blanks, so " Month " is looked for as "[ Month
  // ]". Searching the whole row leaves the title's column open.
  EXPECT_NE(flow.host.page().row_text(11).find(std::string("[") + c.help_title + "]"), std::string::npos)
      << flow.host.page().row_text(11);
  const std::string text = c.text;
  EXPECT_EQ(flow.text_at(c.row, c.col, static_cast<int>(text.size())), text);
  EXPECT_EQ(flow.host.page().attr_at(c.row, c.col), 0x4F);  // 15 on 4
  EXPECT_NE(flow.host.page().row_text(21).find(std::string("[") + c.prompt_title + "]"), std::string::npos)
      << flow.host.page().row_text(21);
}

// The prompts fix the units: mileage is typed in dollars, 0.25 for 25 cents, but the mark-up as a
// percentage, 17.5 and not 0.175. Leading blanks in the help texts are compared too, so they must
// match the window's indentation.
INSTANTIATE_TEST_SUITE_P(
    Lines, RateLineHelp,
    ::testing::Values(
        HelpCase{"Month", "1", " Month ", 18, 47, "      input during one session",
                 " Enter the Month such as  JAN or FEB or Jan or Feb etc "},
        HelpCase{"Year", "2", " Year ", 17, 45, "c] -- 4 digits is easier to read",
                 " Enter the Year such as  1987 or 1988 "},
        HelpCase{"Mileage", "3", " Mileage ", 18, 47, "      is entered 1.36",
                 " Enter the Mileage Rate:  25 cents/mile entered as 0.25 "},
        HelpCase{"MarkUp", "4", " Mark Up ", 15, 43, "b] -- If you mark up pre-paid items",
                 " The Percentage pre-paid items are marked up.  17.5% entered as 17.5 "},
        HelpCase{"FlagAmount", "5", " Flag Amount ", 14, 43, "that is entered here.",
                 " The Client's Bill will be flagged when it exceeds this amount "}),
    CaseName());

}  // namespace
}  // namespace lx::rates::testing
