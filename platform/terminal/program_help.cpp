/*
 * Answers --help and --version from a constant table with one row per program, and words the
 * advice for a start without a terminal. answer_arguments finds the row, and show_help joins its
 * fragments into sentences that paragraph wraps; the settings block bypasses the wrapping because
 * its columns are aligned by hand. Text goes only to the streams passed in, and the outcome is an
 * exit status or nothing, so ending the program is left to the caller.
 */
#include "platform/terminal/program_help.h"

#include <algorithm>
#include <array>

namespace lx::terminal {
namespace {

// The texts are fragments that show_help completes: `what` follows the program's name and a colon,
// and `started` follows kFromMenu unless from_menu is false. The views point at string literals,
// so a row owns nothing.
struct ProgramHelp {
  std::string_view program;
  std::string_view what;
  std::string_view started;  // how it is normally started
  // Written unwrapped straight after kSettings, so each line needs its own newline and the same
  // column layout; empty when there is nothing to add.
  std::string_view own_settings;
  bool from_menu = true;     // else `started` is the whole sentence
  bool reads_office = true;  // the settings and the data files are its
};

// Ends in a comma and a space, so `started` has to go on in mid-sentence: "item 3." gives "...
// (lxmain), item 3."
constexpr std::string_view kFromMenu = "It is normally started from the main menu (lxmain), ";  // then `started`

// The texts are paragraphs, wrapped within 80 columns when shown.
constexpr std::array<ProgramHelp, 8> kPrograms{{
    {"lxmain", "the main menu of the TIME & EXPENSE billing suite: it starts the suite's programs, "
               "makes the setup of the data drive and path (item 7) and the backups (item 6).",
     "Start the suite with it, in a terminal of 80 columns by 25 rows or larger.", "", false},
    {"lxclient", "the client master list: adds, finds, edits and closes clients' ledger records and "
                 "prints client lists.",
     "item 1.", ""},
    {"lxfees", "the rates and the professionals: the billing month, the mileage rate, the mark-up, the "
               "flag amount and the eight professionals with their hourly rates.",
     "item 2, on the way to the daily input.",
     "  LX_ERASE_CODE      the code that erases all rates (default\n"
     "                     WIPEEVERYFIGUREBEGINFRESHLY)\n"},
    {"lxentry", "the daily input: the diary entries typed in, valued, printed on the audit trail and "
                "stored as the batch to be posted.",
     "item 2, after the rates.", ""},
    {"lxpost", "the posting: every entry of the batch printed on its client's ledger sheet, the "
               "balances carried forward, the posting history written. A batch is posted once.",
     "item 3.", ""},
    {"lxsumm", "the financial summary: printed listings of the amounts due, over the flag amount marked.",
     "item 4.", ""},
    {"lxlists", "the sorted listings of all accounts: by file number, name or payment responsibility.",
     "item 5.", ""},
    {"lxdemo", "the terminal's own check: the screen's glyphs and colours, the keys as they are read, "
               "and starting a program by name.",
     "Run it by hand from the build folder (it is not installed); it reads no data file.", "", false, false},
}};

// `text` in lines of at most 80 columns, broken between words.
void paragraph(std::ostream& out, const std::string& text) {
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a further space find() gives npos, which min() cuts to the text's length, so the
    // last word is taken like the others.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = std::string_view(text).substr(at, end - at);
    // The 1 is the joining space: 74 columns and a word of 5 make 80 and stay together, a word of
    // 6 makes 81 and starts a new line. The empty() test keeps a word longer than 80 from putting
    // a blank line before itself; it is written uncut.
    if (!line.empty() && line.size() + 1 + word.size() > 80) {
      out << line << "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    // Steps over the space; after the last word this passes the end and stops the loop.
    at = end + 1;
  }
  // The loop writes a line only when the next word overflows it, so the last one is still pending
  // here.
  out << line << "\n";
}

constexpr std::string_view kSettings =
    "Settings (environment variables):\n"
    "  LX_HOME            the program directory (else $XDG_DATA_HOME/lx, else\n"
    "                     ~/.local/share/lx)\n"
    "  LX_DRIVE_<letter>  the folder that stands for a data drive letter (else\n"
    "                     <program directory>/<letter>)\n"
    "  LX_PRINTER         a device, a file, |command, or pdf (else a text file per\n"
    "                     run in <program directory>/print)\n"
    "  LX_PAPER           the PDF printer's paper, A4 or Letter\n"
    "  LX_PDF_OFFSET      the PDF printer's shift, RIGHT,DOWN in mm\n"
    "  LX_PDF_COMMAND     a command each finished PDF is handed to on its standard\n"
    "                     input, such as lp -d laser\n"
    "  LX_SOUND           off silences the bell\n"
    "  NO_COLOR           monochrome;  COLORTERM=truecolor  the exact PC colours\n";

// The match is exact, case included. The pointer leads into the constant table and stays valid for
// the whole run; an unlisted name gives null, which callers must test.
const ProgramHelp* help_of(std::string_view program) {
  const auto found = std::find_if(kPrograms.begin(), kPrograms.end(),
                                  [&](const ProgramHelp& help) { return help.program == program; });
  return found == kPrograms.end() ? nullptr : &*found;
}

void show_help(const ProgramHelp& help, std::ostream& out) {
  out << "Usage: " << help.program << " [--help | --version]\n\n";
  paragraph(out, std::string(help.program) + ": " + std::string(help.what));
  out << "\n";
  if (!help.from_menu) {
    paragraph(out, std::string(help.started));
  } else {
    paragraph(out, std::string(kFromMenu) + std::string(help.started) +
                       " Started by hand it runs as it would from there, on the office the setup leads to.");
  }
  // For lxdemo the help ends here, without settings or data files.
  if (!help.reads_office) return;
  out << "\n" << kSettings << help.own_settings << "\n";
  // lxmain's own page is the general one, so it is named once; lxpost gets "lxpost(1), lxmain(1)".
  const std::string pages = help.program == "lxmain" ? std::string("lxmain(1)")
                                                     : std::string(help.program) + "(1), lxmain(1)";
  paragraph(out, "The data files (LXSCHED.DAT, LXACCTS.DAT, LXENTRY.DAT) are in the data directory the setup "
                 "leads to; lxtools where names it. See " + pages + " and lxtools(1).");
}

}  // namespace

std::string_view suite_version() { return "3.00"; }

std::optional<int> answer_arguments(std::string_view program, std::span<const std::string> arguments,
                                    std::ostream& out, std::ostream& err) {
  // Must precede front(), which is undefined on an empty span.
  if (arguments.empty()) return std::nullopt;
  const std::string& first = arguments.front();
  const ProgramHelp* help = help_of(program);
  // An option counts only as the sole argument. A program without a row in the table gets status 2
  // for --help, while --version below needs no row.
  if (arguments.size() == 1 && (first == "--help" || first == "-h") && help != nullptr) {
    show_help(*help, out);
    return 0;
  }
  if (arguments.size() == 1 && first == "--version") {
    out << program << " (TIME & EXPENSE billing suite) " << suite_version() << "\n";
    return 0;
  }
  // The refusal goes to `err`, so `out` receives nothing when the status is 2.
  err << program << ": unknown argument '" << first << "'\nTry '" << program << " --help'.\n";
  return 2;
}

// Returns whole sentences and prints nothing: TerminalDevice::open_controlling appends them to the
// message of the error it throws.
std::string how_to_run(std::string_view program) {
  const std::string name(program);
  return name + " is a full-screen program: run it in a terminal window of 80 x 25 or larger " +
         "(the suite starts with lxmain). " + name + " --help tells more.";
}

}  // namespace lx::terminal
