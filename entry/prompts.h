#pragma once
// The prompt labels of the entry window, kept as one table: each stands at
// its row, at column 8 or 9, and its answer is typed at column 32 of the row.

#include <string>
#include <string_view>

namespace lx {
class Host;
}

namespace lx::entry {

enum class Prompt {
  Month,
  Day,
  FileNumber,
  Consultant,
  EntryType,
  Source,
  ReceiptSource,
  Hours,
  HoursInvolved,
  FlatFee,
  Misc,
  Prepaid,
  StartingMileage,
  EndingMileage,
  Received,
  Comments,
  PrepaidComments,
};

inline constexpr int kAnswerColumn = 32;

// The row the prompt and its answer stand on.
int prompt_row(Prompt prompt);
// Writes the prompt's label in the label colour.
void show_prompt(Host& host, Prompt prompt);
// The line editor at the prompt's answer, in the answer colour.
std::string edit_answer(Host& host, Prompt prompt);
// Shows a text at the prompt's answer, in the answer colour.
void show_answer(Host& host, Prompt prompt, std::string_view text);

}  // namespace lx::entry
