// The menu's digit and Enter logic, the programs it starts, the utility area
// and the idle display's keys, run from key scripts on the scripted host.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/mainmenu/menu_flow.h"

namespace lx::mainmenu::testing {
namespace {

using Keys = std::vector<std::string>;

void type_keys(ScriptedHost& host, const Keys& script) {
  for (const std::string& one_key : script) {
    if (one_key.empty()) {
      host.idle(0.5);  // an empty entry lets the idle display run a while
    } else {
      host.key(one_key);
    }
  }
}

bool shows_printer_reminder(MenuFlow& session) {
  return session.row_shows(11, "Make SURE of the Hewlett Packard LaserJet II PRINTER setup");
}

bool shows_menu(MenuFlow& session) { return session.row_shows(10, "[ Selections ]"); }

struct StartCase {
  std::string name;
  Keys keys;
  std::string started;
  // A section program gets the screen reset with blinking on; the utility
  // area hands over its own screen as it stands.
  bool handed_reset_screen = true;
  std::vector<std::string> arguments = {};  // the started program's command line
};

// Test names come from a case's name field.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& case_info) {
  return case_info.param.name;
}
// A failing case is reported by its name rather than as raw bytes.
void PrintTo(const StartCase& one_case, std::ostream* out) { *out << one_case.name; }

class StartsProgram : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartsProgram, AfterThePrinterReminderOrFromTheUtilityArea) {
  MenuFlow session;
  type_keys(session.host(), GetParam().keys);
  const ScriptedOutcome outcome = session.run_to_end();
  EXPECT_EQ(outcome.started_program, GetParam().started);
  EXPECT_EQ(outcome.started_arguments, GetParam().arguments);
  const ScreenPage& page = session.page();
  const bool reset = page.blink_enabled && page.row_text(1) == std::string(80, ' ') && page.attr_at(1, 1) == 7 &&
                     page.foreground == 7 && page.background == 0;
  EXPECT_EQ(reset, GetParam().handed_reset_screen) << page.dump();
}

const std::string kEnter = keys::kEnter;

INSTANTIATE_TEST_SUITE_P(
    Menu, StartsProgram,
    ::testing::Values(
        // Digit, Enter, Enter in the printer reminder.
        StartCase{"ItemOne", {kPastNotice, "1", kEnter, kEnter}, "LXCLIENT.EXE"},
        StartCase{"ItemTwo", {kPastNotice, "2", kEnter, kEnter}, "LXFEES.EXE"},
        StartCase{"ItemThree", {kPastNotice, "3", kEnter, kEnter}, "LXPOST.EXE"},
        StartCase{"ItemFour", {kPastNotice, "4", kEnter, kEnter}, "LXSUMM.EXE"},
        StartCase{"ItemFive", {kPastNotice, "5", kEnter, kEnter}, "LXLISTS.EXE"},
        // The last digit typed counts.
        StartCase{"LastDigitCounts", {kPastNotice, "1", "9", "4", kEnter, kEnter}, "LXSUMM.EXE"},
        // The pending choice survives the utility area and the notice screen.
        StartCase{"PendingSurvivesUtilityArea", {kPastNotice, "2", "Z", "5", kPastNotice, kEnter, kEnter}, "LXFEES.EXE"},
        StartCase{"PendingSurvivesUtilitySmallLetter", {kPastNotice, "2", "z", "9", kPastNotice, kEnter, kEnter}, "LXFEES.EXE"},
        // The idle display drops the space bar and the arrows and leaves on
        // Enter or a printable key.
        StartCase{"IdleDropsSpaceAndArrows", {kPastNotice, "3", "", " ", "", keys::kUp, "", keys::kRight, "", kEnter, kEnter},
                  "LXPOST.EXE"},
        StartCase{"IdleLeavesOnDigit", {kPastNotice, "", "5", "", kEnter, kEnter}, "LXLISTS.EXE"},
        // Utility keys 1 to 4 start the file tool reading the file each names;
        // 0, letters and function keys are ignored.
        StartCase{"UtilityOne", {kPastNotice, "Z", "1"}, "LXTOOLS.EXE", false, {"read", "LXACCTS.DAT"}},
        StartCase{"UtilityTwo", {kPastNotice, "Z", "2"}, "LXTOOLS.EXE", false, {"read", "LXDRIVE.DAT"}},
        StartCase{"UtilityThree", {kPastNotice, "Z", "3"}, "LXTOOLS.EXE", false, {"read", "LXSCHED.DAT"}},
        StartCase{"UtilityFourAfterIgnoredKeys", {kPastNotice, "Z", "0", "q", keys::kF1, "4"}, "LXTOOLS.EXE",
                  false, {"read", "LXENTRY.DAT"}}),
    case_name<StartCase>);

struct NothingCase {
  std::string name;
  Keys keys;
};

void PrintTo(const NothingCase& one_case, std::ostream* out) { *out << one_case.name; }

class StartsNothing : public ::testing::TestWithParam<NothingCase> {};

// Each script leaves the menu waiting with no reminder shown; keys without a
// meaning are ignored without a sound.
TEST_P(StartsNothing, WithoutAPendingItem) {
  MenuFlow session;
  type_keys(session.host(), GetParam().keys);
  session.run_until_waiting();
  EXPECT_TRUE(shows_menu(session)) << session.page().dump();
  EXPECT_FALSE(shows_printer_reminder(session)) << session.page().dump();
  EXPECT_TRUE(session.host().tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, StartsNothing,
    ::testing::Values(NothingCase{"EnterBeforeAnyDigit", {kPastNotice, kEnter}},
                      // The key that ends the notice screen is not a choice.
                      NothingCase{"NoticeKeyIsNoChoice", {"3", kEnter}},
                      NothingCase{"LettersAndFunctionKeys", {kPastNotice, "q", keys::kF1, keys::kEscape, kEnter}},
                      NothingCase{"NineIsNoItem", {kPastNotice, "3", "9", kEnter}},
                      NothingCase{"NorIsZero", {kPastNotice, "3", "0", kEnter}},
                      NothingCase{"LetterCancelsTheDigit", {kPastNotice, "3", "x", kEnter}},
                      NothingCase{"ExtendedKeyCancelsTheDigit", {kPastNotice, "3", keys::kDown, kEnter}},
                      NothingCase{"WaitingSpaceBarCancelsTheDigit", {kPastNotice, "3", " ", kEnter}},
                      // A function key whose scan code equals the hidden letter's code is no hidden key.
                      NothingCase{"ScanCodeOfTheHiddenLetter", {kPastNotice, keys::extended('Z'), kEnter}}),
    case_name<NothingCase>);

TEST(Menu, ADigitOnlyShowsItsHelpAndEnterThenShowsThePrinterReminder) {
  MenuFlow session;
  session.host().type(kPastNotice + "3");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "[ #3 - Post to a Client's Ledger or Journal Sheet ]"));
  EXPECT_FALSE(shows_printer_reminder(session));

  MenuFlow confirmed;
  confirmed.host().type(kPastNotice + "3").key(kEnter);
  confirmed.run_until_waiting();
  EXPECT_TRUE(shows_printer_reminder(confirmed)) << confirmed.page().dump();
}

TEST(Menu, ThePendingChoiceSurvivesTheSetup) {
  MenuFlow session;
  session.host().type(kPastNotice + "7").key(kEnter).answer("C").answer("LEDGERS").type(kPastNotice).key(kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(1, "[ Main Menu - TIME & EXPENSE - Specify drives and paths ]"))
      << session.page().dump();
}

struct UtilityCase {
  std::string name;
  std::string key;
  bool back_to_notice;
};

void PrintTo(const UtilityCase& one_case, std::ostream* out) { *out << one_case.name; }

class UtilityKey : public ::testing::TestWithParam<UtilityCase> {};

TEST_P(UtilityKey, ReturnsToTheNoticeOnlyOnFiveToNine) {
  MenuFlow session;
  session.host().type(kPastNotice + "Z").key(GetParam().key);
  session.run_until_waiting();
  const bool utility_shown = session.page().text_at(6, 28, 33) == "  1 --- Read LXACCTS.DAT         ";
  const bool notice_shown = session.row_shows(3, "[ About the TIME & EXPENSE billing suite ]");
  EXPECT_EQ(notice_shown, GetParam().back_to_notice) << session.page().dump();
  EXPECT_EQ(utility_shown, !GetParam().back_to_notice) << session.page().dump();
}

INSTANTIATE_TEST_SUITE_P(Menu, UtilityKey,
                         ::testing::Values(UtilityCase{"Five", "5", true}, UtilityCase{"Nine", "9", true},
                                           UtilityCase{"Zero", "0", false}, UtilityCase{"HiddenKey", "Z", false},
                                           UtilityCase{"F3", keys::kF3, false}),
                         case_name<UtilityCase>);

TEST(Menu, ItemSixEndsTheSuiteOnlyOnF3OfTheBackupScreen) {
  MenuFlow waiting;
  // "=" carries F3's code as a typed character; only the function key ends.
  waiting.host().type(kPastNotice + "6").key(kEnter).key(kEnter).type("=;<");
  waiting.run_until_waiting();
  EXPECT_EQ(waiting.page().text_at(5, 55, 24), "      Tap F3 to END     ") << waiting.page().dump();

  MenuFlow ending;
  ending.host().type(kPastNotice + "6").key(kEnter).key(kEnter).type("=").key(keys::kF3);
  const ScriptedOutcome outcome = ending.run_to_end();
  EXPECT_TRUE(outcome.ended_to_system);
  EXPECT_EQ(outcome.started_program, "");
  EXPECT_TRUE(ending.page().blink_enabled);
}

}  // namespace
}  // namespace lx::mainmenu::testing
