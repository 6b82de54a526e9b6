// lxtools statements and lxtools aging: a statement worked out by hand and
// compared line by line, the clients at the edges (never posted, in credit,
// changed by hand), the aged list's totals, and what stops them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "books/history_writing.h"
#include "records/client_contacts.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/section_files.h"
#include "tests/support/pdf_printout.h"
#include "tests/tools/tools_flow.h"
#include "tools/commands.h"

namespace lx::tools::testing {
namespace {

using lx::testing::whole_file;

// Acme, posted over three months: a receipt larger than the balance from
// before its history, a rounding cent, and a charge after the as-of date the
// statement is asked for.
const std::string kAcmeHistory =
    "; batch 3/0000000A client 1/1 record 1 opening $100.00: 0012 ACME TOOL & DIE\n"
    "2026-10-05 (0012) DT Tax return\n"
    "    ; hours: 1.5\n"
    "    assets:receivable:0012 ACME TOOL & DIE            $90.00\n"
    "    income:time                                      $-90.00\n"
    "\n"
    "2026-10-20 (0012) CR Cheque 1041\n"
    "    assets:cash                                      $150.00\n"
    "    assets:receivable:0012 ACME TOOL & DIE          $-150.00\n"
    "\n"
    "; batch 3/0000000A posted\n"
    "\n"
    "; batch 2/0000000B client 1/1 record 1 opening $40.00: 0012 ACME TOOL & DIE\n"
    "2026-11-03 (0012) DT Filing fee\n"
    "    assets:receivable:0012 ACME TOOL & DIE           $115.00\n"
    "    income:paid-out costs                           $-100.00\n"
    "    income:paid-out mark-up                          $-15.00\n"
    "\n"
    "2026-11-10 (0012) DT Copies\n"
    "    assets:receivable:0012 ACME TOOL & DIE            $12.50\n"
    "    income:miscellaneous                             $-12.50\n"
    "\n"
    "2026-11-10 (0012) Rounding to the balance due\n"
    "    assets:receivable:0012 ACME TOOL & DIE             $0.01\n"
    "    income:rounding                                   $-0.01\n"
    "\n"
    "; batch 2/0000000B posted\n"
    "\n"
    "; batch 3/0000000C client 1/1 record 1 opening $167.51: 0012 ACME TOOL & DIE\n"
    "2026-12-02 (0012) DT Phone call\n"
    "    ; hours: 0.5\n"
    "    assets:receivable:0012 ACME TOOL & DIE             $7.25\n"
    "    income:time                                       $-7.25\n"
    "\n"
    "2026-12-09 (0012) CR Cheque 1100\n"
    "    assets:cash                                       $50.00\n"
    "    assets:receivable:0012 ACME TOOL & DIE           $-50.00\n"
    "\n"
    "2026-12-15 (0012) DT Meeting with the bank about the loan\n"
    "    ; hours: 2.0\n"
    "    assets:receivable:0012 ACME TOOL & DIE           $160.00\n"
    "    income:time                                     $-160.00\n"
    "\n"
    "; batch 3/0000000C posted\n"
    "\n";

// Cole, paid more than it was charged.
const std::string kColeHistory =
    "; batch 1/0000000D client 1/1 record 3 opening $20.00: 0031 Cole\n"
    "2026-12-03 (0031) CR Cheque 77\n"
    "    assets:cash                                      $45.50\n"
    "    assets:receivable:0031 Cole                     $-45.50\n"
    "\n"
    "; batch 1/0000000D posted\n"
    "\n";

// Acme (0012) at 284.76 after its history, Dunn (0020, a closed file) never
// posted at 75.00 and Cole (0031) in credit at 25.50; the billing month December 2026.
void store_receivables_office(ToolsFlow& session) {
  // The billing month set here gives a statement its default period: with no --from, the tests
  // below that ask as of a December 2026 day find the balance brought forward on 2026-12-01.
  session.data().write_rates("DEC", "2026", 0.25f, 15, 500, "100");
  // Writes one client at the given record number. The balance goes into the client file separately
  // from the journal, so a client with history needs a figure here that agrees with where its
  // postings end, or the difference counts as a change made by hand.
  const auto client = [&](int record, const char* name, const char* number, const char* pays, double due) {
    data::ClientLedger ledger = lx::testing::ledger_record(name, number, pays);
    ledger.balance_due = due;
    session.data().write_ledger(record, ledger);
  };
  // The journal leads to this figure: 100.00 + 90.00 - 150.00 = 40.00, then + 115.00 + 12.50 +
  // 0.01 = 167.51, then + 7.25 - 50.00 + 160.00 = 284.76. Altering an amount in the history means
  // altering this one and the opening amounts of the later batches.
  client(1, "ACME TOOL & DIE", "0012", "SELF", 284.76);
  client(2, "Dunn", "0020", "BANK", 75);
  // A balance below zero is a credit: the opening 20.00 less the cheque of 45.50 is -25.50, which
  // the printouts show as 25.50 CR.
  client(3, "Cole", "0031", "SELF", -25.5);
  // The helper above sets no status, so Dunn is read back, marked closed and written again to the
  // same record. The statement then carries the line "(the file is closed)".
  data::ClientLedger dunn = session.data().read_ledger(2);
  dunn.status = "C";
  session.data().write_ledger(2, dunn);
  // The count has to match the records written, here 3. An office whose count disagrees with its
  // files is refused, as the damaged-count test further down shows by setting 2.
  session.data().set_ledger_count(3);
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::binary) << kAcmeHistory << kColeHistory;
  std::ofstream(session.data().program_directory() / "LXOFFICE.TXT", std::ios::binary)
      << "; the office's heading\nHALE & PARTNERS\n1 Quay Street, Kingsport\nTelephone: 555 0100\n"
         "E-mail: office@hale.example\n";
}

// Splits at newlines and drops them. A newline at the very end adds no empty last element, so the
// sizes checked below count real lines, and empty text gives an empty vector. A form feed is not a
// separator and stays in its line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The statement of Acme as of 2026-12-10 for 2026-11-01 to 2026-12-31: 40.00
// brought forward (100 + 90 - 150); the receipts (200) pay the 100 from before
// the history, the 90 of October and 10 of the 115 of 3 November, which leaves
// 105.00 of 37 days and 12.50 + 0.01 + 7.25 of up to 30.
TEST(Statements, AStatementWorkedOutByHand) {
  ToolsFlow session;
  store_receivables_office(session);
  // Several readings of the command line are tried at once: an option's value after a space and
  // after an equals sign, and file number 12 for the client stored as 0012. The period asked for
  // ends after the as-of date, so the statement must cut it to 2026-12-10.
  const auto result =
      session.command({"statements", "--as-of", "2026-12-10", "--from", "2026-11-01", "--to=2026-12-31", "12"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // The whole output is compared, so an extra or missing line fails too. The balance column runs
  // 40.00, 155.00, 167.50, 167.51, 174.76 and 124.76, and the two aged amounts, 19.76 and 105.00,
  // add up to that last figure. The subject too long for its column continues on a second line
  // that has no date or amounts. The meeting of 2026-12-15 falls after the as-of date and must not
  // appear.
  const std::vector<std::string> expected = {
      "HALE & PARTNERS",
      "1 Quay Street, Kingsport",
      "Telephone: 555 0100",
      "E-mail: office@hale.example",
      "",
      "STATEMENT OF ACCOUNT                                           As of 2026-12-10",
      "Client:      ACME TOOL & DIE                                   File number 0012",
      "Paid by:     SELF                               Period 2026-11-01 to 2026-12-10",
      "",
      "Date       Src Subject                  Hours    Charges   Receipts  Balance",
      "---------- --- -----------------------  ----- ---------- ---------- --------",
      "2026-11-01     Brought forward                                         40.00",
      "2026-11-03 DT  Filing fee                         115.00              155.00",
      "2026-11-10 DT  Copies                              12.50              167.50",
      "2026-11-10     Rounding to the balance              0.01              167.51",
      "               due",
      "2026-12-02 DT  Phone call                 0.5       7.25              174.76",
      "2026-12-09 CR  Cheque 1100                                    50.00   124.76",
      "                                                                    ========",
      "2026-12-10     Balance due                                            124.76",
      "",
      "Aging of the balance due, as of 2026-12-10",
      "  Current, 0 to 30 days                      19.76",
      "  31 to 60 days                             105.00",
      "  61 to 90 days                               0.00",
      "  Over 90 days                                0.00",
      "                                        ----------",
      "  Balance due                               124.76",
  };
  EXPECT_EQ(lines_of(result.out), expected) << result.out;
}

// The largest amounts kept to the cent keep their columns apart, under
// their rules, within 79 columns.
TEST(Statements, TheWidestAmountsKeepTheirColumns) {
  ToolsFlow session;
  session.data().write_rates("DEC", "2026", 0.25f, 15, 500, "100");
  data::ClientLedger wide = lx::testing::ledger_record("WIDE", "0040", "SELF");
  // Matches the journal below: -99,999.97 + 99,999.99 = 0.02, less 99,999.99 is -99,999.97, and
  // less another 0.02 is -99,999.99. The run goes from credit to debt and back, so both forms of
  // the balance are printed at or near full width.
  wide.balance_due = -99999.99;
  session.data().write_ledger(1, wide);
  session.data().set_ledger_count(1);
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::binary)
      << "; batch 2/0000000E client 1/1 record 1 opening $-99999.97: 0040 WIDE\n"
         "2026-12-01 (0040) DT Fee\n"
         "    assets:receivable:0040 WIDE                  $99999.99\n"
         "    income:miscellaneous                        $-99999.99\n"
         "\n"
         "2026-12-02 (0040) CR Cheque 7\n"
         "    assets:cash                                 $99999.99\n"
         "    assets:receivable:0040 WIDE                 $-99999.99\n"
         "\n"
         "2026-12-03 (0040) CR Cheque 8\n"
         "    assets:cash                                     $0.02\n"
         "    assets:receivable:0040 WIDE                     $-0.02\n"
         "\n"
         "; batch 2/0000000E posted\n\n";
  const auto result = session.command({"statements", "--as-of", "2026-12-31", "40"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = lines_of(result.out);
  // Compared with the statement of Acme above, the balance column here is nine wide instead of
  // eight and the subject column gives up one character. The rules still end at column 76, and the
  // " CR" after a credit brings the longest row to 79.
  const std::vector<std::string> expected = {
      "Date       Src Subject                 Hours    Charges   Receipts   Balance",
      "---------- --- ----------------------  ----- ---------- ---------- ---------",
      "2026-12-01     Brought forward                                     99,999.97 CR",
      "2026-12-01 DT  Fee                            99,999.99                 0.02",
      "2026-12-02 CR  Cheque 7                                  99,999.99 99,999.97 CR",
      "2026-12-03 CR  Cheque 8                                       0.02 99,999.99 CR",
      "                                                                   =========",
      "2026-12-31     Balance due                                         99,999.99 CR",
  };
  // The comparison starts at the column heading, because the office's heading and the client's
  // details above it are not what this test is about. The check that the row was found comes
  // before the iterator is used.
  const auto first = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(first, lines.end()) << result.out;
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected)
      << result.out;
  // The limit is checked on the complete output, the heading and the aging part included, and not
  // just on the rows compared above.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79U) << line;
}

// A balance changed in item 1's financial data is in the history from the
// day it was changed: a statement and the aged list as of a date before a
// later posting are the same before and after that posting, and the journal
// export dates the change as they do.
TEST(Statements, AStatementOfAPastDateStaysAsItWasAfterALaterPosting) {
  ToolsFlow session;
  session.data().write_rates("DEC", "2026", 0.25f, 15, 500, "100");
  data::ClientLedger cole = lx::testing::ledger_record("Cole", "0031", "SELF");
  // The sum of the two blocks in the journal below: 255.55 posted on 1 December and 25.00 added by
  // the change of 3 December.
  cole.balance_due = 280.55;
  session.data().write_ledger(1, cole);
  session.data().set_ledger_count(1);
  // The posting is spelled out as text, while the change block comes from the function the
  // programs' own code supplies, so the test follows its format. The balances before and after are
  // passed in cents: 25555 to 28055 is the 25.00 that the statement must show.
  const std::string december =
      "; batch 1/0000000D client 1/1 record 1 opening $0.00: 0031 Cole\n"
      "2026-12-01 (0031) DT Advice\n"
      "    assets:receivable:0031 Cole                     $255.55\n"
      "    income:miscellaneous                            $-255.55\n"
      "\n"
      "; batch 1/0000000D posted\n"
      "\n" +
      data::balance_change_block(1, "0031", "Cole", 25555, 28055, {2026, 12, 3});
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::binary) << december;
  // The as-of date lies between the change of 2026-12-03 and the posting of 2027-01-20 that is
  // added later. The same two argument lists are run before and after that posting, so a
  // difference in output can come only from the files.
  const std::vector<std::string> statement = {"statements", "--as-of", "2027-01-04", "--from", "2026-12-01", "31"};
  const std::vector<std::string> aging = {"aging", "--as-of", "2027-01-04"};
  const auto statement_before = session.command(statement);
  const auto aging_before = session.command(aging);
  ASSERT_EQ(statement_before.status, 0) << statement_before.err;
  // An increase made by hand stands in the charges column, on the day it was made, and moves the
  // running balance from 255.55 to 280.55.
  EXPECT_NE(statement_before.out.find("2026-12-03     Balance due changed                 25.00              280.55"), std::string::npos)
      << statement_before.out;
  EXPECT_NE(statement_before.out.find("2027-01-04     Balance due                                            280.55\n"),
            std::string::npos)
      << statement_before.out;

  // January's posting finds the balance as the history leaves it.
  cole.balance_due = 300.55;
  // The client file and the journal have to move together: 280.55 plus the 20.00 of the new
  // posting is 300.55. With just one of them changed, the two would disagree and the comparison
  // below would test something else.
  session.data().write_ledger(1, cole);
  // Opened for appending, so the December blocks stay ahead of the new one. Its opening amount is
  // the 280.55 they end at, and its entry is dated after the as-of date.
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::app | std::ios::binary)
      << "; batch 1/0000000E client 1/1 record 1 opening $280.55: 0031 Cole\n"
         "2027-01-20 (0031) DT Letter\n"
         "    assets:receivable:0031 Cole                      $20.00\n"
         "    income:miscellaneous                             $-20.00\n"
         "\n"
         "; batch 1/0000000E posted\n"
         "\n";
  // The client file now says 300.55, yet both outputs must be identical to the earlier ones: the
  // later 20.00 has to be taken back out to reach the balance of 2027-01-04.
  EXPECT_EQ(session.command(statement).out, statement_before.out);
  EXPECT_EQ(session.command(aging).out, aging_before.out);

  const std::string journal = (session.data().program_directory() / "books.journal").string();
  const auto exported = session.command({"export", "journal", journal});
  ASSERT_EQ(exported.status, 0) << exported.err;
  // The exported journal dates the change 2026-12-03, as the statement does. The words belong in
  // the file alone; the next check makes sure that what the command prints does not mention them.
  EXPECT_NE(whole_file(journal).find("2026-12-03 (0031) Balance due changed outside the posting\n"), std::string::npos)
      << whole_file(journal);
  EXPECT_EQ(exported.out.find("changed outside the posting"), std::string::npos) << exported.out;
}

// The clients at the edges, each with the lines that show it.
TEST(Statements, ClientsNeverPostedInCreditOrChangedByHand) {
  // One client and the statement lines that prove its case. The lines are searched for in the
  // order given, each after the one before, so other lines may stand between them.
  struct Case {
    const char* name;
    std::string file_number;
    double acme_balance_due;  // as the client file holds it
    std::vector<std::string> shown;  // lines of the statement as of 2026-12-31, in order
  };
  // Dunn has no history, so its 75.00 is both the amount brought forward and the bucket from
  // before any posting. Cole starts from 20.00 and ends 25.50 in credit. In the third case the
  // client file is 6.00 above the 284.76 the history reaches, and the statement of 2026-12-31 must
  // keep to the history.
  const Case cases[] = {
      {"NeverPostedAndClosedOnlyBroughtForwardInItsOwnBucket", "0020", 284.76,
       {"             (the file is closed)", "2026-12-01     Brought forward                                         75.00",
        "2026-12-31     Balance due                                             75.00",
        "  From before any posting                    75.00", "  Balance due                                75.00"}},
      {"ACreditIsShownNotAged", "31", 284.76,
       {"2026-12-01     Brought forward                                         20.00",
        "2026-12-03 CR  Cheque 77                                      45.50    25.50 CR",
        "2026-12-31     Balance due                                             25.50 CR",
        "  A credit of 25.50 is held in the client's favour; a credit is not aged."}},
      // A change the history does not hold is dated today: a statement of a past date is as it was.
      {"AChangeByHandIsNotInAStatementOfThePast", "0012", 290.76,
       {"2026-12-15 DT  Meeting with the bank      2.0     160.00              284.76",
        "               about the loan",
        "2026-12-31     Balance due                                            284.76",
        "  Current, 0 to 30 days                     167.25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh office for each case, since the balance written below would otherwise carry over
    // into the next one.
    ToolsFlow session;
    store_receivables_office(session);
    data::ClientLedger acme = session.data().read_ledger(1);
    acme.balance_due = c.acme_balance_due;
    session.data().write_ledger(1, acme);
    const auto result = session.command({"statements", "--as-of", "2026-12-31", c.file_number});
    ASSERT_EQ(result.status, 0) << result.err;
    std::size_t from = 0;
    for (const std::string& line : c.shown) {
      // The newline added to the search text ties the match to the end of a line but not to its
      // beginning, so leading characters may be left out of an expected line.
      const std::size_t at = result.out.find(line + "\n", from);
      ASSERT_NE(at, std::string::npos) << "no line \"" << line << "\" after the last one\n" << result.out;
      // The next search starts at the newline that ended this match. Two expected lines with
      // similar text therefore cannot be satisfied by the same line of output.
      from = at + line.size();
    }
    // No case may show a "Balance due changed" row. This matters for the third one, where the
    // client file and the history differ by 6.00.
    EXPECT_EQ(result.out.find("changed"), std::string::npos) << result.out;
  }
  // As of today, from the billing month on, the change has its line, dated today.
  ToolsFlow session;
  store_receivables_office(session);
  data::ClientLedger acme = session.data().read_ledger(1);
  acme.balance_due = 290.76;
  session.data().write_ledger(1, acme);
  // The date goes into the --to option and into both expected rows, so all of them speak of the
  // same day. The change row shows 290.76 - 284.76 = 6.00 and leads to the balance the client file
  // holds.
  const std::string today_text = data::iso_date(today());
  const auto result = session.command({"statements", "--from", "2026-12-01", "--to", today_text, "12"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find(today_text + "     Balance due changed                  6.00              290.76\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find(today_text + "     Balance due                                            290.76\n"),
            std::string::npos)
      << result.out;
}

// Without file numbers: every client that owes or is owed, each after a form feed but the first.
TEST(Statements, EveryClientWithABalanceOnePageEach) {
  ToolsFlow session;
  store_receivables_office(session);
  const auto result = session.command({"statements", "--as-of", "2026-12-31"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Three clients have a balance other than zero, the one in credit included, and a form feed
  // stands between two statements but not before the first: two in all. On the printer the count
  // differs, because there the last page is ejected as well.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\f'), 2);
  for (const char* client : {"File number 0012", "File number 0020", "File number 0031"}) {
    EXPECT_NE(result.out.find(client), std::string::npos) << client;
  }
}

// A bar of the chart, in the full blocks of a text printout.
std::string blocks(int count) {
  // The block character takes several bytes in UTF-8, so it is appended whole, count times. The
  // string constructor that repeats a single char, used for the spaces beside the bars, could not
  // build it.
  std::string text;
  for (int i = 0; i < count; ++i) text += "\u2588";
  return text;
}

// As of 2026-12-31: Acme's 105.00 of 3 November and 12.51 of 10 November are
// 58 and 51 days old, its 7.25 and 160.00 of December current; Dunn's 75.00
// is from before any posting; Cole's credit of 25.50 is in no bucket.
TEST(Aging, TheAgedListAndItsTotals) {
  ToolsFlow session;
  store_receivables_office(session);
  auto result = session.command({"aging", "--as-of", "2026-12-31"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Owed by age is 167.25 + 117.51 + 75.00 = 359.76, and less Cole's 25.50 the total is 334.26.
  // The shares are taken of 359.76, without the credit: 167.25 is 46.5 %. A bar has 50 places, so
  // 46.5 % fills 23 and leaves 27 blank, 32.7 % fills 16 and 20.8 % fills 10.
  const std::vector<std::string> expected = {
      "0012   ACME TOOL & DIE                      167.25       117.51         0.00         0.00         0.00       284.76",
      "0020   Dunn                                   0.00         0.00         0.00         0.00        75.00        75.00",
      "0031   Cole                                                                                                   25.50 CR",
      "       Owed by age: 359.76                  167.25       117.51         0.00         0.00        75.00",
      "       Share of what is owed                46.5 %       32.7 %        0.0 %        0.0 %       20.8 %",
      "       Credit balances (not aged)                                                                             25.50 CR",
      "       Total of the balances due                                                                             334.26",
      "What is owed, by age (each bar its share of 359.76)",
      "  0-30 days       |" + blocks(23) + std::string(27, ' ') + "|       167.25   46.5 %",
      "  31-60 days      |" + blocks(16) + std::string(34, ' ') + "|       117.51   32.7 %",
      "  Pre-history     |" + blocks(10) + std::string(40, ' ') + "|        75.00   20.8 %",
  };
  // The same ordered search as for the statements: the expected lines must follow one another,
  // while rows between them, such as headings, are passed over.
  std::size_t from = 0;
  for (const std::string& line : expected) {
    const std::size_t at = result.out.find(line + "\n", from);
    ASSERT_NE(at, std::string::npos) << "no line \"" << line << "\" after the last one\n" << result.out;
    from = at + line.size();
  }

  result = session.command({"aging", "--as-of", "2026-12-31", "--by-balance"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Each position is that of the file number with a space after it, so the order of the rows can
  // be compared without spelling them out. The balances run 284.76, 75.00 and -25.50.
  const std::size_t acme = result.out.find("0012 "), cole = result.out.find("0031 "), dunn = result.out.find("0020 ");
  EXPECT_TRUE(acme < dunn && dunn < cole) << "largest balance first, the credit last\n" << result.out;

  const std::filesystem::path csv = session.data().program_directory() / "aged.csv";
  result = session.command({"aging", "--as-of=2026-12-31", "--csv", csv.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  // With --csv the list goes to the file, and standard output carries just the path and the number
  // of clients. Cole is counted among the three although its balance is a credit.
  EXPECT_EQ(result.out, csv.string() + "  3 clients with a balance due\n");
  // Rows end in a carriage return and newline, and amounts have no thousands separator or CR mark.
  // A credit stands twice: as a positive 25.50 in its own column and as -25.50 in balance_due.
  // Dunn's first_posting is empty because nothing was posted to it.
  EXPECT_EQ(whole_file(csv),
            "file_number,client,paid_by,days_0_30,days_31_60,days_61_90,over_90_days,pre_history,first_posting,credit,"
            "balance_due\r\n"
            "0012,ACME TOOL & DIE,SELF,167.25,117.51,0.00,0.00,0.00,2026-10-05,0.00,284.76\r\n"
            "0020,Dunn,BANK,0.00,0.00,0.00,0.00,75.00,,0.00,75.00\r\n"
            "0031,Cole,SELF,0.00,0.00,0.00,0.00,0.00,2026-12-03,25.50,-25.50\r\n");
}

// Mistakes in the command line end with status 2, apart from the status 1 used when the office's
// files stop a command. The message goes to standard error and standard output stays empty, so a
// redirected printout never receives it.
TEST(Receivables, AWrongCommandLineIsExitStatus2WithAMessage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;  // a part of standard error
  };
  // The wrong dates differ in kind: 2026-02-30 has the right form but is not in the calendar,
  // 12/01/2026 has the wrong form, and a period can be turned round although both its dates are
  // good. An option or file number that suits one command is still refused by the other, as
  // --by-balance is by statements.
  const Case cases[] = {
      {{"statements", "--as-of", "2026-02-30"}, "'2026-02-30' after --as-of is not a date (YYYY-MM-DD"},
      {{"statements", "--from", "12/01/2026", "--to", "2026-12-31"}, "'12/01/2026' after --from is not a date"},
      {{"statements", "--to"}, "--to needs a value"},
      {{"statements", "--from", "2026-12-20", "--to", "2026-12-01"},
       "the period starts on 2026-12-20, after its end 2026-12-01"},
      {{"statements", "9999"}, "lxtools: statements: no client has the file number '9999'"},
      {{"statements", "--by-balance"}, "unknown option '--by-balance' of statements"},
      {{"aging", "--as-of=yesterday"}, "'yesterday' after --as-of is not a date"},
      {{"aging", "0012"}, "'0012' is not an option of aging"},
  };
  for (const Case& c : cases) {
    // Names the failing case by its last argument, since the cases have no names of their own.
    SCOPED_TRACE(c.arguments.back());
    ToolsFlow session;
    store_receivables_office(session);
    const auto result = session.command(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
}

// The rates set ahead for the next billing month: the statements as of today are for today's month.
TEST(Receivables, ABillingMonthAheadOfTheAsOfDateGivesWayToItsMonth) {
  ToolsFlow session;
  store_receivables_office(session);
  // The billing month in force is December 2026, which starts after this as-of date, so a period
  // beginning there would end before it began. The month of the as-of date is used instead, from
  // 2026-11-01 to 2026-11-15.
  const auto result = session.command({"statements", "--as-of", "2026-11-15", "12"});
  EXPECT_EQ(result.status, 0);
  // The shift of the period is a notice and not an error: the status is 0 and the statement is
  // still printed. The text is compared whole, so nothing else may be written to standard error.
  EXPECT_EQ(result.err, "lxtools: statements: the billing month in force begins on 2026-12-01, after the as-of date; "
                        "the statements are for 2026-11-01 to 2026-11-15.\n");
  EXPECT_NE(result.out.find("Period 2026-11-01 to 2026-11-15"), std::string::npos) << result.out;
  // File numbers that name one client give it one statement.
  const auto once = session.command({"statements", "--as-of", "2026-12-31", "12", "0012", "12.0"});
  EXPECT_EQ(std::count(once.out.begin(), once.out.end(), '\f'), 0) << once.out;
  EXPECT_NE(once.out.find("File number 0012"), std::string::npos);
}

// Help asked of one command lists the usage of both, and asking for it is a success with status 0.
// A change to the options of either command has to be made in these lines too.
TEST(Receivables, TheHelpNamesEveryOption) {
  ToolsFlow session;
  const auto result = session.command({"statements", "--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* options : {"statements  [--as-of DATE] [--from DATE] [--to DATE] [FILE-NUMBER ...]",
                              "aging       [--as-of DATE] [--by-balance] [--csv FILE]"}) {
    EXPECT_NE(result.out.find(options), std::string::npos) << result.out;
  }
}

// Trouble in the office's files gives status 1 and an empty standard output, so a list is not
// begun and then broken off. The missing heading, the last part, is different: there the command
// goes on.
TEST(Receivables, WhatStopsThemIsSaidAndNothingIsMade) {
  {
    SCOPED_TRACE("a history line it cannot read");
    ToolsFlow session;
    store_receivables_office(session);
    std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::app | std::ios::binary) << "junk\n";
    const auto result = session.command({"aging"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("lxtools: aging: LXHIST.journal line 53: cannot be read: \"junk\"\n"), std::string::npos)
        << result.err;
  }
  {
    SCOPED_TRACE("a posting holds the files");
    ToolsFlow session;
    store_receivables_office(session);
    data::OfficeHolder posting{"LXPOST", "ann", "front-desk", "12-22-2026 07:25:10", data::OfficeUse::ChangesBooks};
    // Taken before the command runs and kept in a variable until the block ends, so that the
    // command meets the lock. The next line stops the test if the lock was not granted, because
    // the refusal expected below would then have no cause.
    const data::OfficeLockAttempt held = data::OfficeLock::take(session.data().data_directory(), posting);
    ASSERT_TRUE(held.granted());
    const auto result = session.command({"statements", "0012"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The message is made up from the holder's record above: the program, the person and the
    // machine, so the reader knows whom to ask.
    EXPECT_NE(result.err.find("LXPOST is changing the office's files for ann at front-desk"), std::string::npos)
        << result.err;
  }
  {
    SCOPED_TRACE("the heading's template, written once");
    ToolsFlow session;
    store_receivables_office(session);
    std::filesystem::remove(session.data().program_directory() / "LXOFFICE.TXT");
    // A missing heading file does not stop the statement. The template is written, used at once
    // for the heading, and announced on standard error, all with status 0.
    auto result = session.command({"statements", "0012"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("THE OFFICE'S NAME\nStreet, Town, Postcode\n")) << result.out;
    EXPECT_NE(result.err.find("LXOFFICE.TXT was written as a template"), std::string::npos) << result.err;
    // The second run finds the template in place, so it says nothing about it and does not write
    // it again.
    EXPECT_EQ(session.command({"statements", "0012"}).err, "");
  }
}

// File numbers in the order of their values, as the daily input finds them: 9 before 0012.
TEST(Aging, ByFileNumberInTheOrderOfTheirValues) {
  ToolsFlow session;
  store_receivables_office(session);
  // Stored last, as record 4, and with a number that sorts after 0012 when compared as text. It
  // can come first in the list only if file numbers are ordered by value, 9 before 12.
  data::ClientLedger nine = lx::testing::ledger_record("Nine", "9", "SELF");
  nine.balance_due = 10;
  session.data().write_ledger(4, nine);
  session.data().set_ledger_count(4);
  const auto result = session.command({"aging", "--as-of", "2026-12-31"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The newline in front ties the match to the start of a row, so that a 9 inside an amount or
  // another number is not taken for the file number.
  const std::size_t nine_at = result.out.find("\n9      Nine");
  ASSERT_NE(nine_at, std::string::npos) << result.out;
  EXPECT_LT(nine_at, result.out.find("\n0012   ACME")) << result.out;
}

// Reads in binary mode so that the bytes of a PDF come back unaltered on a platform that
// translates line ends. A file that cannot be opened gives an empty string, which then fails the
// checks for the "%PDF-" beginning.
std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One PDF a client into the folder, each kept as issued; the kept one given
// back byte for byte; the text statements as they were.
TEST(StatementLetters, OneAClientKeptAsIssuedAndGivenBackAsIssued) {
  ToolsFlow session;
  store_receivables_office(session);
  // Acme alone gets an address. Dunn has none, and the command must still write its letter and say
  // so beside the file's name.
  data::write_contacts(session.data().data_directory(),
                       {{"0012", {{"Accounts Payable", "400 Foundry Road"}, "ap@acme.example", 14}}});
  // Taken before the letters are made and compared again afterwards: neither the contacts nor the
  // copies kept as issued may alter the plain statement.
  const std::string text_before = session.command({"statements", "--as-of", "2026-12-31"}).out;
  const std::filesystem::path folder = session.data().program_directory() / "letters";
  const auto result = session.command({"statements", "--pdf", folder.string(), "--as-of", "2026-12-31"}, {{"LX_PAPER", "Letter"}});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::filesystem::path acme = folder / "statement-0012-2026-12-31.pdf";
  EXPECT_NE(result.out.find(acme.string() + "  ACME TOOL & DIE\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("statement-0020-2026-12-31.pdf  Dunn  (no address on file"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("3 statements as of 2026-12-31, each kept as issued in "), std::string::npos) << result.out;
  ASSERT_TRUE(std::filesystem::exists(acme));
  EXPECT_TRUE(bytes_of(acme).starts_with("%PDF-"));
  EXPECT_EQ(session.command({"statements", "--as-of", "2026-12-31"}).out, text_before) << "the text statements unchanged";

  // The list has a heading line, one line for each statement kept and a closing line with the
  // count. For this one client that makes three lines, although three clients had letters.
  const auto issued = session.command({"statements", "--issued", "12"});
  ASSERT_EQ(issued.status, 0) << issued.err;
  const std::vector<std::string> listed = lines_of(issued.out);
  ASSERT_EQ(listed.size(), 3U) << issued.out;
  EXPECT_NE(listed[1].find("  0012  as of 2026-12-31  folder " + acme.string()), std::string::npos) << listed[1];
  // The kept name starts after two spaces of indent and runs to the next pair of spaces, hence the
  // subtraction of 2 from the position found. It is not the name of the file in the folder, though
  // both end in the file number and the date.
  const std::string name = listed[1].substr(2, listed[1].find("  ", 2) - 2);
  EXPECT_TRUE(name.ends_with("-0012-2026-12-31.pdf")) << name;
  EXPECT_EQ(listed[2], "1 statement. Give one back as issued with: lxtools statements --reissue NAME [--pdf DIR]");

  // Given back: the same bytes, to standard output or into a folder, though the file sent was changed since.
  const std::string sent = bytes_of(acme);
  // The file in the folder is overwritten so that the comparison below proves that --reissue takes
  // the bytes from the kept copy and not from the folder the letter was sent to.
  std::ofstream(acme, std::ios::binary | std::ios::trunc) << "changed";
  EXPECT_EQ(session.command({"statements", "--reissue", name}).out, sent);
  const std::filesystem::path again = session.data().program_directory() / "again";
  ASSERT_EQ(session.command({"statements", "--reissue", name, "--pdf", again.string()}).status, 0);
  // Given back into a folder, the letter has the file name it was first issued under and not the
  // name it is kept by.
  EXPECT_EQ(bytes_of(again / "statement-0012-2026-12-31.pdf"), sent);
  const auto unknown = session.command({"statements", "--reissue", "nothing.pdf"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("no statement issued is kept as 'nothing.pdf'"), std::string::npos) << unknown.err;
}

TEST(StatementLetters, WhatStopsThemIsSaidAndNothingIsMade) {
  // A case may add words to the command line, spoil a file of the office through damage, or do
  // both. A null damage leaves the office as stored, and the lambdas capture nothing, which is
  // what lets them be plain function pointers.
  struct Case {
    std::string name;
    std::vector<std::string> words;
    void (*damage)(ToolsFlow&);
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"buckets", {"--buckets", "60,30"}, nullptr, 2, "--buckets '60,30' is not rising whole days"},
      {"buckets without pdf", {}, nullptr, 2, ""},
      {"contacts", {}, [](ToolsFlow& s) { std::ofstream(s.data().data_file("LXCONTACTS.TXT")) << "junk\n"; }, 1,
       "LXCONTACTS.TXT line 1: not a contacts file of this suite"},
      {"terms", {}, [](ToolsFlow& s) {
         std::ofstream(s.data().program_directory() / "LXOFFICE.TXT", std::ios::app) << "terms_days = soon\n";
       }, 1, "LXOFFICE.TXT line 6: terms_days \"soon\" is not 0 to 365 days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    store_receivables_office(session);
    if (c.damage != nullptr) c.damage(session);
    const std::filesystem::path folder = session.data().program_directory() / "letters";
    std::vector<std::string> words = {"statements", "--pdf", folder.string()};
    // This case needs a command line without --pdf, so the words are replaced instead of extended.
    // The buckets themselves rise as they should; it is the missing --pdf that gets them refused.
    if (c.name == "buckets without pdf") words = {"statements", "--buckets", "30,60"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const auto result = session.command(words);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    // Neither the folder nor the store of issued copies may hold anything after a refusal. A
    // letter kept but not delivered would otherwise be listed later as issued.
    EXPECT_FALSE(std::filesystem::exists(folder / "statement-0012-2026-12-31.pdf"));
    EXPECT_FALSE(std::filesystem::exists(session.data().data_file("LXISSUED")));
  }
}

// From the tool's file choice: a date, the clients, and a letter each into the printouts folder.
TEST(StatementLetters, FromTheFileChoiceWithADateAndAChoiceOfClients) {
  ToolsFlow session;
  store_receivables_office(session);
  // The clock is set to a day after the date typed below, so the letters carry 2026-12-31 because
  // it was entered and not because it is today.
  session.host().set_clock({2027, 1, 4, 10, 0, 0});
  // The choice is typed first, then the date and the file numbers, each ended with Enter. 12 and
  // 0012 are the same client, so three numbers make two letters, and Dunn, not named, gets none.
  session.host().type("0").type("2026-12-31").key(keys::kEnter).type("12 31 0012").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "2 letters as of 2026-12-31 kept and put in print/statements-2026-12-31")) << session.page().dump();
  const std::filesystem::path folder = session.data().program_directory() / "print" / "statements-2026-12-31";
  EXPECT_TRUE(bytes_of(folder / "statement-0012-2026-12-31.pdf").starts_with("%PDF-"));
  EXPECT_TRUE(std::filesystem::exists(folder / "statement-0031-2026-12-31.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "statement-0020-2026-12-31.pdf"));
  // A heading, the two letters and the closing count: letters made from the screen are kept as
  // issued just as those from the command line are.
  EXPECT_EQ(lines_of(session.command({"statements", "--issued"}).out).size(), 4U);

  // The same choice again with the day first. The date is refused as soon as it is entered, before
  // the clients are asked for, and the message quotes what was typed.
  session.host().type("0").type("31/12/2026").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "\"31/12/2026\" is not a date (as 2026-12-31); nothing was written.")) << session.page().dump();
}

// From the tool's file choice, on the suite's printer: the statements one a
// page, the aged list in the order chosen, and what stopped a printout told.
// The reader refuses an office whose counts do not match its files in the
// programs' window, as the commands do, and prints nothing.
TEST(ReceivablesPrintouts, ADamagedCountIsRefusedInTheProgramsWindow) {
  ToolsFlow session;
  store_receivables_office(session);
  // The files still hold three client records. The count of 2 no longer fits them, and this is
  // noticed before the first line goes to the printer.
  session.data().set_ledger_count(2);
  session.host().type("7");
  session.run_until_waiting();
  EXPECT_NE(session.page().dump().find("Client Count Damaged"), std::string::npos) << session.page().dump();
  EXPECT_NE(session.page().dump().find("Nothing was printed."), std::string::npos) << session.page().dump();
  EXPECT_TRUE(session.host().printed_lines().empty());
}

// Runs as one session on purpose: the printer's lines and the announced printouts build up over
// the choices, and the later checks depend on what the earlier ones left there.
TEST(ReceivablesPrintouts, FromTheFileChoiceOnThePrinter) {
  ToolsFlow session;
  store_receivables_office(session);
  // The screen asks for no date with this choice; the as-of date is the day the clock shows, so
  // the clock is set before the key is typed.
  session.host().set_clock({2026, 12, 31, 10, 0, 0});
  session.host().type("7");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "3 statements printed, as of 2026-12-31, one a page.")) << session.page().dump();
  // A copy of what was printed so far. It has to be fetched again after the next printout, and
  // positions found in the old copy do not hold for the new one.
  std::vector<std::string> printed = session.host().printed_lines();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.front(), "HALE & PARTNERS");
  // The printer gets each form feed as a line of its own, after the page it ends. That gives three
  // for three statements, against two on standard output.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "\f"), 3) << "a page each, the last ejected";
  // Finds the first printed line that contains the text, or the end if there is none. Comparing
  // two results therefore compares their places on paper.
  const auto at = [&](const std::string& text) {
    return std::find_if(printed.begin(), printed.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(at("File number 0012") < at("File number 0020") && at("File number 0020") < at("File number 0031"));
  EXPECT_NE(at("2026-12-31     Balance due                                            284.76"), printed.end());
  // Each kept as issued, as the text the printer was given.
  const auto issued = session.command({"statements", "--issued"});
  const std::vector<std::string> kept = lines_of(issued.out);
  // A heading, three statements and the closing count. Printing is recorded like a letter, with
  // "printer" where a letter shows its folder.
  ASSERT_EQ(kept.size(), 5U) << issued.out;
  EXPECT_NE(kept[1].find("  0012  as of 2026-12-31  printer"), std::string::npos) << kept[1];
  // Cut out as in the letters' test: after the indent of two spaces, up to the next two. The
  // ending is .txt here because what is kept is the printed text and not a PDF.
  const std::string name = kept[1].substr(2, kept[1].find("  ", 2) - 2);
  EXPECT_TRUE(name.ends_with("-0012-2026-12-31.txt")) << name;
  const std::string text = session.command({"statements", "--reissue", name}).out;
  EXPECT_TRUE(text.starts_with("HALE & PARTNERS\n")) << text;
  EXPECT_NE(text.find("File number 0012"), std::string::npos);
  EXPECT_EQ(text.find("File number 0020"), std::string::npos) << "one client's statement";

  // Marks where the statements end among the printed lines. File numbers occur in both printouts,
  // so the search for the aged list's rows has to start from here.
  const std::size_t statements = printed.size();
  session.host().type("9");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "The aged list of 3 clients printed, as of 2026-12-31.")) << session.page().dump();
  printed = session.host().printed_lines();
  // Returns the index of the first line after the statements that begins with the given text, or
  // the number of lines if there is none. A missing last row would thus still count as later than
  // the others, while a missing earlier row fails the comparison.
  const auto line_of = [&](const std::string& start) {
    for (std::size_t i = statements; i < printed.size(); ++i) {
      if (printed[i].starts_with(start)) return i;
    }
    return printed.size();
  };
  EXPECT_LT(line_of("0012 "), line_of("0020 ")) << "the largest balance first";
  EXPECT_LT(line_of("0020 "), line_of("0031 "));
  EXPECT_LT(line_of("0031 "), line_of("       Total of the balances due"));
  EXPECT_EQ(printed.back(), "\f");
  // Two printouts, each told the printer with its title and its width; as
  // PDFs (one each) they read back as printed at every pitch.
  const auto& announced = session.host().announced_printouts();
  // One announcement for each printout and not for each page: the three statements together are
  // the first, and the aged list is the second.
  ASSERT_EQ(announced.size(), 2U);
  EXPECT_EQ(announced[0].kind.title, "Statements of account, 2026-12-31");
  EXPECT_EQ(announced[1].kind.title, "Aged receivables, largest balance first, 2026-12-31");
  // Reading the PDFs back needs the Poppler tools, so this part is passed over on a machine
  // without them and the rest of the test still counts.
  if (lx::testing::poppler_installed()) {
    lx::testing::expect_pdf_reads_back(session.host(), session.data().program_directory());
  }

  data::OfficeHolder posting{"LXPOST", "ann", "front-desk", "12-22-2026 07:25:10", data::OfficeUse::ChangesBooks};
  // Taken after both printouts, since a lock held from the start would have stopped those too. It
  // stays in force to the end of the test.
  const data::OfficeLockAttempt held = data::OfficeLock::take(session.data().data_directory(), posting);
  ASSERT_TRUE(held.granted());
  session.host().type("8");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "LXPOST is changing the office's files")) << session.page().dump();
  // The printed lines are counted against the copy made after the aged list, so even a heading or
  // a form feed sent before the refusal would show.
  EXPECT_EQ(session.host().printed_lines().size(), printed.size()) << "nothing printed";
}

}  // namespace
}  // namespace lx::tools::testing
