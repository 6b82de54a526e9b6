// The fixed-record file: zero bytes past the end, whole-record writes at their
// offsets, refused record numbers, and a write the disk cannot complete.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/client_ledger.h"
#include "records/record_file.h"
#include "platform/runtime_error.h"
#include "tests/support/data_fixture.h"
#include "tests/support/file_size_limit.h"

namespace lx::data {
namespace {

// Writes and reads fixed-length records numbered from 1, record n starting at byte (n - 1) times
// the length, and compares the file on disk with what should be there. Each test works in a
// DataFixture of its own. Files are seeded and inspected through plain streams, so the class under
// test does not vouch for itself. The failure tests make a write stop midway, with a full device
// or a file size limit, then check the reported reason or that the earlier bytes are back.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream closes at the end of the statement, so a RecordFile
// opened next sees all the bytes.
void put_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

RecordBytes filled(std::size_t length, char c) { return RecordBytes(length, static_cast<std::uint8_t>(c)); }

TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsZeros) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "NEW.DAT";
  const RecordFile file(path, 10);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(file.size_in_bytes(), 0U);
  // Record 3 would start at byte 20 of an empty file, yet a whole record of zeros comes back.
  EXPECT_EQ(file.read(3), RecordBytes(10, 0));
}

TEST(RecordFile, HalfPresentLastRecordIsCompletedWithZeros) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "HALF.DAT";
  // Fifteen bytes make one whole record and the first half of record 2.
  put_file(path, std::string(10, 'a') + "bbbbb");
  const RecordFile file(path, 10);
  EXPECT_EQ(file.read(1), filled(10, 'a'));
  RecordBytes expected = filled(10, 'b');
  std::fill(expected.begin() + 5, expected.end(), 0);
  EXPECT_EQ(file.read(2), expected);
  // A run read at once is the records read one by one, to past the end.
  RecordBytes run(30, 0);
  // Bytes 0 to 9 are record 1 and bytes 10 to 19 the completed record 2; the last ten stay zero
  // for record 3, which lies wholly past the end.
  std::fill(run.begin(), run.begin() + 10, 'a');
  std::copy(expected.begin(), expected.end(), run.begin() + 10);
  EXPECT_EQ(file.read_records(1, 3), run);
  EXPECT_EQ(file.read_records(2, 1), expected);
  EXPECT_TRUE(file.read_records(1, 0).empty());
  EXPECT_EQ(file.size_in_bytes(), 15U) << "reading never changes the file";
}

TEST(RecordFile, WritesWholeRecordsAtTheirOffsets) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "W.DAT";
  RecordFile file(path, 4);
  file.write(3, filled(4, 'c'));  // past the end: the gap reads as zeros
  // Record 3 went to bytes 8 to 11 and this fills 0 to 3, so bytes 4 to 7 are the gap left for
  // record 2.
  file.write(1, filled(4, 'a'));
  EXPECT_EQ(file_bytes(path), std::string("aaaa") + std::string(4, '\0') + "cccc");
  file.write(3, filled(4, 'z'));
  EXPECT_EQ(file_bytes(path), std::string("aaaa") + std::string(4, '\0') + "zzzz");
}

TEST(RecordFile, ThreeNewLedgerRecordsMakeA417ByteFile) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "LXACCTS.DAT";
  LedgerFile ledger(path);
  for (int n = 1; n <= 3; ++n) ledger.write(n, testing::ledger_record("CLIENT", std::to_string(n)));
  // Three records of 139 bytes, with no header and nothing between them.
  EXPECT_EQ(std::filesystem::file_size(path), 417U);
  EXPECT_EQ(ledger.read(2).file_number, "2    ");
}

TEST(RecordFile, RefusesBadRecordNumbersAndWrongLengths) {
  const testing::DataFixture fixture;
  RecordFile file(fixture.program_directory() / "R.DAT", 8);
  // The values sit on both sides of the allowed range. The last one times the record length of 8
  // is beyond 64 bits, so a number has to be refused before its offset is worked out.
  for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{-1}, RecordFile::kMaxRecordNumber + 1,
                                 std::int64_t{1} << 62}) {
    EXPECT_THROW(file.read(bad), RuntimeError) << bad;
    EXPECT_THROW(file.write(bad, filled(8, 'x')), RuntimeError) << bad;
  }
  EXPECT_THROW(file.write(1, filled(7, 'x')), RuntimeError);
  // Not one of the refused writes may have made the file longer.
  EXPECT_EQ(file.size_in_bytes(), 0U);
}

TEST(RecordFile, OpenFailureNamesTheFileAndTheReason) {
  const testing::DataFixture fixture;
  // The parent folder does not exist, so the file cannot be created, and the message must carry
  // both the path and the system's reason.
  const auto path = fixture.program_directory() / "NO_SUCH_FOLDER" / "X.DAT";
  try {
    const RecordFile file(path, 8);
    FAIL() << "opened a file in a missing folder";
  } catch (const RuntimeError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find("No such file"), std::string::npos) << message;
  }
  EXPECT_THROW(RecordFile(fixture.program_directory(), 8), RuntimeError) << "a folder is not a record file";
}

TEST(RecordFile, FullDeviceWriteIsReportedNotSwallowed) {
  // Linux offers this device, where each write fails for lack of space; elsewhere the test is
  // skipped.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  RecordFile file("/dev/full", 16);
  try {
    file.write(1, filled(16, 'x'));
    FAIL() << "a write to a full disk reported success";
  } catch (const RuntimeError& error) {
    EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
  }
}

TEST(RecordFile, ShortWriteLeavesTheFileAsItWas) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "FULL.DAT";
  const std::string before = std::string(10, 'a') + "bbbb";  // record 2 only partly present
  put_file(path, before);
  RecordFile file(path, 10);
  {
    const testing::FileSizeLimit limit(16);  // room for 2 of record 2's 10 new bytes past the end
    // Record 2 covers bytes 10 to 19 of a 14-byte file. Up to the limit, four old bytes can be
    // overwritten and two added, so undoing the write takes both putting back the b's and cutting
    // the file to 14 bytes.
    EXPECT_THROW(file.write(2, filled(10, 'z')), RuntimeError);
    // Record 3 starts at byte 20, already beyond the limit, so not one byte of it fits.
    EXPECT_THROW(file.write(3, filled(10, 'z')), RuntimeError);
  }
  EXPECT_EQ(file_bytes(path), before) << testing::hex_dump(file_bytes(path));
  // The limit ended with the block above, and the same open object must still be able to write.
  file.write(2, filled(10, 'z'));
  EXPECT_EQ(file_bytes(path), std::string(10, 'a') + std::string(10, 'z')) << "the file works after the failure";
}

TEST(RecordFile, RunOfRecordsLandsWholeOrNotAtAll) {
  const testing::DataFixture fixture;
  const auto path = fixture.program_directory() / "RUN.DAT";
  const std::string before = std::string(10, 'a') + std::string(10, 'b') + "cc";  // 2 records and a bit
  put_file(path, before);
  RecordFile file(path, 10);
  RecordBytes run = filled(10, 'x');
  run.insert(run.end(), 10, 'y');
  run.insert(run.end(), 10, 'z');
  {
    const testing::FileSizeLimit limit(25);  // the third record would end at byte 30
    try {
      // Records 1 and 2 fit below byte 25 and only half of the third does, so whole records
      // already written have to be taken back too.
      file.write_records(1, run);
      FAIL() << "a run cut short by the size limit reported success";
    } catch (const RuntimeError& error) {
      EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(file_bytes(path), before) << "records 1 and 2 were written and left: " << testing::hex_dump(file_bytes(path));
  // The x's go to record 2 and the y's to record 3, which replaces the two loose bytes and ends
  // the file at byte 30.
  file.write_records(2, RecordBytes(run.begin(), run.begin() + 20));
  EXPECT_EQ(file_bytes(path), std::string(10, 'a') + std::string(10, 'x') + std::string(10, 'y'));
  EXPECT_THROW(file.write_records(1, filled(15, 'q')), RuntimeError) << "not whole records";
  // The first record number is allowed here; it is the second and third records of the run that go
  // beyond the last one.
  EXPECT_THROW(file.write_records(RecordFile::kMaxRecordNumber, run), RuntimeError) << "past the last record number";
}

}  // namespace
}  // namespace lx::data
