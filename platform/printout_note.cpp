/*
 * Turns a printout's page count and path into one line of text and back, refusing a note whose
 * count is not a plain positive number or whose file holds control bytes.
 */
#include "platform/printout_note.h"

#include <algorithm>

namespace lx {

namespace {

// Six digits reach 999999 at most, so std::stoi cannot overflow an int.
constexpr std::size_t kMostPageDigits = 6;

}  // namespace

std::string printout_note_text(const PrintoutFile& printout) {
  return std::to_string(printout.pages) + ":" + printout.file.string();
}

std::optional<PrintoutFile> read_printout_note(std::string_view note) {
  // The first colon ends the count, so the file may hold colons itself.
  const std::size_t colon = note.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > kMostPageDigits) return std::nullopt;
  const std::string_view digits = note.substr(0, colon);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const std::string_view file = note.substr(colon + 1);
  // A control byte is no part of a file name the printers make.
  if (file.empty() || std::any_of(file.begin(), file.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 || c == 127;
      })) {
    return std::nullopt;
  }
  const int pages = std::stoi(std::string(digits));
  if (pages < 1) return std::nullopt;
  return PrintoutFile{std::filesystem::path(std::string(file)), pages};
}

}  // namespace lx
