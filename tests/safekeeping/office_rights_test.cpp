// The rights `lxtools check` names and the refusal a program that writes
// meets first: in a shared folder whatever would stop another member, in a
// closed one whatever others may read, and links where the suite's files are.

#include "safekeeping/office_rights.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;

// Ends each finding with a newline, so an empty list gives "" and the first finding starts at
// offset 0, which the link test below relies on.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Each case builds a fresh LEDGERS folder holding one entry, sets group and mode on both, and
// compares the findings with the expected words.
TEST(OfficeRights, CheckNamesWhatWouldStopAnotherMemberAndWhatOthersMayReadWithTheCommand) {
  struct Case {
    const char* what;
    mode_t folder;
    const char* entry;  // made in the data directory; "LXSNAPS/x" a folder below
    mode_t rights;
    bool other_group;
    const char* said;  // empty: in order
  };
  // The modes are octal: 02770 is the set-group-ID bit plus full rights for owner and group. In
  // the second case 0640 lacks the group's write bit (020), hence the expected chmod g+w.
  const Case cases[] = {
      {"shared, as the suite makes it", 02770, "LXACCTS.DAT", 0660, false, ""},
      {"shared, a file the group may not write", 02770, "LXACCTS.DAT", 0640, false,
       "would stop another member of the group. Put it right with: chmod g+w "},
      {"shared, a snapshot the group may not empty", 02770, "LXSNAPS", 02750, false, "chmod g+w "},
      {"shared, a folder that is not set-group-ID", 02770, "LXAUDIT", 0770, false, "chmod g+s "},
      {"shared, a file of another group", 02770, "LXHIST.journal", 0660, true, "is not in the group"},
      {"shared folder not set-group-ID", 0770, "LXACCTS.DAT", 0660, false, "but not set-group-ID"},
      {"closed, a file others may read", 0700, "LXACCTS.DAT", 0644, false,
       "is open to other accounts, though its folder is closed to them. Put it right with: chmod o-rwx "},
      {"closed, as the suite makes it", 0700, "LXACCTS.DAT", 0600, false, ""},
      {"open, a file others may read", 0755, "LXACCTS.DAT", 0644, false, ""},
      {"not the suite's file", 02770, "notes.txt", 0644, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.other_group && ::geteuid() != 0) continue;  // only root gives a file a group it is not in
    const testing::TemporaryFolder temporary("lx-rights");
    const fs::path data = temporary.path() / "LEDGERS";
    fs::create_directory(data);
    // An owner of -1 leaves the owner as it is. The group is settled before the mode, because
    // chmod by an unprivileged process drops the set-group-ID bit when the group is not one of its
    // own.
    ASSERT_EQ(::chown(data.c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
    ASSERT_EQ(::chmod(data.c_str(), c.folder), 0);
    const fs::path entry = data / c.entry;
    if (std::string(c.entry) == "LXSNAPS" || std::string(c.entry) == "LXAUDIT") {
      fs::create_directory(entry);
    } else {
      std::ofstream(entry) << "x";
    }
    ASSERT_EQ(::chown(entry.c_str(), static_cast<uid_t>(-1), c.other_group ? gid_t{65534} : ::getegid()), 0);
    // The mode is set explicitly because the umask has already trimmed the one the entry was
    // created with.
    ASSERT_EQ(::chmod(entry.c_str(), c.rights), 0);
    const std::string said = joined(rights_findings(data));
    if (std::string(c.said).empty()) {
      EXPECT_EQ(said, "");
    } else {
      // Only the expected words must occur somewhere, so further findings beside them do not fail
      // the case; an in-order case must have none at all.
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
  }
}

// Position 0 means the text opens with the link's own path. With no refusal, value_or gives "",
// where find returns npos, so a missing refusal fails too. Removing the link must lift the
// refusal.
TEST(OfficeRights, ALinkWhereTheSuiteKeepsAFileIsNamedByCheckAndStopsAWriter) {
  const testing::TemporaryFolder temporary("lx-rights");
  const fs::path data = temporary.path() / "LEDGERS";
  fs::create_directory(data);
  std::ofstream(temporary.path() / "theirs") << "x";
  fs::create_symlink(temporary.path() / "theirs", data / "LXPOST.JNL");
  EXPECT_EQ(joined(rights_findings(data)).find((data / "LXPOST.JNL").string() + " is a link to"), 0u);
  EXPECT_EQ(office_write_refusal(data).value_or("").find((data / "LXPOST.JNL").string() + " is a link to"), 0u);
  fs::remove(data / "LXPOST.JNL");
  EXPECT_EQ(office_write_refusal(data), std::nullopt);
}

}  // namespace
}  // namespace lx::data
