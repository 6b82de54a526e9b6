#include "tests/support/ledger_reader_flow.h"

#include "tests/support/script_runs.h"

namespace lx::testing {

LedgerReaderFlow::LedgerReaderFlow(ProgramEntry program, float flag_amount, Location location)
    : program_(program), host_(data_.program_directory()) {
  data_.attach(host_);
  if (location == Location::SetUp) {
    data_.write_location();
    data_.write_rates("DEC", "1989", 0.25F, 17.5F, flag_amount, "100");
  }
}

void LedgerReaderFlow::store_clients(const std::vector<data::ClientLedger>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) data_.write_ledger(static_cast<int>(i) + 1, records[i]);
  data_.set_ledger_count(static_cast<float>(records.size()));
}

LedgerReaderFlow& LedgerReaderFlow::past_printer_note() {
  host_.type(" ");
  return *this;
}

LedgerReaderFlow& LedgerReaderFlow::choose(std::string_view choice) {
  host_.answer(choice);
  return *this;
}

ScriptedOutcome LedgerReaderFlow::run_to_end() { return run_scripted(program_, host_); }

std::string LedgerReaderFlow::run_until_waiting() { return lx::testing::run_until_waiting(program_, host_); }

data::ClientLedger account(std::string_view name, std::string_view file_number, std::string_view responsibility,
                           double balance_due) {
  data::ClientLedger record = ledger_record(name, file_number, responsibility);
  record.balance_due = balance_due;
  return record;
}

}  // namespace lx::testing
