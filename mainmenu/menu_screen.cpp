/*
 * Paints the menu and swaps help texts into its upper window. The menu is drawn from back to
 * front; an item's help then takes the same corners as the selection prompt, so it covers the
 * prompt or the help shown before it while the item list below stays. The wording sits in constant
 * tables whose rows and columns are screen positions, so a changed text can call for a changed
 * column.
 */
#include "mainmenu/menu_screen.h"

#include <array>
#include <span>
#include <string_view>

#include "screens/help_text.h"
#include "screens/screen_text.h"
#include "screens/window.h"
#include "mainmenu/menu_texts.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

// The texts are a view of one of the arrays below, not a copy, so each window can have its own
// number of lines.
struct HelpWindow {
  std::string_view title;
  int background;
  std::span<const HelpText> texts;
};

// A line with a blinking word is split, as each piece has its own colours. "MUST " fills columns
// 10 to 14 and the next piece starts at 14, its leading blank falling on the trailing one.
constexpr HelpText kHelp1[] = {
    {4, 6, "This area contains the Master List of All Names / File Numbers", Colours{15, 2}},
    {5, 6, "and all Computer Record I.D. numbers."},
    {7, 6, "You "},
    {7, 10, "MUST ", Colours{31, 2}},
    {7, 14, " run this section first at initial startup.", Colours{15, 2}},
};
// The first line is 72 characters from column 6 and so ends in column 77, the window's right edge.
// "SDT" starts in column 49 to stand under "DT", which is 43 characters into the row above.
constexpr HelpText kHelp2[] = {
    {4, 6, "Enter your Time and Expense charges and/or the various Rates / I.D. etc.", Colours{15, 2}},
    {5, 6, "Suggested abbreviations for Data Sources:  DT  = Desk Day-Timer"},
    {6, 49, "SDT = Small Pocket Day-Timer"},
    {7, 6, "HINT: Do <NOT> run data from two months.  Just run the program twice."},
};
constexpr HelpText kHelp3[] = {
    {4, 5, "After you run section #2, then you run this.  This area collects, sorts", Colours{15, 2}},
    {5, 5, "and prints to each client's ledger sheet."},
    {7, 5, "NEVER ", Colours{31, 2}},
    {7, 11, "NEVER ", Colours{28, 2}},
    {7, 16, " run this section twice, as all charges will be posted twice!", Colours{15, 2}},
};
constexpr HelpText kHelp4[] = {
    {4, 6, "This is a listing of all amounts 'on the books':", Colours{15, 2}},
    {5, 7, "a]  All 'positive' accounts with items flagged based upon the"},
    {6, 11, "value you selected in menu item #2."},
    {7, 7, "b]  All 'negative & zero due' accounts. (Paid up and Credits)"},
};
constexpr HelpText kHelp5[] = {
    {6, 6, "These are sorted listings of ALL accounts and their financial status.", Colours{15, 2}},
};
constexpr HelpText kHelp6[] = {
    {4, 6, kEndHelpDocumentation, Colours{15, 2}},
    {5, 16, "\xCD\xCD\xCD\xCD\xCD", Colours{28, 2}},
    {6, 15, kEndHelpFarewell, Colours{15, 2}},
};
constexpr HelpText kHelp7[] = {
    {5, 21, "Run this section to specify drive for data", Colours{15, 4}},
    {7, 7, "You "},
    {7, 12, "MUST ", Colours{26, 4}},
    {7, 18, "run this section the very 1st time you run this program.", Colours{15, 4}},
};

// Ordered by item number, as show_item_help finds the entry by position. The background must agree
// with the one in the texts' colours (2 for items 1 to 6, 4 for item 7), or the words stand on
// patches of another colour.
constexpr std::array<HelpWindow, 7> kHelpWindows = {{
    {" #1 - Master List Of all File Numbers & Names ", 2, kHelp1},
    {" #2 - Daily Input ", 2, kHelp2},
    {" #3 - Post to a Client's Ledger or Journal Sheet ", 2, kHelp3},
    {" #4 - Financial Summary of all Client Accounts ", 2, kHelp4},
    {" #5 - Sorted Listings of ALL Accounts ", 2, kHelp5},
    {" #6 - The End ", 2, kHelp6},
    {" #7 - Setup ", 4, kHelp7},
}};

// Eight lines for seven items, because item 2 takes two; they fill rows 14 to 21.
constexpr std::array<std::string_view, 8> kItemLines = {
    "1 -- ACCOUNT FILE NUMBERS & NAMES / DATA CHANGES ",
    "2 -- DAILY INPUT-TIME / EXPENSE / RECEIPTS    [ RAW INPUT ]",
    "     also RATES, NAMES, DATE, PROFESSIONAL'S I.D. etc etc",
    "3 -- POST TO CLIENT'S TIME & EXPENSE JOURNALS [ COLLATED OUTPUT ]",
    "4 -- OUTSTANDING AMOUNTS -- SUMMARIES ",
    "5 -- SORTED LISTINGS / ALPHABETIC / FILE NUMBER",
    "6 -- END",
    "7 -- SETUP [ Drive and Path ]",
};
constexpr int kFirstItemRow = 14;

}  // namespace

void draw_menu_screen(Host& host) {
  draw_window(host, kMenuFrame, kMainTitle);
  // Each shadowed window is drawn one column right of its twin, which then
  // leaves the shadow showing left of and below it.
  draw_window(host, {4, 5, 7, 77, 1, 14, 5, 0, 1});
  draw_window(host, {4, 4, 7, 77, 1, 14, 4, 0, 0}, " Please make a Selection ");
  draw_window(host, {11, 5, 22, 77, 1, 14, 1, 0, 1});
  draw_window(host, {11, 4, 22, 77, 1, 14, 1, 0, 0}, " Selections ");
  int row = kFirstItemRow;
  for (std::string_view line : kItemLines) {
    say(host, row++, 11, kOnBlue, line);
  }
  // Repaints the start of "INPUT" and "OUTPUT" so that it blinks: in item 2's line "INPUT" is 52
  // characters in, and 11 + 52 = 63. Rewording or moving these lines means moving both marks.
  say(host, 15, 63, kBlinkOnBlue, "IN");
  say(host, 17, 68, kBlinkOnBlue, "OUT");
}

void show_item_help(Host& host, int item) {
  if (item < kFirstItem || item > kLastItem) return;
  // The range check above keeps this subtraction from going below zero and wrapping to a huge
  // index.
  const HelpWindow& help = kHelpWindows[static_cast<std::size_t>(item - kFirstItem)];
  draw_window(host, {4, 4, 7, 77, 1, 14, help.background, 0, 0}, help.title);
  // The cursor never stays in the window.
  paint_help_texts(host, help.texts, AfterEachText::EndLine);
}

}  // namespace lx::mainmenu
