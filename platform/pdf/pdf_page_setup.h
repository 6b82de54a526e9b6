#pragma once
// The PDF printer's paper and the shift for pre-printed sheets, from the
// settings:
//   LX_PAPER       "A4" or "Letter" (any case); when unset, the paper of the
//                  locale: Letter in the territories that use it (US, CA, MX,
//                  ...), else A4
//   the locale     the first of LC_ALL, LC_PAPER and LANG that is set
//   LX_PDF_OFFSET  "RIGHT,DOWN" (or "RIGHT") in millimetres, negative for left
//                  and up: everything printed on the sheet moves so, as
//                  far as keeps every line whole on the sheet (a quarter
//                  inch either way across); unset: no shift
// A setting that says something else stops the program with an
// lx::RuntimeError naming it.

#include <optional>
#include <string>

namespace lx::terminal {

enum class Paper { A4, Letter };

struct PageSetup {
  Paper paper = Paper::A4;
  double offset_right = 0;  // points
  double offset_down = 0;   // points
};

struct PageSettings {
  std::optional<std::string> paper;   // LX_PAPER
  std::optional<std::string> locale;  // LC_ALL, else LC_PAPER, else LANG
  std::optional<std::string> offset;  // LX_PDF_OFFSET
  std::optional<std::string> command;  // LX_PDF_COMMAND: each finished PDF goes to it on its standard input
};

PageSetup page_setup_from(const PageSettings& settings);

}  // namespace lx::terminal
