#pragma once
// Waiting until what was written is on the disk.

#include <filesystem>

namespace lx::data {

// Waits until everything written to the file at `path` (through any open
// descriptor) is on the disk: the ledger and the count before the journal goes.
void sync_to_disk(const std::filesystem::path& path);

// A file made or removed survives a power cut only once its folder is on the
// disk: waits for that where the system allows. Unlike sync_folder
// (copy_folder.h) a folder that cannot be synced does not stop the posting.
void try_sync_folder(const std::filesystem::path& folder);

}  // namespace lx::data
