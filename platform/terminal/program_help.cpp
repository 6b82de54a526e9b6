#include "platform/terminal/program_help.h"

#include <algorithm>
#include <array>

namespace lx::terminal {
namespace {

struct ProgramHelp {
  std::string_view program;
  std::string_view what;
  std::string_view started;  // how it is normally started
  std::string_view own_settings;
};

constexpr std::string_view kFromMenu = "It is normally started from the main menu (lxmain), ";

constexpr std::array<ProgramHelp, 7> kPrograms{{
    {"lxmain", "the main menu of the TIME & EXPENSE billing suite: it starts the suite's programs,\n"
               "makes the setup of the data drive and path (item 7) and the backups (item 6).",
     "Start the suite with it, in a terminal of 80 columns by 25 rows or larger.",
     ""},
    {"lxclient", "the client master list: adds, finds, edits and closes clients' ledger records and\n"
                 "prints client lists.",
     "item 1.", ""},
    {"lxfees", "the rates and the professionals: the billing month, the mileage rate, the mark-up, the\n"
               "flag amount and the eight professionals with their hourly rates.",
     "item 2, on the way to the daily input.",
     "  LX_ERASE_CODE      the code that erases all rates (default WIPEEVERYFIGUREBEGINFRESHLY)\n"},
    {"lxentry", "the daily input: the diary entries typed in, valued, printed on the audit trail and\n"
                "stored as the batch to be posted.",
     "item 2, after the rates.", ""},
    {"lxpost", "the posting: every entry of the batch printed on its client's ledger sheet, the\n"
               "balances carried forward, the posting history written. A batch is posted once.",
     "item 3.", ""},
    {"lxsumm", "the financial summary: printed listings of the amounts due, over the flag amount marked.",
     "item 4.", ""},
    {"lxlists", "the sorted listings of all accounts: by file number, name or payment responsibility.",
     "item 5.", ""},
}};

constexpr std::string_view kSettings =
    "Settings (environment variables):\n"
    "  LX_HOME            the program directory (else $XDG_DATA_HOME/lx, else ~/.local/share/lx)\n"
    "  LX_DRIVE_<letter>  the folder that stands for a data drive letter (else <program directory>/<letter>)\n"
    "  LX_PRINTER         a device, a file, |command, or pdf (else a text file per run in <program directory>/print)\n"
    "  LX_PAPER           the PDF printer's paper, A4 or Letter;  LX_PDF_OFFSET  its shift, RIGHT,DOWN in mm\n"
    "  LX_PDF_COMMAND     a command each finished PDF is handed to on its standard input, such as lp -d laser\n"
    "  LX_SOUND           off silences the bell\n"
    "  NO_COLOR           monochrome;  COLORTERM=truecolor  the exact PC colours\n";

const ProgramHelp* help_of(std::string_view program) {
  const auto found = std::find_if(kPrograms.begin(), kPrograms.end(),
                                  [&](const ProgramHelp& help) { return help.program == program; });
  return found == kPrograms.end() ? nullptr : &*found;
}

void show_help(const ProgramHelp& help, std::ostream& out) {
  out << "Usage: " << help.program << " [--help | --version]\n\n"
      << help.program << ": " << help.what << "\n\n";
  if (help.program == "lxmain") {
    out << help.started << "\n\n";
  } else {
    out << kFromMenu << help.started << "\nStarted by hand it runs as it would from there, on the office the setup leads to.\n\n";
  }
  out << kSettings << help.own_settings
      << "\nThe data files (LXSCHED.DAT, LXACCTS.DAT, LXENTRY.DAT) are in the data directory the setup\n"
         "leads to; lxtools where names it. See lxmain(1) and lxtools(1).\n";
}

}  // namespace

std::string_view suite_version() { return "3.00"; }

std::optional<int> answer_arguments(std::string_view program, std::span<const std::string> arguments,
                                    std::ostream& out, std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  const std::string& first = arguments.front();
  const ProgramHelp* help = help_of(program);
  if (arguments.size() == 1 && (first == "--help" || first == "-h") && help != nullptr) {
    show_help(*help, out);
    return 0;
  }
  if (arguments.size() == 1 && first == "--version") {
    out << program << " (TIME & EXPENSE billing suite) " << suite_version() << "\n";
    return 0;
  }
  err << program << ": unknown argument '" << first << "'\nTry '" << program << " --help'.\n";
  return 2;
}

std::string how_to_run(std::string_view program) {
  const std::string name(program);
  return name + " is a full-screen program: run it in a terminal window of 80 x 25 or larger " +
         "(the suite starts with lxmain). " + name + " --help tells more.";
}

}  // namespace lx::terminal
