#pragma once
// The run state of the rates editor and its steps. Each step paints its
// screen, asks its one question and names the step that follows; the program
// is the loop over them, so a long session never nests calls.

#include <string>
#include <utility>
#include <vector>

#include "records/rate_record.h"
#include "platform/host.h"

namespace lx::rates {

enum class Step {
  PrinterNote,        // the printer note, then the code prompt
  CodePrompt,         // Enter, CODE, the erase code or anything else
  CodeScreen,         // shows the erase code in force
  EraseConfirmation,  // "YES" erases everything
  AutomaticErase,     // erases when the flag amount is 0
  Load,               // reads the professionals and record 21
  RatesScreen,        // shows the rates and asks for changes
  ExitQuestion,       // to the main menu or the daily input
  LineQuestion,       // which line to change
  RateLine,           // lines 1 to 5: month, year, mileage, mark-up, flag amount
  ProfessionalLine,   // lines 6 to 13: identifier, name, hourly rate
  DefaultIdentifier,  // line 14, and after every professional
  End,
};

struct Professional {
  std::string id;
  std::string name;
  float hourly_rate = 0;
};

struct RatesSession {
  RatesSession(Host& running_host, data::RatesFile& rates_file, int ledgers, int entries,
               std::string code)
      : host(running_host),
        file(rates_file),
        ledger_count(ledgers),
        entry_count(entries),
        erase_code(std::move(code)) {}

  Host& host;
  data::RatesFile& file;
  int ledger_count;  // shown only
  int entry_count;   // shown only; -1 after a posting
  std::string erase_code;

  // Slots 1 to 20 as loaded (element 0 is slot 1); slots 1 to 8 are shown and edited.
  std::vector<Professional> professionals;
  std::string default_id;
  std::string month;
  std::string year;
  float mileage_rate = 0;
  float markup_percent = 0;
  float flag_amount = 0;

  // Every write goes out from this record; after loading it holds record 21.
  data::RateRecord buffer;
  // The line chosen at the line question, 1 to 14.
  int chosen_line = 0;
};

Step printer_note(RatesSession& session);
Step code_prompt(RatesSession& session);
Step code_screen(RatesSession& session);
Step erase_confirmation(RatesSession& session);
Step automatic_erase(RatesSession& session);
Step load_rates(RatesSession& session);
Step rates_screen(RatesSession& session);
Step exit_question(RatesSession& session);
Step line_question(RatesSession& session);
Step rate_line(RatesSession& session);
Step professional_line(RatesSession& session);
Step default_identifier(RatesSession& session);

// Writes records 1 to 26 blank from record 21, keeping the two counters.
void erase_all_rates(RatesSession& session);

}  // namespace lx::rates
