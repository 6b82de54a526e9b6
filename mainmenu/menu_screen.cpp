#include "mainmenu/menu_screen.h"

#include <array>
#include <span>
#include <string_view>

#include "common/screen_text.h"
#include "common/window.h"
#include "mainmenu/menu_texts.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

constexpr int kKeepColour = -1;

// One line of a help window; a text without colours keeps those of the text before it.
struct HelpText {
  int row;
  int col;
  int foreground;
  int background;
  std::string_view text;
};

struct HelpWindow {
  std::string_view title;
  int background;
  std::span<const HelpText> texts;
};

constexpr HelpText kHelp1[] = {
    {4, 6, 15, 2, "This area contains the Master List of All Names / File Numbers"},
    {5, 6, kKeepColour, 0, "and all Computer Record I.D. numbers."},
    {7, 6, kKeepColour, 0, "You "},
    {7, 10, 31, 2, "MUST "},
    {7, 14, 15, 2, " run this section first at initial startup."},
};
constexpr HelpText kHelp2[] = {
    {4, 6, 15, 2, "Enter your Time and Expense charges and/or the various Rates / I.D. etc."},
    {5, 6, kKeepColour, 0, "Suggested abbreviations for Data Sources:  DT  = Desk Day-Timer"},
    {6, 49, kKeepColour, 0, "SDT = Small Pocket Day-Timer"},
    {7, 6, kKeepColour, 0, "HINT: Do <NOT> run data from two months.  Just run the program twice."},
};
constexpr HelpText kHelp3[] = {
    {4, 5, 15, 2, "After you run section #2, then you run this.  This area collects, sorts"},
    {5, 5, kKeepColour, 0, "and prints to each client's ledger sheet."},
    {7, 5, 31, 2, "NEVER "},
    {7, 11, 28, 2, "NEVER "},
    {7, 16, 15, 2, " run this section twice, as all charges will be posted twice!"},
};
constexpr HelpText kHelp4[] = {
    {4, 6, 15, 2, "This is a listing of all amounts 'on the books':"},
    {5, 7, kKeepColour, 0, "a]  All 'positive' accounts with items flagged based upon the"},
    {6, 11, kKeepColour, 0, "value you selected in menu item #2."},
    {7, 7, kKeepColour, 0, "b]  All 'negative & zero due' accounts. (Paid up and Credits)"},
};
constexpr HelpText kHelp5[] = {
    {6, 6, 15, 2, "These are sorted listings of ALL accounts and their financial status."},
};
constexpr HelpText kHelp6[] = {
    {4, 6, 15, 2, kEndHelpDocumentation},
    {5, 16, 28, 2, "\xCD\xCD\xCD\xCD\xCD"},
    {6, 15, 15, 2, kEndHelpFarewell},
};
constexpr HelpText kHelp7[] = {
    {5, 21, 15, 4, "Run this section to specify drive for data"},
    {7, 7, kKeepColour, 0, "You "},
    {7, 12, 26, 4, "MUST "},
    {7, 18, 15, 4, "run this section the very 1st time you run this program."},
};

constexpr std::array<HelpWindow, 7> kHelpWindows = {{
    {" #1 - Master List Of all File Numbers & Names ", 2, kHelp1},
    {" #2 - Daily Input ", 2, kHelp2},
    {" #3 - Post to a Client's Ledger or Journal Sheet ", 2, kHelp3},
    {" #4 - Financial Summary of all Client Accounts ", 2, kHelp4},
    {" #5 - Sorted Listings of ALL Accounts ", 2, kHelp5},
    {" #6 - The End ", 2, kHelp6},
    {" #7 - Setup ", 4, kHelp7},
}};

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
  say(host, 15, 63, kBlinkOnBlue, "IN");
  say(host, 17, 68, kBlinkOnBlue, "OUT");
}

void show_item_help(Host& host, int item) {
  if (item < kFirstItem || item > kLastItem) return;
  const HelpWindow& help = kHelpWindows[static_cast<std::size_t>(item - kFirstItem)];
  draw_window(host, {4, 4, 7, 77, 1, 14, help.background, 0, 0}, help.title);
  Console& console = host.console();
  for (const HelpText& text : help.texts) {
    if (text.foreground != kKeepColour) console.color(text.foreground, text.background);
    console.locate(text.row, text.col);
    console.print(text.text);
    console.end_line();  // the cursor never stays in the window
  }
}

}  // namespace lx::mainmenu
