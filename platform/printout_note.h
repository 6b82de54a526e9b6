#pragma once
// The note a program that printed to a file of its own hands to the program
// it starts: the file and its pages, so that the main menu can tell the
// operator where the printout went. It travels as a setting the suite sets
// itself at the hand-over ("3:/home/office/print/LXLISTS-20261225-102900.txt").

#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace lx {

inline constexpr std::string_view kPrintoutNoteSetting = "LX_LAST_PRINTOUT";

std::string printout_note_text(const PrintoutFile& printout);
// The note read back; nullopt for one that is missing, damaged or names no
// page or no file.
std::optional<PrintoutFile> read_printout_note(std::string_view note);

}  // namespace lx
