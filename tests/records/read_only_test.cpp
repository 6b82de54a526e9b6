// Reading the office's files without changing anything: the field tables
// agree with the records' own encoding, a missing file or folder is reported
// and never made, and reads past the end give zero bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_directory.h"
#include "records/field_layouts.h"
#include "records/rate_record.h"
#include "records/read_only_file.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// Each field read through its table entry gives back what was stored in it.
TEST(FieldLayouts, TablesAgreeWithTheRecordsEncoding) {
  // The table is checked against encode() by giving each number a value that tells its place, then
  // walking the table from the first byte of the record to the last.
  ClientLedger ledger;
  ledger.ledger_name = "Acme Ltd";
  ledger.responsibility = "SELF";
  ledger.file_number = "0012";
  ledger.status = "C";
  // The nine numbers get 1 to 9 in the order they lie in the record, so the loop can count along
  // with the table; two swapped offsets would give, say, 3 where 2 is due.
  ledger.charged_this_period = 1;
  ledger.balance_due = 2;
  ledger.last_line = 3;
  ledger.received_this_period = 4;
  ledger.total_hours = 5;
  ledger.total_dollars = 6;
  ledger.services_dollars = 7;
  ledger.prepaid_this_period = 8;
  ledger.prepaid_addon = 9;
  const RecordBytes ledger_bytes = ledger.encode();
  double expected_number = 1;
  std::size_t covered = 0;
  for (const FieldLayout& field : ledger_fields()) {
    SCOPED_TRACE(std::string(field.name));
    // covered is where the previous field ended, starting from 0, so equality rules out both a gap
    // and an overlap.
    EXPECT_EQ(field.offset, covered) << "fields follow each other";
    covered = field.offset + field.width;
    if (field.kind == FieldKind::Double) {
      // The count moves on for Double fields alone, so texts and reserved fields in between do not
      // disturb it.
      EXPECT_EQ(get_double(ledger_bytes, field.offset), expected_number++);
    }
    EXPECT_TRUE(reserved_as_written(field, ledger_bytes));
  }
  // With no gaps on the way, ending at the record length means that the table describes the whole
  // record.
  EXPECT_EQ(covered, ClientLedger::kLength);
  // Entry 2 is the file number; its four characters come back with the blank that fills the fifth.
  EXPECT_EQ(get_text(ledger_bytes, ledger_fields()[2].offset, 5), "0012 ");

  DailyEntry entry;
  entry.entry_type = "P";
  entry.hourly_rate = 1;
  entry.hours = 2;
  entry.amount = 3;
  entry.markup_amount = 4;
  const RecordBytes entry_bytes = entry.encode();
  float expected_single = 1;
  covered = 0;
  for (const FieldLayout& field : entry_fields()) {
    SCOPED_TRACE(std::string(field.name));
    EXPECT_EQ(field.offset, covered);
    covered = field.offset + field.width;
    if (field.kind == FieldKind::Single) {
      // The reserved bytes between hours and amount have another kind, so the count goes from 2 to
      // 3 across them.
      EXPECT_EQ(get_single(entry_bytes, field.offset), expected_single++);
    }
    if (field.name == "entry_type") {
      EXPECT_EQ(get_text(entry_bytes, field.offset, field.width), "P");
    }
  }
  EXPECT_EQ(covered, DailyEntry::kLength);

  RateRecord rate;
  // The setters write straight into the record's own bytes, so there is no encode step here. They
  // are called in field order, with the counter fifth because it lies before the flag amount.
  rate.set_prof_rate(1);
  rate.set_spare_rate(2);
  rate.set_mileage_rate(3);
  rate.set_markup_percent(4);
  rate.set_counter(5);
  rate.set_flag_amount(6);
  expected_single = 1;
  covered = 0;
  for (const FieldLayout& field : rate_fields()) {
    SCOPED_TRACE(std::string(field.name));
    EXPECT_EQ(field.offset, covered);
    covered = field.offset + field.width;
    if (field.kind == FieldKind::Single) {
      EXPECT_EQ(get_single(rate.bytes(), field.offset), expected_single++);
    }
  }
  EXPECT_EQ(covered, RateRecord::kLength);
}

TEST(FieldLayouts, ReservedBytesOtherThanWrittenAreSeen) {
  ClientLedger ledger;
  ledger.reserved[3] = 'x';    // in the reserved text
  ledger.reserved[20] = 0x40;  // in the second reserved number
  const RecordBytes bytes = ledger.encode();
  std::vector<std::string> flagged;
  for (const FieldLayout& field : ledger_fields()) {
    if (!reserved_as_written(field, bytes)) flagged.push_back(std::to_string(field.offset));
  }
  // reserved starts at byte 113 with ten text bytes, followed by two 8-byte numbers at 123 and
  // 131. Index 3 is byte 116 and index 20 is byte 133, so the number at 123 stays unflagged.
  EXPECT_EQ(flagged, (std::vector<std::string>{"113", "131"}));
}

TEST(ReadOnlyFile, MissingStaysMissingAndShortFilesReadZeroPastTheEnd) {
  testing::DataFixture fixture;
  const auto missing = fixture.program_directory() / "LXACCTS.DAT";
  // Opening a missing file does not throw; the caller learns of it from state(), and a read still
  // gives a record of the length asked for.
  const ReadOnlyFile absent(missing);
  EXPECT_EQ(absent.state(), ReadOnlyFile::State::Missing);
  EXPECT_EQ(absent.record(1, 4), RecordBytes(4, 0));
  EXPECT_FALSE(std::filesystem::exists(missing)) << "a reader never creates a file";

  // The temporary stream closes at the end of the statement, so the six bytes are in the file
  // before the reader opens it.
  std::ofstream(missing, std::ios::binary) << "abcdef";
  const ReadOnlyFile present(missing);
  ASSERT_TRUE(present.open());
  EXPECT_EQ(present.size(), 6u);
  // Record 2 of length 4 starts at byte 4, where two bytes are left; the other two are filled with
  // zeros.
  EXPECT_EQ(present.record(2, 4), (RecordBytes{'e', 'f', 0, 0}));
  EXPECT_EQ(present.record(1'000'000'000'000, 4), RecordBytes(4, 0));

  const ReadOnlyFile folder(fixture.program_directory());
  EXPECT_EQ(folder.state(), ReadOnlyFile::State::Unreadable);
  EXPECT_NE(folder.problem().find("is a folder"), std::string::npos) << folder.problem();
}

TEST(DataDirectory, LookingForTheFoldersMakesNone) {
  testing::DataFixture fixture;
  const LocationContext context{fixture.program_directory(), [](std::string_view) { return std::nullopt; }};
  DataLocation location;
  location.data_drive = "D";
  location.data_path = "ACCTS\\LEDGERS";
  // The drive letter becomes a folder under the program directory, and the backslash in the path
  // separates two more.
  const DataLocationResult result = resolve_location(context, location, MissingFolders::Report);
  EXPECT_EQ(result.status, LocationStatus::FolderMissing) << result.problem;
  EXPECT_EQ(result.directory, fixture.program_directory() / "D" / "ACCTS" / "LEDGERS");
  // Looking at the topmost folder is enough: nothing below it can exist without it.
  EXPECT_FALSE(std::filesystem::exists(fixture.program_directory() / "D"));

  // These folders differ from the setting in letter case, and the result must carry the names as
  // they are on the disk.
  std::filesystem::create_directories(fixture.program_directory() / "D" / "accts" / "Ledgers");
  const DataLocationResult found = resolve_location(context, location, MissingFolders::Report);
  EXPECT_TRUE(found.ready()) << found.problem;
  EXPECT_EQ(found.directory, fixture.program_directory() / "D" / "accts" / "Ledgers");
}

}  // namespace
}  // namespace lx::data
