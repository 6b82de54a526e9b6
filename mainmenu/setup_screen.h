#pragma once
// The data drive and path setup: shows where the data files are kept now and
// stores the drive and path the operator types in "LXDRIVE.DAT".

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Asks for the new drive (asking again while the answer is longer than one
// character) and the new path, and writes record 1 of the data location
// file in the program directory. Empty answers keep the stored values.
void run_setup(Host& host);

}  // namespace lx::mainmenu
