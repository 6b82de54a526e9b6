// Start-up: the data problems that send the operator back, the paper and
// printer questions, the confirmation, and where the run's entries are
// numbered from.

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "safekeeping/posting_journal.h"
#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// Each test builds a scripted office in an EntryFlow, queues the operator's keys on its host and
// runs the start-up: until it waits for a key the script lacks, to read the screen, or to its end,
// to see which program follows and what the files and the paper hold. Keys must be queued in the
// order the screens ask for them, since a missing or surplus one shifts every later answer. The
// data problems are tried on two flows prepared alike, one without the key that leaves the notice
// and one with it.
TEST(StartUp, WithoutClientsWarnsAndOpensNoEntryFile) {
  EntryFlow flow;
  flow.store_ledgers({});
  // These bytes are compared at the end with those of the second flow, which works because both
  // offices start from the same data.
  const std::string rates_before = flow.data().data_file_bytes("LXSCHED.DAT");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("You have not run section #1 from the Main Menu"), std::string::npos) << page;
  EXPECT_NE(page.find("You MUST have Ledger Sheets with File Numbers"), std::string::npos) << page;

  EntryFlow again;
  again.store_ledgers({});
  // Enter leaves the notice at which the first flow stopped. With no other key queued, the run
  // must go straight back to the menu.
  again.host().key(keys::kEnter);
  EXPECT_EQ(again.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_FALSE(std::filesystem::exists(again.data().data_file("LXENTRY.DAT")));
  EXPECT_EQ(again.data().data_file_bytes("LXSCHED.DAT"), rates_before);
}

struct ProblemCase {
  std::string name;
  // A plain function pointer, so the lambdas below can capture nothing. It is applied to two fresh
  // flows and must do the same damage to both.
  void (*damage)(EntryFlow&);
  std::string shown;
};

class DataProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DataProblem, IsReportedAndNothingIsWritten) {
  EntryFlow flow;
  GetParam().damage(flow);
  // The bytes are read after the damage, so the comparisons also show that the run did not repair
  // or reset a bad count.
  const std::string rates = flow.data().data_file_bytes("LXSCHED.DAT");
  const std::string ledgers = flow.data().data_file_bytes("LXACCTS.DAT");
  const std::string entries = flow.entry_file();
  flow.host().key(keys::kEnter);
  // Anything asked after the notice would exhaust the script.
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.data().data_file_bytes("LXSCHED.DAT"), rates);
  EXPECT_EQ(flow.data().data_file_bytes("LXACCTS.DAT"), ledgers);
  EXPECT_EQ(flow.entry_file(), entries);

  EntryFlow shown;
  GetParam().damage(shown);
  const std::string page = shown.run_until_waiting();
  EXPECT_NE(page.find(GetParam().shown), std::string::npos) << page;
}

// The undamaged office holds 3 client records and no entries, so counts of 5 and 4 run past the
// end of their files. A ledger count of -1 is a problem here, while an entry count of -1 is
// accepted and starts a new batch, as a later test shows. The names become part of the test names,
// so GoogleTest needs them unique and without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    StartUp, DataProblem,
    ::testing::Values(
        ProblemCase{"EntryCountNotANumber",
                    [](EntryFlow& f) { f.set_entry_count(std::numeric_limits<float>::quiet_NaN()); },
                    "Nothing has been stored in the daily entries."},
        ProblemCase{"LedgerCountBelowZero", [](EntryFlow& f) { f.data().set_ledger_count(-1); },
                    "Nothing has been stored in the daily entries."},
        ProblemCase{"ClientFileShorterThanItsCount", [](EntryFlow& f) { f.data().set_ledger_count(5); },
                    "LXACCTS.DAT holds 3 client records, but 5 are counted."},
        ProblemCase{"EntryCountPastTheEndOfTheFile", [](EntryFlow& f) { f.set_entry_count(4); },
                    "LXENTRY.DAT holds 0 daily entries, but 4 are counted."},
        ProblemCase{"PostingStoppedPartWay",
                    [](EntryFlow& f) {
                      // The temporary stream closes at the end of this statement, so the file is
                      // on disk before the run starts.
                      std::ofstream(data::posting_journal_path(f.data().data_directory())) << "journal";
                    },
                    "finished through item 3 of the main menu"},
        ProblemCase{"LocationNeverSetUp",
                    [](EntryFlow& f) { std::filesystem::remove(f.data().program_directory() / "LXDRIVE.DAT"); },
                    "SETUP"}),
    [](const ::testing::TestParamInfo<ProblemCase>& case_info) { return case_info.param.name; });

TEST(StartUp, LinesAnswerOutsideOneToFiftyFiveBeepsAndShowsThePrinterNoteAgain) {
  struct Case {
    std::string lines;
    bool refused;
  };
  // Both ends of the range are tried from each side: 56 and 0 are refused, 55 and 1 pass. 10.5
  // passes too, so the answer need not be a whole number.
  for (const Case& c : std::vector<Case>{{"56", true}, {"0", true}, {"-3", true}, {"55", false}, {"1", false},
                                         {"10.5", false}}) {
    SCOPED_TRACE(c.lines);
    EntryFlow flow;
    // The blank leaves the printer note, and the answer then goes to the question about the lines.
    flow.host().type(" ").answer(c.lines);
    const std::string page = flow.run_until_waiting();
    EXPECT_EQ(flow.beeps(), c.refused ? 1 : 0);
    // Comparing with the flag tests both directions: a refusal brings the note back without the
    // printer question, an accepted answer the reverse.
    EXPECT_EQ(page.find("Compressed Font REQUIRED") != std::string::npos, c.refused) << page;
    EXPECT_EQ(page.find("Is the printer ready   Y/N  ? ") != std::string::npos, !c.refused) << page;
  }
}

TEST(StartUp, PrinterQuestionPaths) {
  struct Case {
    std::string name;
    std::vector<std::string> answers;  // "*" is any key
    std::string shown;
    int beeps;
  };
  // Y leads to the rates. N or Enter leads to a second question, where Y goes on without printing
  // or rates, N opens the fatal window with a beep, and X returns to the printer question. In N,
  // N, any key, the last key closes the fatal window and the question is back, with 1 beep in
  // total.
  const std::vector<Case> cases = {
      {"ReadyShowsTheRates", {"Y"}, "These are the Rates & Dates in Effect for this Session", 0},
      {"SmallYIsReady", {"y"}, "These are the Rates & Dates in Effect for this Session", 0},
      {"EnterMeansNo", {""}, "NOTHING IS GOING TO BE PRINTED", 0},
      {"NoThenNoIsFatal", {"N", "N"}, "THIS MAY DAMAGE YOUR DATA BASE", 1},
      {"AfterTheFatalWindowTheQuestionAgain", {"N", "N", "*"}, "Make Sure The Printer is in Compressed Format", 1},
      {"NoThenOtherAsksAgain", {"", "X"}, "Make Sure The Printer is in Compressed Format", 0},
      {"OtherAnswerAsksAgain", {"MAYBE"}, "Make Sure The Printer is in Compressed Format", 0},
      {"NotPrintingSkipsTheRates", {"N", "Y"}, "MAKE SURE OF THE RATES & DATE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFlow flow;
    flow.host().type(" ").answer("55");
    for (const std::string& answer : c.answers) {
      if (answer == "*") {
        // The window takes a single key. An Enter sent after it would count as a No to the
        // question that comes back.
        flow.host().type(" ");
      } else {
        flow.host().answer(answer);
      }
    }
    const std::string page = flow.run_until_waiting();
    EXPECT_NE(page.find(c.shown), std::string::npos) << page;
    EXPECT_EQ(flow.beeps(), c.beeps);
  }
}

// The valuation tests rest on the same figures: SMITH, number 100, is the default at 60.00 an
// hour, so 1.5 hours come to 90.00.
TEST(StartUp, RatesScreenShowsTheRatesInForce) {
  EntryFlow flow;
  flow.host().type(" ").answer("55").answer("Y");
  flow.run_until_waiting();
  const std::vector<std::pair<int, std::string>> rows = {
      {6, "Date ..................... DEC 1989"},
      {7, "Default I.D. Number ...... 100"},
      {8, "Mileage Charge ........... $ 0.25 /Mile "},
      {9, "Markup ...................  15.00%"},
  };
  // Exactly as many characters are read as the row expects, so trailing blanks count but anything
  // further right is not looked at.
  for (const auto& [row, text] : rows) EXPECT_EQ(flow.page().text_at(row, 22, static_cast<int>(text.size())), text);
  EXPECT_EQ(flow.page().text_at(11, 32, 22), "100-SMITH  60.00 /Hr  ");
  EXPECT_EQ(flow.page().text_at(12, 32, 22), "200-JONES  85.00 /Hr  ");
  EXPECT_EQ(flow.page().text_at(20, 15, 49), "The number of the person to be the default is 100");
}

TEST(StartUp, RedoAtTheConfirmationEndsTheRunWithoutReminder) {
  for (const bool printing : {true, false}) {
    SCOPED_TRACE(printing);
    EntryFlow flow;
    flow.host().type(" ").answer("55");
    // With printing, the rates screen needs a key of its own before the confirmation. Without
    // printing that screen is skipped, and a further blank would end up in front of the typed
    // redo.
    if (printing) {
      flow.host().answer("Y").type(" ");
    } else {
      flow.host().answer("N").answer("Y");
    }
    flow.host().answer("redo");
    // A reminder would wait for a key the script does not hold.
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    const std::vector<std::string> printed = flow.printed();
    EXPECT_EQ(printed.size(), printing ? 5U : 0U);  // the run header only
    // The header is printed before the confirmation is answered, so its lines stay on the paper,
    // but no form feed may follow them.
    for (const std::string& line : printed) EXPECT_NE(line, "\f");
    EXPECT_EQ(flow.entry_file(), "");
  }
}

// Case does not matter but the blank does: redo ends the run in the test above, while REDO with a
// blank after it goes on to the first entry's date prompt.
TEST(StartUp, RedoWithABlankAtTheConfirmationGoesOn) {
  EntryFlow flow;
  flow.host().type(" ").answer("55").answer("Y").type(" ").answer("REDO ");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find(" Date ----------------- "), std::string::npos) << page;
}

TEST(StartUp, EntriesContinueAWaitingBatchOrStartANewOne) {
  struct Case {
    float count;
    int older_records;  // already in the file
    int first_record;
  };
  // A count of 10 continues at record 11. Counts of -1 and 0 both start at record 1, and with -1
  // the file still holds 5 records of the older batch.
  for (const Case& c : std::vector<Case>{{10, 10, 11}, {-1, 5, 1}, {0, 0, 1}}) {
    SCOPED_TRACE(c.count);
    EntryFlow flow;
    data::DailyEntry older = expected_entry("0031", "acme works", "M", "1", "DT", "JONES", "older batch");
    for (int n = 1; n <= c.older_records; ++n) flow.data().write_entry(n, older);
    flow.set_entry_count(c.count);
    flow.start_printing();
    flow.entry_head("5", "12", "", "M").answers({"10", "first", ""});
    flow.entry_head("6", "31", "200", "M").answers({"20", "second", ""});
    flow.the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

    // Two entries are stored, so the count ends one above the first: 12 after the batch of 10, 2
    // in the other cases.
    EXPECT_EQ(flow.stored_entry_count(), c.first_record + 1);
    EXPECT_EQ(flow.data().read_entry(c.first_record).subject, padded("first", 30));
    EXPECT_EQ(flow.data().read_entry(c.first_record + 1).subject, padded("second", 30));
    // This loop has work in the -1 case alone: records 1 and 2 are overwritten, and 3 to 5 must
    // keep their older bytes because a new batch does not shorten the file. After a count of 10 it
    // would start at 13, past the older records.
    for (int n = c.first_record + 2; n <= c.older_records; ++n) {
      EXPECT_EQ(flow.entry_bytes(n), bytes_of(older)) << "record " << n << " of the older batch";
    }
  }
}

TEST(StartUp, AFullBatchIsRefusedBeforeTheEntryIsPrinted) {
  EntryFlow flow;
  flow.data().write_entry(1, expected_entry("0012", "Acme Ltd", "M", "1", "DT", "SMITH", "older"));
  // The file is stretched to as many records as will be counted. If it were shorter, the start-up
  // would report the mismatch and never reach the entry.
  std::filesystem::resize_file(flow.data().data_file("LXENTRY.DAT"),
                               std::uintmax_t{data::kCounterLimit} * data::DailyEntry::kLength);
  flow.set_entry_count(data::kCounterLimit);
  const std::string before = flow.entry_file();
  // No closing keys are queued, because the run stops with a run-time error once the entry is
  // complete.
  flow.start_printing().entry_head("5", "12", "", "M").answers({"10", "", ""});
  const ScriptedOutcome outcome = flow.run_to_end();
  EXPECT_NE(outcome.runtime_error.find("post it before typing more"), std::string::npos) << outcome.runtime_error;
  EXPECT_EQ(flow.printed().size(), 5U);  // the run header only
  EXPECT_EQ(flow.stored_entry_count(), data::kCounterLimit);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files, which are at the
  // batch's full size.
  EXPECT_TRUE(flow.entry_file() == before);
}

}  // namespace
}  // namespace lx::entry::testing
