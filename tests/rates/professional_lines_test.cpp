// Lines 6 to 14: a professional's identifier, name and hourly rate, then the
// default identifier, each written at once; the default and duplicate checks
// only warn.

#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

TEST(ProfessionalLine, StoresTheProfessionalInItsRecordFromRecord21) {
  RatesFlow flow;
  flow.keep_rates();
  const std::string record_21_before = flow.record_bytes(21);
  pass_code_prompt(flow.host);
  // A five-digit identifier is stored as its first three digits, and the
  // default checked against what was stored.
  flow.host.answer("Y").answer("6").answer("12345").answer("smithson").answer("85.5").answer("123");
  flow.run_until_waiting();

  // The professional's record is written from record 21 with the three
  // fields of the professional set.
  std::string professional = with_bytes(record_21_before, 7, single_bytes(85.5F));
  professional = with_bytes(professional, 23, "SMITHSON  ");
  EXPECT_EQ(flow.record_bytes(1), with_bytes(professional, 33, "123")) << lx::testing::hex_dump(flow.record_bytes(1));
  // Record 21 then carries the default identifier.
  EXPECT_EQ(flow.record_bytes(21), with_bytes(professional, 33, "123")) << lx::testing::hex_dump(flow.record_bytes(21));
  EXPECT_TRUE(flow.host.paused_seconds.empty());
  EXPECT_EQ(flow.text_at(21, 7, 42), "Normally just tap <RETURN> key to proceed ");
}

TEST(ProfessionalLine, EmptyAnswersStoreABlankProfessional) {
  RatesFlow flow;
  flow.keep_rates();
  flow.files.write_professional(2, "200", "JONES", 60.0F);
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("7").answer("").answer("").answer("").answer("100");
  flow.run_until_waiting();
  const std::string record_2 = flow.record_bytes(2);
  EXPECT_EQ(record_2.substr(7, 4), single_bytes(0.0F));
  EXPECT_EQ(record_2.substr(23, 13), std::string(13, ' '));
}

// Too large for a single, or holding a comma that would end the number there.
TEST(ProfessionalLine, AnHourlyRateThatCannotBeKeptIsAskedAgain) {
  // Beyond a single, with a comma, or more than the largest amount kept to the cent.
  for (const char* refused : {"1E39", "72,50", "100000"}) {
    SCOPED_TRACE(refused);
    RatesFlow flow;
    flow.keep_rates();
    const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
    pass_code_prompt(flow.host);
    flow.host.answer("Y").answer("6").answer("100").answer("SMITH").answer(refused);
    flow.run_until_waiting();
    // Nothing is written while the rate is asked again.
    EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
    EXPECT_EQ(flow.host.tones().size(), 1U);
    EXPECT_EQ(flow.text_at(22, 4, 22), "Enter the hourly rate.");
    EXPECT_EQ(flow.host.page().cursor_row, 11);
    EXPECT_EQ(flow.host.page().cursor_col, 57);

    PauseWatchingHost again(flow.files.program_directory());
    flow.files.attach(again);
    pass_code_prompt(again);
    again.answer("Y").answer("6").answer("100").answer("SMITH").answer(refused).answer("85").answer("100");
    lx::testing::run_until_waiting(lx::rates::run, again);
    EXPECT_EQ(flow.record_bytes(1).substr(7, 4), single_bytes(85.0F));
  }
}

struct CheckCase {
  const char* name;
  const char* other_id;  // professional 2's identifier already stored
  const char* typed_id;  // typed for professional 1
  const char* default_id;
  const char* warning;   // empty: the checks pass and the code prompt follows
  int warning_col;
};

class DefaultAndDuplicateChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DefaultAndDuplicateChecks, WarnForThreeSecondsButKeepWhatWasWritten) {
  const CheckCase& c = GetParam();
  RatesFlow flow;
  flow.keep_rates();
  flow.files.write_professional(2, c.other_id, "OTHER", 50.0F);
  flow.files.write_professional(3, "300", "THIRD", 40.0F);
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("6").answer(c.typed_id).answer("FIRST").answer("75").answer(c.default_id);
  flow.run_until_waiting();

  EXPECT_EQ(flow.record_bytes(1).substr(33, 3), (std::string(c.typed_id) + "   ").substr(0, 3));
  EXPECT_EQ(flow.record_bytes(21).substr(33, 3), (std::string(c.default_id) + "   ").substr(0, 3));
  const std::string warning = c.warning;
  if (warning.empty()) {
    EXPECT_TRUE(flow.host.paused_seconds.empty());
    EXPECT_TRUE(flow.host.tones().empty());
    EXPECT_EQ(flow.text_at(21, 7, 42), "Normally just tap <RETURN> key to proceed ");
    return;
  }
  ASSERT_EQ(flow.host.row_23_at_pauses.size(), 1U);
  EXPECT_EQ(flow.host.row_23_at_pauses[0].substr(static_cast<std::size_t>(c.warning_col - 1), warning.size()), warning);
  EXPECT_DOUBLE_EQ(flow.host.paused_seconds[0], 3.0);
  EXPECT_EQ(flow.host.tones().size(), 1U);
  // The rates screen comes back from the file, showing what was stored.
  EXPECT_EQ(flow.text_at(19, 3, 8), std::string("14 - ") + (std::string(c.default_id) + "   ").substr(0, 3));
  EXPECT_EQ(flow.text_at(23, 3, 32), "Do You Want To Make Any Changes?");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultAndDuplicateChecks,
    ::testing::Values(CheckCase{"DefaultMatches", "200", "100", "100", "", 0},
                      CheckCase{"DefaultMatchesAnotherProfessional", "200", "100", "300", "", 0},
                      CheckCase{"DefaultWrongButStored", "200", "100", "101", "DEFAULT VALUE IS WRONG", 29},
                      CheckCase{"DuplicateIdentifiers", "200", "200", "200", "YOU HAVE DUPLICATE I.D. NUMBERS", 24},
                      CheckCase{"DuplicateByNumericValue", "020", "20", "20", "YOU HAVE DUPLICATE I.D. NUMBERS", 24},
                      CheckCase{"BlankIdentifiersAreNoDuplicates", "", "", "300", "", 0}),
    CaseName());

TEST(DefaultIdentifierLine, EmptyAnswerBeepsAndAsksAgain) {
  RatesFlow flow;
  flow.keep_rates();
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("14").answer("");
  flow.run_until_waiting();
  EXPECT_EQ(flow.host.tones().size(), 1U);
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
  EXPECT_EQ(flow.text_at(19, 8, 3), "___");
  EXPECT_EQ(flow.text_at(23, 26, 4), "MUST");
  EXPECT_EQ(flow.host.page().attr_at(23, 26), 0xCE);  // 30 on 4: blinking yellow on red
  EXPECT_EQ(flow.host.page().cursor_row, 19);
  EXPECT_EQ(flow.host.page().cursor_col, 8);
}

TEST(DefaultIdentifierLine, StoresTheDefaultAsTypedWithoutCapitals) {
  RatesFlow flow;
  flow.keep_rates();
  flow.files.write_professional(2, "A1", "LETTERS", 50.0F);
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("14").answer("a1");
  flow.run_until_waiting();
  EXPECT_EQ(flow.record_bytes(21).substr(33, 3), "a1 ");
}

}  // namespace
}  // namespace lx::rates::testing

namespace lx::rates::testing {
namespace {

TEST(DefaultIdentifierLine, ThreeSecondWarningEndsAcrossMidnight) {
  RatesFlow flow;
  flow.keep_rates();
  flow.host.set_clock({1989, 12, 31, 23, 59, 58.5});
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("14").answer("999");
  flow.run_until_waiting();
  ASSERT_EQ(flow.host.paused_seconds.size(), 1U);
  EXPECT_NE(flow.host.row_23_at_pauses[0].find("DEFAULT VALUE IS WRONG"), std::string::npos);
  EXPECT_EQ(flow.text_at(23, 3, 32), "Do You Want To Make Any Changes?");
  EXPECT_LT(flow.host.seconds_since_midnight(), 60.0);
}

}  // namespace
}  // namespace lx::rates::testing
