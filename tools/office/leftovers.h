#pragma once
// What a run stopped part-way (a kill, a power cut) can leave beside the
// office's files, and what stands where one of the suite's own files or
// folders belongs: each named for the check with the command that clears
// it, so that nothing half-made passes as in order.
//   - a restore's work folder without its replacing mark (nothing of the
//     office is in it yet; the next restore removes it too)
//   - a snapshot folder without its list (never finished; the next snapshot
//     removes it too)
//   - the hidden part file of a printout whose program is gone
//   - a folder or anything else but an ordinary file in place of one of the
//     suite's files (the lock above all: every program stops at it), a file
//     in place of one of its folders
// The data files, the journal, the history, the pending entries and a
// restore stopped while it replaced the files have checks of their own.

#include <filesystem>
#include <string>
#include <vector>

namespace lx::tools {

// One line each, in UTF-8; none when nothing is left. Only looks.
std::vector<std::string> leftover_lines(const std::filesystem::path& program_directory,
                                        const std::filesystem::path& data_directory);

}  // namespace lx::tools
