// lxtools import clients: the CSV it reads, every kind of refusal with its
// line, and an apply that adds the records as the client program adds them,
// after a snapshot, or writes nothing at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/field_codec.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/count_check.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/snapshots.h"
#include "tests/support/case_name.h"
#include "tests/tools/tools_flow.h"
#include "tools/imports/csv_reader.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "ledger_name,file_number,responsibility,balance_due\r\n";

// Each text must come back with no broken_at, with the expected fields, and with the line each row
// starts on. The line matters as much as the fields, since the import quotes it in every refusal
// and a spreadsheet user finds the row by it.
TEST(CsvReader, ReadsFieldsAsRfc4180WritesThem) {
  struct Case {
    std::string text;
    std::vector<std::vector<std::string>> rows;
    // Counted from 1 and parallel to rows: the check loop indexes both with the same i, so a new
    // case needs exactly one line for each row.
    std::vector<std::size_t> lines;
  };
  const std::vector<Case> cases = {
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},  // LF ends, no end on the last line
      {"\"Cole, \"\"Jr\"\"\",x\r\n", {{"Cole, \"Jr\"", "x"}}, {1}},
      {"\"two\r\nlines\",x\r\nnext,y\r\n", {{"two\r\nlines", "x"}, {"next", "y"}}, {1, 3}},
      {"a,\r\n\r\n,b\r\n", {{"a", ""}, {"", "b"}}, {1, 3}},  // an empty line is no row
      {"\xEF\xBB\xBFname\r\n", {{"name"}}, {1}},           // a spreadsheet's UTF-8 mark
      {"\"\"\r\n", {{""}}, {1}},                          // a quoted empty field is a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvReading reading = read_csv(c.text);
    EXPECT_FALSE(reading.broken_at);
    // Stops the test on a wrong row count, because the loop below indexes reading.rows by the
    // expected size and would run past the end of a shorter result.
    ASSERT_EQ(reading.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(reading.rows[i].fields, c.rows[i]);
      EXPECT_EQ(reading.rows[i].line, c.lines[i]);
    }
  }
}

// Text that breaks the CSV rules is reported through broken_at, which gives a line and a reason.
// For a quote never closed, the line is where the quote opened, 3 in the second case, and not the
// later line where the text ran out: the opening quote is the place the user has to mend.
TEST(CsvReader, NamesTheLineWhereTheTextStopsBeingCsv) {
  struct Case {
    std::string text;
    std::size_t line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a\r\nx\"y\r\n", 2, "a quote inside a field that does not begin with one"},
      {"a\r\nb\r\n\"open,\r\nstill\r\n", 3, "a quote opened on this line is never closed"},
      {"\"a\"b\r\n", 1, "text after the closing quote of a field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvReading reading = read_csv(c.text);
    // An assertion and not an expectation, since the two lines below look inside broken_at and may
    // not do so when it is empty.
    ASSERT_TRUE(reading.broken_at);
    EXPECT_EQ(reading.broken_at->line, c.line);
    // A broken row carries its reason as its first field, in place of data. Code that uses the
    // reader has to look at broken_at before it takes such fields for a client's values.
    EXPECT_EQ(reading.broken_at->fields.front(), c.reason);
  }
}

// The same two characters, é and ½, arrive as UTF-8, as Latin-1 and as code page 437, and must end
// as the same bytes 82 and AB. The other cases must give a problem instead: a character without a
// glyph, bytes that are not valid UTF-8, and control characters, which are refused even when the
// text is already in code page 437.
TEST(CsvReader, TurnsEachEncodingIntoCodePage437) {
  struct Case {
    std::string field;
    TextEncoding encoding;
    // Exactly one of bytes and problem is filled in each case. Both are compared every time, so a
    // field that fails to convert must also leave bytes empty, with no half-converted text for a
    // caller to store by mistake.
    std::string bytes;    // when it converts
    std::string problem;  // when it does not
  };
  const std::vector<Case> cases = {
      {"Caf\xC3\xA9 \xC2\xBD", TextEncoding::Utf8, "Caf\x82 \xAB", ""},
      {"Caf\xE9 \xBD", TextEncoding::Latin1, "Caf\x82 \xAB", ""},
      {"Caf\x82 \xAB", TextEncoding::Cp437, "Caf\x82 \xAB", ""},
      {"Snow \xE2\x98\x83", TextEncoding::Utf8, "", "the character U+2603, which code page 437 has no glyph for"},
      {"Caf\xE9", TextEncoding::Utf8, "", "bytes that are not UTF-8 (name the file's code page with --encoding)"},
      {"\xC0\xAF", TextEncoding::Utf8, "", "bytes that are not UTF-8 (name the file's code page with --encoding)"},
      {"a\tb", TextEncoding::Utf8, "", "the control character U+0009"},
      {"a\x1b", TextEncoding::Cp437, "", "the control character U+001B"},
      {"\xA4", TextEncoding::Latin1, "", "the character U+00A4, which code page 437 has no glyph for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const Cp437Text text = to_cp437(c.field, c.encoding);
    EXPECT_EQ(text.bytes, c.bytes);
    EXPECT_EQ(text.problem, c.problem);
  }
}

// One kind of refusal: the file's text after the header, the line and the message.
struct Refusal {
  // Becomes part of the test's name through the generator given at the instantiation, so it has to
  // be unique in the list and made of letters, digits or underscores, as GoogleTest requires.
  std::string name;
  std::string csv;  // the whole file
  std::string message;
};

// Holds no state: each case builds its own ToolsFlow, so one refusal cannot disturb the next. The
// expected figures can be followed from the rows. Three words of 10 letters and 2 spaces make the
// 32 characters of NameTooLong, against 30 allowed. In SameValueAsTheOffice 013 and 0013 differ as
// text but have the same value, so they count as one client.
class ImportRefusal : public ::testing::TestWithParam<Refusal> {};

// Runs each bad file twice on the same office, first as a dry run and then with --apply. Both must
// end with status 1, name the fault on standard output and say that nothing was written. Several
// cases put a good row before the bad one, which shows that one refusal holds back the whole file.
TEST_P(ImportRefusal, IsToldWithItsLineAndNothingIsWritten) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "clients.csv";
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // command reads it. Binary mode keeps each \r\n as written; in text mode Windows would turn the
  // \n into another \r\n and alter the input.
  std::ofstream(csv, std::ios::binary) << GetParam().csv;
  // Covers the client records and the file with their count together, so a record added without
  // the count, or a count raised without a record, would show in the comparison after both runs.
  const std::string before = session.data().data_file_bytes("LXACCTS.DAT") + session.data().data_file_bytes("LXSCHED.DAT");

  for (const bool apply : {false, true}) {
    std::vector<std::string> words = {"import", "clients", csv.string()};
    if (apply) words.emplace_back("--apply");
    const auto result = session.command(words);
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_NE(result.out.find(GetParam().message), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Nothing was written"), std::string::npos) << result.out;
  }
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT") + session.data().data_file_bytes("LXSCHED.DAT"), before);
  // The snapshot may only be taken once the whole file has been accepted. Were it taken earlier,
  // each refused --apply would leave a useless one behind.
  EXPECT_FALSE(fs::exists(data::snapshots_folder(session.data().data_directory())));
}

// The office holds Acme Ltd 12, Baker & Sons 0013 and Cole 31.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ImportRefusal,
    ::testing::Values(
        Refusal{"InTheOffice", kHeader + "Dunn,40,SELF,0\r\nAcme Again,12,SELF,0\r\n",
                "  line 3: refused: the file number 12 is already record 1 (Acme Ltd) of the office\n"},
        Refusal{"SameValueAsTheOffice", kHeader + "Dunn,013,SELF,0\r\n",
                "  line 2: refused: the file number 013 is the same client as 0013 of record 2 (Baker & Sons) of the "
                "office for the daily input and the posting"},
        Refusal{"TwiceInTheFile", kHeader + "Dunn,40,SELF,0\r\nEvans,41,SELF,0\r\nDunn Two,40,SELF,0\r\n",
                "  line 4: refused: the file number 40 is already on line 2 of this file\n"},
        Refusal{"SameValueInTheFile", kHeader + "Dunn,40,SELF,0\r\nDunn Two,040,SELF,0\r\n",
                "  line 3: refused: the file number 040 is the same client as 40 of on line 2 of this file"},
        Refusal{"NameTooLong", kHeader + "Abcdefghij Abcdefghij Abcdefghij,40,SELF,0\r\n",
                "  line 2: refused: the name \"Abcdefghij Abcdefghij Abcdefghij\" is 32 characters, longer than the 30 "
                "its field holds\n"},
        Refusal{"FileNumberTooLong", kHeader + "Dunn,123456,SELF,0\r\n",
                "  line 2: refused: the file number \"123456\" is 6 characters, longer than the 5 its field holds\n"},
        Refusal{"ResponsibilityTooLong", kHeader + "Dunn,40,PARENTS,0\r\n",
                "  line 2: refused: the responsibility \"PARENTS\" is 7 characters"},
        Refusal{"NoGlyph", kHeader + "Dunn \xE2\x98\x83,40,SELF,0\r\n",
                "  line 2: refused: ledger_name holds the character U+2603, which code page 437 has no glyph for\n"},
        Refusal{"NotUtf8", kHeader + "Caf\xE9,40,SELF,0\r\n", "  line 2: refused: ledger_name holds bytes that are not UTF-8"},
        Refusal{"NotANumber", kHeader + "Dunn,40,SELF,12abc\r\n",
                "  line 2: refused: balance_due \"12abc\" is not a finite number\n"},
        Refusal{"NotFinite", kHeader + "Dunn,40,SELF,nan\r\nEvans,41,SELF,1e999\r\n",
                "  line 3: refused: balance_due \"1e999\" is not a finite number\n"},
        Refusal{"BalanceBeyondTheCentsKept", kHeader + "Dunn,40,SELF,99999.99\r\nEvans,41,SELF,1e308\r\n",
                "  line 3: refused: balance_due 1e308 is more than 99,999.99, the largest amount kept to the cent\n"},
        Refusal{"CreditBeyondTheCentsKept", kHeader + "Dunn,40,SELF,-100000\r\n",
                "  line 2: refused: balance_due -100000 is more than 99,999.99"},
        Refusal{"Status", "ledger_name,file_number,status\r\nDunn,40,X\r\n",
                "  line 2: refused: the status \"X\" is neither open (O) nor closed (C)\n"},
        Refusal{"LastLineNotOnTheSheet", "ledger_name,file_number,last_line\r\nDunn,40,2.5\r\n",
                "  line 2: refused: last_line 2.5 is not a line of the sheet"},
        Refusal{"TooManyFields", kHeader + "Dunn,40,SELF,0,extra\r\n",
                "  line 2: refused: 5 fields where the header names 4\n"},
        Refusal{"TooFewFields", kHeader + "Dunn,40\r\n", "  line 2: refused: 2 fields where the header names 4\n"},
        Refusal{"EmptyFileNumber", kHeader + "Dunn,,SELF,0\r\n", "  line 2: refused: the file number is empty\n"},
        Refusal{"UnknownColumn", "ledger_name,file_number,balance_du\r\nDunn,40,0\r\n",
                "  line 1: refused: the column \"balance_du\" is not one this import knows (it knows record, ledger_name, "},
        Refusal{"RequiredColumnMissing", "ledger_name,balance_due\r\nDunn,0\r\n",
                "  line 1: refused: the column file_number is missing\n"},
        Refusal{"NotCsv", kHeader + "Dunn,40,SELF,0\r\n\"Evans,41,SELF,0\r\n",
                "  line 3: refused: not CSV: a quote opened on this line is never closed\n"}),
    lx::testing::CaseName{});

TEST(ImportClients, DryRunTellsEachClientAndWritesNothing) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "clients.csv";
  std::ofstream(csv, std::ios::binary) << "ledger_name,file_number,status,balance_due\r\n"
                                          "\"Dunn, Ann\",40,C,120.5\r\n"
                                          "Evans,41,,\r\n";
  const std::string before = session.data().data_file_bytes("LXACCTS.DAT") + session.data().data_file_bytes("LXSCHED.DAT");
  const auto result = session.command({"import", "clients", csv.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  // Compares the complete output, so a change of wording, spacing or order in the dry run has to
  // be made here too, including the command it suggests for the real run.
  EXPECT_EQ(result.out, "Clients from " + csv.string() + " for " + session.data().data_directory().string() +
                            " (a dry run: nothing is written):\n"
                            "  line 2: adds record 4: 40  Dunn, Ann  (closed)\n"
                            "  line 3: adds record 5: 41  Evans\n"
                            "2 clients to add, 0 refusals, 0 warnings.\n"
                            "Add them with: lxtools import clients " + csv.string() + " --apply\n");
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT") + session.data().data_file_bytes("LXSCHED.DAT"), before);
}

// Follows one successful import to its end: snapshot, records, count, removal of the append mark,
// a clean check and the undo. The header also shows that column names match without regard to case
// or to the spaces around them.
TEST(ImportClients, ApplyAppendsTheRecordsAsTheClientProgramAddsThemAfterASnapshot) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "clients.csv";
  // Columns in any order and case; those not given take a new client's values.
  std::ofstream(csv, std::ios::binary) << "File_Number, LEDGER_NAME ,balance_due,total_hours\r\n"
                                          "0040,Dunn \xC3\xA9,99.95,1.5\r\n"
                                          "A41,Evans,0,0\r\n";
  // Kept for two uses: as the start of the expected file after the import, and as the whole
  // expected file after the restore.
  const std::string office_before = session.data().data_file_bytes("LXACCTS.DAT");
  const auto result = session.command({"import", "clients", csv.string(), "--apply"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const auto snapshots = data::list_snapshots(session.data().data_directory());
  // Must hold before front() is used below; front() on an empty list is undefined.
  ASSERT_EQ(snapshots.size(), 1U);
  EXPECT_TRUE(snapshots.front().name.ends_with("-import")) << snapshots.front().name;
  // Still 3 and not 5, which proves the snapshot was taken before the records were added. One
  // taken afterwards could not undo the import.
  EXPECT_EQ(snapshots.front().ledger_count.value, 3);
  EXPECT_NE(result.out.find("Added 2 clients as records 4 to 5. The files as they were before are snapshot " +
                            snapshots.front().name + "; undo with: lxtools restore " + snapshots.front().name + "\n"),
            std::string::npos)
      << result.out;

  // The expected record is built without going through the import. Its name holds byte 82, the
  // code page 437 form of the é that the CSV gives as the two UTF-8 bytes C3 A9, and the file
  // number keeps its leading zeros as 0040.
  data::ClientLedger dunn = lx::testing::ledger_record("Dunn \x82", "0040", "");
  dunn.balance_due = 99.95;
  dunn.total_hours = 1.5;
  const data::ClientLedger evans = lx::testing::ledger_record("Evans", "A41", "");
  const data::RecordBytes dunn_bytes = dunn.encode();
  const data::RecordBytes evans_bytes = evans.encode();
  // Compares whole bytes: the 3 old records must be untouched and the new ones must follow in the
  // order of the file, with no gap. Columns the CSV does not give must therefore encode exactly as
  // in a record made by the helper.
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"),
            office_before + std::string(dunn_bytes.begin(), dunn_bytes.end()) +
                std::string(evans_bytes.begin(), evans_bytes.end()));
  // 3 clients before and 2 added. The count lies in another file than the records, so it needs its
  // own check.
  EXPECT_EQ(session.data().read_rate(data::kLedgerCountRecord).counter(), 5);
  EXPECT_FALSE(data::client_append_unfinished(session.data().data_directory()));
  EXPECT_EQ(session.command({"check"}).status, 0);

  // The undo it names puts the office back.
  ASSERT_EQ(session.command({"restore", snapshots.front().name}).status, 0);
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), office_before);
}

// Names a spreadsheet would run as formulas are exported as text, behind an
// apostrophe it hides, and read back as they were: the round trip is exact.
TEST(ImportClients, FormulaLikeNamesGoThroughAnExportAndBackUnchanged) {
  // Four names start with =, +, @ or -, the signs that make a spreadsheet calculate. The last two
  // already start with an apostrophe, one before an = and one before a plain word, to test that
  // the import removes only an apostrophe the export has added.
  const std::vector<std::string> names = {"=cmd|' /C calc'!A0", "+1+1", "@SUM(1)", "-2+3", "'=quoted", "'plain"};
  ToolsFlow first;
  first.store_office();
  // Puts the 6 names in records 4 to 9 with file numbers 40 to 45. Responsibility and balance are
  // negative on purpose: they also start with a minus sign, yet have to be exported as numbers.
  for (std::size_t i = 0; i < names.size(); ++i) {
    data::ClientLedger client = lx::testing::ledger_record(names[i], std::to_string(40 + i), "-1");
    client.balance_due = -12.5;
    first.data().write_ledger(static_cast<int>(4 + i), client);
  }
  // write_ledger leaves the count alone, so it is set here to 3 + 6 = 9. Without this the new
  // records would lie past the count and not belong to the office.
  first.data().set_ledger_count(static_cast<float>(3 + names.size()));
  const fs::path out = first.data().program_directory() / "out";
  ASSERT_EQ(first.command({"export", "csv", out.string(), "--exact"}).status, 0);
  const std::string exported = lx::testing::whole_file(out / "clients.csv");
  // Shown as text, quoted; a number (-12.5, the responsibility -1) stays a number.
  EXPECT_NE(exported.find(",\"'=cmd|' /C calc'!A0\",-1,"), std::string::npos) << exported;
  EXPECT_NE(exported.find(",\"'+1+1\","), std::string::npos) << exported;
  EXPECT_NE(exported.find(",\"'@SUM(1)\","), std::string::npos) << exported;
  // A name that already reads '=quoted gets a second apostrophe. The import takes one away and the
  // original is back; without the extra one it would return as =quoted and no longer match.
  EXPECT_NE(exported.find(",\"''=quoted\","), std::string::npos) << exported;
  // An apostrophe before an ordinary letter is part of the name, so the field gets no second one
  // and no quotes, and the import must leave it in place.
  EXPECT_NE(exported.find(",'plain,"), std::string::npos) << exported;
  EXPECT_NE(exported.find(",-12.5,"), std::string::npos) << exported;

  // Into an empty office and out again: the same records, the same table.
  ToolsFlow second;
  // Gives the second office its rates but no clients, so the imported rows start at record 1 and
  // can match the first office record for record.
  second.data().write_rates("JAN", "1990", 0.25F, 15.0F, 1000.0F, "100");
  // The import streamed after the assertion runs only when the assertion fails. It is a dry run,
  // there to print the refusals that explain the failure.
  ASSERT_EQ(second.command({"import", "clients", (out / "clients.csv").string(), "--apply"}).status, 0)
      << second.command({"import", "clients", (out / "clients.csv").string()}).out;
  const std::string first_ledgers = first.data().data_file_bytes("LXACCTS.DAT");
  // Compares the raw records, the 3 of the stored office included, so a balance, a pad or an
  // apostrophe changed on the way through the CSV would show here.
  EXPECT_EQ(second.data().data_file_bytes("LXACCTS.DAT"), first_ledgers);
  const fs::path again = second.data().program_directory() / "again";
  ASSERT_EQ(second.command({"export", "csv", again.string(), "--exact"}).status, 0);
  EXPECT_EQ(lx::testing::whole_file(again / "clients.csv"), exported);
}

// While another program holds the office to change its books, the import must stop before doing
// anything and say who holds it. The message goes to standard error, unlike the refusals of rows,
// which go to standard output.
TEST(ImportClients, RefusedWhileTheClientProgramHoldsTheFiles) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "clients.csv";
  std::ofstream(csv, std::ios::binary) << kHeader << "Dunn,40,SELF,0\r\n";
  // The message expected below is made of these values: program, user, machine and starting time.
  // Changing one here means changing the text there.
  const data::OfficeHolder lxclient{"LXCLIENT", "ann", "front-desk", "12-22-2026 07:25:10", data::OfficeUse::ChangesBooks};
  // The result owns the hold, so it has to stay in a named variable until the loop has finished. A
  // temporary would let go at once and the import would go ahead.
  const auto held = data::OfficeLock::take(session.data().data_directory(), lxclient);
  ASSERT_TRUE(held.granted());
  const std::string before = session.data().data_file_bytes("LXACCTS.DAT");
  // The second word only fills the place of --apply: naming the default-like encoding leaves a dry
  // run, and that is turned away as well, although it would write nothing.
  for (const char* apply : {"--apply", "--encoding=utf-8"}) {
    const auto result = session.command({"import", "clients", csv.string(), apply});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "lxtools: import clients: LXCLIENT is changing the office's files for ann at front-desk since "
                          "12-22-2026 07:25:10. Nothing was imported; try again when it has ended.\n");
  }
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), before);
}

// Three states of the office that must stop an import however good the CSV is. Each case damages a
// fresh office in one way and expects the reason on standard error, with the client records left
// as they were.
TEST(ImportClients, RefusedWhileAPostingOrARestoreIsUnfinishedOrTheCountIsWrong) {
  struct Case {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // office only through their argument.
    void (*damage)(ToolsFlow&);
    std::string message;
  };
  // The count case can be worked out: 3 stored records of 139 bytes make 417, but the count is set
  // to 2, which accounts for only 278. Adding after either figure would be a guess, over a record
  // that may be real or after one that may not be.
  const std::vector<Case> cases = {
      {"posting", [](ToolsFlow& s) { std::ofstream(s.data().data_file("LXPOST.JNL")) << "x"; },
       "A posting of the daily entries was stopped part-way"},
      {"restore", [](ToolsFlow& s) {
         // The folder has to exist first, since opening a stream does not create one and the file
         // inside would silently not be written.
         fs::create_directories(s.data().data_file("LXRESTORE.TMP"));
         std::ofstream(s.data().data_file("LXRESTORE.TMP") / "LXRESTORE.RUN") << "x\ny\n";
       }, "A restore was stopped while it put the files back"},
      {"count", [](ToolsFlow& s) { s.data().set_ledger_count(2); },
       "LXACCTS.DAT is 417 bytes, but LXSCHED.DAT counts 2 client records of 139 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    c.damage(session);
    const fs::path csv = session.data().program_directory() / "clients.csv";
    std::ofstream(csv, std::ios::binary) << kHeader << "Dunn,40,SELF,0\r\n";
    // Read after the damage, so the comparison shows what the import did and not what the case
    // itself changed.
    const std::string before = session.data().data_file_bytes("LXACCTS.DAT");
    const auto result = session.command({"import", "clients", csv.string(), "--apply"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Nothing was imported.\n"), std::string::npos) << result.err;
    EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), before);
  }
}

// Records are added first and the count last, with a mark on disk in between. A stop in that gap
// leaves a record that no count covers, and the mark tells the next import that it is a leftover
// to cut off.
TEST(ImportClients, AnAppendStoppedBeforeItsCountIsCutAwayByTheNextImport) {
  ToolsFlow session;
  session.store_office();
  // What a stop between the records and the count leaves: the mark, and a record past the count.
  std::ofstream(session.data().data_file(std::string(data::kClientImportMarkName))) << "3\n";
  // The file now holds 4 records, 556 bytes, while the count is still 3. Without the mark that
  // would be the mismatch refused in the test above; with it, the check still ends with status 0.
  // The leftover has file number 40, the same as the row imported next.
  session.data().write_ledger(4, lx::testing::ledger_record("Half Done", "40", ""));
  EXPECT_EQ(session.command({"check"}).status, 0) << session.command({"check"}).out;
  // Nor do the programs that write take the uncounted record for a client.
  EXPECT_FALSE(data::count_damage(data::read_counts_and_files(session.data().data_directory())));

  const fs::path csv = session.data().program_directory() / "clients.csv";
  std::ofstream(csv, std::ios::binary) << kHeader << "Dunn,40,SELF,0\r\n";
  const auto result = session.command({"import", "clients", csv.string(), "--apply"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  // Dunn takes the place of the leftover record 4. Had that record counted as a client, the row
  // would have been refused for its file number or stored as record 5. Only 4 characters are
  // compared because the stored name is padded to its full width.
  EXPECT_EQ(session.data().read_ledger(4).ledger_name.substr(0, 4), "Dunn");
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT").size(), 4U * data::ClientLedger::kLength);
  // The mark must go once the count is right. If it stayed, a later import could take good records
  // for leftovers.
  EXPECT_FALSE(data::client_append_unfinished(session.data().data_directory()));
  EXPECT_EQ(session.command({"check"}).status, 0);
}

// Status 2 stands for a command that is wrongly written and status 1 for a good command that could
// not be carried out, here a file that cannot be read. No x.csv is created, so the cases that
// expect 2 also show that the options are judged before the file is opened.
TEST(ImportClients, CommandLineMistakes) {
  ToolsFlow session;
  session.store_office();
  struct Case {
    std::vector<std::string> words;
    int status;
    // Only a part of standard error is needed, so lists that may grow, such as the date formats,
    // can be left out of the expected text.
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"import"}, 2, "lxtools: 'import' takes 2 arguments"},
      {{"import", "things", "x.csv"}, 2, "lxtools: import: give what and the file: import clients FILE.csv"},
      {{"import", "clients", "x.csv", "--encoding", "ebcdic"}, 2, "the encoding 'ebcdic' is none of utf-8, cp1252, latin-1 and cp437"},
      {{"import", "clients", "x.csv", "--delimiter", "|"}, 2, "the delimiter '|' is none of comma, semicolon and tab"},
      {{"import", "entries", "x.csv", "--date-format", "DD/MM/YY"}, 2, "the date format 'DD/MM/YY' is none of"},
      {{"import", "entries", "x.csv", "--map", "Start date"}, 2, "--map takes HEADING=COLUMN pairs"},
      {{"import", "entries", "x.csv", "--map"}, 2, "the option '--map' needs a value"},
      {{"import", "clients", "x.csv", "--force"}, 2, "lxtools: import: unknown option '--force'"},
      {{"import", "clients", "/nonexistent/x.csv"}, 1, "lxtools: import: cannot read /nonexistent/x.csv\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    const auto result = session.command(c.words);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace lx::tools::testing
