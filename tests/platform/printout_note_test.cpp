// The note of a printout handed from program to program: read back as it was
// written, and a damaged one read as none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printout_note.h"

namespace lx {
namespace {

TEST(PrintoutNote, ReadsBackTheFileAndItsPages) {
  const PrintoutFile printout{"/home/office/print/LXLISTS-20261225-102900: copy.txt", 12};
  const std::optional<PrintoutFile> read = read_printout_note(printout_note_text(printout));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->file, printout.file);
  EXPECT_EQ(read->pages, 12);
}

TEST(PrintoutNote, DamagedNotesAreNone) {
  const std::vector<std::string> damaged = {
      "",   "3",        "3:",           ":/print/a.txt", "0:/print/a.txt", "x3:/print/a.txt", "-3:/print/a.txt",
      "1234567:/print/a.txt", "3:/print/a\x1b[2J.txt", "3:/print/a\n.txt",
  };
  for (const std::string& note : damaged) {
    SCOPED_TRACE(note);
    EXPECT_FALSE(read_printout_note(note));
  }
}

}  // namespace
}  // namespace lx
