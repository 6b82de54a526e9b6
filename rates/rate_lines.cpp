// Lines 1 to 5: the month, the year, the mileage rate, the mark-up and the
// flag amount, each written to record 21 as soon as it is typed.

#include <array>
#include <optional>
#include <string>

#include "screens/text_entry.h"
#include "rates/rates_session.h"
#include "rates/screen_output.h"
#include "platform/number_text.h"
#include "rates/typed_value.h"

namespace lx::rates {
namespace {

struct RateLinePrompt {
  const char* title;
  WindowSpec input_box;
  int row;
  bool figure;  // a number, not a text
  bool amount;  // dollars, kept to the cent
  // Puts the answer into the record; false when the answer cannot be stored.
  bool (*store)(data::RateRecord& record, const std::string& answer);
};

// A number too large for a single is not stored.
bool store_value(data::RateRecord& record, void (data::RateRecord::*set)(float), const std::string& answer) {
  const std::optional<float> value = single_value(answer);
  if (value) (record.*set)(*value);
  return value.has_value();
}

const std::array<RateLinePrompt, 5> kRateLinePrompts{{
    {" Enter the Month such as  JAN or FEB or Jan or Feb etc ", {3, 56, 3, 59, 1, 10, 3, 0, 0}, 3, false, false,
     [](data::RateRecord& record, const std::string& answer) {
       record.set_rate_month(answer);
       return true;
     }},
    {" Enter the Year such as  1987 or 1988 ", {4, 56, 4, 60, 1, 10, 3, 0, 0}, 4, false, false,
     [](data::RateRecord& record, const std::string& answer) {
       record.set_rate_year(answer);
       return true;
     }},
    {" Enter the Mileage Rate:  25 cents/mile entered as 0.25 ", {5, 56, 5, 60, 1, 10, 3, 0, 0}, 5, true, true,
     [](data::RateRecord& record, const std::string& answer) {
       return store_value(record, &data::RateRecord::set_mileage_rate, answer);
     }},
    {" The Percentage pre-paid items are marked up.  17.5% entered as 17.5 ", {6, 56, 6, 60, 1, 10, 3, 0, 0}, 6, true, false,
     [](data::RateRecord& record, const std::string& answer) {
       return store_value(record, &data::RateRecord::set_markup_percent, answer);
     }},
    {" The Client's Bill will be flagged when it exceeds this amount ", {7, 56, 7, 63, 1, 10, 3, 0, 0}, 7, true, true,
     [](data::RateRecord& record, const std::string& answer) {
       return store_value(record, &data::RateRecord::set_flag_amount, answer);
     }},
}};

}  // namespace

Step rate_line(RatesSession& session) {
  Host& host = session.host;
  if (session.chosen_line < 1 || session.chosen_line > static_cast<int>(kRateLinePrompts.size())) {
    return Step::LineQuestion;
  }
  const RateLinePrompt& prompt = kRateLinePrompts[static_cast<std::size_t>(session.chosen_line - 1)];
  draw_window(host, {22, 2, 24, 79, 2, 10, 3, 0, 0}, prompt.title);
  draw_window(host, prompt.input_box);
  host.console().color(15, 3);
  host.console().locate(prompt.row, 56);
  const std::string answer = text_entry_own_cell(host);
  // A figure typed with a comma is asked again: read, it would end at the comma.
  if (prompt.figure && holds_comma(answer)) {
    beep(host);
    return Step::RateLine;
  }
  if (prompt.amount && !amount_kept(host, text_value(answer))) return Step::RateLine;
  // An empty answer, or a number too large to keep, stores nothing.
  if (answer.empty() || !prompt.store(session.buffer, answer)) {
    beep(host);
    return Step::LineQuestion;
  }
  session.file.write(data::kRatesRecord, session.buffer);
  return Step::Load;
}

}  // namespace lx::rates
