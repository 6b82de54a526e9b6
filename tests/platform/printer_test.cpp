#include "platform/printer.h"

#include <gtest/gtest.h>


#include "platform/runtime_error.h"
#include "platform/scripted_host.h"
#include "tests/support/temporary_folder.h"

namespace lx {
namespace {

using Lines = std::vector<std::string>;

// A printer that failed on a line is not handed that line again when the
// program ends: that would run a failed command once more and stop the
// program at the shell instead of where it told the operator.
TEST(Printer, ALineThePrinterFailedOnIsNotSentAgain) {
  struct FailingSink : PrinterSink {
    explicit FailingSink(Lines& lines) : got(lines) {}
    void line(std::string_view text) override {
      got.emplace_back(text);
      throw PrinterError("Printer |false: the command failed (exit status 1)");
    }
    void form_feed() override {}
    Lines& got;
  };
  Lines got;
  Printer printer(std::make_unique<FailingSink>(got));
  printer.print("audit line");
  EXPECT_THROW(printer.end_line(), PrinterError);
  printer.flush();
  EXPECT_EQ(got, Lines{"audit line"});
}

TEST(Printer, WrapsTabsAndEjects) {
  testing::ScratchHost host;
  Printer& printer = host.printer();
  printer.set_width(10);
  printer.print("0123456789AB");  // reaches the width: wrapped
  printer.end_line();
  printer.print("abc");
  printer.tab(6);
  printer.print("x");
  printer.tab(3);  // already past column 3: next line, padded
  printer.print("y");
  printer.end_line();
  printer.print("\f");
  printer.print("last");
  printer.tab(27);  // beyond the width: taken modulo the width
  printer.print("z");
  printer.flush();
  EXPECT_EQ(host.printed_lines(), (Lines{"0123456789", "AB", "abc  x", "  y", "\f", "last  z"}));
}

TEST(Printer, EmptyLinesAndZones) {
  testing::ScratchHost host;
  Printer& printer = host.printer();
  printer.set_width(132);
  printer.end_line();
  printer.print("A");
  printer.next_zone();
  printer.print("B");
  printer.end_line();
  EXPECT_EQ(host.printed_lines(), (Lines{"", "A             B"}));
}

TEST(Printer, StoredTextsCannotEjectOrBreakTheLine) {
  testing::ScratchHost host;
  Printer& printer = host.printer();
  printer.set_width(132);
  printer.print_stored("Ann\fBee\r\nCy\x1b");
  printer.end_line();
  EXPECT_EQ(host.printed_lines(), (Lines{"Ann Bee  Cy "}));
}

// A bar chart's line on a sink of type alone: full blocks across the bar's
// share of its room, on a line of its own.
TEST(Printer, ABarIsItsShareOfItsRoomInFullBlocks) {
  struct Case {
    double share;
    std::string bar;  // the room's ten columns as printed
  };
  const std::string block(1, '\xDB');
  const Case cases[] = {{0, std::string(10, ' ')},
                        {0.35, block + block + block + block + std::string(6, ' ')},
                        {1, std::string(10, '\xDB')},
                        {7.5, std::string(10, '\xDB')},
                        {-1, std::string(10, ' ')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    testing::ScratchHost host;
    Printer& printer = host.printer();
    printer.print("pending");
    printer.bar_line({"ab|" + std::string(10, ' ') + "| 12.50", 4, 10, c.share});
    EXPECT_EQ(host.printed_lines(), (Lines{"pending", "ab|" + c.bar + "| 12.50"}));
  }
}

}  // namespace
}  // namespace lx
