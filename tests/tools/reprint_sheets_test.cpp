// lxtools reprint sheets: the last posting's kept sheets printed again on
// the suite's printer, as they were printed, or why there are none.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sections/audit_copy.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// The same command is run before and after a copy exists, so the refusal and the reprint differ
// only in what is kept.
TEST(ReprintSheets, PrintsTheKeptSheetsAsTheyWerePrinted) {
  ToolsFlow session;
  session.store_office();
  const fs::path printed = session.data().program_directory() / "again.txt";
  const auto none = session.command({"reprint", "sheets"}, {{"LX_PRINTER", printed.string()}});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no copy of the ledger sheets is kept in"), std::string::npos) << none.err;
  // A refused reprint must not even create the printer's file.
  EXPECT_FALSE(fs::exists(printed));

  fs::path kept;
  {
    // Plays the part of a posting that keeps its sheets. The inner scope ends the copy's life
    // before the command reads the file, and its path is saved for the comparisons that follow.
    AuditCopy copy(session.data().data_directory(), ClockReading{2027, 1, 4, 10, 0, 0}, kSheetCopies);
    copy.line("        12         Acme Ltd                                            JAN   1990");
    copy.line("        12         Opening Amounts: Amount Invested $       0.00");
    copy.form_feed();
    copy.deliver();
    kept = copy.file();
  }
  const auto result = session.command({"reprint", "sheets"}, {{"LX_PRINTER", printed.string()}});
  ASSERT_EQ(result.status, 0) << result.err;
  // The form feed is not counted: two text lines make "2 lines".
  EXPECT_EQ(result.out, "Printed again the ledger sheets of the last posting, 2 lines from 1 run, oldest first, to " +
                            printed.string() + ":\n  " + kept.stem().string() + "\n");
  // Comparing whole files covers the form feed and line ends too.
  EXPECT_EQ(lx::testing::whole_file(printed), lx::testing::whole_file(kept));
}

}  // namespace
}  // namespace lx::tools::testing
