// lxtools import entries on a time tracker's export as it comes: the usual
// headings, durations and dates taken in one dry run with nothing refused,
// the client and the professional by name, the rows of other months, the
// options that map, leave out and refuse, and a spreadsheet of another
// locale (semicolons, Windows-1252) taken by clients and entries alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// The fixture's office (JAN 1990; 100 SMITH at 60, 200 JONES at 80; Acme
// Ltd 12, Baker & Sons 0013, Cole 31; two entries waiting), two clients
// whose names begin alike, and an erased professional's slot.
class TrackerExport : public ::testing::Test {
 protected:
  void SetUp() override {
    session.store_office();
    // The office's three clients come first, so these two take ledger records 4 and 5, and the
    // count is raised to 5 to take them in. Both names begin with Kowalski: that word alone fits
    // two clients, while "Kowalski Bakery" fits one.
    session.data().write_ledger(4, lx::testing::ledger_record("Kowalski Bakery", "40", "SELF"));
    session.data().write_ledger(5, lx::testing::ledger_record("Kowalski Law", "41", "SELF"));
    session.data().set_ledger_count(5);
    session.data().write_professional(3, "___", "_____", 0);  // a slot as the erase leaves it
  }

  // Binary mode keeps the CR LF line ends and the Windows-1252 bytes exactly as the test spells
  // them. The temporary stream closes at the end of its statement, so the file is complete before
  // a command reads it. Each call overwrites the same export.csv, so a path from an earlier call
  // names the latest text.
  fs::path file(const std::string& text) {
    const fs::path path = session.data().program_directory() / "export.csv";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Without --apply among the options this is a dry run that leaves the batch alone, so a test can
  // import several texts in turn and each one numbers its first entry 3, after the two waiting.
  ToolsFlow::CommandResult import(const std::string& text, std::vector<std::string> options = {}) {
    std::vector<std::string> words{"import", "entries", file(text).string()};
    words.insert(words.end(), options.begin(), options.end());
    return session.command(words);
  }

  // GoogleTest builds a new fixture object for each test and each parameter, so entries or clients
  // applied in one test are not there in the next.
  ToolsFlow session;
};

struct ExportCase {
  std::string name;
  std::vector<std::string> options;
  std::string csv;
  std::vector<std::string> lines;  // of the dry run, in its order
};

// Joins the office of TrackerExport to a parameter, so SetUp runs afresh for each export and all
// three number their entries from 3.
class ThreeExports : public TrackerExport, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ThreeExports, AreTakenInOneDryRunWithNothingRefused) {
  const auto result = import(GetParam().csv, GetParam().options);
  // Each of the three exports has columns the import leaves out, which counts as one warning; a
  // warning alone must leave the exit status at 0.
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  std::size_t at = 0;
  for (const std::string& line : GetParam().lines) {
    // The search starts where the last match ended, so the expected lines must appear in the
    // listed order, though other output may stand between them.
    const std::size_t found = result.out.find(line, at);
    // This has to stop the test: after a miss, npos plus the line's length would wrap round to a
    // small offset, and the later searches would start from a meaningless place.
    ASSERT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << result.out;
    at = found + line.size();
  }
}

INSTANTIATE_TEST_SUITE_P(
    AsTheyCome, ThreeExports,
    ::testing::Values(
        // Times as 01:30:00, the client and the user by name, a typographic dash.
        ExportCase{"DurationAsClockTime",
                   {},
                   "User,Email,Client,Project,Task,Description,Billable,Start date,Start time,End date,End time,"
                   "Duration,Tags,Amount (USD)\r\n"
                   "Ann Smith,ann@example.com,Acme Ltd,Audit,,Call \xE2\x80\x93 follow-up,Yes,1990-01-05,09:00:00,"
                   "1990-01-05,10:30:00,01:30:00,,150.00\r\n"
                   "jones,bo@example.com,baker,Payroll,,Year end,Yes,1990-01-08,14:00:00,1990-01-08,14:45:00,"
                   "00:45:00,,60.00\r\n",
                   {"  line 1: warning: left out the columns this import has no use for: \"Email\", \"Project\", "
                    "\"Task\" (subject from \"Description\"), \"Billable\", \"Start time\", \"End date\", \"End time\", "
                    "\"Tags\", \"Amount (USD)\"\n",
                    "  line 2: adds entry 3: T 12  Acme Ltd  day 5  90\n",
                    "  line 3: adds entry 4: T 0013  Baker & Sons  day 8  60\n",
                    "2 entries to add, 0 refusals, 1 warning.\n"}},
        // Month first, two durations (the decimal one taken), the file number given.
        ExportCase{"MonthFirstWithTwoDurations",
                   {"--date-format", "MM/DD/YYYY"},
                   "Project,Client,Description,Task,User,Group,Email,Tags,Billable,Start Date,Start Time,End Date,"
                   "End Time,Duration (h),Duration (decimal),Billable Rate (USD),Billable Amount (USD)\r\n"
                   "Tax,12,Returns,,100,,,,Yes,01/12/1990,09:00 AM,01/12/1990,11:15 AM,2:15:00,2.25,60.00,135.00\r\n"
                   "Tax,31,Review,,200,,,,Yes,01/31/1990,09:00 AM,01/31/1990,09:30 AM,0:30:00,0.50,80.00,40.00\r\n",
                   {"\"Duration (h)\" (hours from \"Duration (decimal)\")",
                    "  line 2: adds entry 3: T 12  Acme Ltd  day 12  135\n",
                    "  line 3: adds entry 4: T 31  Cole  day 31  40\n", "2 entries to add, 0 refusals, 1 warning.\n",
                    "Add them with: lxtools import entries "}},
        // Day first, decimal commas, a member by surname and notes for the subject.
        ExportCase{"DayFirstWithDecimalCommas",
                   {"--date-format", "DD/MM/YYYY"},
                   "Date,Client,Project,Notes,Hours,Member,Billable Rate,Billable Amount,Currency\r\n"
                   "05/01/1990,Cole,Books,\"Ledger, Q4\",\"1,5\",Jo Jones,80,120,USD\r\n"
                   "25.01.1990,Kowalski Law,Lease,Contract,\"0,25\",Smith,60,15,USD\r\n",
                   {"  line 2: adds entry 3: T 31  Cole  day 5  120\n",
                    "  line 3: adds entry 4: T 41  Kowalski Law  day 25  15\n",
                    "2 entries to add, 0 refusals, 1 warning.\n"}}),
    lx::testing::CaseName{});

// A client name matches when a ledger name begins with it, so "Kowalski" fits two and is refused,
// "Kowalski Bakery" fits one, and "Kowalski Bakery Ltd", longer than the ledger name, fits none.
// The last row gives the very characters held in the erased slot, which must not count as a
// professional.
TEST_F(TrackerExport, ClientsAndProfessionalsByNameAreRefusedWhenUnknownOrAmbiguous) {
  const std::string header = "Date,Client,User,Duration\r\n";
  const auto result = import(header + "1990-01-05,Kowalski,100,1\r\n"
                                      "1990-01-05,Kowalski Bakery,100,1\r\n"
                                      "1990-01-05,Kowalski Bakery Ltd,100,1\r\n"
                                      "1990-01-05,12,BROOK,1\r\n"
                                      "1990-01-05,12,XYZ,1\r\n"
                                      "1990-01-05,12,___,1\r\n");
  EXPECT_EQ(result.status, 1) << result.out;
  // Each line is looked for in the whole output, so this loop checks the wording and not the
  // order; EXPECT lets one run show all the lines that are missing.
  for (const std::string line : {
           "  line 2: refused: the client \"KOWALSKI\" could be any of 2: 40 Kowalski Bakery, 41 Kowalski Law; give "
           "the file number\n",
           "  line 3: adds entry 3: T 40  Kowalski Bakery  day 5  60\n",
           "  line 4: refused: no client has the file number or a name beginning KOWALSKI BAKERY LTD\n",
           "  line 5: refused: the professional \"BROOK\" is none of the office's (100 SMITH, 200 JONES)\n",
           "  line 6: refused: the professional \"XYZ\" is none of the office's (100 SMITH, 200 JONES)\n",
           "  line 7: refused: the professional \"___\" is none of the office's (100 SMITH, 200 JONES)\n",
           "Nothing was written"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
  }
}

TEST_F(TrackerExport, MonthKeepsTheMonthInForceAndTheHintRepeatsEveryOption) {
  const std::string csv = "Worked on,Ref,Duration,Rate\r\n"
                          "1990-01-05,12,1:30,60\r\n"
                          "1990-02-01,12,1,60\r\n"
                          "1990-02-02,12,1,60\r\n";
  // "Worked on" and "Ref" are not usual headings, so --map names their columns; "Rate=" with
  // nothing after the sign leaves that column out. Duration needs no mapping.
  const std::vector<std::string> options{"--map", "Worked on=date,Ref=file_number,Rate=", "--month"};
  const auto result = import(csv, options);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const std::string path = (session.data().program_directory() / "export.csv").string();
  EXPECT_NE(result.out.find("  line 3: left out: 2 rows dated outside the billing month in force (JAN 1990): 2 of FEB "
                            "1990; --month leaves them out\n"),
            std::string::npos)
      << result.out;
  // The single warning is the one for the February rows: a column left out by an empty mapping is
  // the user's choice and adds none.
  EXPECT_NE(result.out.find("1 entry to add, 0 refusals, 1 warning.\n"), std::string::npos) << result.out;
  // The hint must work when pasted into a shell, so the --map value, which has a space in "Worked
  // on", stands in quotes.
  EXPECT_NE(result.out.find("Add it with: lxtools import entries " + path +
                            " --map 'Worked on=date,Ref=file_number,Rate=' --month --apply\n"),
            std::string::npos)
      << result.out;

  // Builds the command the hint gives, as separate words and so without the shell's quotes, to
  // show that the hinted options do add the entry.
  std::vector<std::string> rerun{"import", "entries", path};
  rerun.insert(rerun.end(), options.begin(), options.end());
  rerun.push_back("--apply");
  // Applying prints each entry on the audit trail, so LX_PRINTER sends that to a file in the
  // fixture's folder.
  const auto applied = session.command(rerun, {{"LX_PRINTER", (session.data().program_directory() / "a.txt").string()}});
  ASSERT_EQ(applied.status, 0) << applied.out << applied.err;
  // 1:30 is 1.5 hours, which a float holds exactly, so plain equality is enough.
  EXPECT_EQ(session.data().read_entry(3).hours, 1.5f);
  // Two entries were waiting and only the January row is added, so the stored count goes from 2 to
  // 3.
  EXPECT_EQ(session.data().read_rate(data::kEntryCountRecord).counter(), 3);
}

TEST_F(TrackerExport, StrictTurnsEveryWarningIntoARefusal) {
  // This text gives two grounds for a warning: the Project column, which the import does not use,
  // and 12 hours, which is above the 9.9 the daily input takes without question.
  const std::string csv = "Date,Client,Duration,Project\r\n1990-01-05,12,12,Audit\r\n";
  const auto lenient = import(csv);
  EXPECT_EQ(lenient.status, 0) << lenient.out;
  const auto strict = import(csv, {"--strict"});
  EXPECT_EQ(strict.status, 1) << strict.out;
  // Only one refusal is counted although the row's 12 hours would be refused too: under --strict
  // the refused heading line leaves no rows reported.
  for (const std::string line :
       {"  line 1: refused: left out the columns this import has no use for: \"Project\" (--strict)\n",
        "0 entries to add, 1 refusal, 0 warnings.\n"}) {
    EXPECT_NE(strict.out.find(line), std::string::npos) << line << "\n" << strict.out;
  }
  // The same row without the Project column, so that the heading passes and the refusal of the
  // hours themselves can be seen.
  const auto strict_row = import("Date,Client,Duration\r\n1990-01-05,12,12\r\n", {"--strict"});
  EXPECT_NE(strict_row.out.find("  line 2: refused: 12 hours, which the daily input questions (outside 0.1 to 9.9) "
                                "(--strict)\n"),
            std::string::npos)
      << strict_row.out;
  // One --map with two different mistakes, a heading the file lacks and a column the import does
  // not know; both must be reported in the same run.
  const auto unknown_map = import(csv, {"--map", "Start=date,Project=matter"});
  EXPECT_NE(unknown_map.out.find("refused: --map names the column \"Start\", which the file does not have"),
            std::string::npos);
  EXPECT_NE(unknown_map.out.find("refused: --map gives \"Project\" the column \"matter\", which is none of day, date, "),
            std::string::npos)
      << unknown_map.out;
}

// A spreadsheet saved by a desktop office suite in a Western European locale.
TEST_F(TrackerExport, SemicolonFileInWindows1252IsTakenByClientsAndEntries) {
  // Under Windows-1252 the byte 0xFC is u umlaut, 0x96 an en dash and 0xF6 o umlaut. The clients
  // go first because the entries below name this new client.
  const fs::path clients = session.data().program_directory() / "clients.csv";
  std::ofstream(clients, std::ios::binary) << "ledger_name;file_number;responsibility\r\n"
                                              "M\xFCller \x96 S\xF6hne;0101;SELF\r\n";
  const auto dry = session.command({"import", "clients", clients.string(), "--encoding", "cp1252"});
  ASSERT_EQ(dry.status, 0) << dry.out << dry.err;
  // The hint has to repeat --encoding, since without it the same file would be read as UTF-8.
  const std::string hint = "Add it with: lxtools import clients " + clients.string() + " --encoding cp1252 --apply\n";
  ASSERT_NE(dry.out.find(hint), std::string::npos) << dry.out;
  const auto applied = session.command({"import", "clients", clients.string(), "--encoding", "cp1252", "--apply"});
  ASSERT_EQ(applied.status, 0) << applied.out << applied.err;
  // The new client takes record 6, after the five of SetUp. The ledger holds code page 437, where
  // 0x81 and 0x94 are the two umlauts, and the en dash has become a plain hyphen. The name is 14
  // bytes long, so only those are compared.
  EXPECT_EQ(session.data().read_ledger(6).ledger_name.substr(0, 14), "M\x81ller - S\x94hne");

  // With semicolons between the fields, the decimal comma in "1,5" needs no quotes; no --delimiter
  // is given, so the semicolon is found from the header. The name has to match across code pages,
  // from Windows-1252 in the file to 437 in the ledger.
  const auto entries = import("Date;Client;Duration;Description\r\n"
                              "1990-01-09;M\xFCller;1,5;Caf\xE9 \x93opening\x94 \x80 50\r\n",
                              {"--encoding", "cp1252"});
  EXPECT_EQ(entries.status, 0) << entries.out << entries.err;
  // The report is in UTF-8 whatever the file's encoding, so each umlaut is two bytes here. The 1.5
  // hours come to 90, at 60 an hour.
  EXPECT_NE(entries.out.find("  line 2: adds entry 3: T 0101  M\xC3\xBCller - S\xC3\xB6hne  day 9  90\n"),
            std::string::npos)
      << entries.out;
  const auto tab = import("Date\tClient\tDuration\r\n1990-01-09\tCole\t1\r\n", {"--delimiter", "tab"});
  EXPECT_NE(tab.out.find("adds entry 3: T 31  Cole  day 9  60"), std::string::npos) << tab.out;
  // Without --encoding the file is taken as UTF-8, in which the byte 0xFC cannot occur; the import
  // says so and does not guess a code page.
  const auto wrong_code_page = import("Date;Client;Duration\r\n1990-01-09;M\xFCller;1\r\n");
  EXPECT_NE(wrong_code_page.out.find("bytes that are not UTF-8 (name the file's code page with --encoding)"),
            std::string::npos)
      << wrong_code_page.out;
}

}  // namespace
}  // namespace lx::tools::testing
