// How the suite makes and writes files in the office's folders: rights from
// the folder whatever the umask, no link followed, refusals that say who may
// put them right and how.

#include "platform/office_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace lx::files {
namespace {

using lx::testing::TemporaryFolder;

// Uses lstat, so a link would show its own rights and not its target's. The mask 07777 drops the
// file type and keeps the setgid bit, so a shared folder reads as 02770. A path that cannot be
// read fails the test but still returns 0.
mode_t rights_of(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// A file that cannot be opened gives an empty string, so a comparison with expected text fails
// instead of stopping the run.
std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Puts the process's umask back however the test ends.
class UmaskFor {
 public:
  // umask can only be read by setting it, so one call sets the new mask and returns the one to put
  // back. The mask belongs to the whole process; a copy of this object would put it back a second
  // time, perhaps after someone else had set it.
  explicit UmaskFor(mode_t mask) : before_(::umask(mask)) {}
  ~UmaskFor() { ::umask(before_); }
  UmaskFor(const UmaskFor&) = delete;
  UmaskFor& operator=(const UmaskFor&) = delete;

 private:
  mode_t before_;
};

// Every way a file or folder is made, each making `name` in `folder`.
struct Making {
  const char* how;
  // Picks which column of the rights table the made path is held against.
  bool folder;
  std::function<void(const fs::path&)> make;
};

// The calls that hand back a descriptor close it here, so the many rounds of the test below do not
// use up the process's descriptors. A new way of making a file needs only a row here to be tried
// in every folder and under every umask.
const Making kMakings[] = {
    {"open_to_write", false, [](const fs::path& path) { ::close(open_to_write(path)); }},
    {"make_new", false, [](const fs::path& path) { ::close(make_new(path)); }},
    {"try_make_new", false, [](const fs::path& path) { ::close(*try_make_new(path, O_APPEND)); }},
    {"write_new_file", false, [](const fs::path& path) { write_new_file(path, "text\n"); }},
    {"replace_file", false, [](const fs::path& path) { replace_file(path, "text\n"); }},
    {"make_folder", true, [](const fs::path& path) { make_folder(path); }},
    {"ensure_folder", true, [](const fs::path& path) { ensure_folder(path); }},
    {"ensure_folders", true, [](const fs::path& path) { ensure_folders(path); }},
};

// Runs 3 umasks by 7 folders by 8 ways of making, 168 rounds, and names the round in the trace
// because the expectation itself shows only two numbers.
TEST(OfficeFiles, WhatIsMadeTakesItsRightsFromTheFolderWhateverTheUmask) {
  struct Case {
    mode_t folder;
    mode_t file_rights;
    mode_t folder_rights;
  };
  // A file gets the folder's read and write bits without execute or setgid: 02770 gives 0660. A
  // folder keeps setgid. Others never get write, so 0777 gives 0664 and 0775, and execute without
  // read counts for nothing, so 0711 gives 0600 and 0700.
  const Case cases[] = {
      {02770, 0660, 02770},  // an office shared by its group, closed to others
      {0770, 0660, 0770},
      {0750, 0640, 0750},  // the group reads only
      {0700, 0600, 0700},  // a private folder
      {0755, 0644, 0755},  // open to every account, as a home folder often is
      {0711, 0600, 0700},  // others may pass but not look: they read nothing
      {0777, 0664, 0775},  // nobody but the group ever gets write
  };
  // Under 077 an ordinary create would lose the group's bits, and under 0 it would lose none, so a
  // result that leans on the umask goes wrong in at least one round.
  for (const mode_t umask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
    const UmaskFor mask(umask);
    for (const Case& c : cases) {
      for (const Making& making : kMakings) {
        SCOPED_TRACE(::testing::Message() << making.how << " in a folder of " << std::oct << c.folder << " with umask "
                                          << umask);
        // A new folder each round, because make_new and its like need a name that is not taken
        // yet.
        const TemporaryFolder temporary("lx-rights");
        const fs::path folder = temporary.path() / "office";
        fs::create_directory(folder);
        // The rights are set with chmod because create_directory is itself cut down by the umask
        // under test.
        ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
        const fs::path made = folder / "LXMADE";
        making.make(made);
        EXPECT_EQ(rights_of(made), making.folder ? c.folder_rights : c.file_rights);
      }
    }
  }
}

// Two levels are made in one call, so the rights have to pass from the office to C and from C to
// LEDGERS. With umask 077 a level that missed them would show 0700 in its last three digits.
TEST(OfficeFiles, FoldersMadeFurtherDownKeepTheOfficesRights) {
  const UmaskFor mask(077);
  const TemporaryFolder temporary("lx-rights");
  const fs::path office = temporary.path() / "office";
  fs::create_directory(office);
  ASSERT_EQ(::chmod(office.c_str(), 02770), 0);
  ensure_folders(office / "C" / "LEDGERS");
  // Empty text must still leave a file behind, or rights_of below finds nothing.
  write_new_file(office / "C" / "LEDGERS" / "LXHIST.journal", "");
  EXPECT_EQ(rights_of(office / "C"), 02770u);
  EXPECT_EQ(rights_of(office / "C" / "LEDGERS"), 02770u);
  EXPECT_EQ(rights_of(office / "C" / "LEDGERS" / "LXHIST.journal"), 0660u);
}

// 0604 is a mode that no row of the table above gives to a new file, so rights worked out afresh
// from a folder like those would show up as a change.
TEST(OfficeFiles, AnExistingFileKeepsItsRights) {
  const TemporaryFolder temporary("lx-rights");
  const fs::path file = temporary.path() / "LXACCTS.DAT";
  std::ofstream(file) << "x";
  ::chmod(file.c_str(), 0604);
  ::close(open_to_write(file));
  EXPECT_EQ(rights_of(file), 0604u);
}

// Every way of writing, each given the path where a link was planted.
struct Writing {
  const char* how;
  std::function<void(const fs::path&)> write;
};

// ensure_folder and make_folder stand here too: a link to a folder could pass for the folder
// itself, and they must refuse it like the rest.
const Writing kWritings[] = {
    {"open_to_write", [](const fs::path& path) { ::close(open_to_write(path)); }},
    {"open_to_write to append", [](const fs::path& path) { ::close(open_to_write(path, O_APPEND)); }},
    {"make_new", [](const fs::path& path) { ::close(make_new(path)); }},
    {"write_new_file", [](const fs::path& path) { write_new_file(path, "the suite's text\n"); }},
    {"replace_file", [](const fs::path& path) { replace_file(path, "the suite's text\n"); }},
    {"replace_with",
     [](const fs::path& path) {
       // The text goes first to a fresh name beside the link, so the step that meets the link is
       // replace_with.
       write_new_file(path.string() + ".made", "the suite's text\n");
       replace_with(path.string() + ".made", path);
     }},
    {"ensure_folder", [](const fs::path& path) { ensure_folder(path); }},
    {"make_folder", [](const fs::path& path) { make_folder(path); }},
};

// Only FileRefused is caught; another exception would end the test as a failure. Each round checks
// the message, the target's bytes, the link itself and what write_refusal says beforehand about
// the same path.
TEST(OfficeFiles, ALinkInThePlaceOfAFileIsRefusedAndNamedAndWhatItLeadsToKeepsItsBytes) {
  for (const bool to_a_folder : {false, true}) {
    for (const Writing& writing : kWritings) {
      SCOPED_TRACE(::testing::Message() << writing.how << (to_a_folder ? ", a link to a folder" : ", a link to a file"));
      const TemporaryFolder temporary("lx-link");
      const fs::path victim = temporary.path() / "someone-elses";
      if (to_a_folder) {
        fs::create_directory(victim);
        std::ofstream(victim / "kept.txt") << "kept\n";
      } else {
        std::ofstream(victim) << "another member's file\n";
      }
      const fs::path planted = temporary.path() / "LXINUSE.LCK";
      fs::create_symlink(victim, planted);
      try {
        writing.write(planted);
        ADD_FAILURE() << "the link was written through";
      } catch (const FileRefused& refused) {
        const std::string text = refused.what();
        // The message has to give both ends of the link, since the operator needs to know what the
        // path really leads to before removing it.
        EXPECT_NE(text.find(planted.string() + " is a link to " + victim.string()), std::string::npos) << text;
        EXPECT_NE(text.find("Remove the link with: rm " + planted.string()), std::string::npos) << text;
      }
      if (to_a_folder) {
        // The count catches a file made inside the linked folder, which the check of kept.txt
        // alone would not notice.
        EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
        EXPECT_EQ(bytes_of(victim / "kept.txt"), "kept\n");
      } else {
        EXPECT_EQ(bytes_of(victim), "another member's file\n");
      }
      // is_symlink looks at the link itself. A rename over the path would leave the target's bytes
      // alone and yet destroy the link, and this is the check that would tell.
      EXPECT_TRUE(fs::is_symlink(planted)) << "the link is the operator's to remove";
      // Position 0 means the refusal begins with the path. With no refusal at all the search runs
      // on empty text, finds nothing and fails.
      EXPECT_EQ(write_refusal(planted).value_or("").find(planted.string() + " is a link"), 0u);
    }
  }
  // A file another run made is left alone when a link stands in its place.
  const TemporaryFolder temporary("lx-link");
  std::ofstream(temporary.path() / "victim") << "x";
  fs::create_symlink(temporary.path() / "victim", temporary.path() / "LXPEND1.PND");
  // This call reports by -1 and errno and does not throw, so errno is looked at straight after it,
  // before another call can change it.
  EXPECT_EQ(open_existing_to_write(temporary.path() / "LXPEND1.PND"), -1);
  EXPECT_EQ(errno, ELOOP);
}

// Only the last part of a path is refused as a link. The result is looked for under srv, the real
// folder, which shows that the files went through the link and that office was not replaced by a
// new folder.
TEST(OfficeFiles, ALinkHigherUpIsTheOfficesOwnAndIsFollowed) {
  const TemporaryFolder temporary("lx-link");
  fs::create_directory(temporary.path() / "srv");
  fs::create_symlink(temporary.path() / "srv", temporary.path() / "office");
  ensure_folders(temporary.path() / "office" / "C" / "LEDGERS");
  ::close(open_to_write(temporary.path() / "office" / "C" / "LEDGERS" / "LXACCTS.DAT"));
  EXPECT_TRUE(fs::is_regular_file(temporary.path() / "srv" / "C" / "LEDGERS" / "LXACCTS.DAT"));
}

TEST(OfficeFiles, AFileTheAccountMayNotWriteIsNamedWithItsOwnerRightsAndTheCommandAndNothingIsWritten) {
  if (!lx::testing::permissions_can_be_enforced()) GTEST_SKIP() << "this system cannot refuse root a write";
  const TemporaryFolder temporary("lx-refused");
  const fs::path file = temporary.path() / "LXACCTS.DAT";
  // The text is written before the rights are taken away, as the file is read-only from the next
  // line on.
  std::ofstream(file) << "the ledgers\n";
  ::chmod(file.c_str(), 0444);
  const fs::path folder = temporary.path() / "closed";
  fs::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  const std::string me = account_name(::geteuid());
  const std::string group = group_name(::getegid());
  // The child can only hand back an exit status, so each kind of failure has its own bit: 1
  // nothing was refused, 2 the words differ, 4 and 8 write_refusal said something else about the
  // file or the folder. A status of 6 would mean 2 and 4 together.
  const int status = lx::testing::run_in_child({std::nullopt, true}, [&] {
    int wrong = 0;
    const auto expect = [&wrong](const std::function<void()>& job, const std::string& said) {
      try {
        job();
        wrong |= 1;
      } catch (const FileRefused& refused) {
        // The whole message is compared, and both texts go to stderr because the status cannot
        // carry them.
        if (std::string(refused.what()) != said) {
          std::fprintf(stderr, "said: %s\nnot:  %s\n", refused.what(), said.c_str());
          wrong |= 2;
        }
      }
    };
    expect([&] { ::close(open_to_write(file)); },
           file.string() + " belongs to " + me + " (group " + group + ", r--r--r--): " + me +
               " may not write it. Put it right with: chmod u+w " + file.string());
    // The file does not exist yet, so it is the folder's owner, group and rights that are told,
    // and the chmod names the folder.
    expect([&] { write_new_file(folder / "LXCOPY.TXT", "x"); },
           folder.string() + " belongs to " + me + " (group " + group + ", r-xr-xr-x): " + me +
               " may not write there. Put it right with: chmod u+w " + folder.string());
    // write_refusal gives the same answers without trying to write.
    if (write_refusal(file).value_or("").find(" may not write it.") == std::string::npos) wrong |= 4;
    if (write_refusal(folder / "LXCOPY.TXT").value_or("").find(" may not write there.") == std::string::npos) wrong |= 8;
    return wrong;
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bytes_of(file), "the ledgers\n");
  EXPECT_TRUE(fs::is_empty(folder));
}

// Nine letters with no file type in front. Setgid takes the group's execute place: s where execute
// is set too (02770), S where it is not (02660).
TEST(OfficeFiles, RightsAreShownAsTheShellListsThem) {
  EXPECT_EQ(rights_text(0660), "rw-rw----");
  EXPECT_EQ(rights_text(02770), "rwxrws---");
  EXPECT_EQ(rights_text(02660), "rw-rwS---");
  EXPECT_EQ(rights_text(0755), "rwxr-xr-x");
}

}  // namespace
}  // namespace lx::files
