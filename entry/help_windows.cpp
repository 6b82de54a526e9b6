/*
 * Paints the fixed help shown beside each prompt of the entry screen. The wording lives in
 * constant arrays of positioned, coloured texts, and one table ties each Help value to a title and
 * its array. show_help() looks the value up, draws the window when there is a title, then paints
 * the texts. Nothing is remembered between calls, so a prompt that adds its own values must write
 * them after show_help(), and a window without a title relies on the one already on the screen.
 */
#include "entry/help_windows.h"

#include <array>
#include <span>
#include <string_view>

#include "screens/help_text.h"
#include "entry/entry_screen.h"

namespace lx::entry {

namespace {

// One row of the table. The title and texts are views and own nothing, so what they point to must
// last as long as the table, as the constant arrays here do.
struct HelpWindow {
  Help help;
  std::string_view title;  // empty: the texts go over the window shown
  std::span<const HelpText> texts;
};

constexpr Colours kMark{10, 1};

// A highlighted word is written twice: once within its label and again in the value colour on the
// same columns. The label on row 17 starts at column 44 and has 20 characters before its -1, which
// gives column 64. Such an entry must stay behind its label to be painted over it, and its column
// must be worked out again when the label changes.
constexpr HelpText kDay[] = {
    {12, 44, "a] -- THE END", kLabel},          {13, 44, "b] -- Tap <RETURN>", kLabel},
    {14, 44, "      Return gives a default", kLabel}, {15, 44, "      value of: ", kLabel},
    {16, 44, "c] -- Enter a new date", kLabel}, {17, 44, "d] -- Enter date of -1 for", kLabel},
    {18, 44, "      a calender.", kLabel},      {17, 64, "-1", kValue},
};
constexpr HelpText kCalendar[] = {
    {15, 44, "   Cursor Left-Right --", kValue}, {16, 44, "          Changes MONTHS", kValue},
    {17, 44, "   Cursor    UP-DOWN --", kValue}, {18, 44, "           Changes YEARS", kValue},
    {20, 44, " Tap <RETURN> to Continue.", kValue},
};
// The first label fills columns 44 to 62, and show_file_number_help() writes the last number from
// column 63. Lengthening the label would put its end under that number.
constexpr HelpText kFileNumber[] = {
    {12, 44, " LAST FILE NUMBER: ", kLabel},
    {14, 44, "  You must always type in the", kLabel},
    {15, 44, "  correct File Number, or", kLabel},
    {16, 44, "  tap RETURN for last number.", kLabel},
    {17, 44, "  Type a  -1  for Name Search.", kLabel},
    {18, 44, "  Type a  -2  for Number Srch", kLabel},
    {19, 44, " SUGGESTION:", kLabel},
    {20, 44, "  Use only FOUR digit numbers.", kLabel},
    {15, 67, "or", kValue},
    {17, 54, "-1", kValue},
    {18, 54, "-2", kValue},
};
// The closing blank is column 60, leaving the text open for a value to follow from column 61.
constexpr HelpText kConsultant[] = {{11, 44, "Tap <RETURN> for ", kLabel}};
constexpr HelpText kEntryType[] = {
    {12, 44, "Tap <RETURN> for type T", kLabel},    {12, 66, "T", kValue},
    {14, 44, "A = Auto / Mileage", kLabel},         {15, 44, "F = Flat Fee Charges", kLabel},
    {16, 44, "M = Misc Chrg Not Marked-Up", kLabel}, {17, 44, "N = No Charge", kLabel},
    {18, 44, "P = Prepaid and Marked-Up", kLabel},  {19, 44, "R = Receipts", kLabel},
    {20, 44, "T = Time", kLabel},
};
constexpr HelpText kSource[] = {{17, 44, "Tap <RETURN> for source DT", kLabel}, {17, 68, "DT", kValue}};
// Here the coloured code is not laid over a label: CR and its blank take columns 47 to 49 and the
// explanation carries on at 50.
constexpr HelpText kReceiptSource[] = {
    {17, 47, "CR ", kValue}, {17, 50, "= Check Register", kLabel}, {14, 47, "Money Received is a + value.", kLabel}};
constexpr HelpText kHours[] = {
    {12, 45, "Excessively high or low values", kLabel}, {13, 45, "will be questioned.  Please", kLabel},
    {14, 45, "Enter times in whole hours", kLabel},     {15, 45, "and tenths hours.", kLabel},
    {16, 47, "2 is the same as 2.0", kLabel},           {17, 47, "Use 2.2 for 2 and 2/10", kLabel},
};
// Repeats the six lines of kHours and adds two, so a change to the shared wording has to be made
// in both arrays.
constexpr HelpText kNoChargeHours[] = {
    {12, 45, "Excessively high or low values", kLabel}, {13, 45, "will be questioned.  Please", kLabel},
    {14, 45, "Enter times in whole hours", kLabel},     {15, 45, "and tenths hours.", kLabel},
    {16, 47, "2 is the same as 2.0", kLabel},           {17, 47, "Use 2.2 for 2 and 2/10", kLabel},
    {19, 45, "Non-Billable Time should", kLabel},       {20, 45, "be entered here.", kLabel},
};
constexpr HelpText kHoursInvolved[] = {
    {14, 44, "Please enter the hours worked", kLabel}, {15, 44, "on this project.  This allows", kLabel},
    {16, 44, "keeping track of average", kLabel},      {17, 44, "hourly earnings. ", kLabel},
};
// The first four lines are those of kHoursInvolved. The last of them ends at column 60, so the
// added sentence continues on the same row from 61.
constexpr HelpText kFlatFeeHours[] = {
    {14, 44, "Please enter the hours worked", kLabel}, {15, 44, "on this project.  This allows", kLabel},
    {16, 44, "keeping track of average", kLabel},      {17, 44, "hourly earnings. ", kLabel},
    {17, 61, "The next", kLabel},                      {18, 44, "window will ask for the", kLabel},
    {19, 44, "dollar amount.", kLabel},
};
constexpr HelpText kFlatFeeAmount[] = {{18, 47, "Enter the dollar amount.", kLabel}};
constexpr HelpText kMisc[] = {
    {17, 44, "Dollar amounts entered in this", kLabel}, {18, 44, "section are NOT marked up.", kLabel},
    {18, 56, "NOT", kValue}};
constexpr HelpText kPrepaid[] = {{17, 44, "Dollar amounts entered in this", kLabel}};
constexpr HelpText kMileage[] = {
    {15, 45, "Enter the starting and", kLabel},    {16, 45, "ending mileages.  It makes", kLabel},
    {17, 45, "no difference as to which", kLabel}, {18, 45, "is entered first.", kLabel},
};
// The carets on row 15 stand at columns 48 and 54, just outside the five underscores at 49 to 53.
// The texts on rows 20 and 21 lie to the left of the help texts, and their carets at columns 10
// and 34 mark a length of 25 characters.
constexpr HelpText kComments[] = {
    {12, 45, "In this version there is no", kLabel}, {13, 45, "line length checking.  The", kLabel},
    {14, 45, "two _____  mark the length.", kLabel}, {15, 45, "   ^     ^", kValue},
    {20, 10, "_________________________", kValue},   {21, 10, "^", kMark},
    {21, 34, "^", kMark},
};
// Rows 18 to 20 are free on the right-hand side of kComments, whose texts there end at row 15, so
// both can be seen together.
constexpr HelpText kReceiptComments[] = {
    {18, 45, "Enter the Check Register", kLabel}, {19, 45, "Number.  A blank is O.K.,", kLabel},
    {20, 45, "but poor business practice.", kLabel}};
constexpr HelpText kNameSearch[] = {
    {12, 44, " This <IS> case sensitive -- ", kLabel}, {13, 44, " Search for what string?", kLabel},
    {14, 44, " --->> ", kLabel}};
constexpr HelpText kNumberSearch[] = {{13, 44, " Search for what string?", kLabel}, {14, 44, " --->> ", kLabel}};

// The size is written out: a row too many does not compile, while one too few leaves a blank row
// that still compiles. A Help value without a row is not reported either; show_help() then draws
// nothing for it. Rows with {} for texts give an empty titled window for the caller to fill.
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
  // The first matching row wins and ends the search, so a second row for the same Help value would
  // never be shown.
  for (const HelpWindow& window : kHelpWindows) {
    if (window.help != help) continue;
    if (!window.title.empty()) draw_help(host, window.title);
    paint_help_texts(host, window.texts);
    return;
  }
}

}  // namespace lx::entry
