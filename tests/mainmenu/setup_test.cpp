// The data drive and path setup: what it stores in LXDRIVE.DAT for each answer.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/mainmenu/menu_flow.h"

namespace lx::mainmenu::testing {
namespace {

// A file of 72 zero bytes, which is what the setup leaves when both answers are empty and there
// was no file. It differs from a missing file, which read_file returns as an empty string.
const std::string kNotWritten(72, '\0');

// Builds the 72 bytes expected in the file: 1 for the drive, 35 for the path padded with blanks,
// 36 reserved. The path must not exceed 35 characters, because the unsigned subtraction would wrap
// round and the padding string could not be built.
std::string location_record(char drive, const std::string& path, const std::string& reserved = std::string(36, '\0')) {
  std::string record(1, drive);
  record += path + std::string(35 - path.size(), ' ');
  return record + reserved;
}

std::string read_file(const std::filesystem::path& file) {
  // Binary mode and stream buffer iterators keep every byte, blanks and line ends included. A file
  // that cannot be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the menu runs.
  std::ofstream(file, std::ios::binary) << bytes;
}

struct SetupCase {
  std::string name;
  std::string stored_before;  // empty: no file yet
  // Given in order: drive answers until one is accepted, then the path. An empty answer keeps the
  // stored value.
  std::vector<std::string> answers;
  std::string stored_after;
};

class Setup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(Setup, StoresRecordOneAndReturnsToTheNoticeScreen) {
  MenuFlow session;
  const auto file = session.program_directory() / "LXDRIVE.DAT";
  if (!GetParam().stored_before.empty()) write_file(file, GetParam().stored_before);
  session.host().type(kPastNotice + "7").key(keys::kEnter);
  for (const std::string& answer : GetParam().answers) session.host().answer(answer);
  // The script is used up here, so the run must stop at the notice screen; a setup still asking
  // for something would fail the next check.
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "[ About the TIME & EXPENSE billing suite ]")) << session.page().dump();
  EXPECT_EQ(read_file(file), GetParam().stored_after);
}

// 35 characters and a final byte of code 1 fill the 36 reserved bytes, so a lost or shifted byte
// shows in the comparison.
const std::string kReserved = std::string("keep these thirty-six bytes as read") + '\x01';
const std::string kStored = location_record('D', "ACCTS\\LEDGERS", kReserved);

// In the last case the stored file stops at 64 bytes: 36 for drive and path, then 28 reserved
// bytes. Those 28 must survive and the missing 8 become zeros.
INSTANTIATE_TEST_SUITE_P(
    Menu, Setup,
    ::testing::Values(SetupCase{"DriveAndPath", "", {"C", "LEDGERS"}, location_record('C', "LEDGERS")},
                      SetupCase{"LongDriveAsksAgain", "", {"C:", "C", "LEDGERS"}, location_record('C', "LEDGERS")},
                      SetupCase{"PathCutAtBlank", "", {"C", "MY DATA"}, location_record('C', "MY")},
                      SetupCase{"DriveKeptAsTyped", "", {"e", "ledgers"}, location_record('e', "ledgers")},
                      SetupCase{"LongPathCut", "", {"C", std::string(40, 'P')}, location_record('C', std::string(35, 'P'))},
                      SetupCase{"EmptyAnswersRewriteUnchanged", kStored, {"", ""}, kStored},
                      SetupCase{"EmptyAnswersOnNewFile", "", {"", ""}, kNotWritten},
                      SetupCase{"NewDriveKeepsPathAndReserved", kStored, {"E", ""},
                                location_record('E', "ACCTS\\LEDGERS", kReserved)},
                      SetupCase{"ShortFileCompletedWithZeros", kStored.substr(0, 64), {"", "DATA"},
                                location_record('D', "DATA", kReserved.substr(0, 28) + std::string(8, '\0'))}),
    [](const ::testing::TestParamInfo<SetupCase>& case_info) { return case_info.param.name; });

TEST(Setup, ShowsThePresentConfigurationAndTheNewDriveWhileAskingThePath) {
  MenuFlow session;
  write_file(session.program_directory() / "LXDRIVE.DAT", kStored);
  // "C:" is refused for its length and "C" is taken. With no path answer scripted, the run stops
  // at the path question.
  session.host().type(kPastNotice + "7").key(keys::kEnter).answer("C:").answer("C");
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  EXPECT_EQ(page.text_at(8, 35, 8), "Drive: D");
  // The 7 characters of the label and the full 35 of the path field: 13 of path, 22 blanks.
  EXPECT_EQ(page.text_at(9, 35, 42), " Path: ACCTS\\LEDGERS" + std::string(22, ' '));
  EXPECT_EQ(page.attr_at(8, 35), 0x1F);
  EXPECT_EQ(page.text_at(17, 31, 12), "New Drive: C");
  EXPECT_EQ(page.attr_at(17, 31), 0x4F);
  EXPECT_EQ(page.text_at(18, 31, 14), " New Path: C:\\");
  EXPECT_EQ(page.attr_at(18, 31), 0x4F);
  EXPECT_EQ(page.text_at(20, 14, 58), "A  <RETURN>  leaves the DRIVE or PATH same as upper window");
  EXPECT_EQ(page.attr_at(20, 14), 0x4C);
  EXPECT_NE(page.row_text(6).find("[ Present Configuration Setup ]"), std::string::npos);
  EXPECT_NE(page.row_text(13).find("[ Setup ]"), std::string::npos);
  // Double frames, each window in its own colours.
  EXPECT_EQ(page.text_at(1, 1, 2), "\xC9\xCD");
  EXPECT_EQ(page.attr_at(1, 1), 0x1B);
  EXPECT_EQ(page.text_at(6, 3, 2), "\xC9\xCD");
  EXPECT_EQ(page.attr_at(6, 3), 0x1A);
  EXPECT_EQ(page.text_at(13, 3, 2), "\xC9\xCD");
  EXPECT_EQ(page.attr_at(13, 3), 0x4E);
}

TEST(Setup, StoredControlBytesShowAsGlyphs) {
  MenuFlow session;
  // The literal is split because a hex escape takes in every hex digit after it: "\x07B" would be
  // read as one character.
  const std::string path = "A\x07" "B\x0C" "C\r" "D";
  write_file(session.program_directory() / "LXDRIVE.DAT", location_record('\x1B', path));
  // The empty answer keeps the stored drive, so its control byte also appears in the path prompt.
  session.host().type(kPastNotice + "7").key(keys::kEnter).answer("");
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  EXPECT_EQ(page.text_at(8, 35, 8), "Drive: \x1B");
  EXPECT_EQ(page.text_at(9, 42, 7), path);
  EXPECT_EQ(page.text_at(18, 31, 14), " New Path: \x1B:\\");
  EXPECT_EQ(page.cursor_row, 18);
  // The prompt's 14 characters fill columns 31 to 44, so the cursor waits in 45. A control byte
  // acted on instead of drawn could have moved it.
  EXPECT_EQ(page.cursor_col, 45);
  // Code 7 is the bell, which must be drawn without sounding.
  EXPECT_TRUE(session.host().tones().empty());
}

// A link planted in the place of LXDRIVE.DAT is not written through: the
// setup names it in its own window and the menu comes back.
TEST(Setup, ALinkInThePlaceOfTheLocationFileIsNamedAndWhatItLeadsToKeepsItsBytes) {
  MenuFlow session;
  const auto victim = session.program_directory() / "someone-elses.txt";
  write_file(victim, "another member's file\n");
  const auto file = session.program_directory() / "LXDRIVE.DAT";
  std::filesystem::create_symlink(victim, file);
  session.host().type(kPastNotice + "7").key(keys::kEnter);
  // No answer is scripted, so the message has to appear before the drive is asked for.
  session.run_until_waiting();
  // The window breaks the message at blanks: read back as one text.
  std::string shown;
  for (int row = 1; row <= 25; ++row) {
    for (const char c : session.page().row_text(row)) {
      const bool frame = static_cast<unsigned char>(c) >= 0x80;
      // Frame characters count as blanks, and a run of blanks shrinks to one, with none at the
      // start. The cast above is needed because char may be signed, which would make frame codes
      // negative.
      if (!(frame || c == ' ') || (!shown.empty() && shown.back() != ' ')) shown += frame ? ' ' : c;
    }
    // A blank ends each row, so words broken across two rows stay apart: "is a link" and "to" read
    // as "is a link to".
    if (!shown.empty() && shown.back() != ' ') shown += ' ';
  }
  EXPECT_NE(shown.find("[ Cannot Write ]"), std::string::npos) << shown;
  EXPECT_NE(shown.find("LXDRIVE.DAT is a link to"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Nothing has been changed."), std::string::npos) << shown;
  EXPECT_EQ(read_file(victim), "another member's file\n");
  // The link itself must also remain: replacing it with a regular file would leave the other
  // file's bytes alone and still fail here.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
}  // namespace lx::mainmenu::testing
