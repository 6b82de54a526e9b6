// Lines 6 to 13 (a professional's identifier, name and hourly rate) and
// line 14 (the default identifier), with the checks that follow every change.

#include <cstddef>
#include <optional>
#include <string>

#include "screens/text_entry.h"
#include "rates/rates_session.h"
#include "rates/screen_output.h"
#include "rates/typed_value.h"

namespace lx::rates {
namespace {

constexpr int kFirstProfessionalLine = 6;
constexpr std::size_t kIdentifierWidth = 3;

// Paints the help strip of one answer and the field's underline, and puts the
// cursor at the start of the field.
void ask_in_strip(Host& host, const char* title, const char* first_help, const char* second_help,
                  int row, int col, const char* underline) {
  draw_window(host, kHelpStrip, title);
  host.console().color(14, 4);
  print_at(host, 22, 4, first_help);
  print_at(host, 23, 4, second_help);
  say(host, row, col, kOnCyan, underline);
  host.console().locate(row, col);
}

// The identifier as it was stored: what the checks compare must be what the
// daily input will read back.
std::string stored_identifier(const std::string& answer) { return answer.substr(0, kIdentifierWidth); }

bool default_matches_a_professional(const RatesSession& session) {
  const double wanted = text_value(session.default_id);
  for (int slot = 1; slot <= data::kEditableProfessionals; ++slot) {
    if (text_value(session.professionals[static_cast<std::size_t>(slot - 1)].id) == wanted) return true;
  }
  return false;
}

// Blank identifiers read as 0 and are never duplicates of each other.
bool has_duplicate_identifiers(const RatesSession& session) {
  for (int i = 1; i <= data::kEditableProfessionals; ++i) {
    const double first = text_value(session.professionals[static_cast<std::size_t>(i - 1)].id);
    for (int j = 1; j <= data::kEditableProfessionals; ++j) {
      const double second = text_value(session.professionals[static_cast<std::size_t>(j - 1)].id);
      if (i != j && second != 0 && second == first) return true;
    }
  }
  return false;
}

}  // namespace

Step professional_line(RatesSession& session) {
  Host& host = session.host;
  const int slot = session.chosen_line - kFirstProfessionalLine + 1;
  if (slot < 1 || slot > data::kEditableProfessionals ||
      static_cast<std::size_t>(slot) > session.professionals.size()) {
    return Step::LineQuestion;
  }
  const int row = 10 + slot;
  data::RateRecord& buffer = session.buffer;
  buffer.set_prof_rate(0);
  buffer.set_prof_name("");
  buffer.set_prof_id("");

  ask_in_strip(host, " I.D. Numbers ", "Each person must have an I.D. number.  All data input is by the",
               "I.D. number, NOT the person's name.  Suggested numbers are 100 - 999", row, 41, "___");
  const std::string id = stored_identifier(to_capitals(text_entry_own_cell(host)));
  session.professionals[static_cast<std::size_t>(slot - 1)].id = id;
  buffer.set_prof_id(id);

  ask_in_strip(host, " Name ", "Enter the name of the person.  You are limited to five (5)",
               "alpha-numeric characters so abbreviate.", row, 48, "_____");
  buffer.set_prof_name(to_capitals(text_entry_own_cell(host)));

  // A rate too large to keep is asked again: the professional's record is
  // written only once the rate can be stored.
  std::optional<float> hourly_rate;
  for (;;) {
    ask_in_strip(host, " Hourly Rates ", "Enter the hourly rate.  Do NOT use dollar signs or commas.",
                 "Type the dollars and cents only, such as 85 or 72.50 for $72.50 an hour.", row, 57,
                 "_______");
    hourly_rate = single_value(text_entry_own_cell(host));
    if (hourly_rate && !amount_kept(host, *hourly_rate)) continue;
    if (hourly_rate) break;
    beep(host);
  }
  buffer.set_prof_rate(*hourly_rate);

  session.file.write(slot, buffer);
  return Step::DefaultIdentifier;
}

Step default_identifier(RatesSession& session) {
  Host& host = session.host;
  ask_in_strip(host, " Default Value ",
               "During data input it is assumed that generally a stream of data is that of",
               "the same person.  You MUST use one of the I.D.'s from the above list.", 19, 8, "___");
  say(host, 23, 26, {30, 4}, "MUST");
  host.console().color(15, 3);
  host.console().locate(19, 8);
  const std::string answer = text_entry_own_cell(host);
  if (answer.empty()) {
    beep(host);
    return Step::DefaultIdentifier;
  }
  session.default_id = stored_identifier(answer);
  session.buffer.set_prof_id(answer);
  session.file.write(data::kRatesRecord, session.buffer);

  // The checks only warn: the records are already written and stay as written.
  if (!default_matches_a_professional(session)) {
    warn_for_three_seconds(host, " Default Value ", 29, "DEFAULT VALUE IS WRONG");
    return Step::Load;
  }
  if (has_duplicate_identifiers(session)) {
    warn_for_three_seconds(host, " Duplicate I.D. ", 24, "YOU HAVE DUPLICATE I.D. NUMBERS");
    return Step::Load;
  }
  return Step::CodePrompt;
}

}  // namespace lx::rates
