// The line question: which of lines 1 to 14 to change, with the help window
// of the chosen line.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "screens/help_text.h"
#include "screens/text_entry.h"
#include "rates/rates_session.h"
#include "rates/screen_output.h"

namespace lx::rates {
namespace {

constexpr int kFirstLine = 1;
constexpr int kLastLine = 14;
constexpr int kLastRateLine = 5;

// A line number is a whole number from 1 to 14 that does not begin with a
// letter past "A" (a digit, a blank or a sign comes first). An empty answer
// has no first character and is refused like any other.
std::optional<int> chosen_line(const std::string& answer) {
  // The cast keeps characters above 127 from comparing as negative numbers where char is signed,
  // which would let them past this test.
  if (answer.empty() || static_cast<unsigned char>(answer.front()) > 'A') return std::nullopt;
  const double value = text_value(answer);
  // The range is checked before the cast, so the int always holds the value exactly: 14 is
  // accepted, while 0, 15 and 7.5 are refused.
  if (value != std::floor(value) || value < kFirstLine || value > kLastLine) return std::nullopt;
  return static_cast<int>(value);
}

// Each text carries its own screen row and column, which have to stay within rows 12 to 18 and
// columns 42 to 77 of this window.
void show_help(Host& host, std::string_view title, std::initializer_list<HelpText> texts) {
  draw_window(host, {12, 42, 18, 77, 1, 15, 4, 0, 0}, title);
  host.console().color(15, 4);
  paint_help_texts(host, texts);
}

void show_rate_line_help(Host& host, int line) {
  switch (line) {
    case 1:
      show_help(host, " Month ",
                {{13, 55, "Suggestions"},
                 {15, 47, "a] -- Use ONLY 3 letters"},
                 {16, 47, "b] -- Use Capital Letters"},
                 {17, 47, "c] -- NEVER mix two months"},
                 {18, 47, "      input during one session"}});
      break;
    case 2:
      show_help(host, " Year ",
                {{13, 55, "Suggestions"},
                 {15, 45, "a] -- 1989 or '89"},
                 {16, 45, "b] -- 1990 or '90"},
                 {17, 45, "c] -- 4 digits is easier to read"}});
      break;
    case 3:
      show_help(host, " Mileage ",
                {{15, 47, "a] -- 52 cents per mile"},
                 {16, 47, "      is entered 0.52"},
                 {17, 47, "b] -- $1.36 per mile"},
                 {18, 47, "      is entered 1.36"}});
      break;
    case 4:
      show_help(host, " Mark Up ",
                {{13, 43, "a] -- Assumes that a paid out"},
                 {14, 43, "      amount is marked up"},
                 {15, 43, "b] -- If you mark up pre-paid items"},
                 {16, 43, "      20% then enter the value 20"},
                 {17, 43, "c] -- If you don't mark up then"},
                 {18, 43, "      enter a zero"}});
      break;
    default:
      show_help(host, " Flag Amount ",
                {{12, 43, "During printouts each account will"},
                 {13, 43, "be flagged if over a dollar amount"},
                 {14, 43, "that is entered here."}});
      // Covers the two bottom rows of the help window with a notice. It matters because a stored
      // flag amount of 0 makes the automatic erase wipe the rates.
      draw_window(host, {17, 42, 18, 77, 3, 15, 7, 0, 0});
      say(host, 17, 43, {9, 7}, " In order to save these rates");
      say(host, 18, 43, {25, 7}, "Enter at least a value of 1.00");
      break;
  }
  host.console().color(15, 3);
}

}  // namespace

// Asks for a line, shows the matching help, and hands over to the step that takes the new value. A
// refused answer returns this same step, so the windows are drawn afresh and the question is asked
// again.
Step line_question(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kQuestionStrip, kPresentDataTitle);
  draw_window(host, {3, 55, 18, 77, 0, 15, 1, 0, 0});
  draw_window(host, {12, 42, 18, 77, 0, 15, 1, 0, 0});
  say(host, 23, 3, kOnCyan, "Which Line Do You Want To Change?  ");
  const std::optional<int> line = chosen_line(to_capitals(text_entry_own_cell(host)));
  if (!line) {
    beep(host);
    return Step::LineQuestion;
  }
  // The next step reads the line from the session: rate_line uses it as a table position, and
  // professional_line turns 6 into slot 1 and 13 into slot 8.
  session.chosen_line = *line;

  if (*line <= kLastRateLine) {
    show_rate_line_help(host, *line);
  } else {
    draw_window(host, {11, 39, 18, 70, 1, 10, 3, 0, 0}, " I.D.   Name     Hourly Rate ");
  }
  // Clears the answered question from the strip before the next step paints its own prompts.
  draw_window(host, kQuestionStrip, kPresentDataTitle);
  if (*line <= kLastRateLine) return Step::RateLine;
  // With 1 to 5 already gone, this leaves 6 to 13 here and 14 for the default identifier.
  if (*line < kLastLine) return Step::ProfessionalLine;
  return Step::DefaultIdentifier;
}

}  // namespace lx::rates
