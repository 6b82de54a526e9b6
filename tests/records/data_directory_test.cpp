// Resolving the data directory from LXDRIVE.DAT: drive folders, DOS paths
// matched without regard to case, and the records that cannot be used.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/data_directory.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// The folder a resolved location must lie under; None marks a location that is refused and so has
// no folder at all.
enum class Base { DriveC, ProgramDirectory, None };

// The drive and path are what the location file stores, while dos_text is the beginning of the DOS
// spelling the result must report.
struct LocationCase {
  const char* name;
  std::string drive;
  std::string path;
  LocationStatus status;
  Base base;
  const char* below;  // the expected folder under the base
  std::string dos_text;
};

// With 26 letters and 9 digits the path fills its field, leaving no blank at which it could be
// cut.
const std::string kLongPath = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";  // all 35 characters

TEST(DataDirectory, ResolvesRecordOneOfTheLocationFile) {
  // A path ends at its first blank, so "MY DATA" resolves to MY. A drive without a mapping becomes
  // a folder of that letter under the program directory: D with DATA gives D/DATA. Parent steps, a
  // lone dot, forward slashes and zero bytes are refused. The strings holding a zero byte are
  // built with an explicit length, since a plain literal would stop at the zero.
  const LocationCase cases[] = {
      {"plain", "C", "LEDGERS", LocationStatus::Ready, Base::DriveC, "LEDGERS", "C:\\LEDGERS"},
      {"cut at blank", "C", "MY DATA", LocationStatus::Ready, Base::DriveC, "MY", "C:\\MY"},
      {"35 characters", "C", kLongPath, LocationStatus::Ready, Base::DriveC, kLongPath.c_str(), "C:\\" + kLongPath},
      {"two levels", "C", "ACCTS\\LEDGERS", LocationStatus::Ready, Base::DriveC, "ACCTS/LEDGERS",
       "C:\\ACCTS\\LEDGERS"},
      {"small letter drive", "c", "LEDGERS", LocationStatus::Ready, Base::DriveC, "LEDGERS", "c:\\LEDGERS"},
      {"unmapped drive", "D", "DATA", LocationStatus::Ready, Base::ProgramDirectory, "D/DATA", "D:\\DATA"},
      {"never written", std::string(1, '\0'), std::string(35, '\0'), LocationStatus::NeverWritten, Base::None, "",
       std::string(1, '\0') + ":\\" + std::string(35, '\0')},
      {"empty path", "C", "", LocationStatus::EmptyPath, Base::None, "", "C:\\"},
      {"only backslashes", "C", "\\\\", LocationStatus::EmptyPath, Base::None, "", "C:\\\\\\"},
      {"blank drive", " ", "LEDGERS", LocationStatus::BlankDrive, Base::None, "", ""},
      {"digit drive", "1", "LEDGERS", LocationStatus::UnusableDrive, Base::None, "", "1:\\LEDGERS"},
      {"parent", "C", "..\\ESCAPE", LocationStatus::UnusablePath, Base::None, "", "C:\\..\\ESCAPE"},
      {"parent inside", "C", "A\\..\\..", LocationStatus::UnusablePath, Base::None, "", "C:\\A\\..\\.."},
      {"dot", "C", ".", LocationStatus::UnusablePath, Base::None, "", "C:\\."},
      {"slash", "C", "A/B", LocationStatus::UnusablePath, Base::None, "", "C:\\A/B"},
      {"zero byte", "C", std::string("A\0B", 3), LocationStatus::UnusablePath, Base::None, "",
       std::string("C:\\A\0B", 6)},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps a folder made by one from being found by the next, which
    // would hide a failure to create it.
    testing::DataFixture fixture;
    ScriptedHost host(fixture.program_directory());
    fixture.attach(host);
    DataLocation location;
    location.data_drive = c.drive;
    location.data_path = c.path;
    LocationFile(fixture.program_directory(), DataLocation::kSetupRecordLength).write(location);

    const DataLocationResult result = resolve_data_directory(host);
    EXPECT_EQ(result.status, c.status) << result.problem;
    // Only as many characters as the case gives are compared, so text after them goes unchecked,
    // and the empty dos_text of the blank drive matches whatever is reported.
    EXPECT_EQ(result.dos_text.substr(0, c.dos_text.size()), c.dos_text);
    if (c.base == Base::None) {
      EXPECT_TRUE(result.directory.empty());
      EXPECT_FALSE(result.problem.empty());
      // A refused location has no directory, so the folder checks below do not apply to it.
      continue;
    }
    const auto base = c.base == Base::DriveC ? fixture.drive_c_folder() : fixture.program_directory();
    EXPECT_EQ(result.directory, base / c.below);
    EXPECT_TRUE(std::filesystem::is_directory(result.directory)) << "created when missing";
  }
}

// The folders and the file are created in a different letter case from the location's path and the
// program's file names, and the result must carry the spelling found on disk.
TEST(DataDirectory, ExistingFolderIsMatchedWithoutRegardToCase) {
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  std::filesystem::create_directories(fixture.drive_c_folder() / "Accts" / "Ledgers");
  std::ofstream(fixture.drive_c_folder() / "Accts" / "Ledgers" / "lxsched.dat") << "x";
  DataLocation location;
  location.data_drive = "C";
  location.data_path = "ACCTS\\LEDGERS";

  const DataLocationResult result = resolve_location(host, location);
  ASSERT_TRUE(result.ready()) << result.problem;
  EXPECT_EQ(result.directory, fixture.drive_c_folder() / "Accts" / "Ledgers");
  EXPECT_FALSE(std::filesystem::exists(fixture.drive_c_folder() / "ACCTS")) << "no second folder made";
  // A file already there is returned under its own spelling; one that does not exist gets the name
  // as asked for.
  EXPECT_EQ(data_file_path(result.directory, "LXSCHED.DAT"), result.directory / "lxsched.dat");
  EXPECT_EQ(data_file_path(result.directory, "LXACCTS.DAT"), result.directory / "LXACCTS.DAT");
}

TEST(DataDirectory, UnavailableDriveOrBlockedFolderIsReported) {
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  // Drive E is mapped to a folder that does not exist, unlike an unmapped drive, whose folder is
  // made on demand.
  host.set_setting("LX_DRIVE_E", (fixture.program_directory() / "share-not-mounted").string());
  // A plain file already has the name the data folder needs, so the folder cannot be created.
  std::ofstream(fixture.drive_c_folder() / "LEDGERS") << "a file where the folder should be";

  DataLocation location;
  location.data_drive = "E";
  location.data_path = "LEDGERS";
  DataLocationResult result = resolve_location(host, location);
  EXPECT_EQ(result.status, LocationStatus::DriveMissing) << result.problem;
  // A missing mapped folder must stay missing: creating it would start an empty set of books in
  // place of the share's files.
  EXPECT_FALSE(std::filesystem::exists(fixture.program_directory() / "share-not-mounted"));

  location.data_drive = "C";
  result = resolve_location(host, location);
  EXPECT_EQ(result.status, LocationStatus::CannotCreate) << result.problem;
  EXPECT_NE(result.problem.find("LEDGERS"), std::string::npos) << result.problem;
}

// The bytes go straight into LXDRIVE.DAT rather than through LocationFile, because the cases need
// contents such as a record that ends too early. The first byte is the drive and the path follows.
TEST(DataDirectory, RefusedLocationTellsTheOperatorWhy) {
  struct Case {
    const char* name;
    std::string file_bytes;  // the whole of LXDRIVE.DAT
    const char* told;        // UTF-8, as the notice shows it
  };
  // "CLEDGERS" is one drive byte and seven path bytes; the rest of the path field is missing and
  // counts as zero bytes. The escape byte 0x1B must reach the operator as its code page 437 glyph,
  // a left arrow, written here as three UTF-8 bytes.
  const Case cases[] = {
      {"file cut short", "CLEDGERS",
       "The data path LEDGERS cannot be used: LXDRIVE.DAT is damaged (zero bytes in the path)."},
      {"parent folder", "C..\\ETC" + std::string(28, ' '),
       "The data path ..\\ETC cannot be used: it would lead out of the drive's folder."},
      {"escape byte as drive", "\x1b" "LEDGERS", "The data drive \xe2\x86\x90 cannot be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::DataFixture fixture;
    ScriptedHost host(fixture.program_directory());
    fixture.attach(host);
    std::ofstream(fixture.program_directory() / "LXDRIVE.DAT", std::ios::binary) << c.file_bytes;
    const DataLocationResult result = resolve_data_directory(host);
    EXPECT_FALSE(result.ready());
    EXPECT_NE(result.problem.find(c.told), std::string::npos) << result.problem;
  }
}

// The setup writes a 72-byte record and other readers use 64 bytes. Both find the same text
// because record 1 starts at the beginning of the file and the drive and path take only its first
// 36 bytes.
TEST(DataDirectory, SixtyFourByteReaderSeesWhatTheSetupWrote) {
  testing::DataFixture fixture;
  fixture.write_location("LEDGERS");
  EXPECT_EQ(fixture.program_file_bytes("LXDRIVE.DAT").size(), 72U);
  const DataLocation read = LocationFile(fixture.program_directory(), DataLocation::kSectionRecordLength).read();
  EXPECT_EQ(read.data_drive, "C");
  // The raw reading keeps the blank padding, 7 letters and 28 blanks for the 35-character field;
  // resolving the location is what removes it.
  EXPECT_EQ(read.data_path, "LEDGERS" + std::string(28, ' '));

  // A 64-byte file reads the same record 1, in the setup's 72-byte reading too.
  const std::filesystem::path short_file = fixture.program_directory() / "LXDRIVE.DAT";
  // Cutting the last 8 bytes leaves record 1 short for the 72-byte reader, but the drive and path
  // lie well before the cut.
  std::filesystem::resize_file(short_file, 64);
  const DataLocation setup_read = LocationFile(fixture.program_directory(), DataLocation::kSetupRecordLength).read();
  EXPECT_EQ(setup_read.data_drive, "C");
  EXPECT_EQ(setup_read.data_path, read.data_path);
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  const DataLocationResult result = resolve_data_directory(host);
  ASSERT_TRUE(result.ready()) << result.problem;
  EXPECT_EQ(result.dos_text, "C:\\LEDGERS");
  EXPECT_EQ(result.directory, fixture.data_directory());
}

}  // namespace
}  // namespace lx::data
