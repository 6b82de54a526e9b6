// The menu's digit and Enter logic, the programs it starts, the utility area
// and the idle display's keys, run from key scripts on the scripted host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mainmenu/menu_session.h"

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

bool shows_printer_reminder(MenuSession& session) {
  return session.row_shows(11, "Make SURE of the Hewlett Packard LaserJet II PRINTER setup");
}

bool shows_menu(MenuSession& session) { return session.row_shows(10, "[ Selections ]"); }

struct StartCase {
  Keys keys;
  std::string started;
};

class StartsProgram : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartsProgram, AfterThePrinterReminderOrFromTheUtilityArea) {
  MenuSession session;
  type_keys(session.host(), GetParam().keys);
  EXPECT_EQ(session.run_to_end().started_program, GetParam().started);
}

const std::string kEnter = keys::kEnter;

INSTANTIATE_TEST_SUITE_P(
    Menu, StartsProgram,
    ::testing::Values(
        // Digit, Enter, Enter in the printer reminder.
        StartCase{{kPastNotice, "1", kEnter, kEnter}, "LXCLIENT.EXE"},
        StartCase{{kPastNotice, "2", kEnter, kEnter}, "LXFEES.EXE"},
        StartCase{{kPastNotice, "3", kEnter, kEnter}, "LXPOST.EXE"},
        StartCase{{kPastNotice, "4", kEnter, kEnter}, "LXSUMM.EXE"},
        StartCase{{kPastNotice, "5", kEnter, kEnter}, "LXLISTS.EXE"},
        // The last digit typed counts.
        StartCase{{kPastNotice, "1", "9", "4", kEnter, kEnter}, "LXSUMM.EXE"},
        // The pending choice survives the utility area and the notice screen.
        StartCase{{kPastNotice, "2", "Z", "5", kPastNotice, kEnter, kEnter}, "LXFEES.EXE"},
        StartCase{{kPastNotice, "2", "z", "9", kPastNotice, kEnter, kEnter}, "LXFEES.EXE"},
        // The idle display drops the space bar and the arrows and leaves on
        // Enter or a printable key.
        StartCase{{kPastNotice, "3", "", " ", "", keys::kUp, "", keys::kRight, "", kEnter, kEnter},
                  "LXPOST.EXE"},
        StartCase{{kPastNotice, "", "5", "", kEnter, kEnter}, "LXLISTS.EXE"},
        // Utility keys 1 and 4 start the tool program; 2, 3, 0 and others are ignored.
        StartCase{{kPastNotice, "Z", "1"}, "LXTOOLS.EXE"},
        StartCase{{kPastNotice, "Z", "2", "3", "0", "q", keys::kF1, "4"}, "LXTOOLS.EXE"}));

class StartsNothing : public ::testing::TestWithParam<Keys> {};

// Each script leaves the menu waiting with no reminder shown.
TEST_P(StartsNothing, WithoutAPendingItem) {
  MenuSession session;
  type_keys(session.host(), GetParam());
  session.run_until_waiting();
  EXPECT_TRUE(shows_menu(session)) << session.page().dump();
  EXPECT_FALSE(shows_printer_reminder(session)) << session.page().dump();
}

INSTANTIATE_TEST_SUITE_P(
    Menu, StartsNothing,
    ::testing::Values(Keys{kPastNotice, kEnter},                      // Enter before any digit
                      Keys{kPastNotice, "3", "9", kEnter},            // 9 is no item
                      Keys{kPastNotice, "3", "0", kEnter},            // nor is 0
                      Keys{kPastNotice, "3", "x", kEnter},            // a letter cancels the digit
                      Keys{kPastNotice, "3", keys::kDown, kEnter},    // so does an extended key
                      Keys{kPastNotice, "3", " ", kEnter},            // and a waiting space bar
                      // A function key whose scan code equals the hidden letter's code
                      // is no hidden key.
                      Keys{kPastNotice, keys::extended('Z'), kEnter}));

TEST(Menu, ADigitOnlyShowsItsHelpAndEnterThenShowsThePrinterReminder) {
  MenuSession session;
  session.host().type(kPastNotice + "3");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "[ #3 - Post to a Client's Ledger or Journal Sheet ]"));
  EXPECT_FALSE(shows_printer_reminder(session));

  MenuSession confirmed;
  confirmed.host().type(kPastNotice + "3").key(kEnter);
  confirmed.run_until_waiting();
  EXPECT_TRUE(shows_printer_reminder(confirmed)) << confirmed.page().dump();
}

TEST(Menu, ThePendingChoiceSurvivesTheSetup) {
  MenuSession session;
  session.host().type(kPastNotice + "7").key(kEnter).answer("C").answer("LEDGERS").type(kPastNotice).key(kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(1, "[ Main Menu - TIME & EXPENSE - Specify drives and paths ]"))
      << session.page().dump();
}

struct UtilityCase {
  std::string key;
  bool back_to_notice;
};

class UtilityKey : public ::testing::TestWithParam<UtilityCase> {};

TEST_P(UtilityKey, ReturnsToTheNoticeOnlyOnFiveToNine) {
  MenuSession session;
  session.host().type(kPastNotice + "Z").key(GetParam().key);
  session.run_until_waiting();
  const bool utility_shown = session.page().text_at(6, 28, 33) == "  1 --- Read LXACCTS.DAT         ";
  const bool notice_shown = session.row_shows(3, "[ About the TIME & EXPENSE billing suite ]");
  EXPECT_EQ(notice_shown, GetParam().back_to_notice) << session.page().dump();
  EXPECT_EQ(utility_shown, !GetParam().back_to_notice) << session.page().dump();
}

INSTANTIATE_TEST_SUITE_P(Menu, UtilityKey,
                         ::testing::Values(UtilityCase{"5", true}, UtilityCase{"9", true},
                                           UtilityCase{"2", false}, UtilityCase{"3", false},
                                           UtilityCase{"0", false}, UtilityCase{"Z", false},
                                           UtilityCase{keys::kF3, false}));

TEST(Menu, ItemSixEndsTheSuiteOnlyOnF3OfTheBackupScreen) {
  MenuSession waiting;
  waiting.host().type(kPastNotice + "6").key(kEnter).key(kEnter).key(keys::kF1).key(keys::kF2).type("=;");
  waiting.run_until_waiting();
  EXPECT_EQ(waiting.page().text_at(5, 55, 24), "      Tap F3 to END     ") << waiting.page().dump();

  MenuSession ending;
  ending.host().type(kPastNotice + "6").key(kEnter).key(kEnter).key(keys::kF1).key(keys::kF2).key(keys::kF3);
  const ScriptedOutcome outcome = ending.run_to_end();
  EXPECT_TRUE(outcome.ended_to_system);
  EXPECT_EQ(outcome.started_program, "");
  EXPECT_TRUE(ending.page().blink_enabled);
}

}  // namespace
}  // namespace lx::mainmenu::testing
