#pragma once
// The commands behind the command line, one file each.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "records/calendar_date.h"
#include "records/data_directory.h"
#include "safekeeping/office_lock.h"
#include "tools/command_line.h"

namespace lx::tools {

int run_check(const CommandLine& command_line);
int run_where(const CommandLine& command_line);
int run_export(const CommandLine& command_line);
int run_snapshots(const CommandLine& command_line);
int run_restore(const CommandLine& command_line);
int run_repair(const CommandLine& command_line);
int run_statements(const CommandLine& command_line);
int run_aging(const CommandLine& command_line);
int run_mail(const CommandLine& command_line);
int run_import(const CommandLine& command_line);
int run_read(const CommandLine& command_line);
int run_reprint(const CommandLine& command_line);

// What the commands resolve the data directory with: the program directory
// and the settings from the environment, nothing made on disk.
data::LocationContext location_context(const CommandLine& command_line);

// The data directory, or nullopt with the reason told on standard error.
// With `make_missing` its folders are made, as the programs make them: a
// backup restored onto a new computer right after its setup.
std::optional<std::filesystem::path> office_data_directory(const CommandLine& command_line, std::string_view command,
                                                           bool make_missing = false);

// The office's lock as the programs that change the books take it (alone),
// or nullopt with who holds the files told on standard error, followed by
// `nothing_done` ("Nothing was restored").
std::optional<data::OfficeLock> take_office_alone(const CommandLine& command_line,
                                                  const std::filesystem::path& directory, std::string_view command,
                                                  const ClockReading& now, std::string_view nothing_done);

// The office's lock for `use`: as take_office_alone, or beside other readers as the summaries take it.
std::optional<data::OfficeLock> take_office_lock(const CommandLine& command_line, const std::filesystem::path& directory,
                                                 data::OfficeUse use, std::string_view command, const ClockReading& now,
                                                 std::string_view nothing_done);

// The one clock of the shell commands: local time, as the programs' host gives it.
// The office's refusal (tools/office/office_refusal.h) told on standard
// error as "lxtools: COMMAND: ..."; true when there was one.
struct OfficeView;
bool tell_office_refusal(const OfficeView& office, std::ostream& err, std::string_view command);

ClockReading local_time_now();
data::CalendarDate today();
// "12-22-2026 07:05:30", as the other programs say since when they hold the files.
std::string since_text(const ClockReading& now);

}  // namespace lx::tools
