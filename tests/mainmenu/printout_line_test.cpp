// The last printout named on the menu screen: shown from the note the
// printing program handed on, gone at the next key, and nothing at all (not a
// cell changed) without a note or with a damaged one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainmenu/printout_line.h"
#include "platform/printout_note.h"
#include "tests/mainmenu/menu_flow.h"

namespace lx::mainmenu::testing {
namespace {

const std::string kNote = "3:/office/print/LXLISTS-20261225-102900.txt";
const std::string kLine = "Printed 3 pages to /office/print/LXLISTS-20261225-102900.txt";

// Every row where two pages differ in a character or an attribute.
std::vector<int> rows_that_differ(const ScreenPage& one, const ScreenPage& other) {
  std::vector<int> rows;
  for (int row = 1; row <= ScreenPage::kRows; ++row) {
    for (int col = 1; col <= ScreenPage::kCols; ++col) {
      if (one.cell(row, col) != other.cell(row, col)) {
        rows.push_back(row);
        break;
      }
    }
  }
  return rows;
}

// The menu after the notice and `keys`, with the note set when one is given.
ScreenPage menu_page(const std::vector<std::string>& keys, const std::string* note) {
  MenuFlow session;
  if (note != nullptr) session.host().set_setting(std::string(kPrintoutNoteSetting), *note);
  session.host().key(kPastNotice);
  for (const std::string& one_key : keys) session.host().key(one_key);
  session.run_until_waiting();
  return session.page();
}

TEST(PrintoutLine, NamedOnTheMenuScreenUntilTheNextKey) {
  const ScreenPage plain = menu_page({}, nullptr);
  const ScreenPage noted = menu_page({}, &kNote);
  EXPECT_EQ(rows_that_differ(plain, noted), std::vector<int>{kPrintoutRow}) << noted.dump();
  EXPECT_EQ(noted.text_at(kPrintoutRow, kPrintoutColumn, static_cast<int>(kLine.size())), kLine) << noted.dump();
  EXPECT_EQ(noted.attr_at(kPrintoutRow, kPrintoutColumn), 0x1E);

  // A digit's help, or the utility area and back: the screens are as without the note.
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{"4"}, std::vector<std::string>{"Z", "5", kPastNotice}}) {
    SCOPED_TRACE(keys.front());
    const ScreenPage after = menu_page(keys, &kNote);
    EXPECT_EQ(rows_that_differ(menu_page(keys, nullptr), after), std::vector<int>{}) << after.dump();
  }
}

TEST(PrintoutLine, DamagedNoteShowsNothing) {
  const ScreenPage plain = menu_page({}, nullptr);
  for (const std::string& note : {std::string(""), std::string("lots:/office/print/a.txt"),
                                  std::string("0:/office/print/a.txt"), std::string("3:")}) {
    SCOPED_TRACE(note);
    EXPECT_EQ(rows_that_differ(plain, menu_page({}, &note)), std::vector<int>{});
  }
}

TEST(PrintoutLine, TextFitsInsideTheFrameKeepingTheFileName) {
  struct Case {
    PrintoutFile printout;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"/office/print/LXPOST-20261225-102900.pdf", 1}, "Printed 1 page to /office/print/LXPOST-20261225-102900.pdf"},
      {{"/home/somebody/with/a/rather/long/way/down/to/the/office/print/LXENTRY-20261225-102900.txt", 54},
       "Printed 54 pages to .../to/the/office/print/LXENTRY-20261225-102900.txt"},
      {{"/home/bj\xC3\xB6rk/print/LXSUMM-20261225-102900.txt", 2},
       "Printed 2 pages to /home/bj\x94rk/print/LXSUMM-20261225-102900.txt"},  // the screen's code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string line = printout_line_text(c.printout);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(line.size(), 75U);
  }
}

}  // namespace
}  // namespace lx::mainmenu::testing
