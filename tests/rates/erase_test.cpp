// The erase of all rates: automatic when the flag amount is 0, or asked for
// with the erase code and YES. Records 1 to 26 are written blank; the two
// counters stay as they were.

#include <optional>

#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

// A record as the erase writes it from a record 21 that holds no other bytes.
std::string erased_record(std::string_view counter_bytes = std::string_view("\0\0\0\0", 4)) {
  // Bytes not replaced below stay zero, so the numbers among them, such as the hourly rate at
  // offset 7, read as 0.00. The text fields are filled with underscores, which the rates screen
  // then shows as blanks to fill in.
  std::string record(86, '\0');
  record.replace(0, 3, "___");
  record.replace(3, 4, "____");
  record.replace(23, 10, "_____     ");
  record.replace(33, 3, "___");
  record.replace(36, 4, counter_bytes);
  return record;
}

// 37 and 12 as little-endian singles.
const std::string kLedgerCount37("\x00\x00\x14\x42", 4);
// The length must be given: the first byte is zero, so a string made from the bare literal would
// be empty. As a single, 12 is 0x41400000, which stored low byte first gives 00 00 40 41.
const std::string kEntryCount12("\x00\x00\x40\x41", 4);

// Callers must set the ledger count to 37 and the entry count to 12 before the run, since those
// two values are expected here.
void expect_all_erased(const RatesFlow& flow) {
  const std::string file = flow.files.data_file_bytes("LXSCHED.DAT");
  // 26 records of 86 bytes make 2236, so this also catches an erase that writes past record 26 or
  // stops short of it.
  ASSERT_EQ(file.size(), 26U * 86U) << lx::testing::hex_dump(file);
  for (int record = 1; record <= 26; ++record) {
    std::string expected = erased_record();
    // Record 22 carries the ledger count and record 23 the entry count, both at offset 36. The
    // rest of these records is blanked like the others.
    if (record == 22) expected = erased_record(kLedgerCount37);
    if (record == 23) expected = erased_record(kEntryCount12);
    EXPECT_EQ(flow.record_bytes(record), expected)
        << "record " << record << "\n" << lx::testing::hex_dump(flow.record_bytes(record));
  }
}

struct StartCase {
  const char* name;
  bool old_rates_present;  // earlier rates with a flag amount of 0, or a fresh file
};

class AutomaticErase : public ::testing::TestWithParam<StartCase> {};

TEST_P(AutomaticErase, ErasesRecords1To26AndKeepsBothCounters) {
  RatesFlow flow;
  if (GetParam().old_rates_present) {
    // The flag amount of 0.0 is what sets off the erase; the other values are filled in so that
    // any left behind would show up in the comparison.
    flow.files.write_rates("DEC", "1989", 0.25F, 17.5F, 0.0F, "100");
    flow.files.write_professional(1, "100", "SMITH", 85.0F);
    flow.files.write_professional(20, "999", "LAST", 50.0F);
  }
  flow.files.set_ledger_count(37);
  flow.files.set_entry_count(12);
  pass_code_prompt(flow.host);
  flow.host.key(keys::kEnter);  // the notice that the rates are not kept
  flow.run_until_waiting();

  expect_all_erased(flow);
  EXPECT_EQ(flow.text_at(11, 2, 32), " 6  - ___  _____   $    0.00 /HR");
  EXPECT_EQ(flow.text_at(18, 2, 32), " 13 - ___  _____   $    0.00 /HR");
  EXPECT_EQ(flow.text_at(3, 49, 3), "___");
  EXPECT_EQ(flow.text_at(7, 3, 49), "5  -  Client's Bill Flag Amount $x,xxx  $    0.00");
  EXPECT_EQ(flow.text_at(11, 47, 25), "[ How to SAVE this data ]");
  EXPECT_EQ(flow.text_at(13, 44, 32), "In order to SAVE all data, Enter");
  EXPECT_EQ(flow.text_at(23, 3, 38), "Do You Want To Make Any Changes?  Y/N ");
}

INSTANTIATE_TEST_SUITE_P(Start, AutomaticErase,
                         ::testing::Values(StartCase{"FreshFile", false}, StartCase{"OldRatesWithFlagZero", true}),
                         CaseName());

TEST(AutomaticEraseNotice, WarnsBeforeTheRatesScreenWhenTheFlagAmountIsZero) {
  RatesFlow flow;
  pass_code_prompt(flow.host);
  // No key is given for the notice, so the run waits there and its page can be read. The erase
  // test above keys Enter at this point to reach the rates screen.
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("If you want to save this data please enter a value"), std::string::npos) << page;
  EXPECT_NE(page.find("of a session if you want to erase these rates."), std::string::npos) << page;
}

struct CodeCase {
  const char* name;
  // No value leaves the setting unset, which differs from an empty text: that one is set but must
  // still keep the built-in code in force.
  std::optional<std::string> erase_code_setting;
  std::vector<std::string> answers;
  bool erased;
  bool waits_at_code_prompt;  // otherwise at the rates screen
};

class CodePrompt : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodePrompt, ErasesOnlyForTheCodeInForceAndYes) {
  const CodeCase& c = GetParam();
  RatesFlow flow;
  // These kept rates do not trigger the automatic erase, so in this test only the answers can
  // erase anything.
  flow.keep_rates();
  flow.files.set_ledger_count(37);
  flow.files.set_entry_count(12);
  if (c.erase_code_setting) flow.host.set_setting("LX_ERASE_CODE", *c.erase_code_setting);
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  for (const std::string& answer : c.answers) flow.host.answer(answer);
  // The erase leaves the flag amount at 0, which brings up the notice. Runs that keep the rates do
  // not meet it and need no key.
  if (c.erased) flow.host.key(keys::kEnter);  // the notice that the rates are not kept
  flow.run_until_waiting();

  if (c.erased) {
    expect_all_erased(flow);
  } else {
    EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
  }
  if (c.waits_at_code_prompt) {
    EXPECT_EQ(flow.text_at(21, 7, 42), "Normally just tap <RETURN> key to proceed ");
  } else {
    EXPECT_EQ(flow.text_at(23, 3, 38), "Do You Want To Make Any Changes?  Y/N ");
  }
}

const std::string kBuiltInCode = "WIPEEVERYFIGUREBEGINFRESHLY";

// The code in force is matched before length matters: OPENSESAME has only 10 characters, yet it
// erases when set. Other answers of up to 15 characters go on to the rates, and from 16 on they
// return to the prompt. That is why the 27-letter built-in code starts again in small letters, or
// when the setting has replaced it. CODE is an exception to the short answers, and only in
// capitals.
INSTANTIATE_TEST_SUITE_P(
    Answers, CodePrompt,
    ::testing::Values(
        CodeCase{"EnterGoesOn", std::nullopt, {""}, false, false},
        CodeCase{"CodeInSmallLettersGoesOnLikeEnter", std::nullopt, {"code"}, false, false},
        CodeCase{"FifteenCharactersGoOn", std::nullopt, {"ABCDEFGHIJKLMNO"}, false, false},
        CodeCase{"SixteenCharactersStartAgain", std::nullopt, {"ABCDEFGHIJKLMNOP"}, false, true},
        CodeCase{"CodeScreenThenAnyKeyStartsAgain", std::nullopt, {"CODE", ""}, false, true},
        CodeCase{"EraseCodeAndYesErases", std::nullopt, {kBuiltInCode, "YES"}, true, false},
        CodeCase{"EraseCodeAndSmallYesKeeps", std::nullopt, {kBuiltInCode, "yes"}, false, true},
        CodeCase{"EraseCodeInSmallLettersIsJustLong", std::nullopt, {"wipeeveryfigurebeginfreshly"}, false, true},
        CodeCase{"CodeFromTheSettingErases", std::string("OPENSESAME"), {"OPENSESAME", "YES"}, true, false},
        CodeCase{"BuiltInCodeNoLongerErasesWhenSet", std::string("OPENSESAME"), {kBuiltInCode}, false, true},
        CodeCase{"EmptySettingKeepsTheBuiltInCode", std::string(""), {kBuiltInCode, "YES"}, true, false}),
    CaseName());

TEST(OpeningScreens, PrinterNoteStaysAboveTheCodePrompt) {
  RatesFlow flow;
  flow.keep_rates();
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(5, 21, 18), "80 Column Printers");
  EXPECT_EQ(flow.text_at(7, 22, 39), "The Printer is not used in this section");
  EXPECT_EQ(flow.host.page().attr_at(5, 21), 0x2F);  // 15 on 2
  EXPECT_EQ(flow.text_at(12, 15, 52), "You are now in the section for setting various rates");
  EXPECT_EQ(flow.text_at(17, 8, 68), "section only.   (Type the word CODE to obtain the proper erase code)");
  EXPECT_EQ(flow.host.page().attr_at(17, 39), 0x5C);  // the word CODE: 12 on 5
  // Column 38 is the blank just before the word, still 15 on 5, so the different colour must begin
  // exactly at the C.
  EXPECT_EQ(flow.host.page().attr_at(17, 38), 0x5F);
  EXPECT_NE(flow.host.page().row_text(19).find("[ Tapping RETURN does not erase anything ]"), std::string::npos);
  EXPECT_EQ(flow.host.page().cursor_row, 21);
  // The prompt starts at column 7 and is 42 characters long, so typing begins at 7 + 42 = 49.
  EXPECT_EQ(flow.host.page().cursor_col, 49);
}

TEST(OpeningScreens, EraseConfirmationAsksOnTheProgramFrame) {
  RatesFlow flow;
  flow.keep_rates();
  // YES is not supplied, so the run stops at the confirmation with nothing erased yet.
  flow.host.answer(kBuiltInCode);
  flow.run_until_waiting();
  EXPECT_EQ(flow.text_at(15, 12, 56), "This ERASES ALL Professional's Rates etc.  O.K?  Yes/No ");
  EXPECT_EQ(flow.host.page().attr_at(15, 12), 0x1F);
  // The printer note is not drawn again: only the frame is behind the question.
  EXPECT_EQ(flow.text_at(5, 21, 18), std::string(18, ' '));
  // The question fills 56 columns from column 12, which puts the answer at column 68.
  EXPECT_EQ(flow.host.page().cursor_col, 68);
}

struct CodeScreenCase {
  const char* name;
  std::optional<std::string> erase_code_setting;
  const char* shown;
};

class CodeScreen : public ::testing::TestWithParam<CodeScreenCase> {};

TEST_P(CodeScreen, ShowsTheCodeInForce) {
  RatesFlow flow;
  flow.keep_rates();
  if (GetParam().erase_code_setting) flow.host.set_setting("LX_ERASE_CODE", *GetParam().erase_code_setting);
  flow.host.answer("CODE");
  flow.run_until_waiting();
  const std::string shown = GetParam().shown;
  // One extra column is read and must be blank, so a longer code that merely begins with the
  // expected one fails: for OPENSESAME, 11 columns are compared.
  EXPECT_EQ(flow.text_at(9, 27, static_cast<int>(shown.size()) + 1), shown + " ");
  EXPECT_EQ(flow.host.page().attr_at(9, 27), 0x47);
  EXPECT_EQ(flow.text_at(7, 20, 41), "The ERASE Code is all capitals; no spaces");
  EXPECT_EQ(flow.text_at(20, 24, 33), "Tap any key when ready to proceed");
}

INSTANTIATE_TEST_SUITE_P(Settings, CodeScreen,
                         ::testing::Values(CodeScreenCase{"BuiltIn", std::nullopt, "WIPEEVERYFIGUREBEGINFRESHLY"},
                                           CodeScreenCase{"FromTheSetting", std::string("OPENSESAME"), "OPENSESAME"}),
                         CaseName());

}  // namespace
}  // namespace lx::rates::testing
