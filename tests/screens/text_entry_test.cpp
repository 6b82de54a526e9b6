/*
 * Drives text_entry and text_entry_own_cell with queued keys and checks the returned text, the
 * cells left on the page and the typing cursor. Keys must be queued before the call, with Enter
 * last, because the entry reads until Enter or until the script runs out. The two functions differ
 * in how many cells their cursor flicker blanks, which decides where typing stops at the right
 * edge.
 */
#include "screens/text_entry.h"

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

class TextEntry : public testing::PageTest {
 protected:
  // An underlined field of ten columns from (5, 20), the cursor at its start.
  void underlined_field() {
    mark_page();
    // The bracket at column 19 shows if a backspace goes past the start of the field.
    host.page().put(5, 19, '[', 7);
    for (int col = 20; col < 30; ++col) host.page().put(5, col, '_', 7);
    host.console().locate(5, 20);
    host.console().color(15, 2);
  }
};

TEST_F(TextEntry, EditingKeys) {
  struct Case {
    std::vector<std::string> keys;
    const char* text;
    const char* screen;  // columns 19 to 29 afterwards
  };
  // The flicker blanks the cell at the cursor and the one after it. For A, B, Backspace, C the
  // cursor ends at column 22, so 22 and 23 are blank and six underscores remain. Character 0x18
  // erases the whole entry: five letters and the two flicker cells make seven blanks. Backspace on
  // an empty entry does nothing.
  for (const Case& c : {
           Case{{"A", "B", keys::kBackspace, "C"}, "AC", "[AC  ______"},
           Case{{}, "", "[  ________"},
           Case{{keys::kBackspace}, "", "[  ________"},
           Case{{"a", "b", "c", "d", "e", "\x18"}, "", "[       ___"},
           Case{{"a", "b", "c", "d", "e", "\x18", "Z"}, "Z", "[Z      ___"},
           Case{{"1", keys::kBackspace, keys::kBackspace, "2"}, "2", "[2  _______"},
       }) {
    underlined_field();
    for (const std::string& k : c.keys) host.key(k);
    host.key(keys::kEnter);
    EXPECT_EQ(text_entry(host), c.text) << c.screen;
    EXPECT_EQ(text(5, 19, 11), c.screen) << c.text;
    EXPECT_EQ(host.page().cursor_col, 20 + static_cast<int>(std::string(c.text).size())) << c.screen;
  }
}

TEST_F(TextEntry, TypedTextTakesTheConsoleColours) {
  underlined_field();
  host.type("Ab").key(keys::kEnter);
  EXPECT_EQ(text_entry(host), "Ab");
  EXPECT_EQ(attr(5, 20), host.page().console_attr());
  // 7 is the attribute the underscores were put with, so the typed letter must have replaced it.
  EXPECT_NE(attr(5, 20), 7);
  EXPECT_FALSE(host.page().typing_cursor);
}

TEST_F(TextEntry, ExtendedKeysControlCharactersAndEmptyPollsAddNothing) {
  underlined_field();
  host.type("A").key(keys::kF1).key(keys::kRight).key("\x0c").key("\x1b").idle(0.3).type("B").key(keys::kEnter);
  EXPECT_EQ(text_entry(host), "AB");
  EXPECT_EQ(text(5, 19, 5), "[AB  ");
  EXPECT_EQ(text(1, 1, 3), "...");  // character 12 did not clear the page
}

TEST_F(TextEntry, PasteStopsAtTheRightEdgeInsteadOfRunningOverTheScreen) {
  struct Case {
    const char* name;
    std::string (*entry)(Host&);
    int last_typed_col;  // the flicker needs one column more unless it keeps to its own cell
  };
  // Typing starts at column 49, so 78 leaves room for 30 letters and 79 for 31. The rest of the
  // 2000 are dropped until Enter. Writing past the last column of row 25 could scroll the page,
  // which row 24 would show.
  for (const Case& c : {Case{"cursor and right", text_entry, 78}, Case{"own cell", text_entry_own_cell, 79}}) {
    mark_page();
    host.console().locate(25, 49);
    host.type(std::string(2000, 'A')).key(keys::kEnter);
    const std::string typed = c.entry(host);
    EXPECT_EQ(typed, std::string(static_cast<std::size_t>(c.last_typed_col - 48), 'A')) << c.name;
    EXPECT_EQ(text(24, 1, 80), std::string(80, '.')) << c.name << ": the page did not scroll";
    EXPECT_EQ(text(25, 1, 48), std::string(48, '.')) << c.name;
  }
}

TEST_F(TextEntry, OwnCellFlickerLeavesTheNextCellAlone) {
  underlined_field();
  host.type("A").key(keys::kEnter);
  EXPECT_EQ(text_entry_own_cell(host), "A");
  EXPECT_EQ(text(5, 19, 4), "[A _");

  underlined_field();
  host.type("xy").key(keys::kBackspace).key(keys::kEnter);
  EXPECT_EQ(text_entry_own_cell(host), "x");
  EXPECT_EQ(text(5, 19, 5), "[x  _");  // the cell the y stood on, then the flicker's
}

TEST_F(TextEntry, TypingCursorIsOffAgainWhenTheEntryIsLeftEarly) {
  underlined_field();
  host.type("AB");
  // No Enter is queued, so the script runs out inside the entry and the exception passes through
  // it. The typing cursor has to be switched off on that way out too.
  EXPECT_THROW(text_entry(host), ScriptExhausted);
  EXPECT_FALSE(host.page().typing_cursor);
}

}  // namespace
}  // namespace lx
