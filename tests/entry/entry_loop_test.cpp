// The entry loop: the prompts in order, what each accepts, the look-ups of
// client and professional, the cancel word, and when an entry is stored.

#include <string>
#include <vector>

#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// Each case runs in a flow of its own and stops where its script runs out, so the page shows the
// prompt that came after the day. A refusal gives one beep and keeps the file number prompt off
// the page; an accepted day gives no beep and brings that prompt up.
TEST(DayPrompt, AcceptsOneToThirtyOneAndRefusesTheRest) {
  struct Case {
    std::string day;
    bool accepted;
  };
  // The empty answer is refused because a fresh run has no last day to fall back on. REDO does not
  // cancel at this prompt, since no entry is open yet; it is refused like any text that is not a
  // day. 5.5 passes because the check is on the range, not on whole numbers.
  for (const Case& c : std::vector<Case>{{"", false},
                                         {"0", false},
                                         {"32", false},
                                         {"REDO", false},
                                         {"31", true},
                                         {"1", true},
                                         {"5.5", true}}) {
    SCOPED_TRACE("day \"" + c.day + "\"");
    EntryFlow flow;
    flow.start_printing().answers({c.day});
    const std::string page = flow.run_until_waiting();
    EXPECT_EQ(flow.beeps(), c.accepted ? 0 : 1);
    EXPECT_EQ(page.find(" File Number ---------- ") != std::string::npos, c.accepted) << page;
  }
}

// The second flow repeats the keys of the first and adds Enter, so that the calendar and the
// prompt after it are each read at their own stopping point.
TEST(DayPrompt, MinusOneShowsTheCalendarAndAsksTheDayAgain) {
  EntryFlow flow;
  flow.start_printing().answers({"-1"});
  const std::string calendar = flow.run_until_waiting();
  EXPECT_NE(calendar.find("Changes MONTHS"), std::string::npos) << calendar;
  EXPECT_NE(calendar.find("December"), std::string::npos) << calendar;

  EntryFlow after;
  after.start_printing().answers({"-1"});
  after.host().key(keys::kEnter);
  const std::string page = after.run_until_waiting();
  EXPECT_NE(page.find("[ Choices: ]"), std::string::npos) << page;
}

TEST(DayPrompt, TheEndInSmallLettersEndsTheRun) {
  EntryFlow flow;
  flow.start_printing().answers({"the end"});
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  // No entry was stored: the closing line comes, but no form feed and no reminder.
  const std::vector<std::string> printed = flow.printed();
  // Must stop the test when nothing was printed, because back() on an empty vector is undefined.
  ASSERT_FALSE(printed.empty());
  EXPECT_NE(printed.back().find("NO ADDITIONAL ENTRIES ON THIS RUN"), std::string::npos);
  EXPECT_EQ(flow.entry_file(), "");
}

// The second entry answers day and file number with Enter alone, so its stored values can only
// come from the first. The file number is kept in the client's own form: 31 was typed, 0031 is
// stored.
TEST(EntryLoop, EnterOffersTheLastDayAndTheLastFileNumber) {
  EntryFlow flow;
  flow.start_printing();
  // With the source left out, entry_head sends a bare Enter at that prompt. The three answers are
  // the amount, the comment and the final check.
  flow.entry_head("7", "31", "", "M").answers({"10", "first", ""});
  flow.entry_head("", "", "", "M").answers({"20", "second", ""});
  flow.the_end(true);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  const data::DailyEntry second = flow.data().read_entry(2);
  EXPECT_EQ(second.day, "7 ");
  EXPECT_EQ(second.file_number, "0031 ");
  EXPECT_EQ(second.client_name, padded("acme works", 30));
}

TEST(EntryLoop, TheFileNumberIsFoundByItsWholeValue) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  // Typed text and stored number are compared as whole numbers: 12.7 counts as 12 and finds 0012,
  // while 1200 is not mistaken for 12. A12 does not start with a digit and so has the value 0,
  // which matches ABCD, the client whose number also has the value 0.
  for (const Case& c : std::vector<Case>{{"12", "0012 "}, {"0012", "0012 "}, {"12.7", "0012 "}, {"A12", "ABCD "},
                                         {"1200", "1200 "}}) {
    SCOPED_TRACE(c.typed);
    EntryFlow flow;
    flow.store_ledgers({client("Acme Ltd", "0012"), client("Zero Co", "ABCD"), client("Baker & Sons", "1200")});
    flow.start_printing().entry_head("5", c.typed, "", "M").answers({"10", "", ""}).the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    EXPECT_EQ(flow.data().read_entry(1).file_number, c.stored);
  }
}

TEST(EntryLoop, AnUnknownFileNumberIsRefusedEveryTimeItIsTyped) {
  EntryFlow flow;
  // After the unknown number, Enter turns down the offer to add a listing and the day is asked
  // afresh, hence the second 5. The script ends on the second 99, so the page still shows the
  // question and the two beeps belong to the two refusals.
  flow.start_printing().answers({"5", "99", "", "5", "99"});
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("There is No Ledger Sheet,  Do You Want To Add The Listing"), std::string::npos) << page;
  EXPECT_EQ(flow.beeps(), 2);

  EntryFlow whole;
  // YES must also lead back to a prompt that takes THE END, with no entry stored on the way.
  whole.start_printing().answers({"5", "99", "", "5", "99", "YES", "THE END"});
  EXPECT_EQ(whole.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(whole.entry_file(), "");
}

TEST(EntryLoop, AnEmptyFileNumberWithoutALastOneBeeps) {
  EntryFlow flow;
  flow.start_printing().answers({"5", ""});
  const std::string page = flow.run_until_waiting();
  EXPECT_EQ(flow.beeps(), 1);
  EXPECT_NE(page.find(" File Number ---------- "), std::string::npos) << page;
}

TEST(EntryLoop, TheProfessionalByIdentifierOrTheDefault) {
  struct Case {
    std::string typed;
    std::string associate;
    float rate;
  };
  // Enter takes the office's default, 100 SMITH. 0200 finds 200 because identifiers are compared
  // by value. 0 is accepted although no professional has it, and stores a name of underscores with
  // a rate of 0.
  for (const Case& c : std::vector<Case>{{"", "SMITH     ", 60}, {"200", "JONES     ", 85}, {"0200", "JONES     ", 85},
                                         {"0", "_____     ", 0}}) {
    SCOPED_TRACE(c.typed);
    EntryFlow flow;
    flow.start_printing().entry_head("5", "12", c.typed, "A").answers({"0", "4", "", ""}).the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    const data::DailyEntry stored = flow.data().read_entry(1);
    EXPECT_EQ(stored.associate, c.associate);
    EXPECT_EQ(stored.hourly_rate, c.rate);
  }
}

TEST(EntryLoop, AWrongProfessionalListsTheValidOnesAndDropsTheEntry) {
  EntryFlow flow;
  flow.start_printing().answers({"5", "12", "999"});
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("The Consultant's I.D. Number MUST be one of the Following:"), std::string::npos) << page;
  // The list has eight places of five columns each, 40 in all; the two professionals fill the
  // first two and the unused ones show as underscores.
  EXPECT_EQ(flow.page().text_at(6, 24, 40), "100  200  ___  ___  ___  ___  ___  ___  ");
  EXPECT_EQ(flow.beeps(), 1);
}

// Each script cancels the entry at one prompt; the next prompt is the day of a
// fresh entry and nothing is stored.
TEST(EntryLoop, TheCancelWordDropsTheEntry) {
  // Most prompts cancel on any text beginning with R in either case. The type prompt is different
  // in that a lone R means a receipt, so only a longer text such as RX cancels there. The mileage
  // comment and the check register number need the whole word, because free text may begin with R.
  // Receipts have no source prompt, so their script goes from the type straight to the amount.
  const std::vector<std::vector<std::string>> scripts = {
      {"5", "REDO"},                            // file number
      {"5", "R12"},                             // file number beginning with R
      {"5", "12", "redo"},                      // consultant
      {"5", "12", "", "RX"},                    // type: a longer text beginning with R
      {"5", "12", "", "REDO"},                  // type
      {"5", "12", "", "M", "RT"},               // source
      {"5", "12", "", "M", "rt"},               // source in small letters
      {"5", "12", "", "M", "", "R"},            // amount
      {"5", "12", "", "A", "", "RX"},           // starting mileage
      {"5", "12", "", "A", "", "1", "4", "redo"},  // mileage comment: the whole word only
      {"5", "12", "", "R", "120", "REDO"},      // check register number: the whole word only
      {"5", "12", "", "M", "", "3", "", "R"},   // final check
  };
  for (const std::vector<std::string>& script : scripts) {
    SCOPED_TRACE(script.back());
    EntryFlow flow;
    flow.start_printing();
    // The answers go to the host one by one because EntryFlow::answers takes an initializer list,
    // which cannot be made from a vector.
    for (const std::string& answer : script) flow.host().answer(answer);
    // THE END is taken at the day prompt, so the run only reaches the main menu if the script
    // really dropped its entry. No reminder is expected, since nothing was stored.
    flow.the_end(false);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    EXPECT_EQ(flow.entry_file(), "");
    EXPECT_EQ(flow.stored_entry_count(), 0);
  }
}

// Free text that merely begins with R is kept, at every comment prompt.
TEST(EntryLoop, FreeTextBeginningWithRIsStored) {
  struct Case {
    std::vector<std::string> script;
    std::string subject;
  };
  // These are the counterparts of the whole-word cases above. For a receipt the program writes the
  // subject itself and puts the typed register number at its end, so R5 comes back as part of a
  // longer text.
  const std::vector<Case> cases = {
      {{"5", "12", "", "A", "", "1", "4", "Return trip to court"}, "Return trip to court"},
      {{"5", "12", "", "R", "120", "R5"}, "Received 12-R5"},
      {{"5", "12", "", "T", "", "1", "Round trip"}, "Round trip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    EntryFlow flow;
    flow.start_printing();
    for (const std::string& answer : c.script) flow.host().answer(answer);
    flow.host().answer("");  // the final check
    flow.the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    ASSERT_EQ(flow.stored_entry_count(), 1);
    EXPECT_NE(flow.data().read_entry(1).subject.find(c.subject), std::string::npos)
        << flow.data().read_entry(1).subject;
  }
}

// The type is not checked as soon as it is typed: the source is still asked, and only then comes
// the beep and the type prompt again. A script without the DT answer would stop one prompt too
// early.
TEST(EntryLoop, ATypeOutsideTheListIsAskedAgainAfterTheSource) {
  EntryFlow flow;
  flow.start_printing().answers({"5", "12", "", "X", "DT"});
  const std::string page = flow.run_until_waiting();
  EXPECT_EQ(flow.beeps(), 1);
  EXPECT_NE(page.find("[ Data Type ]"), std::string::npos) << page;
}

TEST(EntryLoop, TextsAreStoredAsTypedAndCutToTheirFields) {
  const std::string comment40 = "Review of file and letters to the bank A";
  EntryFlow flow;
  // Each text is longer or shorter than its field. The day has two characters, so 5.5 is stored as
  // "5."; the source has three, so ab gains a blank and keeps its small letters; the subject keeps
  // 30 of the 40 characters typed.
  flow.start_printing().entry_head("5.5", "12", "", "T", "ab").answers({"1", comment40, ""}).the_end(true);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  const data::DailyEntry stored = flow.data().read_entry(1);
  EXPECT_EQ(stored.day, "5.");
  EXPECT_EQ(stored.source, "ab ");
  EXPECT_EQ(stored.subject, comment40.substr(0, 30));
}

// A printer that cannot take the entry's audit line: the entry is not
// stored, the operator reads why on the screen, and the run goes back to the
// main menu instead of stopping at the shell.
TEST(EntryLoop, APrinterThatCannotTakeTheLineStoresNothingAndSaysWhy) {
  const std::string why = "Printer |false: the command failed (exit status 1)";
  // The first pass stops at the notice to read its text; the second presses a key there and
  // follows the run to its end. The audit line has to go out before the record is written,
  // otherwise the failure would leave a stored entry without its line.
  for (const bool key_after_notice : {false, true}) {
    EntryFlow flow;
    flow.host().fail_printer_delivery(why);
    flow.start_printing().entry_head("5", "12", "", "M").answers({"10", "copies", ""});
    if (!key_after_notice) {
      const std::string page = flow.run_until_waiting();
      EXPECT_NE(page.find("Printer Problem"), std::string::npos) << page;
      EXPECT_NE(page.find("the command failed (exit status 1)"), std::string::npos) << page;
      EXPECT_NE(page.find("The entry was not stored"), std::string::npos) << page;
      continue;
    }
    flow.host().key(" ");
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    EXPECT_EQ(flow.entry_file(), "");
    EXPECT_EQ(flow.stored_entry_count(), 0);
  }
}

TEST(EntryLoop, WithPrintingOffNothingIsStoredOrPrinted) {
  EntryFlow flow;
  flow.start_without_printing();
  // The entry is answered in full, final check included, so it is the printing switch and not a
  // cancelled entry that keeps it out of the file.
  flow.entry_head("5", "12", "", "M").answers({"10", "copies", ""});
  flow.the_end(false);  // no reminder: nothing was stored
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.entry_file(), "");
  EXPECT_EQ(flow.stored_entry_count(), 0);
  EXPECT_TRUE(flow.printed().empty());
}

TEST(EntryLoop, TheReviewShowsTheDataToBePosted) {
  EntryFlow flow;
  // The final check is left unanswered, so the run waits with the review on the screen.
  flow.start_printing().entry_head("5", "12", "", "T").answers({"1.5", "Review of file"});
  flow.run_until_waiting();
  EXPECT_EQ(flow.page().text_at(11, 9, 15), "  File No: 0012");
  EXPECT_EQ(flow.page().text_at(12, 9, 19), "File Name: Acme Ltd");
  EXPECT_EQ(flow.page().text_at(13, 9, 16), "Associate: SMITH");
  // 1.5 hours at SMITH's rate of 60 make 90.00; the office's 15 % mark-up is not added to time.
  EXPECT_EQ(flow.page().text_at(15, 9, 64),
            "     Time:  1.50   Rate: $ 60.00/Hr  Amount Charged:      $90.00");
  // Only the day is typed. Month and year come from the office's rates, and the DT below is what
  // Enter at the source prompt gives for this type.
  EXPECT_EQ(flow.page().text_at(17, 9, 21), "     Date: DEC 5 1989");
  EXPECT_EQ(flow.page().text_at(18, 9, 13), "   Source: DT");
  EXPECT_EQ(flow.page().text_at(19, 9, 25), "  Subject: Review of file");
  EXPECT_EQ(flow.page().text_at(23, 10, 54), "Please type REDO or if all is O.K. then tap <RETURN>  ");
}

}  // namespace
}  // namespace lx::entry::testing
