#include "platform/printer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scripted_host.h"

namespace lx {
namespace {

using Lines = std::vector<std::string>;

TEST(Printer, WrapsTabsAndEjects) {
  ScriptedHost host(std::filesystem::temp_directory_path() / "lx_printer_test");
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
  ScriptedHost host(std::filesystem::temp_directory_path() / "lx_printer_test");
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
  ScriptedHost host(std::filesystem::temp_directory_path() / "lx_printer_test");
  Printer& printer = host.printer();
  printer.set_width(132);
  printer.print_stored("Ann\fBee\r\nCy\x1b");
  printer.end_line();
  EXPECT_EQ(host.printed_lines(), (Lines{"Ann Bee  Cy "}));
}

}  // namespace
}  // namespace lx
