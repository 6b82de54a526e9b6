/*
 * Turns an errno into a thrown one-line message, and keeps calling write until a whole buffer is
 * out or a refusal is thrown that way.
 */
#include "records/file_error.h"

#include <cerrno>

#include <unistd.h>

#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {

std::string file_error_reason(int error_number) { return files::failure_reason(error_number); }

void throw_file_error(std::string_view what, const std::filesystem::path& path, int error_number) {
  throw RuntimeError(std::string(what) + " " + path.string() + ": " + file_error_reason(error_number));
}

void write_all(int descriptor, std::string_view bytes, std::string_view what, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // The system sets errno only for a negative result, so a result of 0 needs a code supplied
    // here.
    if (written <= 0) throw_file_error(what, path, written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace lx::data
