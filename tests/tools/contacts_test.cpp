// The clients' contact details: the file beside the client file read back as
// written and refused where damaged, and their way in (import clients), out
// (export csv), into a snapshot and back (restore), and through the check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/client_contacts.h"
#include "safekeeping/snapshots.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, including "\r\n". A file that cannot be opened reads as
// "", so two missing files would compare equal.
std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ContactsFile, ReadsBackWhatItWroteAndNamesTheLineOfADamage) {
  data::ClientContacts contacts;
  contacts["12"] = {{"Acme Ltd", "12 Main Street", "Springfield 62701"}, "ap@acme.example", 14};
  contacts["31"] = {{}, "cole@example.org", std::nullopt};
  contacts["40"] = {};  // no details: not written
  const std::string text = data::contacts_text(contacts);
  const data::ContactsReading back = data::parse_contacts(text);
  EXPECT_EQ(back.problem, "");
  // The client without details was left out of the text, so it must leave the expectation as well.
  contacts.erase("40");
  EXPECT_EQ(back.contacts, contacts);

  struct Case {
    std::string name;
    std::string text;
    std::string problem;
  };
  std::string changed = text;
  // The first "14" in the text is the terms of client 12. 90 days is within 0 to 365, so the line
  // itself stays valid and only the checksum can give the change away.
  changed.replace(changed.find("14"), 2, "90");
  const std::vector<Case> cases = {
      {"cut", text.substr(0, text.find("end ")), "LXCONTACTS.TXT line 10: cut short (its closing line is missing)"},
      {"changed", changed, "LXCONTACTS.TXT line 10: changed outside the suite or damaged (its checksum differs)"},
      {"other file", "ledger_name,file_number\n", "LXCONTACTS.TXT line 1: not a contacts file of this suite"},
      {"unknown line", "LXCONTACTS 1\nclient 12\nfax 1\nend 1 00000000\n", "line 3: a line this suite does not write"},
      {"fifth line", "LXCONTACTS 1\nclient 12\naddress a\naddress b\naddress c\naddress d\naddress e\n",
       "line 7: a fifth address line"},
      {"twice", "LXCONTACTS 1\nclient 12\nterms 3\nclient 12\n", "line 4: the file number 12 a second time"},
      {"terms", "LXCONTACTS 1\nclient 12\nterms 400\n", "line 3: terms that are not 0 to 365 days"},
  };
  // The handwritten texts have no valid closing line, yet each is expected to name its own faulty
  // line: a bad line is reported ahead of a missing end or a wrong checksum.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const data::ContactsReading reading = data::parse_contacts(c.text);
    EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << reading.problem;
    // A damage anywhere gives no contacts at all, not even those read before it, such as client 12
    // with terms 3 in the case "twice".
    EXPECT_TRUE(reading.contacts.empty());
  }
}

// GoogleTest builds a new fixture for each test, so every case has an office of its own and the
// details one test stores never reach another.
class ContactsOffice : public ::testing::Test {
 protected:
  void SetUp() override { session.store_office(); }

  // Runs the import command on the given text and returns its status and output. Each call
  // overwrites the same contacts.csv, so one test can import several times in a row.
  ToolsFlow::CommandResult import(const std::string& csv, bool apply = true) {
    const fs::path file = session.data().program_directory() / "contacts.csv";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the command opens it.
    std::ofstream(file, std::ios::binary) << csv;
    std::vector<std::string> words = {"import", "clients", file.string()};
    if (apply) words.emplace_back("--apply");
    return session.command(words);
  }
  // clients.csv's rows as export csv writes them.
  std::string exported_clients() {
    const fs::path folder = session.data().program_directory() / "export";
    const auto result = session.command({"export", "csv", folder.string()});
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // only fit functions returning void.
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    return file_text(folder / "clients.csv");
  }
  fs::path contacts_file() { return data::contacts_path(session.data().data_directory()); }

  ToolsFlow session;
};

// The office holds Acme Ltd 12, Baker & Sons 0013 and Cole 31.
TEST_F(ContactsOffice, ComeInThroughTheImportAndGoOutThroughTheExport) {
  // New clients with their details, then a file of only file numbers and details for clients the office has.
  ASSERT_EQ(import("ledger_name,file_number,address_1,address_2,email,terms_days\r\n"
                   "\"Dunn, Ann\",40,\"14 Elm Road, Flat 2\",Caf\xC3\xA9 Town,ann@dunn.example,10\r\n")
                .status,
            0);
  // Without a ledger_name column the file updates clients the office already has. File numbers
  // match whatever their leading zeros: 0012 finds client 12, and 13 finds 0013.
  const auto update = import("file_number,address_1,address_2,address_3,email,terms_days\r\n"
                             "0012,Acme Ltd,1 Works Lane,Millbrook MB1 2CD,ap@acme.example,\r\n"
                             "13,Baker & Sons,,,,45\r\n");
  ASSERT_EQ(update.status, 0) << update.out << update.err;
  EXPECT_NE(update.out.find("  line 2: updates 12  Acme Ltd\n  line 3: updates 0013  Baker & Sons\n"),
            std::string::npos)
      << update.out;
  EXPECT_NE(update.out.find("Updated the contact details in " + contacts_file().string()), std::string::npos);
  // A second update of one column leaves the others as they are.
  ASSERT_EQ(import("file_number,address_2\r\n12,2 Works Lane\r\n").status, 0);

  const std::string clients = exported_clients();
  EXPECT_NE(clients.find(",address_1,address_2,address_3,address_4,email,terms_days\r\n"), std::string::npos);
  // Only the second address line differs from the first update; the name, town and e-mail stayed.
  // The two empty cells are address_4 and terms_days.
  EXPECT_NE(clients.find(",Acme Ltd,2 Works Lane,Millbrook MB1 2CD,,ap@acme.example,\r\n"), std::string::npos) << clients;
  // Four cells lie empty between the first address line and the terms: address_2 to address_4 and
  // the e-mail.
  EXPECT_NE(clients.find(",Baker & Sons,,,,,45\r\n"), std::string::npos) << clients;
  // The address with a comma is quoted again on the way out, and the accented letter keeps its two
  // UTF-8 bytes.
  EXPECT_NE(clients.find(",\"14 Elm Road, Flat 2\",Caf\xC3\xA9 Town,,,ann@dunn.example,10\r\n"), std::string::npos)
      << clients;

  // What the export wrote is the office's details: read back in, it changes nothing.
  const std::string before = file_text(contacts_file());
  const auto round = import("file_number,address_1,address_2,address_3,address_4,email,terms_days\r\n"
                            "12,Acme Ltd,2 Works Lane,Millbrook MB1 2CD,,ap@acme.example,\r\n");
  EXPECT_NE(round.out.find("updates 12  Acme Ltd (no change)"), std::string::npos) << round.out;
  EXPECT_NE(round.out.find("Nothing to update."), std::string::npos) << round.out;
  EXPECT_EQ(file_text(contacts_file()), before);
  // The streamed command runs only when the expectation fails, to show what the check had to say.
  EXPECT_EQ(session.command({"check"}).status, 0) << session.command({"check"}).out;
}

TEST_F(ContactsOffice, AnUpdateIsRefusedWithItsLineAndWritesNothing) {
  struct Case {
    std::string csv;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"file_number,email\r\n99,a@b.example\r\n", "  line 2: refused: no client has the file number 99\n"},
      {"file_number,email\r\n12,not an address\r\n", "  line 2: refused: email holds \"not an address\", which is not an e-mail address"},
      {"file_number,terms_days\r\n12,400\r\n", "  line 2: refused: terms_days \"400\" is not a whole number of days from 0 to 365"},
      {"file_number,terms_days\r\n12,7.5\r\n", "terms_days \"7.5\" is not a whole number"},
      {"file_number,address_1\r\n12,Abcdefghij Abcdefghij Abcdefghij Abcdefghij Abcdefghij Abcdefghij\r\n",
       "address_1 holds a line of 65 characters, longer than the 60 an envelope's window holds"},
      {"file_number,email\r\n12,a@b.example\r\n012,c@d.example\r\n", "  line 3: refused: the client 12 is updated on line 2 already"},
      {"file_number,balance_due,email\r\n12,5,a@b.example\r\n", "the column balance_due is in a file without ledger_name"},
      {"file_number,responsibility\r\n12,SELF\r\n", "  line 1: refused: the column ledger_name is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const auto result = import(c.csv);
    // Refused rows are listed on standard output with status 1, unlike the damaged contacts file
    // further down, which is reported on the error output.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find(c.message), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(contacts_file()));
  }
}

TEST_F(ContactsOffice, GoIntoASnapshotAndBackWithARestore) {
  ASSERT_EQ(import("file_number,email\r\n12,ap@acme.example\r\n").status, 0);
  const std::string first = file_text(contacts_file());
  ASSERT_EQ(import("file_number,email\r\n12,billing@acme.example\r\n").status, 0);
  // The snapshot the second import took holds the details as the first left them.
  const auto snapshots = data::list_snapshots(session.data().data_directory());
  // The list runs from oldest to newest, so front() is the first import's snapshot and back() the
  // second's. ASSERT stops the test here, since both calls need a list that is not empty.
  ASSERT_EQ(snapshots.size(), 2U);
  EXPECT_EQ(file_text(snapshots.back().folder / data::kContactsFileName), first);
  ASSERT_EQ(session.command({"restore", snapshots.back().name}).status, 0);
  EXPECT_EQ(file_text(contacts_file()), first);
  // The first snapshot, from before any details, takes the file away again.
  ASSERT_EQ(session.command({"restore", snapshots.front().name}).status, 0);
  // A restore brings back the absence of the file too; were the file left standing, details newer
  // than the snapshot would survive it.
  EXPECT_FALSE(fs::exists(contacts_file()));
}

TEST_F(ContactsOffice, ADamagedFileIsNamedByTheCheckAndStopsTheImport) {
  ASSERT_EQ(import("file_number,email,terms_days\r\n12,ap@acme.example,30\r\n").status, 0);
  std::string text = file_text(contacts_file());
  text.replace(text.find("30"), 2, "60");
  std::ofstream(contacts_file(), std::ios::binary | std::ios::trunc) << text;
  const auto check = session.command({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("LXCONTACTS.TXT: line 5: changed outside the suite or damaged"),
            std::string::npos)
      << check.out;
  const auto refused = import("file_number,email\r\n12,x@y.example\r\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("changed outside the suite"), std::string::npos) << refused.err;

  // Details of a file number no client has are named too.
  data::write_contacts(session.data().data_directory(), {{"77", {{"Gone Ltd"}, "", std::nullopt}}});
  // write_contacts has replaced the damaged file with a well-formed one, so the check gets past
  // the checksum and compares the file numbers with the clients.
  EXPECT_NE(session.command({"check"}).out.find("LXCONTACTS.TXT: holds the details of file number 77, which no client has"),
            std::string::npos);
}

// Typed in from the file choice (A): Enter keeps a detail, a lone - empties it, a wrong one changes nothing.
TEST_F(ContactsOffice, AreTypedInFromTheFileChoice) {
  // Starts from two address lines, an e-mail and terms, so that the keys below can keep, replace,
  // add and empty a detail in one pass.
  data::write_contacts(session.data().data_directory(), {{"12", {{"Acme Ltd", "Old Road 1"}, "old@acme.example", 30}}});
  session.host().type("a").type("12").key(keys::kEnter);
  // Four answers for the four address lines: Enter keeps Acme Ltd, 1 Works Lane replaces Old Road
  // 1, Millbrook fills the empty third line, and Enter leaves the fourth empty.
  session.host().key(keys::kEnter).type("1 Works Lane").key(keys::kEnter).type("Millbrook").key(keys::kEnter).key(keys::kEnter);
  // The lone - clears the 30 days, which is why the expected terms below are nullopt and not 0.
  session.host().type("ap@acme.example").key(keys::kEnter).type("-").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "The details of 12 are kept in LXCONTACTS.TXT.")) << session.page().dump();
  const data::ContactsReading kept = data::read_contacts(session.data().data_directory());
  ASSERT_EQ(kept.problem, "");
  const data::ClientContact expected{{"Acme Ltd", "1 Works Lane", "Millbrook"}, "ap@acme.example", std::nullopt};
  EXPECT_EQ(kept.contacts.at("12"), expected);

  const std::string before = file_text(contacts_file());
  session.host().type("a").type("0013").key(keys::kEnter);
  // Passes the four address lines to reach the e-mail. Nothing is typed for the terms afterwards,
  // as the wrong e-mail already brings the message.
  for (int line = 0; line < 4; ++line) session.host().key(keys::kEnter);
  session.host().type("not an address").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "The e-mail \"not an address\", which is not an e-mail address")) << session.page().dump();
  // Comparing the whole file shows that neither client 0013 nor the details kept for 12 were
  // touched.
  EXPECT_EQ(file_text(contacts_file()), before);

  // An unknown file number is answered at once, so no keys for the details follow it.
  session.host().type("a").type("99").key(keys::kEnter);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(22, "No client has the file number 99; nothing was changed.")) << session.page().dump();
}

}  // namespace
}  // namespace lx::tools::testing
