/*
 * Drives client file readers on the scripted host and checks the start they share. A flow owns its
 * data files and its host; a test stores clients, queues keys and then runs the program either to
 * its end or until it wants a key that is not queued. The expect_ functions take a reader's own
 * words in a ReaderStart and build a new flow for each situation. Many use one flow with no key,
 * to look at the waiting screen, and another with a key, to see what follows.
 */
#include "tests/support/ledger_reader_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/script_runs.h"

namespace lx::testing {

// The host is built from the fixture's program directory, so data_ has to be declared before
// host_. An office never set up gets its drive C setting but neither a location record nor rates.
LedgerReaderFlow::LedgerReaderFlow(ProgramEntry program, float flag_amount, Location location)
    : program_(program), host_(data_.program_directory()) {
  data_.attach(host_);
  if (location == Location::SetUp) {
    data_.write_location();
    data_.write_rates("DEC", "1989", 0.25F, 17.5F, flag_amount, "100");
  }
}

void LedgerReaderFlow::store_clients(const std::vector<data::ClientLedger>& records) {
  // Records are numbered from 1, so records[0] becomes record 1. The count is written from the
  // vector's size, and an empty vector stores a count of 0.
  for (std::size_t i = 0; i < records.size(); ++i) data_.write_ledger(static_cast<int>(i) + 1, records[i]);
  data_.set_ledger_count(static_cast<float>(records.size()));
}

LedgerReaderFlow& LedgerReaderFlow::past_printer_note() {
  // Only queues the key; nothing runs until one of the run functions is called, so the calls must
  // be made in the order the program asks for its input.
  host_.type(" ");
  return *this;
}

LedgerReaderFlow& LedgerReaderFlow::choose(std::string_view choice) {
  host_.answer(choice);
  return *this;
}

ScriptedOutcome LedgerReaderFlow::run_to_end() { return run_scripted(program_, host_); }

// The qualified name is needed because this member hides the free function; without it the call
// would look up the member itself and not compile.
std::string LedgerReaderFlow::run_until_waiting() { return lx::testing::run_until_waiting(program_, host_); }

data::ClientLedger account(std::string_view name, std::string_view file_number, std::string_view responsibility,
                           double balance_due) {
  data::ClientLedger record = ledger_record(name, file_number, responsibility);
  record.balance_due = balance_due;
  return record;
}

namespace {

std::string title_row(LedgerReaderFlow& flow, const ReaderStart& reader) {
  return flow.page().text_at(1, reader.title_column, static_cast<int>(reader.title.size()));
}

// The words inside the start-up notice's window, its lines joined by blanks,
// so a sentence reads whole wherever the window broke it.
std::string notice_words(const ScreenPage& page) {
  std::string words;
  for (int row = 1; row <= ScreenPage::kRows; ++row) {
    // Reads columns 12 to 69 of the row, which leaves out what stands left and right of them.
    std::string line = page.text_at(row, 12, 58);
    // On a row of blanks find_first_not_of() gives npos and the whole line is erased. The next
    // search then gives npos as well, and npos + 1 wraps to 0, which is a valid position in the
    // empty string.
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    if (!words.empty()) words += " ";
    words += line;
  }
  return words;
}

}  // namespace

void expect_printer_note(const ReaderStart& reader) {
  LedgerReaderFlow session(reader.program, 500.0F);
  session.store_clients({account("Abel", "0001", "", 1)});

  // No key is queued, so the run stops at the note and the page can be examined.
  session.run_until_waiting();

  EXPECT_EQ(title_row(session, reader), reader.title);
  EXPECT_EQ(session.page().text_at(5, 27, 18), "80 Column Printers");
  EXPECT_EQ(session.page().text_at(6, 28, 24), "Compressed Font REQUIRED");
  EXPECT_EQ(session.page().attr_at(5, 27), 0x2F);  // white on green
  // The text starts in column 28 and "Compressed Font " takes 16 columns, so "REQUIRED" begins in
  // column 44.
  EXPECT_EQ(session.page().attr_at(6, 44), 0xAE);  // "REQUIRED" blinking yellow on green
  EXPECT_EQ(session.host().printer().width(), 140);
}

void expect_no_records_screen(const ReaderStart& reader) {
  // No clients are stored and no ledger count is written, which the reader is expected to treat as
  // an office without records.
  LedgerReaderFlow waiting(reader.program, 500.0F);
  waiting.run_until_waiting();
  EXPECT_TRUE(waiting.page_shows("There are no daily records to process")) << waiting.page().dump();
  EXPECT_TRUE(waiting.page_shows("Tap any key to return to the Main Menu"));
  EXPECT_EQ(title_row(waiting, reader), reader.title);
  EXPECT_TRUE(waiting.printed().empty());  // nothing before the key

  // A second flow with the key queued from the start shows how the run ends; the printout must be
  // a lone form feed.
  LedgerReaderFlow session(reader.program, 500.0F);
  session.host().type(" ");
  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.printed(), std::vector<std::string>{"\f"});
  EXPECT_EQ(session.host().tones().size(), 4U);
}

void expect_refused_start(const ReaderStart& reader) {
  struct Case {
    const char* what;
    // Decides whether ledger_count is used: it is stored only for an office that is set up.
    Location location;
    float ledger_count;
    std::string_view notice;
  };
  const std::vector<Case> cases = {
      {"location never set up", Location::NeverSetUp, 0, "Please run item 7 of the main menu (SETUP) first."},
      {"count not a number", Location::SetUp, std::numeric_limits<float>::quiet_NaN(), reader.refusal},
      {"count infinite", Location::SetUp, std::numeric_limits<float>::infinity(), reader.refusal},
      {"count far too large", Location::SetUp, 1e9F, reader.refusal},
      {"count below zero", Location::SetUp, -1, reader.refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LedgerReaderFlow waiting(reader.program, 500.0F, c.location);
    // Writing a count would create a rates file in an office never set up, so that case skips it
    // and starts without data files.
    if (c.location == Location::SetUp) waiting.data().set_ledger_count(c.ledger_count);
    waiting.run_until_waiting();
    EXPECT_TRUE(waiting.page_shows(c.notice)) << waiting.page().dump();

    // The same case again with one key, to check that the notice leads back to the main menu and
    // prints nothing.
    LedgerReaderFlow session(reader.program, 500.0F, c.location);
    if (c.location == Location::SetUp) session.data().set_ledger_count(c.ledger_count);
    session.host().type(" ");
    const ScriptedOutcome outcome = session.run_to_end();
    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_TRUE(session.printed().empty());
  }
}

void expect_damaged_figures_named(const ReaderStart& reader) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  LedgerReaderFlow waiting(reader.program, 500.0F);
  // Damaged balances alternate with good ones, so the checks can show both that records 2 and 4
  // are named and that 1 and 3 are not.
  waiting.store_clients({account("Abel", "0001", "INS", 10), account("Baker", "0002", "SELF", nan),
                         account("Cole", "0003", "INS", 20), account("Dunn", "0004", "SELF", -infinity)});
  waiting.run_until_waiting();
  const std::string notice = notice_words(waiting.page());
  EXPECT_TRUE(waiting.page_shows("[ Data File Problem ]")) << waiting.page().dump();
  for (const std::string_view said :
       {"LXACCTS.DAT record 2 balance_due: NaN is not a finite number.",
        "LXACCTS.DAT record 4 balance_due: -Inf is not a finite number.",
        "Such a client is listed in every choice, its balance shown as DAMAGED and never over the limit, until it is "
        "corrected in item 1 (the client's financial data).",
        "Tap any key to go on"}) {
    EXPECT_NE(notice.find(said), std::string::npos) << said << "\n" << waiting.page().dump();
  }
  EXPECT_EQ(notice.find("record 1 "), std::string::npos);
  EXPECT_EQ(notice.find("record 3 "), std::string::npos);

  // More than the window holds: the first are named, the rest counted.
  LedgerReaderFlow many(reader.program, 500.0F);
  // Of seven damaged balances the notice names records 1 to 4 and counts the rest: 7 - 4 = 3.
  many.store_clients(std::vector<data::ClientLedger>(7, account("Abel", "0001", "INS", nan)));
  many.run_until_waiting();
  const std::string crowded = notice_words(many.page());
  EXPECT_NE(crowded.find("record 4 balance_due: NaN"), std::string::npos) << many.page().dump();
  EXPECT_EQ(crowded.find("record 5 "), std::string::npos) << many.page().dump();
  EXPECT_NE(crowded.find("3 more balances are damaged too: lxtools check names them all."), std::string::npos)
      << many.page().dump();
  EXPECT_NE(crowded.find("Tap any key to go on"), std::string::npos) << many.page().dump();

  // A flag amount that is not a number: its own notice, before the balances'.
  for (const float flag : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(flag);
    LedgerReaderFlow flagged(reader.program, flag);
    // The balance is damaged as well, so the order of the two notices can be checked.
    flagged.store_clients({account("Baker", "0002", "SELF", nan)});
    flagged.run_until_waiting();
    const std::string said = notice_words(flagged.page());
    const std::string finding =
        std::string("LXSCHED.DAT record 21 flag_amount: ") + (std::isnan(flag) ? "NaN" : "-Inf") + " is not a finite number.";
    EXPECT_NE(said.find(finding), std::string::npos) << flagged.page().dump();
    EXPECT_NE(said.find("No balance is marked over the limit until the Client's Bill Flag Amount is typed again in "
                        "the rates (line 5 of item 2)."),
              std::string::npos)
        << flagged.page().dump();
    // The balance must not be mentioned yet; it belongs to the notice that follows the key.
    EXPECT_EQ(said.find("balance_due"), std::string::npos);
    flagged.host().type(" ");
    // Runs the program again on the same host. The added key answers the flag amount's notice, and
    // the run then stops at the one for the balances.
    flagged.run_until_waiting();
    EXPECT_NE(notice_words(flagged.page()).find("LXACCTS.DAT record 1 balance_due: NaN"), std::string::npos)
        << flagged.page().dump();
  }

  // A key goes on to the printer note; nothing was printed or written.
  LedgerReaderFlow going_on(reader.program, 500.0F);
  going_on.store_clients({account("Baker", "0002", "SELF", nan)});
  // Taken after the clients are stored and before the run, so the comparison at the end shows
  // whether the program changed the file.
  const std::string ledgers = going_on.data().data_file_bytes("LXACCTS.DAT");
  going_on.host().type(" ");
  going_on.run_until_waiting();
  EXPECT_TRUE(going_on.page_shows("Compressed Font REQUIRED")) << going_on.page().dump();
  EXPECT_TRUE(going_on.printed().empty());
  EXPECT_EQ(going_on.data().data_file_bytes("LXACCTS.DAT"), ledgers);
}

}  // namespace lx::testing
