#pragma once
// The counts of LXSCHED.DAT read against the files they count, without
// creating or changing anything. A ledger count below the client records
// LXACCTS.DAT holds (LXSCHED.DAT missing, cut short, or its count lowered)
// would make the next added client overwrite a live one: every program that
// writes refuses such an office before its first write, and `lxtools repair
// counts` sets the counts from the files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "records/rate_record.h"

namespace lx::data {

// What the files hold beside what LXSCHED.DAT says of them.
struct CountsAndFiles {
  bool rates_present = false;
  std::uint64_t rates_size = 0;
  std::uint64_t client_records = 0;  // whole records in LXACCTS.DAT
  std::uint64_t entry_records = 0;   // whole records in LXENTRY.DAT
  // None when LXSCHED.DAT is missing or too short to hold the record.
  std::optional<CounterReading> ledger_count;
  std::optional<CounterReading> entry_count;
};
CountsAndFiles read_counts_and_files(const std::filesystem::path& data_directory);

// The damage for the operator ("LXSCHED.DAT counts 0 client records, but
// LXACCTS.DAT holds 25."), or none. A counter that cannot be read as a count
// at all is left to the counters' own check.
std::optional<std::string> count_damage(const CountsAndFiles& counts);

// The ways out of that damage, naming the newest snapshot when there is one.
std::string count_damage_ways_out(const std::filesystem::path& data_directory);

// The counts the files call for.
struct CountRepair {
  CountsAndFiles before;
  int ledger_count = 0;
  int entry_count = 0;
  std::string ledger_reason;  // why, for the operator
  std::string entry_reason;
  bool ledger_changes() const;
  bool entry_changes() const;
  bool changes() const { return ledger_changes() || entry_changes(); }
};
// The ledger count becomes the client records LXACCTS.DAT holds. A readable
// entry count is kept; one that is lost becomes -1 when the posting history
// closed a batch that the first entries of LXENTRY.DAT are, else the entries
// LXENTRY.DAT holds (a batch still waiting).
CountRepair plan_count_repair(const std::filesystem::path& data_directory);
// Writes the planned counts into LXSCHED.DAT (the caller holds the office's
// lock and has taken a snapshot).
void apply_count_repair(const std::filesystem::path& data_directory, const CountRepair& repair);

}  // namespace lx::data
