#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/printers/printer_sinks.h"
#include "tests/support/run_start_time.h"
#include "tests/support/temporary_folder.h"

namespace lx::terminal {
namespace {

namespace fs = std::filesystem;

struct PrinterSinkTest : ::testing::Test {
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::tm start() { return lx::testing::run_start_time(); }
  std::unique_ptr<PrinterSink> sink_for(const std::string& destination) {
    return make_printer_sink(destination, directory / "print", "LXCLIENT", start());
  }
  lx::testing::TemporaryFolder folder{"lx-print"};
  const fs::path& directory = folder.path();
};

TEST_F(PrinterSinkTest, FileGetsUtf8LinesAppended) {
  const fs::path file = directory / "out.txt";
  std::ofstream(file) << "before\n";
  auto sink = sink_for(file.string());
  sink->line("Caf\x82 \xC9\xCD");
  sink->form_feed();
  sink->line("");
  sink->flush();
  EXPECT_EQ(contents(file), "before\nCaf\u00E9 \u2554\u2550\n\f\n\n");
}

// A file is written a page at a time: what is on it after a stop is whole
// pages plus what was delivered; nothing printed is lost at the end.
TEST_F(PrinterSinkTest, FileGetsEachPageAtItsFormFeed) {
  const fs::path file = directory / "pages.txt";
  const std::string delivered = "one\ntwo\n\f\nthree\n";
  const std::string long_line = std::string(70000, 'x') + "\n";
  {
    auto sink = sink_for(file.string());
    sink->line("one");
    sink->line("two");
    EXPECT_EQ(contents(file), "");
    sink->form_feed();
    EXPECT_EQ(contents(file), "one\ntwo\n\f\n");
    sink->line("three");
    sink->deliver();
    EXPECT_EQ(contents(file), delivered);
    sink->line(long_line.substr(0, 70000));  // a page too long to hold is written in whole lines
    EXPECT_EQ(contents(file), delivered + long_line);
    sink->line("four");
  }
  EXPECT_EQ(contents(file), delivered + long_line + "four\n");
}

TEST_F(PrinterSinkTest, DeviceGetsCodePageBytesAndCrLf) {
  // The device form written to a plain file, to see its bytes.
  const fs::path file = directory / "device.bin";
  std::ofstream(file).close();
  PathPrinterSink sink(file, kDeviceEncoding);
  sink.line("Caf\x82");
  sink.form_feed();
  sink.line("x");
  EXPECT_EQ(contents(file), "Caf\x82\r\n\fx\r\n");
}

TEST_F(PrinterSinkTest, FullDeviceStopsWithTheReason) {
  auto sink = sink_for("/dev/full");
  try {
    sink->line("total");
    FAIL() << "a full device must not take the line";
  } catch (const RuntimeError& error) {
    EXPECT_STREQ(error.what(), "Printer /dev/full: cannot write (No space left on device)");
  }
}

TEST_F(PrinterSinkTest, DestinationThatCannotBeOpenedNamesIt) {
  const std::string destination = (directory / "no-such-folder" / "out.txt").string();
  auto sink = sink_for(destination);
  EXPECT_THROW(
      {
        try {
          sink->line("x");
        } catch (const RuntimeError& error) {
          EXPECT_EQ(std::string(error.what()), "Printer " + destination + ": cannot open (No such file or directory)");
          throw;
        }
      },
      RuntimeError);
}

TEST_F(PrinterSinkTest, CommandGetsOnePipePerPage) {
  const fs::path log = directory / "pages.txt";
  auto sink = sink_for("|cat >> " + log.string() + "; echo '--' >> " + log.string());
  sink->line("page \x9C" "1");
  sink->form_feed();
  sink->form_feed();  // an empty page is not sent
  sink->line("page 2");
  EXPECT_EQ(contents(log), "page \u00A31\n--\n");
  sink->flush();
  EXPECT_EQ(contents(log), "page \u00A31\n--\npage 2\n--\n");
}

TEST_F(PrinterSinkTest, FailingCommandStopsWithItsStatus) {
  auto sink = sink_for("|cat >/dev/null; exit 3");
  sink->line("x");
  EXPECT_THROW(sink->flush(), RuntimeError);
  auto closed = sink_for("|exec 0<&-; sleep 0.2");  // takes nothing: the write must fail, not kill us
  EXPECT_THROW(
      {
        closed->line(std::string(200000, 'x'));
        closed->flush();
      },
      PrinterError);
}

// A line counts as printed only once the command has read it: a command that
// fails before is found at that line, whatever the machine's speed.
TEST_F(PrinterSinkTest, CommandIsWaitedForUntilItHasReadTheLine) {
  auto failing = sink_for("|false");
  try {
    failing->line("audit line");  // fails here already when the command has ended
    failing->deliver();
    ADD_FAILURE() << "a command that took nothing was not found out";
  } catch (const PrinterError& failure) {
    EXPECT_STREQ(failure.what(), "Printer |false: the command failed (exit status 1)");
  }

  const fs::path log = directory / "slow.txt";
  auto slow = sink_for("|sleep 0.2; cat >> " + log.string());
  slow->line("one");
  slow->deliver();  // returns once cat has read it
  slow->line("two");
  slow->deliver();
  slow->flush();
  EXPECT_EQ(contents(log), "one\ntwo\n");
}

TEST_F(PrinterSinkTest, SpoolFileIsMadeAtTheFirstLineOnly) {
  {
    auto sink = sink_for("");
    sink->flush();
  }
  EXPECT_FALSE(fs::exists(directory / "print"));
  auto first = sink_for("");
  first->line("one");
  auto second = sink_for("");  // a second run in the same second
  second->line("two");
  first->flush();
  second->flush();
  EXPECT_EQ(contents(directory / "print" / "LXCLIENT-20261221-093015.txt"), "one\n");
  EXPECT_EQ(contents(directory / "print" / "LXCLIENT-20261221-093015-2.txt"), "two\n");
}

// The main menu names the file and its pages as the printer reports them:
// the pages are the sheets the form feeds in the file make.
TEST_F(PrinterSinkTest, SpoolFileReportsItselfAndThePagesItsFormFeedsMake) {
  struct Case {
    const char* name;
    std::vector<std::string> printed;  // "\f" a form feed
    int pages;
  };
  const std::vector<Case> cases = {
      {"one line", {"one"}, 1},
      {"a form feed at the end ends the page", {"one", "\f"}, 1},
      {"a line after the form feed begins the next", {"one", "\f", "two"}, 2},
      {"a form feed on a fresh sheet ejects it blank", {"one", "\f", "\f", "three", "\f"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lx::testing::TemporaryFolder run_folder{"lx-print"};
    auto sink = make_printer_sink("", run_folder.path() / "print", "LXLISTS", start());
    EXPECT_FALSE(sink->printout());
    for (const std::string& printed : c.printed) {
      if (printed == "\f") {
        sink->form_feed();
      } else {
        sink->line(printed);
      }
    }
    sink->flush();  // as at the end of the run, when the next program is told
    const std::optional<PrintoutFile> printout = sink->printout();
    ASSERT_TRUE(printout);
    EXPECT_EQ(printout->file, run_folder.path() / "print" / "LXLISTS-20261221-093015.txt");
    EXPECT_EQ(printout->pages, c.pages);
    // The same count from the file itself: a sheet per form feed, and one for what follows the last.
    const std::string text = contents(printout->file);
    int pages_in_file = 0;
    std::size_t from = 0;
    for (std::size_t feed = text.find("\f\n"); feed != std::string::npos; feed = text.find("\f\n", from)) {
      ++pages_in_file;
      from = feed + 2;
    }
    if (from < text.size()) ++pages_in_file;
    EXPECT_EQ(pages_in_file, c.pages) << text;
  }
}

TEST_F(PrinterSinkTest, OnlyTheRunsOwnFilesReportThemselves) {
  for (const std::string& destination : {(directory / "named.txt").string(), std::string("|cat >/dev/null")}) {
    SCOPED_TRACE(destination);
    auto sink = sink_for(destination);
    sink->line("one");
    sink->flush();
    EXPECT_FALSE(sink->printout());
  }
}

}  // namespace
}  // namespace lx::terminal
