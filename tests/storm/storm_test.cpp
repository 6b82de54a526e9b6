// The key storm: each program of the suite on an office with clients, rates
// and a waiting batch, under seeded random keys (printable characters, Enter,
// Backspace, Escape, extended keys, control bytes), started again whenever it
// ends, until the keys run out. Whatever the keys did, every data file must
// still decode and the counters must agree with the records held; a crash, a
// sanitizer report or an exception other than the run-time's stop is a fault.
//
// LX_STORM_KEYS sets the keys per program (default 3000) and LX_STORM_SEED
// the first seed (default 1); a failure names the seed that shows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "platform/scripted_host.h"
#include "tests/storm/program_table.h"
#include "tests/support/data_fixture.h"
#include "tests/support/small_office.h"

namespace lx::testing {
namespace {

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtol(text, nullptr, 10);
}

// One random key, weighted towards what an operator types most.
std::string random_key(std::mt19937& random) {
  static const std::vector<int> kScanCodes = {72, 80, 75, 77, 59, 60, 61, 71, 79, 73, 81, 82, 83};
  static const std::string kPrintable =
      "0123456789YNyn ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,-=$#/\\'\"";
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 55) return std::string(1, kPrintable[std::uniform_int_distribution<std::size_t>(0, kPrintable.size() - 1)(random)]);
  if (kind < 75) return keys::kEnter;
  if (kind < 82) return keys::kBackspace;
  if (kind < 86) return keys::kEscape;
  if (kind < 94) {
    return keys::extended(kScanCodes[std::uniform_int_distribution<std::size_t>(0, kScanCodes.size() - 1)(random)]);
  }
  if (kind < 97) return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(0, 31)(random)));
  return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(128, 255)(random)));
}

std::uintmax_t size_of(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Every data file decodes and the counters agree with what the files hold.
void expect_office_sound(const DataFixture& data, const std::string& context) {
  const auto rates_path = data.data_file("LXSCHED.DAT");
  const auto ledger_path = data.data_file("LXACCTS.DAT");
  const auto entry_path = data.data_file("LXENTRY.DAT");
  for (const auto& [path, length] : {std::pair{rates_path, data::RateRecord::kLength},
                                     std::pair{ledger_path, data::ClientLedger::kLength},
                                     std::pair{entry_path, data::DailyEntry::kLength}}) {
    EXPECT_EQ(size_of(path) % length, 0U) << path << " holds a part record; " << context;
  }
  data::RatesFile rates(rates_path);
  const data::CounterReading ledger_count = rates.read_counter(data::kLedgerCountRecord);
  const data::CounterReading entry_count = rates.read_counter(data::kEntryCountRecord);
  ASSERT_FALSE(ledger_count.damaged) << "ledger count " << ledger_count.stored << "; " << context;
  ASSERT_FALSE(entry_count.damaged) << "entry count " << entry_count.stored << "; " << context;
  const auto ledgers_held = static_cast<long>(size_of(ledger_path) / data::ClientLedger::kLength);
  const auto entries_held = static_cast<long>(size_of(entry_path) / data::DailyEntry::kLength);
  // Adding writes the record before its count, so the two always agree.
  EXPECT_EQ(ledger_count.value, ledgers_held) << context;
  EXPECT_LE(entry_count.value, entries_held) << "a counted entry was never stored; " << context;
  const data::LedgerFile ledgers(ledger_path);
  for (long n = 1; n <= ledgers_held; ++n) (void)ledgers.read(static_cast<int>(n));
  const data::EntryFile entries(entry_path);
  for (long n = 1; n <= entries_held; ++n) (void)entries.read(static_cast<int>(n));
}

struct StormFigures {
  int runs = 0;
  int runtime_errors = 0;
};

// Runs the storm; the office is checked after every run, so a fault shows at
// the run that made it.
StormFigures storm(const SuiteProgram& program, unsigned seed, long key_count, DataFixture& data,
                   const std::string& context) {
  ScriptedHost host(data.program_directory());
  data.attach(host);
  host.set_setting("LX_SOUND", "off");
  std::mt19937 random(seed);
  for (long i = 0; i < key_count; ++i) host.key(random_key(random));
  StormFigures figures;
  for (;;) {
    ++figures.runs;
    try {
      const ScriptedOutcome outcome = run_scripted(program.run, host);
      if (!outcome.runtime_error.empty()) ++figures.runtime_errors;
    } catch (const ScriptExhausted&) {
      break;  // the storm is over
    }
    expect_office_sound(data, context + ", after run " + std::to_string(figures.runs));
    if (::testing::Test::HasFailure()) break;
  }
  return figures;
}

// A relative backup path typed into the backup screen lands in the working
// directory: during the storm that is the office's own program directory.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

class KeyStorm : public ::testing::TestWithParam<SuiteProgram> {};

TEST_P(KeyStorm, DataFilesStaySound) {
  const SuiteProgram& program = GetParam();
  const long key_count = setting("LX_STORM_KEYS", 3000);
  const auto seed = static_cast<unsigned>(setting("LX_STORM_SEED", 1));
  DataFixture data;
  write_small_office(data);
  const WorkingDirectory inside_the_office(data.program_directory());
  const std::string context = std::string(program.name) + " seed " + std::to_string(seed);
  const StormFigures figures = storm(program, seed, key_count, data, context);
  expect_office_sound(data, context);
  std::cout << "[ storm ] " << program.name << ": " << key_count << " keys, " << figures.runs << " runs, "
            << figures.runtime_errors << " ended by the run-time's stop\n";
}

INSTANTIATE_TEST_SUITE_P(Suite, KeyStorm, ::testing::ValuesIn(kSuitePrograms),
                         [](const ::testing::TestParamInfo<SuiteProgram>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace lx::testing
