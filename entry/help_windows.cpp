#include "entry/help_windows.h"

#include <array>
#include <span>
#include <string_view>

#include "entry/entry_screen.h"

namespace lx::entry {

namespace {

struct HelpText {
  int row;
  int col;
  Colours colours;
  std::string_view text;
};

struct HelpWindow {
  Help help;
  std::string_view title;  // empty: the texts go over the window shown
  std::span<const HelpText> texts;
};

constexpr Colours kMark{10, 1};

constexpr HelpText kDay[] = {
    {12, 44, kLabel, "a] -- THE END"},          {13, 44, kLabel, "b] -- Tap <RETURN>"},
    {14, 44, kLabel, "      Return gives a default"}, {15, 44, kLabel, "      value of: "},
    {16, 44, kLabel, "c] -- Enter a new date"}, {17, 44, kLabel, "d] -- Enter date of -1 for"},
    {18, 44, kLabel, "      a calender."},      {17, 64, kValue, "-1"},
};
constexpr HelpText kCalendar[] = {
    {15, 44, kValue, "   Cursor Left-Right --"}, {16, 44, kValue, "          Changes MONTHS"},
    {17, 44, kValue, "   Cursor    UP-DOWN --"}, {18, 44, kValue, "           Changes YEARS"},
    {20, 44, kValue, " Tap <RETURN> to Continue."},
};
constexpr HelpText kFileNumber[] = {
    {12, 44, kLabel, " LAST FILE NUMBER: "},
    {14, 44, kLabel, "  You must always type in the"},
    {15, 44, kLabel, "  correct File Number, or"},
    {16, 44, kLabel, "  tap RETURN for last number."},
    {17, 44, kLabel, "  Type a  -1  for Name Search."},
    {18, 44, kLabel, "  Type a  -2  for Number Srch"},
    {19, 44, kLabel, " SUGGESTION:"},
    {20, 44, kLabel, "  Use only FOUR digit numbers."},
    {15, 67, kValue, "or"},
    {17, 54, kValue, "-1"},
    {18, 54, kValue, "-2"},
};
constexpr HelpText kConsultant[] = {{11, 44, kLabel, "Tap <RETURN> for "}};
constexpr HelpText kEntryType[] = {
    {12, 44, kLabel, "Tap <RETURN> for type T"},    {12, 66, kValue, "T"},
    {14, 44, kLabel, "A = Auto / Mileage"},         {15, 44, kLabel, "F = Flat Fee Charges"},
    {16, 44, kLabel, "M = Misc Chrg Not Marked-Up"}, {17, 44, kLabel, "N = No Charge"},
    {18, 44, kLabel, "P = Prepaid and Marked-Up"},  {19, 44, kLabel, "R = Receipts"},
    {20, 44, kLabel, "T = Time"},
};
constexpr HelpText kSource[] = {{17, 44, kLabel, "Tap <RETURN> for source DT"}, {17, 68, kValue, "DT"}};
constexpr HelpText kReceiptSource[] = {
    {17, 47, kValue, "CR "}, {17, 50, kLabel, "= Check Register"}, {14, 47, kLabel, "Money Received is a + value."}};
constexpr HelpText kHours[] = {
    {12, 45, kLabel, "Excessively high or low values"}, {13, 45, kLabel, "will be questioned.  Please"},
    {14, 45, kLabel, "Enter times in whole hours"},     {15, 45, kLabel, "and tenths hours."},
    {16, 47, kLabel, "2 is the same as 2.0"},           {17, 47, kLabel, "Use 2.2 for 2 and 2/10"},
};
constexpr HelpText kNoChargeHours[] = {
    {12, 45, kLabel, "Excessively high or low values"}, {13, 45, kLabel, "will be questioned.  Please"},
    {14, 45, kLabel, "Enter times in whole hours"},     {15, 45, kLabel, "and tenths hours."},
    {16, 47, kLabel, "2 is the same as 2.0"},           {17, 47, kLabel, "Use 2.2 for 2 and 2/10"},
    {19, 45, kLabel, "Non-Billable Time should"},       {20, 45, kLabel, "be entered here."},
};
constexpr HelpText kHoursInvolved[] = {
    {14, 44, kLabel, "Please enter the hours worked"}, {15, 44, kLabel, "on this project.  This allows"},
    {16, 44, kLabel, "keeping track of average"},      {17, 44, kLabel, "hourly earnings. "},
};
constexpr HelpText kFlatFeeHours[] = {
    {14, 44, kLabel, "Please enter the hours worked"}, {15, 44, kLabel, "on this project.  This allows"},
    {16, 44, kLabel, "keeping track of average"},      {17, 44, kLabel, "hourly earnings. "},
    {17, 61, kLabel, "The next"},                      {18, 44, kLabel, "window will ask for the"},
    {19, 44, kLabel, "dollar amount."},
};
constexpr HelpText kFlatFeeAmount[] = {{18, 47, kLabel, "Enter the dollar amount."}};
constexpr HelpText kMisc[] = {
    {17, 44, kLabel, "Dollar amounts entered in this"}, {18, 44, kLabel, "section are NOT marked up."},
    {18, 56, kValue, "NOT"}};
constexpr HelpText kPrepaid[] = {{17, 44, kLabel, "Dollar amounts entered in this"}};
constexpr HelpText kMileage[] = {
    {15, 45, kLabel, "Enter the starting and"},    {16, 45, kLabel, "ending mileages.  It makes"},
    {17, 45, kLabel, "no difference as to which"}, {18, 45, kLabel, "is entered first."},
};
constexpr HelpText kComments[] = {
    {12, 45, kLabel, "In this version there is no"}, {13, 45, kLabel, "line length checking.  The"},
    {14, 45, kLabel, "two _____  mark the length."}, {15, 45, kValue, "   ^     ^"},
    {20, 10, kValue, "_________________________"},   {21, 10, kMark, "^"},
    {21, 34, kMark, "^"},
};
constexpr HelpText kReceiptComments[] = {
    {18, 45, kLabel, "Enter the Check Register"}, {19, 45, kLabel, "Number.  A blank is O.K.,"},
    {20, 45, kLabel, "but poor business practice."}};
constexpr HelpText kNameSearch[] = {
    {12, 44, kLabel, " This <IS> case sensitive -- "}, {13, 44, kLabel, " Search for what string?"},
    {14, 44, kLabel, " --->> "}};
constexpr HelpText kNumberSearch[] = {{13, 44, kLabel, " Search for what string?"}, {14, 44, kLabel, " --->> "}};

constexpr std::array<HelpWindow, 21> kHelpWindows{{
    {Help::Day, " Choices: ", kDay},
    {Help::Calendar, " Dates ", kCalendar},
    {Help::FileNumber, " File Number ", kFileNumber},
    {Help::Consultant, " Consultant I.D./ Default ", kConsultant},
    {Help::EntryType, " Data Type ", kEntryType},
    {Help::Source, " Source of Data ", kSource},
    {Help::ReceiptSource, " Source of Recipts ", kReceiptSource},
    {Help::Hours, " Hours to be Charged ", kHours},
    {Help::NoChargeHours, " Hours to be Charged ", kNoChargeHours},
    {Help::HoursInvolved, " Hours Worked - Flat Fee ", kHoursInvolved},
    {Help::FlatFeeHours, " Hours Worked - Flat Fee ", kFlatFeeHours},
    {Help::FlatFeeAmount, " Flat Fee Dollar Amount ", kFlatFeeAmount},
    {Help::Misc, " Miscellaneous Charges ", kMisc},
    {Help::Prepaid, " Pre-Paid / Advanced Costs ", kPrepaid},
    {Help::Mileage, " Mileage Charges ", kMileage},
    {Help::AccountStatus, " Account Status ", {}},
    {Help::Comments, " Comments / Subject ", kComments},
    {Help::ReceiptComments, "", kReceiptComments},
    {Help::NameSearch, " Possible Names ", kNameSearch},
    {Help::NumberSearch, " Possible File Number ", kNumberSearch},
    {Help::SearchList, " File  Name ", {}},
}};

}  // namespace

void show_help(Host& host, Help help) {
  for (const HelpWindow& window : kHelpWindows) {
    if (window.help != help) continue;
    if (!window.title.empty()) draw_help(host, window.title);
    for (const HelpText& text : window.texts) say(host, text.row, text.col, text.colours, text.text);
    return;
  }
}

}  // namespace lx::entry
