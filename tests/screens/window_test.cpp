/*
 * Checks the framed windows drawn by MAKEWIND and draw_window: attributes, titles, frame styles,
 * growth, shadow and clipping. The coordinates given are top, left, bottom and right of the
 * interior, and the frame is drawn one cell outside them. MAKEWIND takes its grow and shadow flags
 * by reference and sets them back to 0, so they are variables here and are set again for each
 * drawing. Each test marks the page with dots first, so that a cell the window did not touch can
 * be told from a blank it wrote.
 */
#include "screens/window.h"

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

TEST(WindowAttribute, ColourIsAddedInFullAndOnlyLowEightBitsKept) {
  struct Case {
    int colour, background, attribute;
  };
  // The rows fit the low three bits of the background times 16, plus the whole colour, cut to
  // eight bits. 95 on 15 is 7 * 16 + 95 = 207; 224 on 31 is 112 + 224 = 336, which leaves 80.
  for (const Case& c : {Case{11, 1, 27}, Case{95, 15, 207}, Case{224, 31, 80}, Case{30, 5, 110},
                        Case{176, 19, 224}, Case{111, 9, 127}, Case{39, 15, 151}}) {
    EXPECT_EQ(window_attribute(c.colour, c.background), c.attribute) << c.colour << " on " << c.background;
  }
}

class Window : public testing::PageTest {};

TEST_F(Window, ProgramFrameWithItsTitle) {
  mark_page();
  host.console().locate(7, 9);
  const std::string title = " Main Menu - TIME & EXPENSE  [ ver 3.00   released Aug 1, 1989 ] ";
  ASSERT_EQ(title.size(), 65U);
  int grow = 0;
  int shadow = 0;
  MAKEWIND(host, 2, 2, 24, 78, 1, 11, 1, grow, shadow, title);
  EXPECT_EQ(ch(1, 1), 218);
  EXPECT_EQ(ch(1, 5), 196);
  // The 65 characters and two brackets fill columns 6 to 72, so the frame line must go on at 73.
  EXPECT_EQ(text(1, 6, 67), "[" + title + "]");
  EXPECT_EQ(ch(1, 73), 196);
  EXPECT_EQ(ch(1, 79), 191);
  EXPECT_EQ(ch(25, 1), 192);
  EXPECT_EQ(ch(25, 79), 217);
  EXPECT_EQ(ch(12, 1), 179);
  EXPECT_EQ(ch(12, 79), 179);
  EXPECT_EQ(text(12, 2, 77), std::string(77, ' '));
  EXPECT_EQ(attr(12, 40), 27);
  EXPECT_EQ(attr(1, 6), 27);
  EXPECT_EQ(text(1, 80, 1), ".");
  // The cursor is back where locate put it, so a caller can draw a window in the middle of other
  // output.
  EXPECT_EQ(host.page().cursor_row, 7);
  EXPECT_EQ(host.page().cursor_col, 9);
}

TEST_F(Window, TitleShownOnlyWhenItFitsFiveShortOfTheFrameWidth) {
  // Frame width of (5, 10, 6, 29) is 22: a 17-character title is the longest shown.
  for (const auto& [length, shown] : {std::pair{17, true}, std::pair{18, false}}) {
    mark_page();
    draw_window(host, {5, 10, 6, 29, 2, 15, 4, 0, 0}, std::string(static_cast<std::size_t>(length), 'T'));
    const std::string top = text(4, 9, 22);
    EXPECT_EQ(top.find('T') != std::string::npos, shown) << length;
    if (!shown) {
      // A title that does not fit is left out whole, not shortened, and the top edge is drawn
      // unbroken.
      EXPECT_EQ(top, "\xC9" + std::string(20, '\xCD') + "\xBB");
    }
  }
}

TEST_F(Window, FrameStyles) {
  struct Case {
    int style;
    const char* chars;  // top left, edge, top right, side, bottom left, bottom right
  };
  // Styles 0 and 9 have no line characters, but their frame cells are still overwritten with
  // blanks; the dots do not stay.
  for (const Case& c : {Case{0, "      "}, Case{1, "\xDA\xC4\xBF\xB3\xC0\xD9"}, Case{2, "\xC9\xCD\xBB\xBA\xC8\xBC"},
                        Case{3, "\xD6\xC4\xB7\xBA\xD3\xBD"}, Case{4, "\xD5\xCD\xB8\xB3\xD4\xBE"},
                        Case{9, "      "}}) {
    mark_page();
    draw_window(host, {10, 10, 11, 12, c.style, 7, 0, 0, 0});
    const std::string got{text(9, 9, 1) + text(9, 10, 1) + text(9, 13, 1) + text(10, 9, 1) + text(12, 9, 1) +
                          text(12, 13, 1)};
    EXPECT_EQ(got, c.chars) << "style " << c.style;
    // The bottom edge uses the same character as the top edge, so the table does not list it
    // separately.
    EXPECT_EQ(text(12, 10, 3), c.style >= 1 && c.style <= 4 ? std::string(3, c.chars[1]) : "   ");
    EXPECT_EQ(text(10, 10, 3), "   ");
  }
}

TEST_F(Window, OneRowWindowHasItsFrameAboveAndBelow) {
  mark_page();
  draw_window(host, {18, 27, 18, 54, 2, 30, 5, 0, 0});
  EXPECT_EQ(ch(17, 26), 201);
  EXPECT_EQ(ch(18, 26), 186);
  EXPECT_EQ(ch(19, 55), 188);
  EXPECT_EQ(text(18, 27, 28), std::string(28, ' '));
  EXPECT_EQ(text(20, 26, 1), ".");
  // 30 + 5 * 16 = 110.
  EXPECT_EQ(attr(18, 30), 110);
}

TEST(WindowGrowth, SidesMoveThreeColumnsAndOneRowPerDrawing) {
  const std::vector<WindowRect> steps = growth_rectangles({4, 3, 7, 77});
  // The middle column of 3 to 77 is 40, and the first drawing is already 3 columns out on each
  // side. The twelfth reaches 4 and 76; the thirteenth would reach 1 and 79 but is held at 3 and
  // 77.
  ASSERT_EQ(steps.size(), 13U);
  EXPECT_EQ(steps[0], (WindowRect{4, 37, 7, 43}));
  EXPECT_EQ(steps[1], (WindowRect{4, 34, 7, 46}));
  EXPECT_EQ(steps[11], (WindowRect{4, 4, 7, 76}));
  EXPECT_EQ(steps[12], (WindowRect{4, 3, 7, 77}));

  // Rows grow one a step, each side stopping at its own row.
  const std::vector<WindowRect> tall = growth_rectangles({2, 40, 12, 41});
  // The middle row is 7, so the first drawing covers 6 to 8 and the fifth 2 to 12. The two columns
  // are at full width from the start, so the number of drawings depends on the side that takes
  // longest.
  EXPECT_EQ(tall.front(), (WindowRect{6, 40, 8, 41}));
  EXPECT_EQ(tall.back(), (WindowRect{2, 40, 12, 41}));
  EXPECT_EQ(tall.size(), 5U);

  // A window asked with its sides the wrong way round stops growing.
  EXPECT_LE(growth_rectangles({10, 50, 5, 20}).size(), 2U);
  EXPECT_EQ(growth_rectangles({5, 5, 5, 5}).size(), 1U);
}

TEST_F(Window, GrowingWindowEndsAsTheWindowAndHasNoShadow) {
  mark_page();
  int grow = 1;
  // Both flags are set, and growing wins: the finished page has to equal that of a plain window
  // drawn without a shadow.
  int shadow = 1;
  MAKEWIND(host, 4, 10, 7, 40, 1, 15, 4, grow, shadow, " Growing ");
  EXPECT_EQ(grow, 0);
  EXPECT_EQ(shadow, 0);
  const std::string grown = host.page().dump();

  mark_page();
  draw_window(host, {4, 10, 7, 40, 1, 15, 4, 0, 0}, " Growing ");
  EXPECT_EQ(host.page().dump(), grown);
  EXPECT_EQ(text(9, 8, 1), ".");  // no shadow below the frame
  EXPECT_EQ(text(5, 7, 2), "..");  // nor beside it
}

TEST_F(Window, ShadowDarkensTwoColumnsLeftAndOneRowBelow) {
  mark_page();
  int grow = 0;
  int shadow = 1;
  MAKEWIND(host, 6, 5, 9, 20, 1, 15, 1, grow, shadow, "");
  EXPECT_EQ(shadow, 0);
  EXPECT_EQ(grow, 0);
  // The frame is at column 4 and rows 5 to 10.
  EXPECT_EQ(ch(5, 4), 218);
  EXPECT_EQ(text(5, 2, 2), "..");  // one row below the frame's top it starts
  // The shadow starts one row below the frame's top and ends one row below its bottom, hence 6 to
  // 11 for a frame on rows 5 to 10. Attribute 0 is black on black.
  for (int row = 6; row <= 11; ++row) {
    EXPECT_EQ(text(row, 2, 2), "  ") << row;
    EXPECT_EQ(attr(row, 2), 0) << row;
    EXPECT_EQ(attr(row, 3), 0) << row;
  }
  EXPECT_EQ(text(11, 1, 1), ".");
  EXPECT_EQ(text(11, 2, 18), std::string(18, ' '));  // up to two short of the frame's right edge
  EXPECT_EQ(text(11, 20, 2), "..");
  EXPECT_EQ(text(12, 2, 1), ".");
}

TEST_F(Window, CellsOffThePageAreClippedNotWrapped) {
  mark_page();
  int grow = 0;
  int shadow = 1;
  MAKEWIND(host, 2, 2, 24, 78, 2, 15, 7, grow, shadow, " Posting ");  // shadow runs off left and bottom
  EXPECT_EQ(ch(1, 1), 201);
  EXPECT_EQ(ch(25, 79), 188);
  EXPECT_EQ(shadow, 0);

  mark_page();
  draw_window(host, {5, 75, 8, 90, 1, 7, 1, 0, 1}, " Right ");
  EXPECT_EQ(ch(4, 74), 218);
  // The right side would fall at column 91. In a page addressed as one run of cells, row 6 would
  // spill into the start of row 7, which is checked next.
  EXPECT_EQ(text(6, 80, 1), " ");
  EXPECT_EQ(text(7, 1, 3), "...");  // nothing ran on into the next row

  mark_page();
  draw_window(host, {-3, -10, 1, 3, 1, 7, 1, 1, 1});
  EXPECT_EQ(ch(2, 1), 196);
  EXPECT_EQ(ch(2, 4), 217);
  // The bottom of the frame is row 2. A shadow would cover row 3 from the left edge to column 2,
  // so the dot shows that the growing window has none.
  EXPECT_EQ(text(3, 1, 1), ".");
}

TEST_F(Window, InteriorCanBeFilledWithABackdropCharacter) {
  mark_page();
  draw_window(host, {2, 2, 24, 78, 1, 111, 9, 0, 0}, " Title ", 221);
  // The fill reaches the first and last interior cells, while the frame keeps its own line
  // characters.
  EXPECT_EQ(ch(2, 2), 221);
  EXPECT_EQ(ch(24, 78), 221);
  EXPECT_EQ(ch(12, 1), 179);
  EXPECT_EQ(attr(12, 40), 127);
}

}  // namespace
}  // namespace lx
