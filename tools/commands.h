#pragma once
// The commands behind the command line, one file each.

#include "records/data_directory.h"
#include "tools/command_line.h"

namespace lx::tools {

int run_check(const CommandLine& command_line);
int run_where(const CommandLine& command_line);
int run_export(const CommandLine& command_line);
int run_snapshots(const CommandLine& command_line);
int run_restore(const CommandLine& command_line);

// What the commands resolve the data directory with: the program directory
// and the settings from the environment, nothing made on disk.
data::LocationContext location_context(const CommandLine& command_line);

}  // namespace lx::tools
