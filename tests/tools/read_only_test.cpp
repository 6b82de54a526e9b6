// Nothing is ever written from the reader or the check, whatever the files
// hold: every file's bytes and times are the same afterwards, nothing is
// created, and damaged files of any length are shown and checked.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "safekeeping/posting_journal.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

// Takes a picture of a directory tree, drives the reader and the commands over it, and compares it
// with a second picture. The equality of this type decides what counts as a change: the bytes and
// two file times. The other helpers queue a tour of the reader's screens and plant damaged files.
// The tests with damaged, huge or unreadable files look instead at whether the reader and the
// check reach their end and say what they found.
struct FileState {
  std::string bytes;
  timespec modified{};
  // The system sets this one itself on a change of content or attributes, so a write that put the
  // modified time back would still show.
  timespec changed{};
  bool operator==(const FileState& other) const {
    // timespec has no equality of its own, so seconds and nanoseconds are compared one by one.
    return bytes == other.bytes && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

// Every file and folder under `root`, with its bytes and times.
std::map<std::string, FileState> snapshot(const std::filesystem::path& root) {
  std::map<std::string, FileState> files;
  // The root itself is not among the entries, but anything made directly inside it is.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    FileState state;
    // Zeroed first, so a failed stat gives zero times and not random ones. The access time is left
    // out, since reading a file may move it.
    struct stat info {};
    ::stat(entry.path().c_str(), &info);
    state.modified = info.st_mtim;
    state.changed = info.st_ctim;
    // Folders keep empty bytes and are compared by their times, which move even when a file is
    // made inside and removed again.
    if (entry.is_regular_file()) state.bytes = lx::testing::whole_file(entry.path());
    files[entry.path().string()] = state;
  }
  return files;
}

// Every screen of the reader: each file paged to its end and back, the check, and out.
void visit_everything(ScriptedHost& host) {
  for (const char* choice : {"1", "2", "3", "4"}) {
    // Enter uses up the typed 7, so the Escape after it leaves the file; with a number still
    // pending it would merely drop the number.
    host.type(choice).key(kEnd).key(kPageUp).key(keys::kUp).key(kHome).type("7").key(keys::kEnter).key(keys::kEscape);
  }
  host.type("5").key(kEnd).key(keys::kEscape).type("6");
}

// Replaces what the file held, and closes it before returning.
void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ReadOnly, ReaderAndCheckChangeNoByteAndNoTime) {
  ToolsFlow session;
  session.store_office();
  // A stopped posting's journal is read too, and left where it is.
  write_bytes(data::posting_journal_path(session.data().data_directory()), std::string(100, 'j'));
  // Taken from the parent of the program directory, so that things made beside that directory are
  // seen as well.
  const auto before = snapshot(session.data().program_directory().parent_path());
  visit_everything(session.host());
  EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  // The journal left behind counts as a problem, hence status 1 although the office's files are in
  // order.
  EXPECT_EQ(session.command({"check"}).status, 1);
  EXPECT_EQ(session.command({"where"}).status, 0);
  const auto after = snapshot(session.data().program_directory().parent_path());
  // Must hold before the loop, which walks the earlier picture and would not notice a file that is
  // new in the later one.
  ASSERT_EQ(before.size(), after.size()) << "a file or folder was made";
  for (const auto& [path, state] : before) EXPECT_TRUE(after.at(path) == state) << path;
}

TEST(ReadOnly, MissingFilesAndFoldersAreNeverMade) {
  ToolsFlow session;
  std::filesystem::remove_all(session.data().data_directory());
  const auto before = snapshot(session.data().program_directory().parent_path());
  visit_everything(session.host());
  EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.command({"check"}).status, 1);
  // The number of entries is enough here, since the question is whether anything was created.
  EXPECT_EQ(snapshot(session.data().program_directory().parent_path()).size(), before.size());
  EXPECT_FALSE(std::filesystem::exists(session.data().data_directory()));
}

TEST(ReadOnly, DamagedFilesOfAnyLengthAreShownAndChecked) {
  // The same noise on each run, from a fixed seed, so a failure can be repeated.
  std::string noise(300000, '\0');
  std::uint32_t seed = 77;
  for (char& c : noise) {
    seed = seed * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat after short cycles.
    c = static_cast<char>(seed >> 24);
  }
  struct Case {
    const char* name;
    std::string rates, ledgers, entries, location;
  };
  // One byte of drive, a path padded to 35 and 36 zero bytes, 72 in all.
  const std::string location = "CLEDGERS" + std::string(28, ' ') + std::string(36, '\0');
  // The lengths are chosen to miss record ends: 200001 bytes make 1438 client records of 139 bytes
  // with 119 left over, and 7 bytes do not fill one.
  const std::vector<Case> cases = {
      {"random bytes everywhere", noise.substr(0, 5000), noise.substr(1, 200001), noise.substr(2), location},
      {"cut files", noise.substr(0, 40), std::string(7, 'x'), std::string(135, '\x1b'), location},
      {"empty files", "", "", "", location},
      {"a location of random bytes", "", "", "", noise.substr(0, 64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsFlow session;
    const auto& folder = session.data().data_directory();
    write_bytes(folder / "LXSCHED.DAT", c.rates);
    write_bytes(folder / "LXACCTS.DAT", c.ledgers);
    write_bytes(folder / "LXENTRY.DAT", c.entries);
    write_bytes(session.data().program_directory() / "LXDRIVE.DAT", c.location);
    visit_everything(session.host());
    EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
    const auto result = session.command({"check"});
    EXPECT_EQ(result.err, "");
    // Either answer will do, as it depends on the damage. The closing line looked for next shows
    // that the check ran to its end.
    EXPECT_TRUE(result.status == 0 || result.status == 1);
    const bool closed = result.out.ends_with("found.\n") || result.out.ends_with("All the files are in order.\n");
    EXPECT_TRUE(closed) << result.out;
    // The entries of the cut files are nothing but escape bytes, which must not reach a terminal
    // raw.
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  }
}

TEST(ReadOnly, AHugeFileIsPagedToItsEndAndChecked) {
  ToolsFlow session;
  session.store_office();
  // Three gigabytes of holes: no disk is used, but every offset is real.
  const auto ledgers = session.data().data_directory() / "LXACCTS.DAT";
  // Beyond 2147483647, the largest signed 32-bit offset. 21582733 records of 139 bytes take
  // 2999999887, which leaves 113 bytes as a partial last record.
  std::filesystem::resize_file(ledgers, 3'000'000'000);
  session.host().type("1").key(kEnd);
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(3, "Record 21582734 of 21582734")) << session.page().dump();
  EXPECT_TRUE(session.row_shows(4, "Past ledger_count 3: in no list (113 of 139 bytes there)"));
  const auto result = session.command({"check"});
  EXPECT_NE(result.out.find("LXACCTS.DAT: ends in a partial record of 113 bytes after 21582733 whole records"),
            std::string::npos)
      << result.out;
  // The uncounted records are told as one range, not in millions of lines.
  EXPECT_NE(result.out.find("records 4 to 21582733 are in no list"), std::string::npos);
}

TEST(ReadOnly, AFolderOrAnUnreadableFileIsNamed) {
  ToolsFlow session;
  session.store_office();
  // The file has to go first, as a folder cannot be made over it.
  std::filesystem::remove(session.data().data_directory() / "LXENTRY.DAT");
  std::filesystem::create_directory(session.data().data_directory() / "LXENTRY.DAT");
  const auto result = session.command({"check"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("LXENTRY.DAT: " + (session.data().data_directory() / "LXENTRY.DAT").string() +
                            " is a folder, not a data file\n"),
            std::string::npos)
      << result.out;
  // The reader still opens such a file and explains itself on the screen, where the check reports
  // a problem.
  session.host().type("4");
  session.run_until_waiting();
  EXPECT_TRUE(session.row_shows(4, "The file cannot be read (the check says why): it shows as zero bytes"))
      << session.page().dump();
}

}  // namespace
}  // namespace lx::tools::testing
