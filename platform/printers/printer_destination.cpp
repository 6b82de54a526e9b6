/*
 * Holds what the printer destinations have in common: writing until the last byte is out, polling
 * briefly for room, throwing the PrinterError that names the destination, and building a
 * printout's file name. The functions share no state; the two that make system calls start them
 * again after a signal.
 */
#include "platform/printers/printer_destination.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime_error.h"

namespace lx::terminal {

bool write_fully(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes 0 bytes sets no errno, so EIO is given rather than a stale value.
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool takes_soon(int fd) {
  pollfd entry{fd, POLLOUT, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, kUnnoticedWaitMs);
  } while (ready < 0 && errno == EINTR);
  // An error or a hangup is not waited for: the write that follows reports it.
  return ready != 0;
}

void printer_failure(std::string_view destination, std::string_view what, std::string_view reason) {
  throw PrinterError("Printer " + std::string(destination) + ": " + std::string(what) + " (" + std::string(reason) +
                     ")");
}

std::filesystem::path spool_file_name(const std::filesystem::path& directory, const std::string& program_name,
                                      const std::tm& start, int copy, std::string_view extension) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &start);
  std::string name = program_name + "-" + stamp;
  // Copy 1 carries no number: LXLISTS-20261225-102900.txt, then LXLISTS-20261225-102900-2.txt for
  // copy 2.
  if (copy > 1) name += "-" + std::to_string(copy);
  return directory / (name + std::string(extension));
}

}  // namespace lx::terminal
