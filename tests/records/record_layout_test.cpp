// The four record layouts, byte by byte: offsets, blank padding, cutting,
// little-endian singles and doubles, and the bytes that must survive a rewrite.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// Pins each stored record to exact byte offsets by filling in known values and comparing slices of
// the bytes with literals. Texts are cut or padded with blanks to their width, and numbers are
// compared with little-endian patterns. Three of the records turn into bytes through encode() and
// back through decode(), while RateRecord holds its bytes and changes them in place through its
// setters. Round trips with marked reserved bytes show that a rewrite keeps what the program does
// not interpret.
std::string slice(const RecordBytes& bytes, std::size_t offset, std::size_t width) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// Known IEEE patterns, least significant byte first.
const std::string kSingle60("\x00\x00\x70\x42", 4);
// The length is given because the pattern contains zero bytes; without it the string would end at
// the first one and be empty. 1.5 is 0x3FC00000, stored from its low end.
const std::string kSingle1_5("\x00\x00\xc0\x3f", 4);
const std::string kSingle90("\x00\x00\xb4\x42", 4);
const std::string kSingle15("\x00\x00\x70\x41", 4);
const std::string kDouble250("\x00\x00\x00\x00\x00\x40\x6f\x40", 8);
const std::string kDouble12_5("\x00\x00\x00\x00\x00\x00\x29\x40", 8);
const std::string kZeros8(8, '\0');

TEST(DataLocationLayout, EncodesDrivePathAndReservedBytes) {
  DataLocation location;
  location.data_drive = "c";  // kept as typed, not made capital
  location.data_path = "LEDGERS";
  location.reserved[0] = 0xAB;
  location.reserved[35] = 0xCD;
  const RecordBytes bytes = location.encode();
  ASSERT_EQ(bytes.size(), 72U) << testing::hex_dump(bytes);
  // One byte of drive and 35 of path: the 7 letters are followed by 28 blanks.
  EXPECT_EQ(slice(bytes, 0, 36), "cLEDGERS" + std::string(28, ' '));
  EXPECT_EQ(bytes[36], 0xAB);
  EXPECT_EQ(bytes[71], 0xCD);

  location.data_path = std::string(40, 'P');
  // The slice runs one byte beyond the path, so it also shows that the cut text did not spill into
  // the first reserved byte.
  EXPECT_EQ(slice(location.encode(), 1, 36), std::string(35, 'P') + "\xAB") << "a long path is cut at 35";
}

TEST(DataLocationLayout, SixtyFourAndSeventyTwoByteReadsAgree) {
  RecordBytes bytes(72, 0);
  bytes[0] = 'C';
  for (std::size_t i = 1; i < 36; ++i) bytes[i] = ' ';
  bytes[1] = 'A';
  // Each reserved byte holds its own offset, so a byte taken from the wrong place shows:
  // reserved[35] must be 71, and reserved[27] must be 63.
  for (std::size_t i = 36; i < 72; ++i) bytes[i] = static_cast<std::uint8_t>(i);

  const DataLocation full = DataLocation::decode(bytes);
  // The shorter read holds the 36 bytes of drive and path and the first 28 reserved bytes.
  const DataLocation section = DataLocation::decode(std::span(bytes).first(64));
  EXPECT_EQ(full.data_drive, "C");
  EXPECT_EQ(full.data_path, "A" + std::string(34, ' ')) << "trailing blanks are kept as stored";
  EXPECT_EQ(section.data_drive, full.data_drive);
  EXPECT_EQ(section.data_path, full.data_path);
  EXPECT_EQ(full.reserved[35], 71);
  EXPECT_EQ(section.reserved[27], 63);
  EXPECT_EQ(section.reserved[28], 0) << "bytes a 64-byte read never saw are zero";
  EXPECT_EQ(full.encode(), bytes) << "a setup rewrite keeps every reserved byte";
  // Lengths other than the two in use, here 50, are refused and not filled up with zeros.
  EXPECT_THROW(DataLocation::decode(std::span(bytes).first(50)), RuntimeError);
}

TEST(RateRecordLayout, FieldsAtTheirOffsets) {
  RateRecord record;
  record.set_rate_month("JANUARY");  // cut to 3
  record.set_rate_year("89");        // padded to 4
  record.set_prof_rate(60);
  record.set_spare_rate(1.5F);
  record.set_mileage_rate(90);
  record.set_markup_percent(15);
  record.set_prof_name("SMITH");
  record.set_prof_id("101");
  record.set_counter(1.5F);
  record.set_flag_amount(60);
  const RecordBytes& bytes = record.bytes();
  ASSERT_EQ(bytes.size(), 86U);
  EXPECT_EQ(slice(bytes, 0, 7), "JAN89  ");
  EXPECT_EQ(slice(bytes, 7, 4), kSingle60);
  EXPECT_EQ(slice(bytes, 11, 4), kSingle1_5);
  EXPECT_EQ(slice(bytes, 15, 4), kSingle90);
  EXPECT_EQ(slice(bytes, 19, 4), kSingle15);
  // The name is padded to ten characters, so the three of the id start at byte 33.
  EXPECT_EQ(slice(bytes, 23, 13), "SMITH     101");
  EXPECT_EQ(slice(bytes, 36, 4), kSingle1_5);
  // No setter reaches bytes 40 to 51 or 56 to 85; in a new record they are zero.
  EXPECT_EQ(slice(bytes, 40, 12), std::string(12, '\0'));
  EXPECT_EQ(slice(bytes, 52, 4), kSingle60);
  EXPECT_EQ(slice(bytes, 56, 30), std::string(30, '\0'));
  EXPECT_EQ(record.prof_name(), "SMITH     ") << "decoded texts keep their padding";
  EXPECT_FLOAT_EQ(record.mileage_rate(), 90);
}

TEST(RateRecordLayout, EraseKeepsCounterAndUninterpretedBytes) {
  RecordBytes bytes(86, 0x5A);  // a buffer still carrying another record's values
  RateRecord record = RateRecord::from_bytes(bytes);
  // The counter gets a value of its own before the erase, so that its survival can be told from
  // the filler.
  record.set_counter(37);
  record.erase_rates();
  const RecordBytes& erased = record.bytes();
  // Erased month and year become underscores, three and four of them, not blanks.
  EXPECT_EQ(slice(erased, 0, 7), "_______");
  // These are the five amounts that are set to zero. The single at 36 is the counter, which is
  // checked apart because it is kept.
  for (std::size_t offset : {7U, 11U, 15U, 19U, 52U}) {
    EXPECT_EQ(slice(erased, offset, 4), std::string(4, '\0')) << "rate at " << offset;
  }
  // The name gets five underscores and then blanks to its width of ten; the id gets three
  // underscores.
  EXPECT_EQ(slice(erased, 23, 13), "_____     ___");
  EXPECT_FLOAT_EQ(record.counter(), 37);
  EXPECT_EQ(slice(erased, 40, 12), std::string(12, '\x5A'));
  EXPECT_EQ(slice(erased, 56, 30), std::string(30, '\x5A'));
  EXPECT_THROW(RateRecord::from_bytes(std::span(bytes).first(85)), RuntimeError);
}

TEST(ClientLedgerLayout, FieldsAtTheirOffsets) {
  ClientLedger record;
  record.ledger_name = std::string(35, 'N');  // a 35-character name keeps its first 30
  record.responsibility = "SELF";
  record.file_number = "12";
  record.balance_due = 250;
  record.total_hours = 12.5;
  record.prepaid_addon = 12.5;
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 139U);
  // Thirty characters of name, five each of responsibility and file number, then the status, which
  // is O in a new record without being set.
  EXPECT_EQ(slice(bytes, 0, 41), std::string(30, 'N') + "SELF 12   O");
  EXPECT_EQ(slice(bytes, 41, 8), kZeros8);
  // The nine doubles start at byte 41, eight bytes apart: the balance is the second, at 49, the
  // hours the fifth, at 73, and the add-on the ninth, at 105.
  EXPECT_EQ(slice(bytes, 49, 8), kDouble250);
  EXPECT_EQ(slice(bytes, 73, 8), kDouble12_5);
  EXPECT_EQ(slice(bytes, 105, 8), kDouble12_5);
  EXPECT_EQ(slice(bytes, 113, 26), std::string(10, ' ') + std::string(16, '\0')) << "a new record's reserved fields";
}

TEST(ClientLedgerLayout, RewriteKeepsReservedAndClosingTouchesOnlyStatus) {
  ClientLedger original;
  original.ledger_name = "ACME";
  original.file_number = "0012";
  original.balance_due = 250;
  RecordBytes stored = original.encode();
  // The reserved bytes get values that a new record does not have, so a rewrite that put in the
  // defaults would be noticed.
  for (std::size_t i = 113; i < 139; ++i) stored[i] = static_cast<std::uint8_t>(i);

  ClientLedger read = ClientLedger::decode(stored);
  EXPECT_EQ(read.ledger_name, "ACME" + std::string(26, ' '));
  EXPECT_EQ(read.encode(), stored) << "decode then encode changes nothing";

  read.status = "C";
  RecordBytes closed = read.encode();
  ASSERT_EQ(closed[40], 'C');
  // Putting the one byte back and comparing the whole record proves that no other byte changed.
  closed[40] = 'O';
  EXPECT_EQ(closed, stored) << "closing changes byte 40 only";

  read.total_hours = 12.5;
  // The record now has a balance, hours, status C and marked reserved bytes, so each part that the
  // reset must clear has something in it.
  read.reset_for_new_account();
  const RecordBytes reset = read.encode();
  EXPECT_EQ(slice(reset, 0, 41), slice(stored, 0, 41)) << "name, responsibility, number kept; status O";
  // Nine doubles of eight bytes; a zero double is stored as eight zero bytes.
  EXPECT_EQ(slice(reset, 41, 72), std::string(72, '\0'));
  EXPECT_EQ(slice(reset, 113, 26), std::string(10, ' ') + std::string(16, '\0'));
}

TEST(DailyEntryLayout, FieldsAtTheirOffsetsAndReservedZero) {
  DailyEntry entry;
  entry.file_number = "0012";
  entry.client_name = "ACME";
  entry.source = "DT";
  entry.day = "5.5";  // only its first two characters fit
  entry.month = "JAN";
  entry.year = "1989";
  entry.entry_type = "T";
  entry.associate = "SMITH";
  entry.subject = std::string(40, 'S');
  entry.hourly_rate = 60;
  entry.hours = 1.5F;
  entry.amount = 90;
  entry.markup_amount = 15;
  const RecordBytes bytes = entry.encode();
  ASSERT_EQ(bytes.size(), 136U);
  // The widths are 5, 30, 3, 2, 3, 4, 1, 10 and 30, which add up to 88, where the numbers start.
  EXPECT_EQ(slice(bytes, 0, 88), "0012 ACME" + std::string(26, ' ') + "DT 5.JAN1989TSMITH     " + std::string(30, 'S'));
  EXPECT_EQ(slice(bytes, 88, 8), kSingle60 + kSingle1_5);
  // Four reserved bytes part the hours from the amount, so the four singles are not one unbroken
  // run.
  EXPECT_EQ(slice(bytes, 96, 4), std::string(4, '\0'));
  EXPECT_EQ(slice(bytes, 100, 8), kSingle90 + kSingle15);
  EXPECT_EQ(slice(bytes, 108, 28), std::string(28, '\0'));

  const DailyEntry read = DailyEntry::decode(bytes);
  // What was cut when storing is gone: the day comes back as its first two characters, while the
  // source comes back with its padding.
  EXPECT_EQ(read.day, "5.");
  EXPECT_EQ(read.source, "DT ");
  EXPECT_FLOAT_EQ(read.amount, 90);
  EXPECT_EQ(read.encode(), bytes);
}

TEST(DailyEntryLayout, AmountIsRoundedToSingleWhenStored) {
  DailyEntry entry;
  // The result is 583.333 and so on, which has no exact binary form, so a single and a double hold
  // different values for it. The stored amount must match the single exactly.
  const double computed = 100.0 * 17.5 / 3.0;
  entry.amount = static_cast<float>(computed);
  const DailyEntry read = DailyEntry::decode(entry.encode());
  EXPECT_EQ(read.amount, static_cast<float>(computed));
  EXPECT_NE(static_cast<double>(read.amount), computed);
}

TEST(RecordLayouts, AllZeroRecordReadsAsZeroBytesTextsAndZeroNumbers) {
  const ClientLedger ledger = ClientLedger::decode(RecordBytes(139, 0));
  // Zero bytes in a text are kept as they are, neither turned into blanks nor cut to an empty
  // string.
  EXPECT_EQ(ledger.ledger_name, std::string(30, '\0'));
  EXPECT_EQ(ledger.balance_due, 0);
  // A zero status byte does not count as closed.
  EXPECT_FALSE(ledger.closed());
  const DailyEntry entry = DailyEntry::decode(RecordBytes(136, 0));
  EXPECT_EQ(entry.file_number, std::string(5, '\0'));
  EXPECT_EQ(entry.hours, 0);
}

}  // namespace
}  // namespace lx::data
