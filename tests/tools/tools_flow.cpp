/*
 * Drives the reader and the command line against a data fixture, so that a test can check the
 * screen or the captured output. The constructor ties the fixture to the scripted host, and
 * store_office fills it before a run that needs those records. After a run, row_of finds a field
 * on the page, and value_of and note_of read beside it. command leaves the host aside and calls
 * run_command_line with string streams and its own environment.
 */
#include "tests/tools/tools_flow.h"

#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "tests/support/script_runs.h"

namespace lx::tools::testing {

// The host is built from the fixture's directory, so data_ has to stay declared before host_:
// members are initialised in that order.
ToolsFlow::ToolsFlow(Location location) : host_(data_.program_directory()) {
  data_.attach(host_);
  if (location == Location::SetUp) data_.write_location();
}

void ToolsFlow::store_office() {
  data_.write_professional(1, "100", "SMITH", 60);
  data_.write_professional(2, "200", "JONES", 80);
  data_.write_rates("JAN", "1990", 0.25f, 15, 500, "100");
  data::ClientLedger acme = lx::testing::ledger_record("Acme Ltd", "12", "SELF");
  acme.balance_due = 250;
  acme.last_line = 7;
  acme.total_hours = 12.5;
  data::ClientLedger baker = lx::testing::ledger_record("Baker & Sons", "0013", "BANK");
  baker.status = "C";
  data_.write_ledger(1, acme);
  data_.write_ledger(2, baker);
  data_.write_ledger(3, lx::testing::ledger_record("Cole", "31", "SELF"));
  data_.set_ledger_count(3);
  data::DailyEntry time;
  time.file_number = "12";
  time.client_name = "Acme Ltd";
  time.source = "DT";
  time.day = "5";
  time.month = "JAN";
  time.year = "1990";
  time.entry_type = "T";
  time.associate = "SMITH";
  time.subject = "Meeting";
  time.hourly_rate = 60;
  time.hours = 1.5f;
  time.amount = 90;
  // Starting from a copy keeps the date, associate and subject of the time entry.
  data::DailyEntry receipt = time;
  receipt.file_number = "0013";
  receipt.client_name = "Baker & Sons";
  receipt.source = "CR";
  receipt.entry_type = "R";
  receipt.hourly_rate = 0;
  receipt.hours = 0;
  receipt.amount = 250;
  data_.write_entry(1, time);
  data_.write_entry(2, receipt);
  data_.set_entry_count(2);
}

void ToolsFlow::run_until_waiting(ProgramEntry program) { lx::testing::run_until_waiting(program, host_); }

ScriptedOutcome ToolsFlow::run_to_end(ProgramEntry program) { return run_scripted(program, host_); }

int ToolsFlow::row_of(std::string_view field) {
  for (int row = 6; row <= 21; ++row) {
    // One blank is compared along with the name, so that "balance" does not match a row named
    // "balance_due".
    if (page().text_at(row, 4, static_cast<int>(field.size()) + 1) == std::string(field) + " ") return row;
  }
  // ADD_FAILURE lets the test go on, so callers must handle the 0; value_of and note_of turn it
  // into an empty text.
  ADD_FAILURE() << "no row shows the field " << field << "\n" << page().dump();
  return 0;
}

std::string ToolsFlow::value_of(std::string_view field) {
  const int row = row_of(field);
  return row == 0 ? std::string() : data::trim_trailing_blanks(page().text_at(row, 28, 37));
}

std::string ToolsFlow::note_of(std::string_view field) {
  const int row = row_of(field);
  return row == 0 ? std::string() : data::trim_trailing_blanks(page().text_at(row, 66, 12));
}

ToolsFlow::CommandResult ToolsFlow::command(std::vector<std::string> arguments,
                                            std::map<std::string, std::string> more, bool out_is_terminal) {
  std::map<std::string, std::string> environment = {
      {"LX_HOME", data_.program_directory().string()},
      {"LX_DRIVE_C", data_.drive_c_folder().string()},
  };
  // An entry of `more` replaces a default of the same name.
  for (auto& [name, value] : more) environment[name] = value;
  std::ostringstream out;
  std::ostringstream err;
  // The lookup owns a copy of the map and answers nullopt for other names, so it does not pass on
  // variables of the machine running the tests.
  const CommandLine command_line{std::move(arguments), out, err,
                                 [environment](std::string_view name) -> std::optional<std::string> {
                                   const auto found = environment.find(std::string(name));
                                   if (found == environment.end()) return std::nullopt;
                                   return found->second;
                                 },
                                 out_is_terminal};
  CommandResult result;
  result.status = run_command_line(command_line);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace lx::tools::testing
