// lxtools export: a small office's CSV tables and journal compared in full,
// what cannot be read named and left out, and the check reading the history.

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "safekeeping/office_lock.h"
#include "tests/support/command_output.h"
#include "tests/tools/tools_flow.h"
#include "tools/commands.h"

namespace lx::tools::testing {
namespace {

const std::string kHistory =
    "; batch 2/0000ABCD client 1/1 record 3 opening $0.00: 31 Cole\n"
    "1990-01-04 (31) DT Letter, \"urgent\"\n"
    "    assets:receivable:31 Cole                         $40.00\n"
    "    income:miscellaneous                             $-40.00\n"
    "\n"
    "1990-01-04 (31) DT Call\n"
    "    ; no charge, hours: 0.5\n"
    "\n"
    "; batch 2/0000ABCD posted\n"
    "\n";

using lx::testing::whole_file;

// The tools' office, with Cole posted once: its history and its balance due after it.
void store_posted_office(ToolsFlow& session, double cole_balance_due = 40) {
  // The office comes first, since record 3 is then written over it. The history opens Cole at
  // $0.00 and charges $40.00, so the default of 40 agrees with it, while another balance leaves a
  // difference that the history cannot explain. The two entries of the stored batch stay, and the
  // exports still count them as waiting.
  session.store_office();
  data::ClientLedger cole = lx::testing::ledger_record("Cole", "31", "SELF");
  cole.balance_due = cole_balance_due;
  session.data().write_ledger(3, cole);
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::binary) << kHistory;
}

// Compares the five tables whole, so a change to a column, its order, a line end or a rounding
// shows up here. Lines end in a carriage return and a newline.
TEST(Export, CsvTablesOfASmallOffice) {
  ToolsFlow session;
  store_posted_office(session);
  const std::filesystem::path folder = session.data().program_directory() / "for the accountant";
  const auto result = session.command({"export", "csv", folder.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, folder.string() + "/clients.csv  3 clients\n" + folder.string() +
                            "/batch.csv  2 entries waiting\n" + folder.string() + "/rates.csv  the rates in force\n" +
                            folder.string() + "/professionals.csv  8 professionals\n" + folder.string() +
                            "/history.csv  3 posting lines\n");

  // The clients' amounts and hours as printed, to the cent; the sheet line whole.
  EXPECT_EQ(whole_file(folder / "clients.csv"),
            "record,ledger_name,responsibility,file_number,status,charged_this_period,balance_due,last_line,"
            "received_this_period,total_hours,total_dollars,services_dollars,prepaid_this_period,prepaid_addon,"
            "address_1,address_2,address_3,address_4,email,terms_days\r\n"
            "1,Acme Ltd,SELF,12,O,0.00,250.00,7,0.00,12.50,0.00,0.00,0.00,0.00,,,,,,\r\n"
            "2,Baker & Sons,BANK,0013,C,0.00,0.00,0,0.00,0.00,0.00,0.00,0.00,0.00,,,,,,\r\n"
            "3,Cole,SELF,31,O,0.00,40.00,0,0.00,0.00,0.00,0.00,0.00,0.00,,,,,,\r\n");
  // The file number 0013 keeps its zeros, and the last column gives the day, month and year of the
  // entry as one date: 5, JAN and 1990 become 1990-01-05.
  EXPECT_EQ(whole_file(folder / "batch.csv"),
            "entry,file_number,client_name,source,day,month,year,entry_type,associate,subject,hourly_rate,hours,"
            "amount,markup_amount,date\r\n"
            "1,12,Acme Ltd,DT,5,JAN,1990,T,SMITH,Meeting,60.00,1.5,90.00,0.00,1990-01-05\r\n"
            "2,0013,Baker & Sons,CR,5,JAN,1990,R,SMITH,Meeting,0.00,0,250.00,0.00,1990-01-05\r\n");
  EXPECT_EQ(whole_file(folder / "rates.csv"),
            "billing_month,rate_month,rate_year,mileage_rate,markup_percent,flag_amount,default_id\r\n"
            "1990-01,JAN,1990,0.25,15,500.00,100\r\n");
  // All eight slots are written, the six empty ones with a rate of 0.00, so a slot number always
  // matches its row.
  EXPECT_EQ(whole_file(folder / "professionals.csv"),
            "slot,prof_id,prof_name,prof_rate\r\n1,100,SMITH,60.00\r\n2,200,JONES,80.00\r\n3,,,0.00\r\n4,,,0.00\r\n"
            "5,,,0.00\r\n6,,,0.00\r\n7,,,0.00\r\n8,,,0.00\r\n");
  // One row for each posting line, so transaction 1 takes two rows with the same description. The
  // call has no posting line and still gets a row, with account and amount empty and its note
  // filled. The record number 3 comes from the "; batch" line. Quotes inside a field are doubled,
  // and the field is quoted.
  EXPECT_EQ(whole_file(folder / "history.csv"),
            "transaction,date,file_number,description,account,amount,note,record\r\n"
            "1,1990-01-04,31,\"DT Letter, \"\"urgent\"\"\",assets:receivable:31 Cole,40.00,,3\r\n"
            "1,1990-01-04,31,\"DT Letter, \"\"urgent\"\"\",income:miscellaneous,-40.00,,3\r\n"
            "2,1990-01-04,31,DT Call,,,\"no charge, hours: 0.5\",3\r\n");
  // Five tables, five directory entries: a working file left beside them would make it six.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 5) << "no part files left";
}

// The mark is the three bytes EF BB BF ahead of the first column's name. A reader that took them
// as part of the name would not find the column "record".
TEST(Export, CsvWithTheByteOrderMarkStillImportsAsItIs) {
  ToolsFlow session;
  store_posted_office(session);
  const std::filesystem::path folder = session.data().program_directory() / "marked";
  ASSERT_EQ(session.command({"export", "csv", folder.string(), "--bom"}).status, 0);
  for (const auto& [name, first_column] : {std::pair<std::string, std::string>{"clients.csv", "record,"},
                                            {"batch.csv", "entry,"},
                                            {"history.csv", "transaction,"}}) {
    EXPECT_TRUE(whole_file(folder / name).starts_with("\xEF\xBB\xBF" + first_column)) << name;
  }
  // Being refused is the proof wanted here: to say that file number 12 is already record 1, the
  // import must have got past the mark, known the columns by name and read the first row.
  const auto again = session.command({"import", "clients", (folder / "clients.csv").string()});
  EXPECT_NE(again.out.find("refused: the file number 12 is already record 1"), std::string::npos) << again.out;
}

// The spreadsheet read back as a desktop spreadsheet reads it: each cell's
// type and value, by python3-openpyxl.
TEST(Export, SpreadsheetKeepsFileNumbersAsTextMoneyToTheCentAndDatesAsDates) {
  // Needs a tool that a machine may lack, so its absence skips the test instead of failing it. The
  // same holds for the openpyxl package, tried next with a bare import.
  if (!lx::testing::command_installed("python3")) GTEST_SKIP() << "python3 is not installed";
  int status = -1;
  lx::testing::run_output("/usr/bin/python3 -c 'import openpyxl' 2>&1", status);
  if (status != 0) GTEST_SKIP() << "python3-openpyxl is not installed";
  ToolsFlow session;
  store_posted_office(session);
  const std::filesystem::path file = session.data().program_directory() / "office.xlsx";
  const auto result = session.command({"export", "xlsx", file.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, file.string() + "  3 clients, 2 entries waiting, the rates in force, 8 professionals, 3 "
                                        "posting lines\n");
  // The script prints one line for each chosen cell: sheet, cell, Python type, value and number
  // format. Row 1 holds the column names, so client record 1 is in row 2, and the columns follow
  // the order of the CSV tables: D is the file number, G the balance due, J the hours.
  const std::filesystem::path script = session.data().program_directory() / "read.py";
  std::ofstream(script) << "import sys, openpyxl\n"
                           "book = openpyxl.load_workbook(sys.argv[1])\n"
                           "print(book.sheetnames)\n"
                           "for sheet, cells in [('clients', ['D2', 'D3', 'G2', 'F3', 'J2']), ('batch', ['B3', 'M2', 'O2']),\n"
                           "                     ('history', ['B2', 'F3', 'C2']), ('professionals', ['D2'])]:\n"
                           "  for name in cells:\n"
                           "    c = book[sheet][name]\n"
                           "    print(sheet, name, type(c.value).__name__, repr(c.value), c.number_format)\n";
  // The paths are quoted for the shell, and standard error is joined in, so that a Python
  // traceback shows in the failure message.
  const std::string read = lx::testing::run_output("/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' 2>&1", status);
  ASSERT_EQ(status, 0) << read;
  // A file number has to come back as str, or 0013 would turn into 13. Money is a true number
  // shown through the format 0.00; openpyxl gives a whole amount as int, hence 250 and not 250.0.
  // Dates come back as datetime at midnight, not as text.
  EXPECT_EQ(read,
            "['clients', 'batch', 'rates', 'professionals', 'history']\n"
            "clients D2 str '12' General\n"
            "clients D3 str '0013' General\n"
            "clients G2 int 250 0.00\n"
            "clients F3 int 0 0.00\n"
            "clients J2 float 12.5 General\n"
            "batch B3 str '0013' General\n"
            "batch M2 int 90 0.00\n"
            "batch O2 datetime datetime.datetime(1990, 1, 5, 0, 0) yyyy-mm-dd\n"
            "history B2 datetime datetime.datetime(1990, 1, 4, 0, 0) yyyy-mm-dd\n"
            "history F3 int -40 0.00\n"
            "history C2 str '31' General\n"
            "professionals D2 int 60 0.00\n");
  // The workbook's working name must be gone once the export has ended.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

// Figures as the file holds them print to the cent; --exact keeps them for a
// file that is read back in, and a value that prints as no number stays as held.
TEST(Export, ClientFiguresToTheCentOrExact) {
  // Two of Acme's figures as stored, and the piece of its row that each form of the export must
  // give for them.
  struct Case {
    double balance_due;
    double total_hours;
    const char* printed;  // balance_due, last_line, received_this_period, total_hours
    const char* exact;
  };
  // 6095.7802734375 and 20.29999923706055 are the single-precision neighbours of 6095.78 and 20.3,
  // and print as those amounts. -0.005 prints as -0.01, half a cent going away from zero, and
  // 0.04999 as 0.05. NaN has no cents to round to and reads the same in both forms.
  const Case cases[] = {
      {6095.7802734375, 20.29999923706055, "6095.78,7,0.00,20.30", "6095.7802734375,7,0,20.29999923706055"},
      {-0.005, 0.04999, "-0.01,7,0.00,0.05", "-0.005,7,0,0.04999"},
      {std::nan(""), 1, "NaN,7,0.00,1.00", "NaN,7,0,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    ToolsFlow session;
    store_posted_office(session);
    data::ClientLedger acme = session.data().read_ledger(1);
    acme.balance_due = c.balance_due;
    acme.total_hours = c.total_hours;
    session.data().write_ledger(1, acme);
    // Both forms come from the same office, each into its own folder, so a difference between them
    // is due to --exact alone.
    for (const bool exact : {false, true}) {
      const std::filesystem::path folder = session.data().program_directory() / (exact ? "exact" : "printed");
      std::vector<std::string> arguments{"export", "csv", folder.string()};
      if (exact) arguments.emplace_back("--exact");
      const auto result = session.command(arguments);
      EXPECT_EQ(result.status, 0) << result.err;
      const std::string csv = whole_file(folder / "clients.csv");
      // Starts at the beginning of Acme's row and ends with its hours; the charge of zero before
      // the balance is 0.00 when printed and 0 when exact. What follows the hours is not compared.
      const std::string want = std::string("1,Acme Ltd,SELF,12,O,") + (exact ? "0," : "0.00,") +
                               (exact ? c.exact : c.printed);
      EXPECT_NE(csv.find(want), std::string::npos) << csv;
    }
  }
  ToolsFlow session;
  store_posted_office(session);
  // The journal does not take --exact: status 2 marks a command line that is wrong, as against 1
  // for an export that was refused or is incomplete.
  const auto wrong = session.command({"export", "journal", "books.journal", "--exact"});
  EXPECT_EQ(wrong.status, 2);
}

// Acme has no posting in the history, so its opening is its whole balance of $250.00. Cole opens
// at $0.00, which needs no line, and that leaves the one opening balance the command reports. It
// carries the date of the first transaction, so that it stands before the postings.
TEST(Export, JournalOpensEveryClientAtItsBalanceBeforeItsFirstPosting) {
  // %s and %a are plain marks, replaced further down by the data folder and the account
  // declarations of the case; nothing here goes through printf.
  const std::string opening =
      "; The office's posting history from %s,\n"
      "; opened with each client's balance due before its first posting.\n"
      "\n"
      "commodity $\n"
      "    format $1000.00\n"
      "\n"
      "tag hours\n"
      "\n"
      "%a"
      "\n"
      "1990-01-04 Opening balances\n"
      "    assets:receivable:12 Acme Ltd                    $250.00\n"
      "    equity:opening balances                         $-250.00\n"
      "\n";
  // The stored history without its "; batch" lines: those serve the office's own reading, while
  // the note about hours goes along.
  const std::string history =
      "1990-01-04 (31) DT Letter, \"urgent\"\n"
      "    assets:receivable:31 Cole                         $40.00\n"
      "    income:miscellaneous                             $-40.00\n"
      "\n"
      "1990-01-04 (31) DT Call\n"
      "    ; no charge, hours: 0.5\n"
      "\n";
  // A change the history does not hold is dated the day of the export.
  const std::string changed_by_hand =
      data::iso_date(today()) + " Balance due changed outside the posting\n"
      "    assets:receivable:31 Cole                          $5.00\n"
      "    equity:adjustments                                $-5.00\n"
      "\n";
  // Every account declared before use, so that a strict reader takes it.
  const std::string declared = "account assets:receivable:12 Acme Ltd\naccount assets:receivable:31 Cole\n";
  // Kept apart from the receivables because the accounts are declared in alphabetical order:
  // equity:adjustments, when a case has it, belongs between the two pieces.
  const std::string declared_rest = "account equity:opening balances\naccount income:miscellaneous\n";
  // Cole as the client file has him now, against a history that stays the same, and what the
  // journal and the command's message make of the difference.
  struct Case {
    const char* name;
    double cole_balance_due;
    std::string cole_now;  // the name in the client file now
    std::string after_history;
    // Follows the file's path directly, hence the two leading spaces.
    std::string said;
    std::string accounts;
  };
  // With 45 in the client file, the history accounts for 0 + 40, so 5 is left over and becomes one
  // adjustment against equity:adjustments. A new name is no change of balance: the account takes
  // the present name, in its declaration as in the old posting.
  const Case cases[] = {
      {"AsPosted", 40, "Cole", "", "  2 transactions, 1 opening balances\n", declared + declared_rest},
      {"ColeChangedByHand", 45, "Cole", changed_by_hand,
       "  2 transactions, 1 opening balances, 1 balances changed outside the posting\n",
       declared + "account equity:adjustments\n" + declared_rest},
      {"ColeRenamedSince", 40, "Cole Ltd", "", "  2 transactions, 1 opening balances\n",
       "account assets:receivable:12 Acme Ltd\naccount assets:receivable:31 Cole Ltd\n" + declared_rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    store_posted_office(session, c.cole_balance_due);
    // Read back after the office is stored, so that only the name changes and the case's balance
    // stays.
    data::ClientLedger cole = session.data().read_ledger(3);
    cole.ledger_name = c.cole_now;
    session.data().write_ledger(3, cole);
    const std::filesystem::path file = session.data().program_directory() / "books.journal";
    const auto result = session.command({"export", "journal", file.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, file.string() + c.said);
    std::string expected = opening;
    expected.replace(expected.find("%s"), 2, session.data().data_directory().string());
    expected.replace(expected.find("%a"), 2, c.accounts);
    std::string renamed = history;
    // "31 Cole" and four spaces are 11 characters, just as many as "31 Cole Ltd", so the amount
    // stays in its column. The longer pattern also has to match the posting line, the one place in
    // this text where the name stands.
    if (c.cole_now != "Cole") renamed.replace(renamed.find("31 Cole    "), 11, "31 " + c.cole_now);
    EXPECT_EQ(whole_file(file), expected + renamed + c.after_history);
  }
}

// Goes from wrong command lines and targets to exports that must be refused whole, and ends with
// one that is done in part. Each block stores its own office.
TEST(Export, WhatCannotBeDoneOrReadIsSaid) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // Empty for the cases that are not about the history; appending it then changes nothing.
    std::string history;  // appended to the posted office's
    int status;
    std::string err;  // a part of standard error
  };
  const Case cases[] = {
      {"UnknownKind", {"export", "xml", "out"}, "", 2, "lxtools: export: 'xml' is none of csv, journal and xlsx"},
      {"NoTarget", {"export", "csv"}, "", 2, "'export' takes 2 arguments"},
      {"FolderIsAFile", {"export", "csv", "LXDRIVE.DAT/x"}, "", 1, "Cannot make the folder"},
      {"UnreadableHistoryLine", {"export", "journal", "books.journal"}, "12-01-1990 Typed by hand\n", 1,
       "lxtools: export: LXHIST.journal line 11: a date that cannot be read: \"12-01-1990 Typed by hand\" (left out)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    store_posted_office(session);
    std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::app | std::ios::binary) << c.history;
    std::vector<std::string> arguments = c.arguments;
    // Puts the target in the session's folder instead of the directory the test runs in. The case
    // without a target has only two arguments, so the size is asked before the third is touched.
    if (arguments.size() == 3) arguments[2] = (session.data().program_directory() / arguments[2]).string();
    const auto result = session.command(arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
  // Never over the history itself (or another of the office's files).
  {
    ToolsFlow session;
    store_posted_office(session);
    // The target is the very file that the export reads: opening it for writing would empty it
    // before it was read.
    const auto result = session.command({"export", "journal", session.data().data_file("LXHIST.journal").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("is one of the office's own files; nothing was written"), std::string::npos)
        << result.err;
    // Compared in full, since a refusal that came after the file was opened would still give the
    // right message.
    EXPECT_EQ(whole_file(session.data().data_file("LXHIST.journal")), kHistory);
  }
  // Not while a posting changes the books: the export would read them half posted.
  {
    ToolsFlow session;
    store_posted_office(session);
    // Who holds the office. All four texts, program, user, machine and time, come back in the
    // expected message.
    const data::OfficeHolder lxpost{"LXPOST", "ann", "front-desk", "12-22-2026 07:25:10", data::OfficeUse::ChangesBooks};
    // Kept in a named variable so that what take returned lives through both exports.
    const auto held = data::OfficeLock::take(session.data().data_directory(), lxpost);
    // Without the grant no one would be holding the office, and the refusals below would have
    // nothing to rest on.
    ASSERT_TRUE(held.granted());
    for (const char* kind : {"journal", "csv"}) {
      SCOPED_TRACE(kind);
      const std::filesystem::path target = session.data().program_directory() / "out";
      const auto result = session.command({"export", kind, target.string()});
      EXPECT_EQ(result.status, 1);
      // Compared whole, not by a part, so nothing else may reach standard error.
      EXPECT_EQ(result.err, "lxtools: export: LXPOST is changing the office's files for ann at front-desk since "
                            "12-22-2026 07:25:10. Nothing was exported; try again when it has ended.\n");
      EXPECT_FALSE(std::filesystem::exists(target));
    }
  }
  // The rest of a history with a line it cannot read is still exported.
  ToolsFlow session;
  store_posted_office(session);
  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::app | std::ios::binary) << "junk\n";
  const std::filesystem::path file = session.data().program_directory() / "books.journal";
  // Status 1 although the file is written: a script must be able to tell that the journal lacks
  // something.
  EXPECT_EQ(session.command({"export", "journal", file.string()}).status, 1);
  EXPECT_NE(whole_file(file).find("DT Call"), std::string::npos);
}

// The "; batch" lines say whose each transaction is. A history without one
// (removed by hand, or rewritten by a tool that drops comments) is refused
// with the line named by the check and every report, never read as another
// client's figures.
TEST(Export, AHistoryWithoutItsBatchLinesIsNamedNeverMisread) {
  const std::string acme =
      "; batch 3/0000ABCD client 1/2 record 1 opening $250.00: 12 Acme Ltd\n"
      "1990-01-04 (12) DT Copies\n"
      "    assets:receivable:12 Acme Ltd                     $12.34\n"
      "    income:miscellaneous                             $-12.34\n"
      "\n";
  // A payment, so the receivable falls: from 0.00 to -600.00.
  const std::string cole =
      "; batch 3/0000ABCD client 2/2 record 3 opening $0.00: 31 Cole\n"
      "1990-01-04 (31) CR Cheque 9\n"
      "    assets:cash                                      $600.00\n"
      "    assets:receivable:31 Cole                       $-600.00\n"
      "\n";
  const std::string closing = "; batch 3/0000ABCD posted\n\n";
  // Drops the lines that begin with a semicolon; blank lines stay. It relies on the text ending in
  // a newline, as all the pieces here do: end is then the start of the next line, and the loop
  // stops at the end of the text.
  const auto without_comments = [](const std::string& text) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start) + 1;
      const std::string line = text.substr(start, end - start);
      if (!line.starts_with(";")) kept += line;
      start = end;
    }
    return kept;
  };
  struct Case {
    std::string name;
    std::string history;
    std::string named;
  };
  // In the first case Cole's payment slides under the batch line of Acme and is caught by its
  // account, which names 31 and not 12. In the other two nothing stands before the first
  // transaction to say whose it is. The find('\n') + 1 cuts off just the first line of a piece.
  const std::vector<Case> cases = {
      {"second batch line removed", acme + cole.substr(cole.find('\n') + 1) + closing,
       "LXHIST.journal line 6: the transaction of 1990-01-04 charges assets:receivable:31 Cole, but follows the \"; "
       "batch\" line of line 1 for 12 Acme Ltd (a batch line removed or changed)"},
      {"first batch line removed", acme.substr(acme.find('\n') + 1) + cole + closing,
       "LXHIST.journal line 1: the transaction of 1990-01-04 follows no client's \"; batch\" line (removed, or the "
       "history rewritten without its comments), so whose it is cannot be told"},
      {"rewritten without its comments", without_comments(acme + cole + closing),
       "LXHIST.journal line 1: the transaction of 1990-01-04 follows no client's \"; batch\" line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    data::ClientLedger acme_ledger = session.data().read_ledger(1);
    // 250.00 and the 12.34 posted; Cole's -600 below likewise matches his cheque. The balances
    // agree with the history, so the batch lines are the only thing amiss.
    acme_ledger.balance_due = 262.34;
    session.data().write_ledger(1, acme_ledger);
    data::ClientLedger cole_ledger = session.data().read_ledger(3);
    cole_ledger.balance_due = -600;
    session.data().write_ledger(3, cole_ledger);
    std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::binary) << c.history;
    const std::string journal = (session.data().program_directory() / "books.journal").string();
    // The check and the three reports must give the same line and reason.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"check"}, {"statements", "--as-of", "1990-01-31"}, {"aging", "--as-of", "1990-01-31"},
                                               {"export", "journal", journal}}) {
      SCOPED_TRACE(command[0]);
      const auto result = session.command(command);
      EXPECT_EQ(result.status, 1) << result.out << result.err;
      // The two streams are joined because the check reports its findings on standard output and
      // the other commands on standard error.
      EXPECT_NE((result.out + result.err).find(c.named), std::string::npos) << result.out << result.err;
    }
  }
}

// First an intact history, counted and passed, then the same office with faults added to the end
// of it, to show that the check finds them all in one run and does not stop at the first.
TEST(Export, TheCheckNamesWhatItCannotReadInTheHistory) {
  ToolsFlow session;
  store_posted_office(session);
  auto result = session.command({"check"});
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("\nLXHIST.journal  2 transactions posted\nAll the files are in order.\n"),
            std::string::npos)
      << result.out;

  std::ofstream(session.data().data_file("LXHIST.journal"), std::ios::app | std::ios::binary)
      << "1990-01-05 (12) DT Edited\n    assets:cash  $1.00\n    income:time  $-2.00\n\n1990-01-06 Cut";
  result = session.command({"check"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("LXHIST.journal line 11: the transaction of 1990-01-05 does not balance (off by "
                            "$-1.00)\nLXHIST.journal line 15: the last line is cut short (it has no end of line)\n"
                            "LXHIST.journal line 15: the transaction of 1990-01-06 follows no client's \"; batch\" "
                            "line (removed, or the history rewritten without its comments), so whose it is cannot be "
                            "told\n3 problems found.\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace lx::tools::testing
