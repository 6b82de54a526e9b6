#pragma once
// The run state of the daily input and the steps that hand over to each
// other. Each step paints its screen, asks its question and names the step
// that follows; the program loops over them, so a day of entries never
// deepens the stack.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "sections/audit_trail.h"
#include "records/client_ledger.h"
#include "records/client_lookup.h"
#include "records/daily_entry.h"
#include "safekeeping/office_lock.h"
#include "records/rate_record.h"

namespace lx {
class Host;
class AuditCopy;
}

namespace lx::entry {

enum class Step {
  PaperSetup,       // the compressed-print note and the lines question
  PrinterQuestion,  // printing on, or off after two confirmations
  RatesInEffect,    // the rates screen and the run header, when printing
  Confirmation,     // REDO ends the run before any entry
  LoadClients,      // the client table from the ledger file
  NewEntry,         // clears the entry and draws the entry screen
  Day,              // the day, the calendar, or THE END
  FileNumber,       // the file number, the searches, the client look-up
  Consultant,       // the ledger panel and the professional
  EntryType,        // one of T M A P N R F
  Source,           // the source of the charge, CR for receipts
  Figures,          // hours, amounts or mileages of the type
  Comments,         // the subject
  Review,           // the data to be posted and its questions
  FinalCheck,       // the last chance for REDO
  Store,            // the audit line, then the record and the count
  EndOfRun,         // the closing reminder and back to the menu
  End,
};

// A professional slot as the entries use it.
using Professional = AuditProfessional;

// The entry being typed; cleared at the start of every entry.
struct EntryInProgress {
  std::string day;
  std::string typed_file_number;
  data::ClientLedger client;
  std::string associate;
  float hourly_rate = 0;
  char type = 'T';
  std::string source;
  double hours = 0;
  double amount = 0;  // as typed (M P F R) or the mileage charge read back (A)
  double markup_amount = 0;
  float miles = 0;
  std::string subject;
  double amount_charged = 0;
};

struct EntrySession {
  EntrySession(Host& run_host, const data::OfficeLock& office_lock, std::filesystem::path directory,
               data::LedgerFile& ledger_file, data::RatesFile& rates_file, data::EntryFile& entry_file, int clients)
      : host(run_host),
        lock(office_lock),
        data_directory(std::move(directory)),
        ledger(ledger_file),
        rates(rates_file),
        entries(entry_file),
        client_count(clients) {}

  Host& host;
  // Held shared with other daily inputs; the batch alone while an entry is stored.
  const data::OfficeLock& lock;
  // Where the batch's pending entry files go.
  std::filesystem::path data_directory;
  data::LedgerFile& ledger;
  data::RatesFile& rates;
  data::EntryFile& entries;
  int client_count;

  // Rates and dates in force (record 21) and professionals 1 to 8.
  std::string month;
  std::string year;
  float mileage_rate = 0;
  float markup_percent = 0;
  std::string default_id;
  std::vector<Professional> professionals;

  // File numbers of every client in record order; grows with the file.
  std::vector<data::FileNumberKey> client_table;

  // The run's kept copy of what it prints (sections/audit_copy.h).
  AuditCopy* audit_copy = nullptr;

  bool printing = false;
  // Printer line the next audit line takes on this sheet; keeps the fraction
  // of a fractional lines answer.
  double sheet_line = 1;
  // Record number the entry being typed will be stored as; another daily
  // input storing meanwhile moves it on.
  int entry_number = 1;
  // Entry number of the last entry stored in this run (0: none stored).
  int stored_count = 0;
  // Sum of the receipts stored in this run.
  double receipts_total = 0;
  std::string last_day;
  std::string last_file_number;

  EntryInProgress current;
};

// Start-up.
Step paper_setup(EntrySession& run);
Step printer_question(EntrySession& run);
Step rates_in_effect(EntrySession& run);
Step confirmation(EntrySession& run);
Step load_clients(EntrySession& run);
// One entry.
Step new_entry(EntrySession& run);
Step day_prompt(EntrySession& run);
Step file_number_prompt(EntrySession& run);
Step consultant_prompt(EntrySession& run);
Step entry_type_prompt(EntrySession& run);
Step source_prompt(EntrySession& run);
Step figures(EntrySession& run);
Step comments_prompt(EntrySession& run);
Step review(EntrySession& run);
Step final_check(EntrySession& run);
Step store_entry(EntrySession& run);
// The end.
Step end_of_run(EntrySession& run);

}  // namespace lx::entry
