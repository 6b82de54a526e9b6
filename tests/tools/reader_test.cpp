// The full-screen reader on the scripted host: choosing a file, paging, a
// typed record number, each file's fields for a known record, the live
// records marked, damaged fields flagged, and the way back to the main menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/screen_text.h"
#include "tests/tools/tools_flow.h"
#include "tools/reader/tools_screen.h"

namespace lx::tools::testing {
namespace {

using Keys = std::vector<std::string>;

// Only queues the keys, in script order. Nothing reads them until the test runs the session, so a
// case must queue its whole script before its run call.
void type_keys(ScriptedHost& host, const Keys& script) {
  for (const std::string& one_key : script) host.key(one_key);
}

// Packs a colour pair as a text-mode attribute byte, with the background in the high four bits and
// the foreground in the low four. Foreground 15 on background 1 gives 1 * 16 + 15 = 31. A
// foreground of 16 or more would spill into the background's bits.
std::uint8_t attribute_of(Colours colours) {
  return static_cast<std::uint8_t>(colours.background * 16 + colours.foreground);
}

// Moves by key and by typed number must both stay inside the file: a step past either end stays on
// the end record, while a typed number past the end is refused and leaves the position as it was.
TEST(Reader, PagesThroughTheRecords) {
  struct Case {
    const char* name;
    Keys keys;  // after choosing the client file
    std::string record;
  };
  // The client file holds 3 records, so PgDn's ten are seen on the rates
  // file (23 records) below.
  const std::vector<Case> cases = {
      {"down", {keys::kDown, keys::kRight}, "Record 3 of 3"},
      {"stops at the last", {keys::kDown, keys::kDown, keys::kDown, keys::kDown}, "Record 3 of 3"},
      {"up stops at the first", {keys::kDown, keys::kUp, keys::kLeft}, "Record 1 of 3"},
      {"end and home", {kEnd, kHome, keys::kDown}, "Record 2 of 3"},
      {"page down to the last", {kPageDown}, "Record 3 of 3"},
      {"typed number", {"2", keys::kEnter}, "Record 2 of 3"},
      {"backspace corrects the number", {"3", keys::kBackspace, "2", keys::kEnter}, "Record 2 of 3"},
      {"escape drops the number", {"3", keys::kEscape, keys::kEnter}, "Record 1 of 3"},
      {"number past the end refused", {keys::kDown, "9", keys::kEnter}, "Record 2 of 3"},
  };
  // Each case starts from a new session on record 1. In the backspace case the 3 is removed before
  // the 2 is typed, so Enter goes to record 2; had the 3 stayed, the number would be 32, past the
  // end, and the page would still say record 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    // This first key picks the client file from the choice of files. Digits queued after it are
    // read by the file's page as a record number.
    session.host().type("1");
    type_keys(session.host(), c.keys);
    session.run_until_waiting();
    EXPECT_TRUE(session.row_shows(3, c.record)) << session.page().dump();
  }

  ToolsFlow session;
  session.store_office();
  session.host().type("3");
  // From record 1 the keys lead to 11, 21, back to 11 and then 12. Every step is clear of both
  // ends of the 23 records, so a page that moved by anything but ten would give another number.
  type_keys(session.host(), {kPageDown, kPageDown, kPageUp, keys::kDown});
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "Record 12 of 23")) << session.page().dump();
  EXPECT_TRUE(session.row_shows(4, "Professional slot 12: loaded with the others, never shown or edited"));
}

// A refused number has to be explained and sounded as well as ignored. The page must still hold
// record 1, which the client's name shows.
TEST(Reader, NumberPastTheEndIsSaidAndNothingMoves) {
  ToolsFlow session;
  session.store_office();
  session.host().type("1").type("9").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "There is no record 9: records 1 to 3.")) << session.page().dump();
  // Text values are shown in quotes with their stored padding, so the expected name carries its
  // trailing blanks.
  EXPECT_EQ(session.value_of("ledger_name"), "\"Acme Ltd                      \"");
  EXPECT_FALSE(session.host().tones().empty());
}

// Values are compared as whole strings rather than as parts of a row, so padding, quotes and the
// form of a number (.25, not 0.25) all count.
TEST(Reader, ShowsEveryFieldOfAKnownRecord) {
  struct Shown {
    std::string field;
    std::string value;
    // An empty string here is an expectation too: the field must carry no note. A remark appearing
    // on a sound field fails the case.
    std::string note;
  };
  struct Case {
    const char* name;
    Keys keys;
    std::string heading;
    std::vector<Shown> fields;
  };
  // The first key chooses the file and later digits make up the record number: 3, 2, 1 and Enter
  // open record 21 of the rates file. Cases with a single key look at record 1. The rates file
  // holds several kinds of record, so its cases visit a professional, the rates and a counter.
  const std::vector<Case> cases = {
      {"a client",
       {"1", "2", keys::kEnter},
       "LXACCTS.DAT  client ledgers",
       {{"ledger_name", "\"Baker & Sons                  \"", ""},
        {"responsibility", "\"BANK \"", ""},
        {"file_number", "\"0013 \"", ""},
        {"status", "\"C\"", "closed"},
        {"balance_due", "0", ""},
        {"reserved text", "blanks", ""},
        {"reserved number", "zero bytes", ""}}},
      {"the data location",
       {"2"},
       "LXDRIVE.DAT  data location",
       {{"data_drive", "\"C\"", ""}, {"data_path", "\"LEDGERS                            \"", ""},
        {"reserved", "zero bytes", "not read"}}},
      {"the rates and dates",
       {"3", "2", "1", keys::kEnter},
       "LXSCHED.DAT  rates and counters",
       {{"rate_month", "\"JAN\"", ""},
        {"rate_year", "\"1990\"", ""},
        {"mileage_rate", ".25", ""},
        {"markup_percent", "15", ""},
        {"prof_id", "\"100\"", ""},
        {"flag_amount", "500", ""}}},
      {"the ledger count", {"3", "2", "2", keys::kEnter}, "LXSCHED.DAT", {{"counter", "3", "read as 3"}}},
      {"a professional", {"3"}, "LXSCHED.DAT", {{"prof_rate", "60", ""}, {"prof_name", "\"SMITH     \"", ""}}},
      {"an entry",
       {"4"},
       "LXENTRY.DAT  daily entries",
       {{"file_number", "\"12   \"", ""},
        {"client_name", "\"Acme Ltd                      \"", ""},
        {"source", "\"DT \"", ""},
        {"day", "\"5 \"", ""},
        {"entry_type", "\"T\"", "time"},
        {"hourly_rate", "60", ""},
        {"hours", "1.5", ""},
        {"amount", "90", ""},
        {"markup_amount", "0", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    type_keys(session.host(), c.keys);
    session.run_until_waiting();
    EXPECT_TRUE(session.row_shows(3, c.heading)) << session.page().dump();
    // Fields are found by their label, so their order on the page does not matter. A field that is
    // not listed in the case, such as total_hours of a client, is not compared.
    for (const Shown& shown : c.fields) {
      SCOPED_TRACE(shown.field);
      EXPECT_EQ(session.value_of(shown.field), shown.value);
      EXPECT_EQ(session.note_of(shown.field), shown.note);
    }
  }
}

// Whether a record is live depends on the counts kept in the rates file, not on the record's own
// contents. The same entry 2 is live under a count of 2 and a leftover under a count of 1.
TEST(Reader, MarksTheLiveRecordsAndTheLeftovers) {
  struct Case {
    const char* name;
    // Carries a state as well as a number: -1 stands for a batch that has been posted, which makes
    // even entry 1 a leftover.
    float entry_count;
    Keys keys;
    std::string standing;
    bool live;
  };
  // The office stores two entries. A count of 4 therefore reaches past the file, and End must
  // follow the count to a record that has no bytes stored, which is neither live nor a leftover.
  const std::vector<Case> cases = {
      {"live client", 2, {"1", "3", keys::kEnter}, "Live: client record 3 of ledger_count 3", true},
      {"live entry", 2, {"4", keys::kDown}, "Live: entry 2 of the batch of 2 waiting to be posted", true},
      {"earlier batch", 1, {"4", keys::kDown}, "Leftover of an earlier batch (entry_count 1)", false},
      {"posted batch", -1, {"4"}, "Leftover: its batch was posted (entry_count -1)", false},
      {"counted past the end", 4, {"4", kEnd}, "Counted, but past the end of the file: it reads as zero bytes",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    session.store_office();
    // Set before the session runs, so that the page is drawn from the changed count.
    session.data().set_entry_count(c.entry_count);
    type_keys(session.host(), c.keys);
    session.run_until_waiting();
    EXPECT_TRUE(session.row_shows(4, c.standing)) << session.page().dump();
    // Comparing the two truth values tests both directions: a live record must have the live
    // colour, and the others must not have it.
    EXPECT_EQ(session.page().attr_at(4, 4) == attribute_of(kLiveText), c.live);
  }
}

TEST(Reader, DamagedFieldsAreFlaggedAndStoredBytesShowAsGlyphs) {
  ToolsFlow session;
  session.store_office();
  // Counting from 0, the escape byte is character 3 of the name and the bell byte character 7. The
  // hex escapes end where they should because neither the bracket nor the blank after them is a
  // hex digit.
  data::ClientLedger damaged = lx::testing::ledger_record("Esc\x1b[2J\x07 Ltd", "12", "SELF");
  damaged.status = "?";
  damaged.balance_due = std::numeric_limits<double>::quiet_NaN();
  // The value shown below is eight bytes with 40 in third place, so the first reserved number
  // begins at byte 10 of the reserved area: 10 + 2 = 12.
  damaged.reserved[12] = 0x40;  // in the first reserved number
  session.data().write_ledger(1, damaged);
  session.host().type("1");
  session.run_until_waiting();

  const int name_row = session.row_of("ledger_name");
  // Values start at column 28 with the opening quote, so character 3 of the name is at 29 + 3 = 32
  // and character 7 at 29 + 7 = 36. The page must hold the stored bytes unchanged.
  EXPECT_EQ(session.page().cell(name_row, 32).ch, 0x1B) << "the escape byte is a glyph in the page";
  EXPECT_EQ(session.page().cell(name_row, 36).ch, 0x07);
  EXPECT_EQ(session.value_of("balance_due"), "NaN");
  EXPECT_EQ(session.note_of("balance_due"), "not finite");
  EXPECT_EQ(session.note_of("status"), "not O or C");
  EXPECT_EQ(session.value_of("reserved number"), "00 00 40 00 00 00 00 00");
  EXPECT_EQ(session.note_of("reserved number"), "not zero");
  EXPECT_EQ(session.page().attr_at(session.row_of("balance_due"), 28), attribute_of(kFlagged));
  // A sound field of the same record keeps the ordinary colour, so the flag belongs to the field
  // and not to the whole record.
  EXPECT_EQ(session.page().attr_at(session.row_of("total_hours"), 28), attribute_of(kOnBlue));
}

// The client lookup has to respect ledger_count. File number 0013 belongs to client record 2,
// which a count of 1 leaves out.
TEST(Reader, EntryWithoutAClientIsFlagged) {
  ToolsFlow session;
  session.store_office();
  session.data().set_ledger_count(1);  // the client of entry 2 (0013) is no longer counted
  session.host().type("4").key(keys::kDown);
  session.run_until_waiting();
  EXPECT_EQ(session.note_of("file_number"), "no client") << session.page().dump();
}

TEST(Reader, CheckShowsTheSameLinesAsTheCommand) {
  ToolsFlow session;
  session.store_office();
  // Reading the stored entry and changing one field keeps the rest of it sound, so the check has
  // exactly one problem to report.
  data::DailyEntry stray = session.data().read_entry(2);
  stray.entry_type = "X";
  session.data().write_entry(2, stray);
  session.host().type("5");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "[ Check of the Data Files ]")) << session.page().dump();
  EXPECT_TRUE(session.row_shows(9, "LXENTRY.DAT record 2 entry_type: \"X\" is not one of T M A P N R F"))
      << session.page().dump();
  EXPECT_TRUE(session.row_shows(10, "1 problem found."));
  EXPECT_EQ(session.page().attr_at(10, 4), attribute_of(kFlagged));
  const auto command = session.command({"check"});
  // The two lines are matched as one string, newlines included, so the command may print nothing
  // between the problem and the count.
  EXPECT_NE(command.out.find("LXENTRY.DAT record 2 entry_type: \"X\" is not one of T M A P N R F\n1 problem found.\n"),
            std::string::npos)
      << command.out;
}

TEST(Reader, ReturnsToTheMainMenu) {
  // The 6 is spelled out as std::string because the elements of a braced list in a range-for must
  // share one type.
  for (const std::string& way_back : {std::string("6"), keys::kEscape}) {
    ToolsFlow session;
    session.store_office();
    // Into a file and the check, back out of each, then back to the menu.
    session.host().type("1").key(keys::kEscape).type("5").key(keys::kEnter).key(way_back);
    EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  }
}

// As the utility area's keys 1 to 4 start it: on the file's first record,
// and Esc goes straight back to the main menu.
TEST(Reader, OpenedOnAFileGoesBackToTheMainMenu) {
  const std::vector<std::pair<DataFile, std::string>> cases = {
      {DataFile::Ledgers, "LXACCTS.DAT  client ledgers"},
      {DataFile::Location, "LXDRIVE.DAT  data location"},
      {DataFile::Rates, "LXSCHED.DAT  rates and counters"},
      {DataFile::Entries, "LXENTRY.DAT  daily entries"},
  };
  for (const auto& [file, heading] : cases) {
    SCOPED_TRACE(heading);
    ToolsFlow session;
    session.store_office();
    // No keys are queued yet, so the page seen here is the one the reader opens with.
    session.run_until_waiting(reader_of(file));
    EXPECT_TRUE(session.row_shows(3, heading)) << session.page().dump();
    EXPECT_TRUE(session.row_shows(3, "Record 1 of ")) << session.page().dump();
    session.host().key(keys::kEscape);
    EXPECT_EQ(session.run_to_end(reader_of(file)).started_program, "LXMAIN.EXE");
  }

  // Tab leads to the file choice, from which a file's Esc goes back to the choice.
  ToolsFlow session;
  session.store_office();
  // The clients' page was reached through the choice this time, so its Esc returns there and the
  // reader keeps running instead of starting the main menu.
  session.host().key("\t").type("1").key(keys::kEscape);
  session.run_until_waiting(reader_of(DataFile::Rates));
  EXPECT_TRUE(session.row_shows(2, "[ Choose a File ]")) << session.page().dump();
}

// With no data directory to read from, the reader must fall back to the choice with the reason
// shown, without any key being pressed.
TEST(Reader, OpenedOnAFileThatCannotBeReadOffersTheChoice) {
  ToolsFlow session(Location::NeverSetUp);
  session.run_until_waiting(reader_of(DataFile::Rates));
  EXPECT_TRUE(session.row_shows(22, "LXSCHED.DAT cannot be shown: the data directory is not known."))
      << session.page().dump();
  EXPECT_TRUE(session.row_shows(2, "[ Choose a File ]")) << session.page().dump();

  // From there a file and Esc lead back to the choice, as when the tool starts on it.
  ToolsFlow chosen(Location::NeverSetUp);
  // The data location can be viewed even before the setup, so it is a file that opens here. Esc
  // from it must lead to the choice although the reader was started on another file.
  chosen.host().type("2").key(keys::kEscape);
  chosen.run_until_waiting(reader_of(DataFile::Rates));
  EXPECT_TRUE(chosen.row_shows(2, "[ Choose a File ]")) << chosen.page().dump();
}

// The client file needs the data directory and is refused with a reason, while the location file
// is looked for in the program directory and gets a page saying it was never written.
TEST(Reader, OfficeNeverSetUpCanStillBeLookedAt) {
  ToolsFlow session(Location::NeverSetUp);
  session.host().type("1");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "LXACCTS.DAT cannot be shown: the data directory is not known."))
      << session.page().dump();
  EXPECT_TRUE(session.row_shows(20, "The data drive and path have never been set up."));

  ToolsFlow location(Location::NeverSetUp);
  location.host().type("2");
  location.run_until_waiting();
  EXPECT_TRUE(location.row_shows(4, "Never written: the setup (item 7 of the main menu) has not been run"))
      << location.page().dump();
  // Looking must not create the file that the page has just reported as never written.
  EXPECT_FALSE(std::filesystem::exists(location.data().program_directory() / "LXDRIVE.DAT"));
}

}  // namespace
}  // namespace lx::tools::testing
