// The reports refuse an office whose counts no longer match its files, as
// the programs that write refuse it, with the same words: a report made from
// it would leave clients out or call the office empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "safekeeping/snapshots.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// One way to harm an office. make runs on a freshly stored, sound office of three clients, and
// words is the part of standard error that a report must then show.
struct Damage {
  std::string name;
  std::function<void(lx::testing::DataFixture&)> make;
  // Looked for with find, so a leading part is enough: the last case stops after "record 22 of "
  // and leaves the rest of that message open.
  std::string words;
};

// Runs each of the six damages against each of the five reports, thirty offices in all. A count
// below the 3 records held (0 or 2) is worded as a damaged count, one above them (5) as a problem
// of the client file, and -1 is expected to be told as 0.
TEST(DamagedOffice, EveryReportRefusesItWithTheProgramsWords) {
  const std::vector<Damage> damages = {
      {"counts file removed", [](lx::testing::DataFixture& d) { fs::remove(d.data_directory() / "LXSCHED.DAT"); },
       "Client Count Damaged: LXSCHED.DAT, which counts the client records, is missing, but LXACCTS.DAT holds 3 "
       "client records. Nothing has been written."},
      {"count set to 0", [](lx::testing::DataFixture& d) { d.set_ledger_count(0); },
       "Client Count Damaged: LXSCHED.DAT counts 0 client records, but LXACCTS.DAT holds 3 client records."},
      {"count lowered", [](lx::testing::DataFixture& d) { d.set_ledger_count(2); },
       "Client Count Damaged: LXSCHED.DAT counts 2 client records, but LXACCTS.DAT holds 3 client records."},
      {"count past the file", [](lx::testing::DataFixture& d) { d.set_ledger_count(5); },
       "Data File Problem: LXACCTS.DAT holds 3 client records, but 5 are counted."},
      {"count below zero", [](lx::testing::DataFixture& d) { d.set_ledger_count(-1); },
       "Client Count Damaged: LXSCHED.DAT counts 0 client records, but LXACCTS.DAT holds 3 client records."},
      {"count not a number", [](lx::testing::DataFixture& d) { d.set_ledger_count(1e9F); },
       "Data File Problem: The counter in record 22 of "},
  };
  // OUT stands for a path that is known only once a session exists; the loop below fills it in.
  const std::vector<std::vector<std::string>> reports = {
      {"statements"}, {"aging"}, {"export", "csv", "OUT"}, {"export", "journal", "OUT/books.journal"}, {"reprint", "audit"}};
  for (const Damage& damage : damages) {
    // Taken by value because the words are rewritten in place: the next damage needs the OUT
    // placeholder again.
    for (std::vector<std::string> report : reports) {
      SCOPED_TRACE(damage.name + ": " + report[0] + (report.size() > 1 ? " " + report[1] : ""));
      // A new office for each run, so that one damage or one report's output cannot reach the
      // next.
      ToolsFlow session;
      session.store_office();
      damage.make(session.data());
      const fs::path out = session.data().program_directory() / "out";
      for (std::string& word : report) {
        // Drops the three letters of OUT and keeps what follows: "OUT/books.journal" becomes the
        // out path plus "/books.journal", and a bare "OUT" the out path itself.
        if (word.starts_with("OUT")) word = out.string() + word.substr(3);
      }
      // The printer is a file in the session's own folder, so a report that printed anything
      // before refusing would leave printed.txt behind.
      const auto result =
          session.command(report, {{"LX_PRINTER", (session.data().program_directory() / "printed.txt").string()}});
      EXPECT_EQ(result.status, 1) << result.out << result.err;
      EXPECT_NE(result.err.find(damage.words), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
      // For the journal, whose target is out/books.journal, this also means that the folder was
      // not made ahead of the refusal.
      EXPECT_FALSE(fs::exists(out));
      EXPECT_FALSE(fs::exists(session.data().program_directory() / "printed.txt"));
    }
  }
}

// A history removed or cut outside the suite after the office posted: the
// check names it and every report refuses it, never a statement without it.
TEST(DamagedOffice, AHistoryLostAfterAPostingIsNamedAndRefused) {
  // The first line alone is 61 characters and a newline, so the cut to 60 bytes made below ends
  // inside it, at "31 Col".
  const std::string history =
      "; batch 2/0000ABCD client 1/1 record 3 opening $0.00: 31 Cole\n"
      "1990-01-04 (31) DT Letter\n"
      "    assets:receivable:31 Cole                         $40.00\n"
      "    income:miscellaneous                             $-40.00\n"
      "\n"
      "; batch 2/0000ABCD posted\n"
      "\n";
  struct Case {
    std::string name;
    // Takes the whole session, as a case may change the counts, write the history and take a
    // snapshot, in the order its loss needs.
    std::function<void(ToolsFlow&)> make;
    std::string words;  // empty: nothing is lost
  };
  // Replaces the whole file. Binary mode keeps its length equal to text.size(), which the message
  // about bytes relies on, and the stream closes at the end of the statement, before a snapshot is
  // taken.
  const auto write_history = [](ToolsFlow& s, const std::string& text) {
    std::ofstream(s.data().data_file("LXHIST.journal"), std::ios::binary) << text;
  };
  // The clock reading is fixed because the snapshot's name is made from it and the reason:
  // 20261222-070530-posting here, as the expected message spells it.
  const auto snapshot = [](ToolsFlow& s, const char* reason) {
    data::take_snapshot(s.data().data_directory(), ClockReading{2026, 12, 22, 7, 5, 30}, reason);
  };
  const std::vector<Case> cases = {
      {"removed after a posting",
       [](ToolsFlow& s) { s.data().set_entry_count(-1); },
       "LXHIST.journal is missing, but LXSCHED.DAT marks the batch as posted: the books would lack the postings it "
       "held."},
      {"emptied after a posting",
       [&](ToolsFlow& s) {
         // An entry count of -1 is the mark of a posted batch, which is what makes an empty
         // history a loss here.
         s.data().set_entry_count(-1);
         write_history(s, "");
       },
       "LXHIST.journal is empty, but LXSCHED.DAT marks the batch as posted"},
      {"cut shorter than the newest snapshot holds",
       [&](ToolsFlow& s) {
         write_history(s, history);
         // Has to come between the two writes: the snapshot holds the full history, and the file
         // then falls to 60 bytes. No posted mark is set, so the snapshot alone gives the loss
         // away.
         snapshot(s, "posting");
         write_history(s, history.substr(0, 60));
       },
       "LXHIST.journal holds 60 bytes, but it held " + std::to_string(history.size()) +
           " bytes when the newest snapshot, 20261222-070530-posting, was taken: the books would lack the postings "
           "it held. Put it back from a backup (item 6 of the main menu), or put back that snapshot (lxtools "
           "restore 20261222-070530-posting)."},
      {"as the newest snapshot holds it", [&](ToolsFlow& s) {
         write_history(s, history);
         snapshot(s, "posting");
       }, ""},
      // A restore cuts the history back on purpose, and leaves its own snapshot as the newest.
      {"cut back by a restore", [&](ToolsFlow& s) {
         write_history(s, history);
         // The reason becomes part of the snapshot's name, and it is what differs from the case
         // that is refused: there too the history is shorter than the newest snapshot's.
         snapshot(s, "restore 20261221-070530-posting");
         write_history(s, "");
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    c.make(session);
    const auto check = session.command({"check"});
    // A fixed date keeps the statements independent of the day the test runs.
    const auto statements = session.command({"statements", "--as-of", "1990-01-31"});
    const auto journal = session.command({"export", "journal", (session.data().program_directory() / "b.journal").string()});
    // With nothing lost, only the absence of the complaint is asked for; the checks below would
    // demand a refusal.
    if (c.words.empty()) {
      EXPECT_EQ(check.out.find("LXHIST.journal is"), std::string::npos) << check.out;
      EXPECT_EQ(statements.err.find("LXHIST.journal"), std::string::npos) << statements.err;
      continue;
    }
    EXPECT_EQ(check.status, 1);
    // The check puts the file's name before words that begin with it too, and writes to standard
    // output; the reports write the same words to standard error under their own heading.
    EXPECT_NE(check.out.find("LXHIST.journal: " + c.words), std::string::npos) << check.out;
    for (const auto& report : {statements, journal}) {
      EXPECT_EQ(report.status, 1);
      EXPECT_NE(report.err.find("Data File Problem: " + c.words), std::string::npos) << report.err;
    }
  }
}

}  // namespace
}  // namespace lx::tools::testing
