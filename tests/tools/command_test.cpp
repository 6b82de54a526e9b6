// The commands: their text on standard output, errors on standard error,
// the exit status, colours only on a terminal, control bytes made visible.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "safekeeping/snapshots.h"
#include "tests/tools/tools_flow.h"
#include "tools/visible_text.h"

namespace lx::tools::testing {
namespace {

// Each row runs in an office of its own. A mistake in the command line ends with status 2 and
// leaves standard output empty; asking for help or the version ends with 0 and leaves standard
// error empty. The row that gives check the option --help shows that help takes the place of the
// command's own work.
TEST(Commands, CommandLineShapeAndExitStatus) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // a part of standard output ("" for none at all)
    std::string err;  // a part of standard error ("" for none at all)
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "Usage: lxtools [COMMAND]", ""},
      {{"-h"}, 0, "  check       check every rule", ""},
      {{"help"}, 0, "  where       print the program directory", ""},
      {{"--version"}, 0, "lxtools (TIME & EXPENSE billing suite) 3.00\n", ""},
      {{"check", "--help"}, 0, "Usage: lxtools [COMMAND]", ""},
      {{"bogus"}, 2, "", "lxtools: unknown command 'bogus'\nTry 'lxtools --help'.\n"},
      {{"--bogus"}, 2, "", "lxtools: unknown option '--bogus'"},
      {{"where", "now"}, 2, "", "lxtools: 'where' takes no argument, not 'now'"},
      {{"check\x1b[2J"}, 2, "", "lxtools: unknown command 'check\\x1B[2J'"},
      {{"read"}, 2, "", "lxtools: 'read' takes 1 argument"},
      {{"read", "LXOTHER.DAT"}, 2, "", "lxtools: read: 'LXOTHER.DAT' is none of LXACCTS.DAT, LXDRIVE.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    ToolsFlow session;
    const auto result = session.command(c.arguments);
    EXPECT_EQ(result.status, c.status);
    // An empty expectation is compared whole, because find("") succeeds at position 0 of any text
    // and would let unwanted output pass.
    if (c.out.empty()) EXPECT_EQ(result.out, "");
    else EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    if (c.err.empty()) EXPECT_EQ(result.err, "");
    else EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
}

TEST(Commands, WherePrintsTheThreePlaces) {
  ToolsFlow session;
  const std::string home = session.data().program_directory().string();
  const std::string data = session.data().data_directory().string();
  auto result = session.command({"where"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "program directory  " + home + "\ndata directory     " + data +
                            "  (C:\\LEDGERS)\nprintouts          " + home + "/print\n");

  // The second argument of command holds environment variables. With LX_PRINTER set, the printouts
  // line shows its value and the variable's name in place of the print folder.
  result = session.command({"where"}, {{"LX_PRINTER", "|lp -d office"}});
  EXPECT_NE(result.out.find("printouts          |lp -d office  (LX_PRINTER)\n"), std::string::npos) << result.out;

  // A data folder not made yet is named, and still not made.
  std::filesystem::remove_all(session.data().data_directory());
  result = session.command({"where"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find(data + "  (C:\\LEDGERS; not made yet)"), std::string::npos) << result.out;
  EXPECT_FALSE(std::filesystem::exists(session.data().data_directory()));

  // An office never set up still gets its data directory line on standard output, but the status
  // turns to 1 and the reason goes to standard error. A folder that is known and merely missing,
  // as above, keeps status 0.
  ToolsFlow never(Location::NeverSetUp);
  result = never.command({"where"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("data directory     not known\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "lxtools: where: The data drive and path have never been set up. Run item 7 of the main "
                        "menu (SETUP).\n");
}

TEST(Commands, CheckPrintsItsLinesAndSaysByItsStatus) {
  ToolsFlow session;
  session.store_office();
  auto result = session.command({"check"});
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(result.err, "");
  const std::string data = session.data().data_directory().string();
  // The sizes are whole records: 3 of 139 bytes make 417, 23 of 86 make 1978 and 2 of 136 make
  // 272. A change to a record's length therefore changes this text.
  EXPECT_EQ(result.out, "Data directory " + data + " (C:\\LEDGERS)\n"
                        "LXACCTS.DAT  417 bytes, 3 records\n"
                        "LXDRIVE.DAT  72 bytes, 1 record\n"
                        "LXSCHED.DAT  1978 bytes, 23 records; ledger_count 3, entry_count 2\n"
                        "LXENTRY.DAT  272 bytes, 2 records\n"
                        "All the files are in order.\n");

  // One wrong count gives two problems: records 2 and 3 fall outside it, and entry 2, whose file
  // number 0013 is that of record 2, loses its client.
  session.data().set_ledger_count(1);  // the client of entry 2 is left out of the count
  result = session.command({"check"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("LXACCTS.DAT: holds 3 client records, but ledger_count is 1: records 2 to 3 are in no "
                            "list\nLXENTRY.DAT record 2 file_number: \"0013\" has no client ledger record\n"
                            "2 problems found.\n"),
            std::string::npos)
      << result.out;

  // A restore stopped while it put the files back is named with both ways out.
  session.data().set_ledger_count(3);
  // The count is back at 3 by now, so the stopped restore is the one problem left to report.
  const auto work = session.data().data_directory() / data::kRestoreWorkFolder;
  std::filesystem::create_directory(work);
  // The source line supplies the command that finishes the restore, the undo line the one that
  // goes back. The stream is a temporary, closed at the end of the statement, so the check reads a
  // complete file.
  std::ofstream(work / data::kRestoreReplacingName) << "source /backup\nundo 20261222-070900-restore\n";
  result = session.command({"check"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("A restore was stopped while it put the files back: some are restored, some not. Finish "
                            "it with: lxtools restore /backup  or go back with: lxtools restore "
                            "20261222-070900-restore\n1 problem found.\n"),
            std::string::npos)
      << result.out;
}

// The third argument of command says whether the output is a terminal. Colour needs that to be
// true and NO_COLOR to be unset: the last run has a terminal and still prints no escape byte.
TEST(Commands, ColoursOnlyOnATerminalWithoutNoColor) {
  ToolsFlow session;
  session.store_office();
  EXPECT_EQ(session.command({"check"}, {}, false).out.find('\x1b'), std::string::npos);
  EXPECT_NE(session.command({"check"}, {}, true).out.find("\x1b[1;32mAll the files are in order.\x1b[0m\n"),
            std::string::npos);
  EXPECT_EQ(session.command({"check"}, {{"NO_COLOR", "1"}}, true).out.find('\x1b'), std::string::npos);
}

TEST(Commands, NoControlByteReachesTheOutput) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Whole UTF-8 passes unchanged, while the arrow without its last byte has each remaining byte
  // spelled out. C2 9B is valid UTF-8 too, but it encodes a control character, so it shows as the
  // single code \x9B. That literal is split before 31m because a hex escape would take the digits
  // 3 and 1 as its own.
  const std::vector<Case> cases = {
      {"plain \xe2\x86\x90 glyph", "plain \xe2\x86\x90 glyph"},
      {"esc\x1b[2Jbell\x07 del\x7f", "esc\\x1B[2Jbell\\x07 del\\x7F"},
      {"csi \xc2\x9b" "31m", "csi \\x9B31m"},            // the C1 control in UTF-8
      {"cut \xe2\x86", "cut \\xE2\\x86"},                // a sequence cut short
      {"latin \xc3\xa9", "latin \xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(visible_text(c.text), c.shown);

  // A program directory whose name holds an escape sequence.
  ToolsFlow session;
  // The directory is only named, so it need not exist. Its name carries two control bytes, ESC and
  // BEL, and both must come out spelled.
  const auto result = session.command({"where"}, {{"LX_HOME", "/tmp/\x1b]0;owned\x07"}});
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("/tmp/\\x1B]0;owned\\x07"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace lx::tools::testing
