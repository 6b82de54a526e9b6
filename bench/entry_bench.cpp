// The daily input over a large office: 10,000 clients in the ledger file.
// Prints the time from the program's start to the first entry prompt (the
// start-up questions answered at once, the client table loaded), the time
// of a name search that reads every client, and the peak memory. Figures
// only; nothing passes or fails.

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "records/client_ledger.h"
#include "records/rate_record.h"
#include "entry/program.h"
#include "platform/scripted_host.h"

namespace {

constexpr int kClients = 10000;

void write_office(const std::filesystem::path& home) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);

  lx::data::RatesFile rates(data / lx::data::kRatesFileName);
  lx::data::RateRecord record;
  record.set_rate_month("DEC");
  record.set_rate_year("1989");
  record.set_mileage_rate(0.25F);
  record.set_markup_percent(15);
  record.set_flag_amount(500);
  record.set_prof_id("100");
  record.set_prof_name("SMITH");
  record.set_prof_rate(60);
  for (int n = 1; n <= lx::data::kRatesRecord; ++n) rates.write(n, record);
  rates.set_ledger_count(kClients);
  rates.set_entry_count(0);

  lx::data::LedgerFile ledger(data / lx::data::kLedgerFileName);
  for (int n = 1; n <= kClients; ++n) {
    lx::data::ClientLedger client;
    client.ledger_name = "Client number " + std::to_string(n);
    client.file_number = std::to_string(n);
    ledger.write(n, client);
  }
}

// Runs the daily input until it waits for a key the script does not hold;
// `listed` gets the first listing row of the screen it waits on.
double seconds_until_waiting(const std::filesystem::path& home, const std::string& after_startup,
                             std::string& listed) {
  lx::ScriptedHost host(home);
  host.set_setting("LX_DRIVE_C", (home / "C").string());
  host.type(" ").answer("55").answer("Y").type(" ").answer("");
  host.type(after_startup);
  const auto start = lx::bench::Clock::now();
  try {
    lx::run_scripted(lx::entry::run, host);
  } catch (const lx::ScriptExhausted&) {
  }
  const double seconds = lx::bench::seconds_since(start);
  listed = host.page().text_at(12, 43, 30);
  return seconds;
}

}  // namespace

int main() {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "lx_entry_bench";
  std::filesystem::remove_all(home);
  write_office(home);

  constexpr int kRounds = 5;
  double to_prompt = 0;
  double with_search = 0;
  std::string listed;
  for (int round = 0; round < kRounds; ++round) {
    to_prompt += seconds_until_waiting(home, "", listed);
    // Day 5, the name search for the last client, to its closing window.
    with_search += seconds_until_waiting(home, "5\r-1\rClient number 10000\r", listed);
  }
  to_prompt /= kRounds;
  with_search /= kRounds;

  std::printf("clients in the ledger file:          %d\n", kClients);
  std::printf("start to the first entry prompt:     %.1f ms\n", to_prompt * 1000);
  std::printf("name search over every client:       %.1f ms\n", (with_search - to_prompt) * 1000);
  std::printf("the search listed:                   \"%s\"\n", listed.c_str());
  std::printf("peak memory (resident, whole bench): %ld KiB\n", lx::bench::peak_memory_kib());
  std::filesystem::remove_all(home);
  return 0;
}
