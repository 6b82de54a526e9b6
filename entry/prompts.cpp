/*
 * Places each question of the entry window and its answer on the same screen row. The functions
 * take a prompt's identifier, look up its row in one constant table, and write the label or read
 * or show the answer there. Callers therefore never carry screen positions themselves.
 */
#include "entry/prompts.h"

#include <array>
#include <string_view>

#include "entry/entry_screen.h"

namespace lx::entry {

namespace {

struct PromptLabel {
  Prompt prompt;
  int row;
  int col;
  std::string_view text;
};

// Prompts that are alternatives share a row, such as the amounts on row 18. Full-length labels end
// at column 31, just before the answer: 24 characters from column 8, or 23 from column 9.
constexpr std::array<PromptLabel, 17> kPrompts{{
    {Prompt::Month, 12, 8, " Month ---------------- "},
    {Prompt::Day, 13, 8, " Date ----------------- "},
    {Prompt::FileNumber, 14, 8, " File Number ---------- "},
    {Prompt::Consultant, 15, 8, " Consultant Number ---- "},
    {Prompt::EntryType, 16, 8, " Data Type ------------ "},
    {Prompt::Source, 17, 8, " Source of Charge ----- "},
    {Prompt::ReceiptSource, 17, 8, " Source of Receipts --- "},
    {Prompt::Hours, 18, 8, " Time - Hours/Tenths -- "},
    {Prompt::HoursInvolved, 18, 8, " Hours Involved ------- "},
    {Prompt::FlatFee, 18, 8, " Miscellaneous Flat Fee "},
    {Prompt::Misc, 18, 8, " Miscellaneous Amount - "},
    {Prompt::Prepaid, 18, 8, " Prepaid/Paidout Amount "},
    {Prompt::StartingMileage, 18, 9, "Starting Mileage ----- "},
    {Prompt::EndingMileage, 19, 9, "Ending Mileage ------- "},
    {Prompt::Received, 18, 8, " Amount Received ------ "},
    {Prompt::Comments, 19, 8, " Comments:"},
    {Prompt::PrepaidComments, 19, 8, " Comments:    Markup>>"},
}};

// A prompt missing from the table would get the first row, that of the month. The reference stays
// valid because the table is constant data.
const PromptLabel& label_of(Prompt prompt) {
  for (const PromptLabel& label : kPrompts) {
    if (label.prompt == prompt) return label;
  }
  return kPrompts.front();
}

}  // namespace

int prompt_row(Prompt prompt) { return label_of(prompt).row; }

void show_prompt(Host& host, Prompt prompt) {
  const PromptLabel& label = label_of(prompt);
  say(host, label.row, label.col, kLabel, label.text);
}

std::string edit_answer(Host& host, Prompt prompt) {
  return enter_text(host, prompt_row(prompt), kAnswerColumn, kValue);
}

void show_answer(Host& host, Prompt prompt, std::string_view text) {
  say_stored(host, prompt_row(prompt), kAnswerColumn, kValue, text);
}

}  // namespace lx::entry
