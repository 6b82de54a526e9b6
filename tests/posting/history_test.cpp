// The posting history: each posted entry as a transaction in the amounts
// the sheet printed, appended after a clean line, and a day of postings that
// an accounting program balances to the ledger file's balances due.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "books/posting_history.h"
#include "sections/audit_copy.h"
#include "tests/posting/posting_flow.h"
#include "tests/support/command_output.h"

namespace lx::posting::testing {
namespace {

// Posts batches through a scripted flow and compares what reaches LXHIST.journal with the sheet's
// amounts, the ledger file and an outside accounting program. Clients and entries are stored
// first, then the operator's steps are scripted, with one sheet() for a client that has entries,
// and only then does the run start. Files outlive new_host(), so a later batch continues the same
// history. The batch stored here holds the seven entry types, an unknown type "X", a day "32", and
// a client name with characters that mean something in a journal.
void store_every_type(PostingFlow& flow) {
  flow.store_clients({{"0012", "ACME TOOL & DIE", 100, 10, 5, 400}, {"0005", "BOLT: HEIRS;  OF", 0, 20, 1, 50}});
  flow.store_batch({entry("0012", "3", "T", 1.5F, 60, 90, "Tax return"), entry("0012", "4", "M", 0, 0, 12.5F, "Copies"),
                    entry("0012", "5", "F", 2, 0, 300, "Incorporation"), entry("0012", "6", "A", 0, 0, 7.25F, "Court"),
                    entry("0012", "7", "N", 1.5F, 0, 0, "Phone call"), entry("0012", "8", "P", 0, 0, 100, "Filing fee"),
                    entry("0012", "9", "R", 0, 0, 250, "Cheque 1041"), entry("0005", "32", "M", 0, 0, 40, "Search"),
                    entry("0005", "2", "X", 0, 0, 10, "Garbled")});
}

// BOLT comes first though it is record 2, because clients are posted in file-number order, and its
// day 2 precedes its day 32. Day 32 does not exist, so the transaction is dated the 1st and keeps
// the typed date as a note. In the name, the colon, semicolon and double space are replaced, since
// a journal reads them as a sub-account, a comment and the end of the account. The 100.00 paid out
// carries a 15 percent mark-up, making 115.00 receivable.
const std::string kEveryTypeHistory =
    "; batch 9/%08X client 1/2 record 2 opening $0.00: 0005 BOLT- HEIRS, OF\n"
    "1989-12-02 (0005) DT Garbled\n"
    "    ; entry type \"X\" is none of the seven: nothing posted\n"
    "\n"
    "1989-12-01 (0005) DT Search\n"
    "    ; date as typed: day \"32\" month \"DEC\" year \"1989\"\n"
    "    assets:receivable:0005 BOLT- HEIRS, OF            $40.00\n"
    "    income:miscellaneous                             $-40.00\n"
    "\n"
    "; batch 9/%08X client 2/2 record 1 opening $100.00: 0012 ACME TOOL & DIE\n"
    "1989-12-03 (0012) DT Tax return\n"
    "    ; hours: 1.5\n"
    "    assets:receivable:0012 ACME TOOL & DIE            $90.00\n"
    "    income:time                                      $-90.00\n"
    "\n"
    "1989-12-04 (0012) DT Copies\n"
    "    assets:receivable:0012 ACME TOOL & DIE            $12.50\n"
    "    income:miscellaneous                             $-12.50\n"
    "\n"
    "1989-12-05 (0012) DT Incorporation\n"
    "    ; hours: 2.0\n"
    "    assets:receivable:0012 ACME TOOL & DIE           $300.00\n"
    "    income:flat fees                                $-300.00\n"
    "\n"
    "1989-12-06 (0012) DT Court\n"
    "    assets:receivable:0012 ACME TOOL & DIE             $7.25\n"
    "    income:mileage                                    $-7.25\n"
    "\n"
    "1989-12-07 (0012) DT Phone call\n"
    "    ; no charge, hours: 1.5\n"
    "\n"
    "1989-12-08 (0012) DT Filing fee\n"
    "    assets:receivable:0012 ACME TOOL & DIE           $115.00\n"
    "    income:paid-out costs                           $-100.00\n"
    "    income:paid-out mark-up                          $-15.00\n"
    "\n"
    "1989-12-09 (0012) CR Cheque 1041\n"
    "    assets:cash                                      $250.00\n"
    "    assets:receivable:0012 ACME TOOL & DIE          $-250.00\n"
    "\n"
    "; batch 9/%08X posted\n"
    "\n";

// Fills the three %08X places with the same checksum, so the text may hold no other percent sign.
// A place grows from 4 characters to 8, 12 in all, well inside the 64 spare. The length returned
// leaves out the closing null, and the resize cuts the text there.
std::string with_checksum(const std::string& format, std::uint32_t checksum) {
  std::string text(format.size() + 64, '\0');
  const int length = std::snprintf(text.data(), text.size(), format.c_str(), checksum, checksum, checksum);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Works from the entries as stored, numbered from 1. It has to be called before the run, because a
// completed posting leaves no batch to read.
std::uint32_t batch_checksum(PostingFlow& flow, int entries) {
  data::BatchChecksum checksum;
  for (int k = 1; k <= entries; ++k) checksum.add(flow.data().read_entry(k).encode());
  return checksum.value();
}

TEST(History, EveryEntryTypeIsATransactionInTheAmountsTheSheetPrinted) {
  PostingFlow flow;
  store_every_type(flow);
  const std::uint32_t checksum = batch_checksum(flow, 9);
  flow.past_start().sheet();
  // BOLT's sheet is printed first and holds the type "X" entry, so this key belongs between the
  // two sheets.
  flow.host().type(" ");  // past the type letter the sheet reports
  flow.sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();
  EXPECT_EQ(flow.history_text(), with_checksum(kEveryTypeHistory, checksum));
  // The sheet's balance: 100 + 90 + 12.5 + 300 + 7.25 + 115 - 250.
  EXPECT_DOUBLE_EQ(flow.ledger(1).balance_due, 374.75);
}

TEST(History, ACutOrEditedLastLineIsFollowedByACleanLine) {
  // One text breaks off in the middle of a line, the other ends properly. A newline is expected
  // only after the first: a blank line added to the second would fail the starts_with check below.
  for (const std::string& before : {std::string("; the accountant's note\n2026-01-0"), std::string("; ok\n")}) {
    SCOPED_TRACE(before);
    PostingFlow flow;
    flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
    flow.store_batch({entry("0012", "3", "M", 0, 0, 10, "Copies")});
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // posting opens the file.
    std::ofstream(flow.data().data_file("LXHIST.journal"), std::ios::binary) << before;
    flow.past_start().sheet().final_warning();
    ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    const std::string history = flow.history_text();
    const std::string clean = before.ends_with('\n') ? before : before + "\n";
    ASSERT_TRUE(history.starts_with(clean + "; batch 1/")) << history;
    const data::HistoryReading reading = data::read_posting_history(flow.data().data_directory());
    // Reading the file back finds just the posted entry: the broken date "2026-01-0" must not
    // become a transaction or swallow the one after it.
    ASSERT_EQ(reading.transactions.size(), 1U);
    // Amounts are read back in cents, so 1000 is the 10.00 posted.
    EXPECT_EQ(reading.transactions[0].postings[0].amount, 1000);
  }
}

TEST(History, AHistoryThatCannotBeWrittenStopsThePostingBeforeTheClientIsPosted) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
  flow.store_batch({entry("0012", "3", "M", 0, 0, 10, "Copies")});
  // A folder in the file's place makes the write fail for any user, where removed permissions
  // would not stop root.
  std::filesystem::create_directory(flow.data().data_file("LXHIST.journal"));
  const std::string ledgers = flow.ledger_bytes();
  flow.past_start().sheet().final_warning();
  const ScriptedOutcome outcome = flow.run_to_end();
  EXPECT_NE(outcome.runtime_error.find("LXHIST.journal"), std::string::npos) << outcome.runtime_error;
  EXPECT_EQ(flow.ledger_bytes(), ledgers);
  // This journal is the posting's own and not LXHIST.journal, which exists here as a folder.
  EXPECT_FALSE(flow.journal_present()) << "the client is not posted: the next run posts it";
  EXPECT_EQ(flow.entry_count(), 1);
}

// --- the accounting program's view of a day of postings ---

std::filesystem::path programs_folder() {
  if (const char* folder = std::getenv("LX_BIN_DIR")) return folder;
  // On Linux this link leads to the running test program, so lxtools is looked for beside it.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// "account" -> "$12.50" from `hledger balance --flat --no-total`.
std::map<std::string, std::string> balances_of(const std::string& report) {
  // Amounts are right-aligned, so a line starts with spaces. The account name may contain single
  // spaces, so only a double space separates the two: "  $12.50  assets:receivable:0012 ACME TOOL
  // & DIE" is split after $12.50, and the rest of the line is the key. Blank lines and lines
  // without such a gap are passed over.
  std::map<std::string, std::string> balances;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    const std::size_t gap = line.find("  ", start);
    if (gap == std::string::npos) continue;
    const std::size_t account = line.find_first_not_of(' ', gap);
    balances[line.substr(account)] = line.substr(start, gap - start);
  }
  return balances;
}

// Posts two batches, exports the books with lxtools, and has hledger add them up. The export and
// the ledger file are thus compared through arithmetic that is not the program's own.
TEST(History, ADayOfPostingsBalancesToTheLedgerFileInTheAccountingProgram) {
  if (!lx::testing::command_installed("hledger")) GTEST_SKIP() << "hledger is not installed";
  const std::filesystem::path lxtools = programs_folder() / "lxtools";
  ASSERT_TRUE(std::filesystem::exists(lxtools)) << lxtools << " is not built";

  PostingFlow flow;
  // BOLT opens with a credit balance. DUNN has no entries, so the 75.00 has to reach the export
  // without a posting. Several charges are not whole cents: 1.5 hours at 33.33 is 49.995, and 15
  // percent of 19.99 is 2.9985. The totals agree only while history and ledger settle on the same
  // cents.
  flow.store_clients({{"0012", "ACME TOOL & DIE", 100, 10, 5, 400},
                      {"0005", "BOLT", -20.5, 20, 1, 50},
                      {"0031", "COLE & PARTNERS", 1234.56, 30, 2, 0},
                      {"0040", "DUNN", 75, 40, 0, 0}});
  // The morning's batch, then the afternoon's.
  flow.store_batch({entry("0012", "11", "T", 1.5F, 33.33F), entry("0005", "11", "P", 0, 0, 19.99F),
                    entry("0031", "11", "R", 0, 0, 1000), entry("0012", "11", "A", 0, 0, 8.4F),
                    entry("0005", "11", "F", 1, 0, 125)});
  flow.past_start().sheet().sheet().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  flow.new_host();
  flow.store_batch({entry("0031", "11", "T", 0.3F, 95), entry("0012", "11", "M", 0, 0, 0.07F),
                    entry("0031", "11", "N", 2), entry("0012", "11", "R", 0, 0, 60.5F)});
  // Only ACME and COLE have entries this time, so two sheets are scripted where the morning had
  // three.
  flow.past_start().sheet().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

  const std::filesystem::path journal = flow.data().program_directory() / "books.journal";
  // Set in front of the command, these variables apply to that one process and point lxtools at
  // this flow's folders. The quotes keep a path with spaces in one piece.
  const std::string environment = "LX_HOME='" + flow.data().program_directory().string() + "' LX_DRIVE_C='" +
                                  flow.data().drive_c_folder().string() + "' ";
  // Starts at a value that cannot pass for success.
  int status = -1;
  const std::string said = lx::testing::run_output(environment + lxtools.string() + " export journal '" + journal.string() + "' 2>&1",
                                      status);
  ASSERT_EQ(status, 0) << said;
  const std::string report = lx::testing::run_output("hledger -f '" + journal.string() + "' balance --flat --no-total 2>&1", status);
  ASSERT_EQ(status, 0) << report;
  const auto balances = balances_of(report);

  // The keys are record numbers, the places in store_clients above, while the account names carry
  // the file numbers.
  const std::map<int, std::string> accounts{{1, "assets:receivable:0012 ACME TOOL & DIE"},
                                            {2, "assets:receivable:0005 BOLT"},
                                            {3, "assets:receivable:0031 COLE & PARTNERS"},
                                            {4, "assets:receivable:0040 DUNN"}};
  for (const auto& [record, account] : accounts) {
    SCOPED_TRACE(account);
    // The ledger holds a binary double and hledger reports exact decimals, so the balance is
    // brought to cents and compared as text.
    const auto due = data::printed_cents(flow.ledger(record).balance_due, Precision::Double);
    ASSERT_TRUE(due.has_value());
    ASSERT_TRUE(balances.contains(account)) << report;
    EXPECT_EQ(balances.at(account), data::money_text(*due)) << report;
  }
  EXPECT_FALSE(balances.contains("equity:adjustments")) << "the history alone explains every balance\n" << report;

  // The strictest readers of both usual ledger tools take it as it is.
  const std::string file = " -f '" + journal.string() + "' ";
  for (const auto& [program, command] : {std::pair<std::string, std::string>{"hledger", "hledger" + file + "check --strict"},
                                         {"ledger", "ledger --pedantic" + file + "balance"},
                                         {"ledger", "ledger --strict" + file + "balance"}}) {
    SCOPED_TRACE(command);
    // Moves on to the next command, where GTEST_SKIP would leave the whole test.
    if (!lx::testing::command_installed(program)) continue;  // CI installs both
    const std::string checked = lx::testing::run_output(command + " 2>&1", status);
    EXPECT_EQ(status, 0) << checked;
    // The exit status is not enough: ledger --strict only warns about an undeclared account and
    // still ends with 0.
    EXPECT_EQ(checked.find("Warning"), std::string::npos) << checked;
  }
}

// A kept copy that was edited or removed is reported but does not hold up the posting, and the
// copies' folder is gone afterwards in all four cases. An entry that never had a copy is no
// mismatch, so nothing is said about it.
TEST(History, APostedBatchTakesItsKeptAuditTrailWithItAndSaysWhenItDidNotMatch) {
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path& copy)> damage;
    bool told;
    bool entry_line = true;  // false: the entry was typed where no copy was kept
  };
  const auto as_printed = [](const std::filesystem::path&) {};
  const std::vector<Case> cases = {
      {"AsPrinted", as_printed, false},
      {"EntryWithoutCopy", as_printed, false, false},
      {"Edited", [](const std::filesystem::path& copy) { std::ofstream(copy, std::ios::app) << "a line added\n"; }, true},
      {"Removed", [](const std::filesystem::path& copy) { std::filesystem::remove(copy); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PostingFlow flow;
    flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
    flow.store_batch({entry("0012", "3", "M", 0, 0, 10, "Copies")});
    // Declared outside the block, so the path remains once the AuditCopy that wrote the file is
    // gone and the file can be damaged.
    std::filesystem::path copy;
    {
      // The batch's one entry, its line kept as the daily input keeps it.
      AuditCopy kept(flow.data().data_directory(), ClockReading{2026, 12, 25, 10, 45, 12.345});
      kept.line("the run's header");
      // Marks the line that follows, so it must come before that line is added. Without it the
      // copy holds the same text but vouches for no entry.
      if (c.entry_line) kept.next_line_is_entry();
      kept.line("the entry's line");
      kept.deliver();
      copy = kept.file();
    }
    c.damage(copy);
    flow.past_start().sheet().final_warning();
    // A mismatch puts up a page that waits for a key, so the run is read there. With nothing to
    // tell, it goes straight on to the main program.
    if (c.told) {
      const std::string page = flow.run_until_waiting();
      EXPECT_NE(page.find("The kept copies of the audit trail did not all"), std::string::npos) << page;
      EXPECT_NE(page.find("1 copy (or record) missing, edited or damaged."), std::string::npos) << page;
    } else {
      EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    }
    EXPECT_FALSE(std::filesystem::exists(audit_copy_folder(flow.data().data_directory())));
  }
}

// A balance due changed by hand in the file since the history last had it
// (not in item 1's financial data, which records it then) is dated by the
// posting that finds it, on its own day, before the client's block; a client
// whose balance is as the history left it gets no change.
TEST(History, APostingDatesABalanceChangedByHandOnItsDay) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}, {"0005", "BOLT", 0, 20, 1, 50}});
  flow.store_batch({entry("0012", "3", "M", 0, 0, 10), entry("0005", "4", "M", 0, 0, 40)});
  flow.past_start().sheet().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  const std::string first = flow.history_text();

  data::ClientLedger acme = flow.ledger(1);
  // The change to be found is 125.50 - 110.00 = 15.50, the amount expected in the history below.
  acme.balance_due = 125.5;  // 110.00 after the posting
  flow.data().write_ledger(1, acme);
  flow.store_batch({entry("0012", "9", "M", 0, 0, 1), entry("0005", "9", "M", 0, 0, 2)});
  flow.new_host();
  // The change must carry this date, from the clock of the run that finds it, and not the date of
  // the first posting.
  flow.host().set_clock({1990, 1, 8, 9, 0, 0});
  flow.past_start().sheet().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  // The history is only added to, so whatever lies past the first posting's length belongs to the
  // second.
  const std::string second = flow.history_text().substr(first.size());
  // Equal positions mean that the first "; change" in the text begins exactly this block. Both
  // searches would also be equal if neither found anything, which the next check rules out.
  EXPECT_EQ(second.find("; change"), second.find("; change record 1 opening $110.00: 0012 ACME\n"
                                                  "1990-01-08 (0012) Balance due changed outside the posting\n"
                                                  "    assets:receivable:0012 ACME                       $15.50\n"
                                                  "    equity:adjustments                               $-15.50\n\n"))
      << second;
  EXPECT_NE(second.find("; change record 1"), std::string::npos) << second;
  // BOLT stands at 0 + 40.00, as the history left it, so its second posting needs no change block.
  EXPECT_EQ(second.find("; change record 2"), std::string::npos) << second;
}

}  // namespace
}  // namespace lx::posting::testing
