// The rules the data files must keep: a clean office gives no finding, and
// each kind of damage gives its one line naming the file, record and field.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "safekeeping/file_check.h"
#include "records/rate_record.h"

namespace lx::data {
namespace {

// Builds an office in memory, damages it and compares the findings of the file check, as text,
// with the expected lines. Office holds the records in editable form; files() encodes them into
// the images that check_office_files reads, so a test changes either the records before that call
// or the images after it. lines_of turns the findings into text in the order they were found. The
// undamaged office gives no finding, which is why a line that appears can be put down to the
// damage made. The later tests cover stopped postings, unusable locations, unreadable files and
// arbitrary bytes.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string bytes_of(const RecordBytes& record) { return {record.begin(), record.end()}; }

// Fills in what the check looks at with values it accepts, such as a finite balance within the
// limit and a last line that is a whole number. A case can then spoil one field and expect no
// other finding for that record.
ClientLedger client(std::string name, std::string file_number) {
  ClientLedger ledger;
  ledger.ledger_name = std::move(name);
  ledger.file_number = std::move(file_number);
  ledger.responsibility = "SELF";
  ledger.balance_due = 250;
  ledger.last_line = 7;
  return ledger;
}

// Makes an entry that passes as it stands when its file number belongs to a client and its type is
// one of the seven. The hourly rate keeps its default, so a case that needs a time charge has to
// set it.
DailyEntry entry(std::string file_number, std::string type) {
  DailyEntry e;
  e.file_number = std::move(file_number);
  e.client_name = "Acme";
  e.source = "DT";
  e.day = "5";
  e.month = "JAN";
  e.year = "1990";
  e.entry_type = std::move(type);
  e.hours = 1.5f;
  e.amount = 90;
  return e;
}

// A small office as the programs leave it: three professionals, rates for
// JAN 1990, two clients and a batch of two entries waiting.
struct Office {
  // Index i holds record i + 1: indexes 0 to 2 are the professionals, index 20 is record 21 with
  // the month's rates, and the two counters are records 22 and 23.
  std::vector<RateRecord> rates = std::vector<RateRecord>(26);
  std::vector<ClientLedger> ledgers = {client("Acme Ltd", "12"), client("Baker & Sons", "0013")};
  // The file numbers repeat those of the two clients exactly; changing a client's number therefore
  // also leaves its entry without a client, and such cases expect two lines.
  std::vector<DailyEntry> entries = {entry("12", "T"), entry("0013", "R")};
  std::string location_bytes;
  // Bytes appended to a file after its records (cut records, junk).
  std::string ledger_tail, entry_tail, rates_tail;
  // Left as they are, these stand for an office with no stopped posting, which the clean test
  // depends on.
  JournalReading journal;
  HistoryReading history;

  Office() {
    // Slots count from 1 and the vector from 0. Slot 2, for example, goes to index 1 with the ID
    // 200 and a rate of 120.
    for (int slot = 1; slot <= 3; ++slot) {
      rates[slot - 1].set_prof_id(std::to_string(100 * slot));
      rates[slot - 1].set_prof_rate(60.0f * static_cast<float>(slot));
    }
    rates[20].set_rate_month("JAN");
    rates[20].set_rate_year("1990");
    rates[20].set_mileage_rate(0.25f);
    rates[20].set_flag_amount(500);
    // Both counts must match the number of records in the vectors above, or the clean office would
    // already give a finding about its file lengths.
    set_counter(kLedgerCountRecord, 2);
    set_counter(kEntryCountRecord, 2);
    DataLocation location;
    location.data_drive = "C";
    location.data_path = "LEDGERS";
    // Kept as bytes and not as a DataLocation so that a case can cut the file to a length that no
    // encoded record has.
    location_bytes = bytes_of(location.encode());
  }
  // Takes the record number as the finding lines print it, from 1 up; 0 or less would turn into a
  // huge index.
  void set_counter(int record, float value) { rates[static_cast<std::size_t>(record - 1)].set_counter(value); }

  // Encodes the records afresh on each call, so changes made to the office afterwards do not reach
  // images already returned.
  OfficeFiles files() const {
    OfficeFiles files;
    files.location = FileImage::of(location_bytes);
    // The resolved location is set by hand, not worked out from location_bytes. A location file of
    // the wrong length thus gives its own line while the other files are still checked.
    files.resolved.status = LocationStatus::Ready;
    files.resolved.directory = "/office/C/LEDGERS";
    std::string bytes;
    for (const RateRecord& record : rates) bytes += bytes_of(record.bytes());
    // The tail goes after the last whole record, where it reads as a partial one: 26 records of 86
    // bytes and a tail of 1 byte make 2237 bytes.
    files.rates = FileImage::of(bytes + rates_tail);
    bytes.clear();
    for (const ClientLedger& record : ledgers) bytes += bytes_of(record.encode());
    files.ledgers = FileImage::of(bytes + ledger_tail);
    bytes.clear();
    for (const DailyEntry& record : entries) bytes += bytes_of(record.encode());
    files.entries = FileImage::of(bytes + entry_tail);
    files.history = history;
    files.journal = journal;
    return files;
  }
};

// Keeps the order in which the check reports, and the tests compare whole lists, so an extra,
// missing or reordered finding fails them.
std::vector<std::string> lines_of(const OfficeFiles& files) {
  std::vector<std::string> lines;
  for (const Finding& finding : check_office_files(files)) lines.push_back(finding_line(finding));
  return lines;
}

TEST(FileCheck, CleanOfficeHasNoFinding) {
  EXPECT_EQ(lines_of(Office().files()), std::vector<std::string>{});
  // A posted batch (-1) and a fresh office (no files yet) are clean too.
  Office posted;
  // With the count at -1 the two entries still in the file are not compared with it, and no length
  // finding comes up.
  posted.set_counter(kEntryCountRecord, -1);
  posted.entries[1].entry_type = "?";  // a leftover: never read
  EXPECT_EQ(lines_of(posted.files()), std::vector<std::string>{});
  OfficeFiles fresh = Office().files();
  // An empty FileImage stands for a file that does not exist. The counts of 2 were in the rates
  // file, so they go away with it and nothing is left to disagree with the absent files.
  fresh.rates = fresh.ledgers = fresh.entries = FileImage{};
  EXPECT_EQ(lines_of(fresh), std::vector<std::string>{});
}

TEST(FileCheck, EachDamageGivesItsLine) {
  // A row has a name for the failure trace, a change to a sound office and the full list of lines
  // expected. An empty list means that the change must be accepted.
  struct Case {
    const char* name;
    std::function<void(Office&)> damage;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"ledger count not finite", [](Office& o) { o.set_counter(kLedgerCountRecord, kNaN); },
       {"LXSCHED.DAT record 22 counter: ledger_count NaN is not a finite number"}},
      {"ledger count huge", [](Office& o) { o.set_counter(kLedgerCountRecord, 1e9f); },
       {"LXSCHED.DAT record 22 counter: ledger_count 1E+09 is beyond any count the suite keeps"}},
      {"ledger count below zero", [](Office& o) { o.set_counter(kLedgerCountRecord, -1); },
       {"LXSCHED.DAT record 22 counter: ledger_count -1 is below 0"}},
      // 1001 clients are well within what the suite holds: only the file is short.
      {"ledger count past the file", [](Office& o) { o.set_counter(kLedgerCountRecord, 1001); },
       {"LXACCTS.DAT: holds 2 client records, but ledger_count is 1001: records 3 to 1001 are past the end and read as empty"}},
      {"entry count not whole", [](Office& o) { o.set_counter(kEntryCountRecord, 1.5f); },
       {"LXSCHED.DAT record 23 counter: entry_count 1.5 is not a whole number (read as 2)"}},
      {"entry count past the file", [](Office& o) { o.set_counter(kEntryCountRecord, 5); },
       {"LXENTRY.DAT: holds 2 daily entries, but entry_count is 5: records 3 to 5 are past the end and read as empty"}},
      {"cut ledger record", [](Office& o) { o.ledger_tail = std::string(50, 'x'); },
       {"LXACCTS.DAT: ends in a partial record of 50 bytes after 2 whole records of 139 bytes"}},
      // A counted record cut short is read with the bytes it has, not as empty.
      {"cut ledger record counted",
       [](Office& o) {
         // The file is now 2 x 139 + 50 = 328 bytes. Record 3 starts at byte 278 and has 50 bytes
         // there; record 4 would start at byte 417, past the end. A count of 4 makes both of them
         // counted, so the two are described differently.
         o.ledger_tail = std::string(50, 'x');
         o.set_counter(kLedgerCountRecord, 4);
       },
       {"LXACCTS.DAT: ends in a partial record of 50 bytes after 2 whole records of 139 bytes",
        "LXACCTS.DAT: holds 2 client records, but ledger_count is 4: record 3 is cut short (50 of 139 bytes) and "
        "read with them, the rest as zero; record 4 is past the end and read as empty"}},
      {"ledger file longer than counted", [](Office& o) { o.ledgers.push_back(client("Cole", "31")); },
       {"LXACCTS.DAT: holds 3 client records, but ledger_count is 2: record 3 is in no list"}},
      {"cut rates record", [](Office& o) { o.rates_tail = "J"; },
       {"LXSCHED.DAT: ends in a partial record of 1 byte after 26 whole records of 86 bytes"}},
      {"same file number twice", [](Office& o) { o.ledgers[1].file_number = "12"; },
       {"LXACCTS.DAT record 2 file_number: \"12\" appears twice: record 1 has it too",
        "LXENTRY.DAT record 2 file_number: \"0013\" has no client ledger record"}},
      {"same client by value", [](Office& o) { o.ledgers[1].file_number = "012"; },
       {"LXACCTS.DAT record 2 file_number: \"012\" is the same client as \"12\" of record 1 for the daily input "
        "and the posting",
        "LXENTRY.DAT record 2 file_number: \"0013\" has no client ledger record"}},
      {"status outside its set", [](Office& o) { o.ledgers[0].status = "x"; },
       {"LXACCTS.DAT record 1 status: \"x\" is neither \"O\" (open) nor \"C\" (closed)"}},
      {"ledger amount not finite", [](Office& o) { o.ledgers[1].balance_due = -kInfinity; },
       {"LXACCTS.DAT record 2 balance_due: -Inf is not a finite number"}},
      {"last line not a line", [](Office& o) { o.ledgers[0].last_line = 2.5; },
       {"LXACCTS.DAT record 1 last_line: 2.5 is not a line of the sheet"}},
      {"entry without a client", [](Office& o) { o.entries[0].file_number = "77"; },
       {"LXENTRY.DAT record 1 file_number: \"77\" has no client ledger record"}},
      {"entry type outside the seven", [](Office& o) { o.entries[1].entry_type = "t"; },
       {"LXENTRY.DAT record 2 entry_type: \"t\" is not one of T M A P N R F"}},
      {"entry amount not finite", [](Office& o) { o.entries[0].amount = kNaN; },
       {"LXENTRY.DAT record 1 amount: NaN is not a finite number"}},
      // Finite figures whose products or running totals the posting could not carry.
      {"time charge overflows",
       [](Office& o) {
         // Both factors are finite, but 60 x 3e38 is 1.8e40, beyond the largest single of about
         // 3.4e38. The entry already has type T, so the product is a time charge.
         o.entries[0].hourly_rate = 60;
         o.entries[0].hours = 3e38f;
       },
       {"LXENTRY.DAT record 1: the time charge of client 12 (LXACCTS.DAT record 1) it makes would not be a finite "
        "number"}},
      // Named once, by the client file's rule, though the batch would carry it on.
      {"balance beyond the cents kept with the batch",
       [](Office& o) {
         // The opening balance breaks the limit before the entry adds to it. One line is expected,
         // for the ledger record, and none for the entry that would push the balance further.
         o.ledgers[0].balance_due = 3e38;
         o.entries[0].entry_type = "M";
         o.entries[0].amount = 3e38f;
       },
       {"LXACCTS.DAT record 1 balance_due: 3E+38 is more than 99,999.99, the largest amount kept to the cent"}},
      // Named whether or not a batch waits: the reports would print it.
      {"balance beyond the cents kept", [](Office& o) { o.ledgers[1].balance_due = 1e300; },
       {"LXACCTS.DAT record 2 balance_due: 1E+300 is more than 99,999.99, the largest amount kept to the cent"}},
      {"balance beyond the cents kept, no batch",
       [](Office& o) {
         // One cent above the limit of 99,999.99. The count of -1 means no batch is waiting, so
         // the finding has to come from the check of the client record itself.
         o.ledgers[0].balance_due = 100000.00;
         o.set_counter(kEntryCountRecord, -1);
       },
       {"LXACCTS.DAT record 1 balance_due: 100000 is more than 99,999.99, the largest amount kept to the cent"}},
      {"balance of 99,999.99 kept", [](Office& o) { o.ledgers[0].balance_due = -99999.99; }, {}},
      {"running balance crossing the limit",
       [](Office& o) {
         // The balance and the amount are each within the limit, but 99000 + 1000 = 100000 is a
         // cent over it. The finding therefore names the entry that crosses the limit and not the
         // client record.
         o.ledgers[0].balance_due = 99000;
         o.entries[0].entry_type = "M";
         o.entries[0].amount = 1000.00F;
       },
       {"LXENTRY.DAT record 1: the balance due of client 12 (LXACCTS.DAT record 1) it makes would be more than "
        "99,999.99, the largest amount kept to the cent"}},
      {"day outside the month", [](Office& o) { o.entries[0].day = "32"; },
       {"LXENTRY.DAT record 1 day: \"32\" is not a day (1 to 31)"}},
      {"month and year not dates", [](Office& o) { o.entries[1].month = "13"; o.entries[1].year = "19x0"; },
       {"LXENTRY.DAT record 2 month: \"13\" is not a month (JAN to DEC)",
        "LXENTRY.DAT record 2 year: \"19x0\" is not a year"}},
      {"escape byte in a stored text shows as its glyph", [](Office& o) { o.entries[0].entry_type = "\x1b"; },
       {"LXENTRY.DAT record 1 entry_type: \"\xe2\x86\x90\" is not one of T M A P N R F"}},
      {"rate not finite", [](Office& o) { o.rates[1].set_prof_rate(std::numeric_limits<float>::infinity()); },
       {"LXSCHED.DAT record 2 prof_rate: Inf is not a finite number"}},
      {"rates month not a month", [](Office& o) { o.rates[20].set_rate_month("ZZZ"); },
       {"LXSCHED.DAT record 21 rate_month: \"ZZZ\" is not a month (JAN to DEC)"}},
      {"location of an odd length", [](Office& o) { o.location_bytes.resize(40); },
       {"LXDRIVE.DAT: is 40 bytes long; the setup writes 72"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new office for each row keeps one row's damage out of the next.
    Office office;
    // Has to come before files(), which encodes the records as they are at that moment.
    c.damage(office);
    EXPECT_EQ(lines_of(office.files()), c.lines);
  }
}

TEST(FileCheck, AnEntryPrintedButNotStoredIsNamed) {
  OfficeFiles files = Office().files();
  // The batch itself is sound, so the name of the left-over file must be enough to give the
  // finding.
  files.orphan_entries = {"LXPENDab12cd.ENT"};
  EXPECT_EQ(lines_of(files), std::vector<std::string>{
                                 "LXPENDab12cd.ENT: an entry printed on the audit trail but not stored in the batch; "
                                 "start the daily input to store or drop it. The posting will not run until then."});
}

TEST(FileCheck, StoppedPostingIsNamedByWhatTheNextPostingDoes) {
  // The identity is the number of entries and a checksum over their encoded bytes in file order.
  // Changing a stored field of an entry gives another checksum even though the number stays the
  // same.
  const auto batch_of = [](const Office& office) {
    BatchChecksum checksum;
    for (const DailyEntry& e : office.entries) checksum.add(e.encode());
    return BatchIdentity{static_cast<int>(office.entries.size()), checksum.value()};
  };
  // The journal and history rows copy their clients from this untouched office. The helpers below
  // hold it by reference, so it has to outlive them.
  const Office sound;
  // Makes a journal that holds clients 1 to `clients`. The office has two, so 2 is the largest
  // value allowed; 0 gives a journal that is present but lists no client.
  const auto journal_of = [&sound](BatchIdentity identity, int clients) {
    JournalReading journal;
    journal.state = JournalState::Present;
    journal.identity = identity;
    for (int g = 1; g <= clients; ++g) {
      journal.entries.push_back({g, g, sound.ledgers[static_cast<std::size_t>(g - 1)].encode()});
    }
    return journal;
  };
  // Clients 1 to `clients` of the batch appended; their opening balances are
  // not the ledgers' 0, as after their records were written.
  const auto history_of = [&sound](BatchIdentity identity, int clients) {
    HistoryReading history;
    history.present = true;
    for (int g = 1; g <= clients; ++g) {
      const ClientLedger& client = sound.ledgers[static_cast<std::size_t>(g - 1)];
      // The identity ties the start of a client's posting to one batch, so that the check can
      // count the clients the history shows for the batch that is waiting.
      history.client_starts.push_back({static_cast<std::size_t>(g), identity, g, 2, g, 5000,
                                       trim_trailing_blanks(client.file_number) + " " + client.ledger_name});
    }
    return history;
  };
  struct Case {
    const char* name;
    // Receives the identity of the batch as it was before the row changed anything, as a journal
    // written at the start of the posting would hold it.
    std::function<void(Office&, BatchIdentity)> set_up;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"part-way",
       [&](Office& o, BatchIdentity b) {
         // Journal and history agree on client 1, so the stop is reported without a second line
         // about a disagreement.
         o.journal = journal_of(b, 1);
         o.history = history_of(b, 1);
       },
       "LXPOST.JNL: a posting was stopped part-way, after posting 1 client of the batch of 2 entries; the next "
       "posting (item 3 of the main menu) finishes it"},
      {"history without the journal's client", [&](Office& o, BatchIdentity b) { o.journal = journal_of(b, 1); },
       "LXPOST.JNL: a posting was stopped part-way, after posting 1 client of the batch of 2 entries; the next "
       "posting (item 3 of the main menu) finishes it\n"
       "LXPOST.JNL: LXHIST.journal shows 0 clients of the batch waiting posted, but LXPOST.JNL holds 1 client (12). "
       "The posting will not run until it is looked at."},
      {"journal without a client of the history",
       [&](Office& o, BatchIdentity b) {
         // The history is one client ahead of the journal. The stop is still reported, and a
         // second line names the clients on both sides and says that the posting will not run.
         o.journal = journal_of(b, 1);
         o.history = history_of(b, 2);
       },
       "LXPOST.JNL: a posting was stopped part-way, after posting 1 client of the batch of 2 entries; the next "
       "posting (item 3 of the main menu) finishes it\n"
       "LXPOST.JNL: LXHIST.journal shows 2 clients (12, 0013) of the batch waiting posted, but LXPOST.JNL holds 1 "
       "client (12). The posting will not run until it is looked at."},
      {"journal removed", [&](Office& o, BatchIdentity b) { o.history = history_of(b, 2); },
       "LXPOST.JNL: LXHIST.journal shows 2 clients (12, 0013) of the batch waiting posted, but LXPOST.JNL holds "
       "none of them. The posting will not run until it is looked at."},
      {"after the count was set",
       [&](Office& o, BatchIdentity b) {
         // Both clients are in the journal and the count already says posted; what remains is to
         // remove the journal, so the line does not speak of finishing the batch.
         o.journal = journal_of(b, 2);
         o.set_counter(kEntryCountRecord, -1);
       },
       "LXPOST.JNL: a posting was stopped just after its batch was marked as posted; the next posting removes the "
       "journal"},
      {"another batch",
       [&](Office& o, BatchIdentity b) {
         // The journal keeps the old identity while the second entry's amount goes from 90 to 1.
         // The number of entries is still 2, so the checksum alone shows that this is another
         // batch.
         o.journal = journal_of(b, 1);
         o.entries[1].amount = 1;  // the batch was changed after the stop
       },
       "LXPOST.JNL: a stopped posting's journal belongs to a batch of 2 entries other than the one waiting in "
       "LXENTRY.DAT; the posting will not run until it is looked at"},
      {"before the first client", [&](Office& o, BatchIdentity b) { o.journal = journal_of(b, 0); },
       "LXPOST.JNL: a posting was stopped before its first client was posted; the next posting starts afresh"},
      {"damaged",
       [](Office& o, BatchIdentity) {
         o.journal.state = JournalState::Damaged;
         // The journal's own problem text is carried into the finding word for word, ahead of the
         // sentence about the posting.
         o.journal.problem = "Record 2 of LXPOST.JNL is damaged.";
       },
       "LXPOST.JNL: Record 2 of LXPOST.JNL is damaged. The posting will not run until it is looked at."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Office office;
    // The identity is worked out before set_up runs, so a row that changes an entry does not
    // change the identity it is given.
    c.set_up(office, batch_of(office));
    std::string lines;
    // Findings are joined with a newline in between, which lets a row that expects two lines write
    // them as one text.
    for (const std::string& line : lines_of(office.files())) lines += (lines.empty() ? "" : "\n") + line;
    EXPECT_EQ(lines, c.line);
  }
}

TEST(FileCheck, LocationThatLeadsNowhereStopsTheCheck) {
  OfficeFiles files = Office().files();
  files.location = FileImage{};
  files.resolved.status = LocationStatus::NeverWritten;
  files.resolved.problem = "The data drive and path have never been set up.";
  // Four bytes are less than one record and would give a partial-record finding if the check went
  // on. The single expected line shows that it stopped at the location.
  files.ledgers = FileImage::of("junk");
  EXPECT_EQ(lines_of(files), std::vector<std::string>{"LXDRIVE.DAT: the data drive and path have never been set up "
                                                      "(item 7 of the main menu, SETUP)"});

  // Starts again from a sound office, so the junk ledgers and the missing location file of the
  // first half play no part here.
  files = Office().files();
  files.resolved.status = LocationStatus::UnusablePath;
  files.resolved.problem = "The data path ..\\X cannot be used: it would lead out of the drive's folder.";
  EXPECT_EQ(lines_of(files), std::vector<std::string>{"LXDRIVE.DAT record 1 data_path: The data path ..\\X cannot "
                                                      "be used: it would lead out of the drive's folder."});
}

TEST(FileCheck, UnreadableFileIsNamedAndTheRestStillChecked) {
  Office office;
  // Must be set before files() is called; the images it returns would not pick up a later change
  // to the record.
  office.entries[0].entry_type = "Q";
  OfficeFiles files = office.files();
  // Set on the image directly, so the case does not depend on the permissions of a real file. The
  // ledger bytes are still in the image, but its state keeps them from being used.
  files.ledgers.state = ReadOnlyFile::State::Unreadable;
  files.ledgers.problem = "/office/C/LEDGERS/LXACCTS.DAT cannot be read: Permission denied";
  const std::vector<std::string> lines = lines_of(files);
  // Without the clients no entry is said to lack one; its type is still checked.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "LXACCTS.DAT: /office/C/LEDGERS/LXACCTS.DAT cannot be read: Permission denied",
                       "LXENTRY.DAT record 1 entry_type: \"Q\" is not one of T M A P N R F"}));
}

TEST(FileCheck, RandomBytesAreCheckedWithoutACrash) {
  // Every file full of arbitrary bytes, the counters included.
  std::string noise(200000, '\0');
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps round at 32 bits, and the top byte is taken because the low bits of such a
  // generator repeat after short cycles.
  std::uint32_t seed = 12345;
  for (char& c : noise) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  OfficeFiles files = Office().files();
  // The lengths are not whole numbers of records: 3000 bytes are 34 rates records of 86 and 76
  // bytes over. The different starting points, 0, 7 and 11, keep the three files from beginning
  // with the same bytes.
  files.rates = FileImage::of(noise.substr(0, 3000));
  files.ledgers = FileImage::of(noise.substr(7, 150000));
  files.entries = FileImage::of(noise.substr(11));
  // Whatever it finds, each line names a file.
  for (const Finding& finding : check_office_files(files)) EXPECT_FALSE(finding.file.empty());
  // Counters in range over such files are walked record by record.
  Office office;
  // Counters made of noise may be refused before the records are read. These are accepted, so the
  // records themselves get read.
  office.set_counter(kLedgerCountRecord, 1000);
  office.set_counter(kEntryCountRecord, 1400);
  files = office.files();
  // 139000 bytes are exactly 1000 client records of 139, and the 190400 below give 136 bytes for
  // each of 1400 entries, so the counts reach to the end of both files.
  files.ledgers = FileImage::of(noise.substr(0, 139000));
  files.entries = FileImage::of(noise.substr(0, 190400));
  // Asks just that something is found, since the exact lines for arbitrary bytes are not laid
  // down.
  EXPECT_FALSE(check_office_files(files).empty());
}

}  // namespace
}  // namespace lx::data
