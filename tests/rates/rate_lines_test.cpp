// Lines 1 to 5: each answer goes into record 21 at once, as typed or as its
// numeric value; an empty answer stores nothing.

#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

struct RateLineCase {
  const char* name;
  const char* line;
  const char* answer;
  std::size_t offset;  // where the answer lands in record 21
  std::string stored;  // empty: nothing is written
  int row;             // the rates screen shows the new value here
  int col;
  const char* shown;
};

class RateLine : public ::testing::TestWithParam<RateLineCase> {};

TEST_P(RateLine, WritesRecord21AtOnceAndShowsTheRatesAgain) {
  const RateLineCase& c = GetParam();
  RatesFlow flow;
  flow.keep_rates();
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  const std::string record_21_before = flow.record_bytes(21);
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer(c.line).answer(c.answer);
  flow.run_until_waiting();

  if (c.stored.empty()) {
    EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
    EXPECT_EQ(flow.host.tones().size(), 1U);
    EXPECT_EQ(flow.text_at(23, 3, 35), "Which Line Do You Want To Change?  ");
    return;
  }
  const std::string expected_21 = with_bytes(record_21_before, c.offset, c.stored);
  EXPECT_EQ(flow.record_bytes(21), expected_21) << lx::testing::hex_dump(flow.record_bytes(21));
  // Nothing but record 21 changes.
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), with_bytes(before, 20 * 86, expected_21));
  EXPECT_TRUE(flow.host.tones().empty());
  const std::string shown = c.shown;
  EXPECT_EQ(flow.text_at(c.row, c.col, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(flow.text_at(23, 3, 32), "Do You Want To Make Any Changes?");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RateLine,
    ::testing::Values(
        RateLineCase{"MonthCutToThreeAsTyped", "1", "January", 0, "Jan", 3, 49, "Jan"},
        RateLineCase{"YearCutToFour", "2", "1990AD", 3, "1990", 4, 48, "1990"},
        RateLineCase{"MileageFromLetters", "3", "ABC", 15, single_bytes(0.0F), 5, 43, "$    0.00"},
        RateLineCase{"MileageAfterABlank", "3", " 0.52", 15, single_bytes(0.52F), 5, 43, "$    0.52"},
        RateLineCase{"MarkUp", "4", "17.5", 19, single_bytes(17.5F), 6, 47, "17.50%"},
        RateLineCase{"EmptyMonthStoresNothing", "1", "", 0, "", 0, 0, ""},
        RateLineCase{"EmptyFlagAmountStoresNothing", "5", "", 0, "", 0, 0, ""},
        // Beyond a single this would be stored as infinity.
        RateLineCase{"MarkUpTooLargeStoresNothing", "4", "-1E39", 0, "", 0, 0, ""},
        // The screen's picture marks it as wider than its field; the record holds it whole.
        RateLineCase{"LargestFlagAmountIsKept", "5", "99999.99", 52, single_bytes(99999.99F), 7, 43, "$%99,999.99"}),
    CaseName());

// A figure with a comma would be read up to the comma ("1,250" as 1): it is
// refused with the beep and the same line asked again.
TEST(RateLine, AFigureWithACommaIsAskedAgain) {
  struct Case {
    const char* line;
    std::size_t offset;
  };
  for (const Case& c : {Case{"3", 15}, Case{"4", 19}, Case{"5", 52}}) {
    SCOPED_TRACE(c.line);
    RatesFlow flow;
    flow.keep_rates();
    const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
    const std::string record_21_before = flow.record_bytes(21);
    pass_code_prompt(flow.host);
    flow.host.answer("Y").answer(c.line).answer("1,250");
    flow.run_until_waiting();
    EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
    EXPECT_EQ(flow.host.tones().size(), 1U);

    // The next answer goes to the same line.
    PauseWatchingHost again(flow.files.program_directory());
    flow.files.attach(again);
    pass_code_prompt(again);
    again.answer("Y").answer(c.line).answer("1,250").answer("1250");
    lx::testing::run_until_waiting(lx::rates::run, again);
    EXPECT_EQ(flow.record_bytes(21), with_bytes(record_21_before, c.offset, single_bytes(1250.0F)));
  }
}

// The mileage rate and the flag amount are dollars: one the books could not
// keep to the cent is warned of and the same line asked again.
TEST(RateLine, AnAmountBeyondTheCentsKeptIsAskedAgain) {
  struct Case {
    const char* line;
    std::size_t offset;
  };
  for (const Case& c : {Case{"3", 15}, Case{"5", 52}}) {
    for (const char* typed : {"100000", "131072", "1E39"}) {
      SCOPED_TRACE(std::string(c.line) + ": " + typed);
      RatesFlow flow;
      flow.keep_rates();
      const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
      const std::string record_21_before = flow.record_bytes(21);
      PauseWatchingHost host(flow.files.program_directory());
      flow.files.attach(host);
      pass_code_prompt(host);
      host.answer("Y").answer(c.line).answer(typed);
      lx::testing::run_until_waiting(lx::rates::run, host);
      EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
      ASSERT_EQ(host.row_23_at_pauses.size(), 1U);
      EXPECT_NE(host.row_23_at_pauses[0].find("AMOUNTS ARE KEPT TO THE CENT UP TO 99,999.99 ONLY"), std::string::npos)
          << host.row_23_at_pauses[0];

      // The next answer goes to the same line.
      PauseWatchingHost again(flow.files.program_directory());
      flow.files.attach(again);
      pass_code_prompt(again);
      again.answer("Y").answer(c.line).answer(typed).answer("12.5");
      lx::testing::run_until_waiting(lx::rates::run, again);
      EXPECT_EQ(flow.record_bytes(21), with_bytes(record_21_before, c.offset, single_bytes(12.5F)));
    }
  }
}

TEST(RateLineFlagAmount, ZeroFlagAmountErasesEverythingAtTheNextStart) {
  RatesFlow flow;
  flow.keep_rates();
  pass_code_prompt(flow.host);
  flow.host.answer("Y").answer("5").answer("0");
  flow.host.key(keys::kEnter);  // the notice that the rates are not kept
  flow.run_until_waiting();
  // The change itself is stored; the rates stay on screen until the next start.
  EXPECT_EQ(flow.text_at(3, 49, 3), "DEC");
  EXPECT_EQ(flow.text_at(13, 44, 32), "In order to SAVE all data, Enter");

  PauseWatchingHost next_start(flow.files.program_directory());
  flow.files.attach(next_start);
  next_start.answer("").key(keys::kEnter);
  lx::testing::run_until_waiting(lx::rates::run, next_start);
  EXPECT_EQ(flow.record_bytes(1).substr(33, 3), "___");
  EXPECT_EQ(flow.record_bytes(21).substr(0, 7), "_______");
}

}  // namespace
}  // namespace lx::rates::testing
