#pragma once
// A posting history the office has lost. The history only grows, but for a
// restore (which leaves a snapshot of its own as the newest); so a history
// shorter than the newest snapshot holds, or none at all after a batch was
// marked as posted, was removed or cut outside the suite. The statements,
// the aged list and the journal export would then leave out every posting
// it held: the check names it and the reports refuse it.

#include <filesystem>
#include <optional>
#include <string>

#include "records/rate_record.h"

namespace lx::data {

// What is wrong, for the operator, with the way back; none when the history
// is as the office last left it. `entry_count` is the count as stored.
std::optional<std::string> lost_history(const std::filesystem::path& data_directory, const CounterReading& entry_count);

}  // namespace lx::data
