#pragma once
// A file operation the system refused, said to the operator as one line:
// "Cannot write /office/C/LEDGERS/LXACCTS.DAT: the disk is full". The
// system's own words, except for the refusals an office meets and should
// read plainly: a full disk, the file-size limit, a read-only disk.

#include <filesystem>
#include <string>
#include <string_view>

namespace lx::data {

// Why, for `error_number` (an errno).
std::string file_error_reason(int error_number);

// Throws lx::RuntimeError "<what> <path>: <why>".
[[noreturn]] void throw_file_error(std::string_view what, const std::filesystem::path& path, int error_number);

// Writes all of `bytes` at the descriptor's position, going on after an
// interrupted or short write; a write that takes nothing counts as a full
// disk. A refusal throws as throw_file_error(what, path, ...).
void write_all(int descriptor, std::string_view bytes, std::string_view what, const std::filesystem::path& path);

}  // namespace lx::data
