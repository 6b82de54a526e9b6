/*
 * Runs the clients program on scripted keys and answers over a data directory of its own, and
 * reads back what the run left in the files. Everything typed is queued before the run starts, so
 * the calls must come in the order in which the program asks. One of the two run methods then
 * plays the queue, either to the program's end or until it waits for more.
 */
#include "tests/clients/client_flow.h"

#include "records/rate_record.h"
#include "tests/support/script_runs.h"

namespace lx::clients::testing {

// The host is built from the fixture's program directory, so data_ has to be initialised before
// host_.
ClientFlow::ClientFlow(Location location) : host_(data_.program_directory()) {
  data_.attach(host_);
  if (location == Location::SetUp) data_.write_location();
}

void ClientFlow::store_ledgers(const std::vector<data::ClientLedger>& records) {
  // Records are numbered from 1, so element 0 becomes record 1.
  for (std::size_t i = 0; i < records.size(); ++i) data_.write_ledger(static_cast<int>(i) + 1, records[i]);
  // The program goes by the stored count, so it is set to match the records just written.
  data_.set_ledger_count(static_cast<float>(records.size()));
}

int ClientFlow::stored_ledger_count() const {
  return static_cast<int>(data_.read_rate(data::kLedgerCountRecord).counter());
}

ClientFlow& ClientFlow::past_start() {
  host_.type(" ");
  return *this;
}

ClientFlow& ClientFlow::new_client(std::string_view name, std::string_view file_number,
                                   std::string_view responsibility) {
  host_.answer(name).answer(file_number).answer(responsibility);
  return *this;
}

ClientFlow& ClientFlow::to_selection() {
  // No to adding, then yes to the printer being ready and yes to making changes.
  host_.answer("NO").answer("Y").answer("Y");
  return *this;
}

ScriptedOutcome ClientFlow::run_to_end() { return run_scripted(clients::run, host_); }

void ClientFlow::run_until_waiting() { lx::testing::run_until_waiting(clients::run, host_); }

data::ClientLedger client(std::string_view name, std::string_view file_number, std::string_view responsibility) {
  return lx::testing::ledger_record(name, file_number, responsibility);
}

}  // namespace lx::clients::testing
