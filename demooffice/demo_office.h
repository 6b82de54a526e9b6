#pragma once
// The demo office: a program directory of its own with the setup made, the
// rates for the month, four professionals, a client list with real-looking
// balances and a waiting batch of entries of every type, so that every item
// of the main menu shows something at once. Never the user's own office.

#include <filesystem>

namespace lx::demo_office {

// The data location the demo office's setup names: drive C, path DEMO.
inline constexpr char kDrive = 'C';
inline constexpr const char* kPath = "DEMO";

// Writes the demo office into `program_directory` (LXDRIVE.DAT) and into
// `drive_c_folder`/DEMO (the three data files), replacing what was there.
void write_demo_office(const std::filesystem::path& program_directory,
                       const std::filesystem::path& drive_c_folder);

}  // namespace lx::demo_office
