// Every entry type from its figures to the stored record and its audit line,
// and the questions each type asks about its figures.

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/entry/entry_flow.h"
#include "tests/support/data_fixture.h"

namespace lx::entry::testing {
namespace {

// Printed lines before the first entry: the run header of five lines.
constexpr std::size_t kFirstEntryLine = 5;

using lx::testing::CaseName;

// The audit line up to the subject for client 0012 on day 5.
std::string head(std::string_view subject, std::string_view source = "DT") {
  // Pieces are placed by column. The subject is cut to 24 characters from column 58, so it ends
  // before the consultant at 83, though the record keeps 30. "NO SUBJECT DATA TYPED IN" fills the
  // 24 exactly.
  return line_of("", {{5, "DEC"}, {9, "5"}, {12, "1989"}, {17, "0012 "}, {22, padded("Acme Ltd", 30)},
                      {54, padded(source, 3)}, {58, padded(subject, 24)}});
}

struct TypeCase {
  std::string name;
  // As typed: lower case is accepted, and "i" is stored and printed as R.
  std::string type;
  std::vector<std::string> after_source;  // figures, comment, questions, final check
  data::DailyEntry expected;
  // One line, except at rate zero: there "NO CHARGE" and the rate take 20 characters from column
  // 90, past the hours' column 101, so the hours go on a second line.
  std::vector<std::string> audit_lines;
  std::string consultant = "";  // typed at the consultant prompt; "" takes the default
};

data::DailyEntry with_figures(data::DailyEntry entry, float rate, float hours, float amount, float markup) {
  entry.hourly_rate = rate;
  entry.hours = hours;
  entry.amount = amount;
  entry.markup_amount = markup;
  return entry;
}

std::vector<TypeCase> type_cases() {
  const auto smith = [](std::string_view type, std::string_view subject, std::string_view source = "DT") {
    return expected_entry("0012", "Acme Ltd", type, "5", source, "SMITH", subject);
  };
  // The figures follow from the office's rates: 1.5 hours at 60 is 90; 1000 and 880 are 120 miles
  // apart, at 0.25 that is 30; 15 % on 100 prepaid is 15, kept apart from the amount. A mileage
  // record still holds the hourly rate of 60, though its line prints the rate a mile. A receipt of
  // 120 equals the balance and is not questioned; one of 100 takes one more answer, as does a
  // miscellaneous amount of zero.
  return {
      {"TimeAtTheRate", "T", {"1.5", "Review of file", ""},
       with_figures(smith("T", "Review of file"), 60, 1.5F, 90, 0),
       {line_of(head("Review of file"),
                {{83, "SMITH "}, {90, "$ 60.00/Hr "}, {101, " 1.5 Hrs"}, {110, "$    90.00"}, {131, "T"}})}},
      {"TimeWithoutComment", "t", {"2", "", ""},
       with_figures(smith("T", "NO SUBJECT DATA TYPED IN"), 60, 2, 120, 0),
       {line_of(head("NO SUBJECT DATA TYPED IN"),
                {{83, "SMITH "}, {90, "$ 60.00/Hr "}, {101, " 2.0 Hrs"}, {110, "$   120.00"}, {131, "T"}})}},
      {"Mileage", "A", {"1000", "880", "trip", ""},
       with_figures(smith("A", " 120 MILES trip"), 60, 0, 30, 0),
       {line_of(head(" 120 MILES trip"), {{83, "SMITH "}, {90, "$  0.25/Mi "}, {110, "$    30.00"}, {131, "A"}})}},
      {"PrepaidMarkedUp", "P", {"100", "Filing fee", ""},
       with_figures(smith("P", "Filing fee"), 0, 0, 100, 15),
       {line_of(head("Filing fee"), {{110, "$   100.00"}, {121, "$   15.00"}, {131, "P"}})}},
      {"Miscellaneous", "M", {"45.5", "Copies", ""},
       with_figures(smith("M", "Copies"), 0, 0, 45.5F, 0),
       {line_of(head("Copies"), {{110, "$    45.50"}, {131, "M"}})}},
      {"MiscellaneousZeroAccepted", "M", {"0", "Copies", "", ""},
       with_figures(smith("M", "Copies"), 0, 0, 0, 0),
       {line_of(head("Copies"), {{90, "NO CHARGE"}, {110, "$     0.00"}, {131, "M"}})}},
      {"NoCharge", "N", {"2", "Courtesy call", "Y", ""},
       with_figures(smith("N", "Courtesy call"), 0, 2, 0, 0),
       {line_of(head("Courtesy call"),
                {{83, "SMITH "}, {90, "NO CHARGE"}, {101, " 2.0 Hrs"}, {110, "$     0.00"}, {131, "N"}})}},
      {"NoChargeWithoutHours", "N", {"0", "", "y", ""},
       with_figures(smith("N", "NO SUBJECT DATA TYPED IN"), 0, 0, 0, 0),
       {line_of(head("NO SUBJECT DATA TYPED IN"),
                {{83, "SMITH "}, {90, "NO CHARGE"}, {101, " 0.0 Hrs"}, {110, "$     0.00"}, {131, "N"}})}},
      {"FlatFee", "F", {"0", "350", "Annual return", ""},
       with_figures(smith("F", "Annual return"), 0, 0, 350, 0),
       {line_of(head("Annual return"), {{83, "SMITH "}, {90, " 0.0 Hrs"}, {110, "$   350.00"}, {131, "F"}})}},
      {"ReceiptOfTheBalance", "R", {"120", "1234", ""},
       with_figures(smith("R", "Received 12-1234", "CR"), 0, 0, 120, 0),
       {line_of(head("Received 12-1234", "CR"), {{110, "$   120.00"}, {131, "R"}})}},
      {"ReceiptCheckedThenKept", "r", {"100", "", "", ""},
       with_figures(smith("R", "Received 12- No Input", "CR"), 0, 0, 100, 0),
       {line_of(head("Received 12- No Input", "CR"), {{110, "$   100.00"}, {131, "R"}})}},
      {"ReceiptTypedAsI", "i", {"120", "77", ""},
       with_figures(smith("R", "Received 12-77", "CR"), 0, 0, 120, 0),
       {line_of(head("Received 12-77", "CR"), {{110, "$   120.00"}, {131, "R"}})}},
      // Slot 3 is empty: its identifier reads as 0, its rate is 0.
      {"TimeAtRateZeroStartsANewLineForTheHours", "T", {"2", "Pro bono", "", ""},
       with_figures(expected_entry("0012", "Acme Ltd", "T", "5", "DT", "_____", "Pro bono"), 0, 2, 0, 0),
       {line_of(head("Pro bono"), {{83, "_____ "}, {90, "NO CHARGE$  0.00/Hr "}}),
        line_of("", {{101, " 2.0 Hrs"}, {110, "$     0.00"}, {131, "T"}})},
       "0"},
  };
}

class EveryType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(EveryType, StoresTheRecordAndPrintsItsLine) {
  const TypeCase& c = GetParam();
  EntryFlow flow;
  flow.start_printing().entry_head("5", "12", c.consultant, c.type);
  // The answers must fit the prompts one for one: a question more or less than expected shifts the
  // script, and THE END then lands at the wrong prompt.
  for (const std::string& answer : c.after_source) flow.host().answer(answer);
  flow.the_end(true);

  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

  EXPECT_EQ(flow.stored_entry_count(), 1);
  // Whole records are compared as bytes, so the padding and the figures a type leaves at zero
  // count as well.
  EXPECT_EQ(flow.entry_bytes(1), bytes_of(c.expected))
      << lx::testing::hex_dump(flow.entry_bytes(1)) << "expected\n" << lx::testing::hex_dump(bytes_of(c.expected));
  const std::vector<std::string> printed = flow.printed();
  // Ends the test here rather than read past the end below. More lines are allowed, since the run
  // may print others after the entry.
  ASSERT_GE(printed.size(), kFirstEntryLine + c.audit_lines.size());
  for (std::size_t i = 0; i < c.audit_lines.size(); ++i) {
    EXPECT_EQ(printed[kFirstEntryLine + i], c.audit_lines[i]) << "audit line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, EveryType, ::testing::ValuesIn(type_cases()),
                         CaseName());

// The figures questioned or refused, and what is stored after the answers.
struct QuestionCase {
  std::string name;
  std::string type;
  std::vector<std::string> after_source;
  // When false, `hours` and `amount` are not looked at.
  bool stored;
  float hours;
  float amount;
  int beeps;  // beep tunes from the first day prompt to the end
};

// In the case of too many miles each reading fits a single but their distance of 6e38 does not.
// Only the second reading is asked again; equal readings then give 0 miles, and a second beep.
std::vector<QuestionCase> question_cases() {
  // Values stand on both sides of the limits: 10 hours are questioned and 9.9 not, 0.05 and not
  // 0.1, 500 miles and not 499 (at 0.25 these make 124.75). Enter does not accept ten hours but
  // does accept a negative amount; no charge needs Y, and YES drops the entry. A single ends near
  // 3.4e38, so 1e39 is refused, as are 1e37 hours at 60. The largest amount kept is 99999.99: 2000
  // hours at 60 make 120000 and are refused.
  return {
      {"TenHoursAcceptedWithY", "T", {"10", "Y", "", ""}, true, 10, 600, 1},
      {"TenHoursRefusedAsksAgain", "T", {"10", "N", "2", "", ""}, true, 2, 120, 1},
      {"TenHoursEnterAsksAgain", "T", {"10", "", "3", "", ""}, true, 3, 180, 1},
      {"NinePointNineNotQuestioned", "T", {"9.9", "", ""}, true, 9.9F, 594, 0},
      {"OneTenthNotQuestioned", "T", {"0.1", "", ""}, true, 0.1F, 6, 0},
      {"FiveHundredthsQuestioned", "T", {"0.05", "Y", "", ""}, true, 0.05F, 3, 1},
      {"HoursRedoDrops", "T", {"REDO"}, false, 0, 0, 0},
      {"FiveHundredMilesQuestioned", "A", {"100", "600", "Y", "", ""}, true, 0, 125, 1},
      {"FiveHundredMilesRefused", "A", {"100", "600", "N"}, false, 0, 0, 1},
      {"FourHundredNinetyNineMilesNotQuestioned", "A", {"100", "599", "", ""}, true, 0, 124.75F, 0},
      {"MileagesInEitherOrder", "A", {"880", "1000", "", ""}, true, 0, 30, 0},
      {"MiscRedoDrops", "M", {"REDO"}, false, 0, 0, 0},
      {"MiscNegativeRefused", "M", {"-5", "", "N"}, false, 0, 0, 1},
      {"MiscNegativeAccepted", "M", {"-5", "", "", ""}, true, 0, -5, 1},
      {"NotANumberReadsAsZero", "M", {"abc", "", "N"}, false, 0, 0, 1},
      {"NoChargeRefusedUnlessY", "N", {"1", "", "YES"}, false, 0, 0, 1},
      {"ReceiptUnequalRedoDrops", "R", {"100", "REDO"}, false, 0, 0, 1},
      {"ReceiptCancelledAtTheFinalCheck", "R", {"120", "55", "REDO"}, false, 0, 0, 0},
      {"CommentRedoDrops", "T", {"1", "redo"}, false, 0, 0, 0},
      // Figures the books cannot hold are refused and asked again.
      {"InfiniteHoursRefused", "T", {"1e39", "2", "", ""}, true, 2, 120, 1},
      {"HoursTimesRateTooLarge", "T", {"1e37", "2", "", ""}, true, 2, 120, 1},
      {"AmountBeyondASingleRefused", "M", {"1e39", "5", "", ""}, true, 0, 5, 1},
      {"FlatFeeTooLargeRefused", "F", {"1", "4e38", "350", "", ""}, true, 1, 350, 1},
      {"MilesTooLargeRefused", "A", {"-3e38", "3e38", "-3e38", "", "", ""}, true, 0, 0, 2},
      // Amounts the books could not keep to the cent are told and asked again.
      {"LargestAmountKept", "M", {"99999.99", "", ""}, true, 0, 99999.99F, 0},
      {"AmountBeyondTheCentsKept", "M", {"100000", "5", "", ""}, true, 0, 5, 1},
      {"FlatFeeBeyondTheCentsKept", "F", {"1", "131071.99", "350", "", ""}, true, 1, 350, 1},
      {"ReceiptBeyondTheCentsKept", "R", {"1234567.89", "120", "55", ""}, true, 0, 120, 1},
      {"TimeChargeBeyondTheCentsKept", "T", {"2000", "2", "", ""}, true, 2, 120, 1},
      // A comma would end the number there: 1,234.50 would be read as 1.
      {"CommaedAmountRefused", "M", {"1,234.50", "1234.50", "", ""}, true, 0, 1234.5F, 1},
      {"CommaedHoursRefused", "T", {"1,5", "1.5", "", ""}, true, 1.5F, 90, 1},
      {"CommaedMileageRefused", "A", {"1,000", "1000", "1,100", "1100", "", ""}, true, 0, 25, 2},
      {"CommaedReceiptRefused", "R", {"1,200", "120", "55", ""}, true, 0, 120, 1},
  };
}

class Questions : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(Questions, DecideWhatIsStored) {
  const QuestionCase& c = GetParam();
  EntryFlow flow;
  flow.start_printing().entry_head("5", "12", "", c.type);
  for (const std::string& answer : c.after_source) flow.host().answer(answer);
  // The closing reminder comes when an entry was stored, so a case that drops its entry must not
  // type the extra Enter.
  flow.the_end(c.stored);

  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

  // Catches a question too many even where the record would be the same: 9.9 hours questioned and
  // then accepted would still store 594.
  EXPECT_EQ(flow.beeps(), c.beeps);
  if (!c.stored) {
    // The file itself must have no bytes, so a dropped entry cannot leave a record behind that the
    // count does not show.
    EXPECT_EQ(flow.entry_file(), "");
    EXPECT_EQ(flow.stored_entry_count(), 0);
    return;
  }
  const data::DailyEntry stored = flow.data().read_entry(1);
  // Compared without tolerance, as both sides are singles: 9.9 hours at 60 must come out as
  // exactly 594.
  EXPECT_EQ(stored.hours, c.hours);
  EXPECT_EQ(stored.amount, c.amount);
}

INSTANTIATE_TEST_SUITE_P(Figures, Questions, ::testing::ValuesIn(question_cases()),
                         CaseName());

}  // namespace
}  // namespace lx::entry::testing
