/*
 * Turns the words after the program's name into one command's run and its exit status. The argc
 * overload gathers the real streams, the environment and the terminal test into a CommandLine and
 * hands it to the other overload, which finds the name in kCommands, checks the number of words
 * and calls the row's function. The help text is made from the same table, so a new row is both
 * run and documented. What a command throws becomes one error line, and the argc overload flushes
 * the output last, so that a failed write can still change the status.
 */
#include "tools/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <span>
#include <string_view>

#include "platform/terminal/program_help.h"
#include "platform/terminal/terminal_signals.h"
#include "tools/commands.h"
#include "tools/exports/export_formats.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// A command and the number of words that follow its name (from `words` to
// `most_words`, when that is larger: options); the words reach it as
// CommandLine::arguments after the name.
struct Command {
  std::string_view name;
  std::string_view summary;
  // The least number of words after the name; fewer is a usage error before the command runs.
  std::size_t words;
  int (*run)(const CommandLine&);
  std::size_t optional_words = 0;  // may follow the others (kOwnOptions: as many as the command reads itself)
  // Lines of its own under its summary (the export formats), each begun with `indent`.
  void (*details)(std::ostream& out, const std::string& indent) = nullptr;
};
// Half of the largest size_t, so that adding a row's own words cannot overflow: with export's 2
// the sum stays a huge limit instead of wrapping round to a small one.
constexpr std::size_t kOwnOptions = static_cast<std::size_t>(-1) / 2;

// Declared early because the table points to show_help, which itself reads the table.
int show_help(const CommandLine& command_line);

// Writes `text` in lines of at most `width` columns, each after `indent`, the
// first after `first` instead.
void wrapped(std::ostream& out, std::string_view first, const std::string& indent, std::string_view text,
             std::size_t width) {
  std::string line(first);
  std::size_t at = 0;
  // Tells the prefix from the words: the first word follows `first` or the indent with no extra
  // space, and a word too long for the width goes on a line by itself without an empty line before
  // it.
  bool words_on_line = false;
  while (at < text.size()) {
    // The last word has no space after it, so find gives npos and min turns that into the end of
    // the text.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    // The width counts bytes, prefix included, and the 1 is the space that would join the word to
    // the line.
    if (words_on_line && line.size() + 1 + word.size() > width) {
      out << line << "\n";
      line = indent;
      words_on_line = false;
    }
    line += (words_on_line ? " " : "") + std::string(word);
    words_on_line = true;
    at = end + 1;
  }
  out << line << "\n";
}

// Each format begins two columns inside the summary column, and its further lines go in by four,
// so that they stand apart from the next format's name.
void show_export_formats(std::ostream& out, const std::string& indent) {
  for (const ExportFormat& format : export_formats()) {
    std::string usage = "  " + std::string(format.name) + " " + std::string(format.target);
    for (const std::string_view option : format.options) usage += " [" + std::string(option) + "]";
    wrapped(out, indent + usage + ": ", indent + "    ", format.help, 80);
  }
}

// The size must equal the number of rows. A spare slot would have an empty name and a null
// function, and an empty command name would match it. In a row the number after the summary is the
// least count of words and a number after the function is how many more may follow: repair has 1
// and 1, so it takes "counts" or "counts --write".
constexpr std::array<Command, 13> kCommands{{
    {"check", "check every rule the data files must keep (exit status 0: in order, 1: not)", 0, run_check},
    {"where", "print the program directory, the data directory and the printouts folder", 0, run_where},
    {"snapshots", "list the snapshots taken before each posting and erase, with their counts", 0, run_snapshots},
    {"restore", "NAME|FOLDER: put a snapshot or a backup back (the present files saved first)", 1, run_restore},
    {"repair", "counts [--write]: show, then set, the counts in LXSCHED.DAT from the files they count", 1,
     run_repair, 1},
    {"export", "FORMAT TARGET [OPTION]: the books for the accountant, in one of these formats:", 2, run_export,
     kOwnOptions, show_export_formats},
    {"statements",
     "[--as-of DATE] [--from DATE] [--to DATE] [FILE-NUMBER ...]: statements of account\n"
     "          (as of today, for the billing month in force; every client that owes, is owed or had\n"
     "          a posting in it, unless file numbers are named); the office's heading from LXOFFICE.TXT.\n"
     "          --from alone runs to the as-of date; --to alone starts on the first of its month.\n"
     "          --pdf DIR [--buckets 30,60,90]: a letter to pay from for each client, one PDF each\n"
     "          (address, summary, aging, how to pay, return slip), kept as issued; --issued lists\n"
     "          what was issued, --reissue NAME [--pdf DIR] gives one back byte for byte",
     0, run_statements, kOwnOptions},
    {"mail",
     "statements [--as-of DATE] [--from DATE] [--to DATE] [--dry-run DIR] [--again]\n"
     "          [FILE-NUMBER ...]: each client's letter by e-mail through LX_SENDMAIL (default\n"
     "          /usr/sbin/sendmail -t -oi), the wording from LXMAIL.TXT; --dry-run writes .eml files;\n"
     "          a statement is not mailed twice for one as-of date unless --again",
     1, run_mail, kOwnOptions},
    {"aging",
     "[--as-of DATE] [--by-balance] [--csv FILE]: the aged list of what the clients owe (by file\n"
     "          number, or the largest balance first; as CSV into FILE). Dates as 2026-12-31",
     0, run_aging, kOwnOptions},
    {"import", "clients|entries FILE.csv [--apply] [OPTION ...]: add clients from a spreadsheet\n"
               "          (a snapshot taken first), or entries to the batch from a time tracker's export\n"
               "          (each printed on the audit trail); a dry run unless --apply. Options:\n"
               "          --encoding utf-8|cp1252|latin-1|cp437, --delimiter comma|semicolon|tab\n"
               "          (else found from the header), --map 'HEADING=COLUMN,...' (an empty COLUMN\n"
               "          leaves it out), --strict (every warning refuses); for entries also\n"
               "          --date-format DD/MM/YYYY|MM/DD/YYYY (else ISO dates) and --month (rows of\n"
               "          other months left out, not refused)",
     2, run_import, kOwnOptions},
    {"read", "LXACCTS.DAT|LXDRIVE.DAT|LXSCHED.DAT|LXENTRY.DAT: the full-screen reader opened on that\n"
             "          file, as the utility area's keys 1 to 4 open it; Esc goes back to the main menu",
     1, run_read},
    {"reprint", "audit|sheets: print again the audit trail of the batch waiting, or the ledger sheets\n"
                "          of the last posting, as they were printed (oldest run first, to the suite's printer)",
     1, run_reprint},
    {"help", "print this help (also --help, -h); --version prints the version", 0, show_help},
}};

int show_help(const CommandLine& command_line) {
  std::ostream& out = command_line.out;
  out << "Usage: lxtools [COMMAND]\n"
         "\n"
         "The office's own file tool. Without a command it opens the full-screen reader\n"
         "of the four data files (LXACCTS.DAT, LXDRIVE.DAT, LXSCHED.DAT, LXENTRY.DAT), as\n"
         "the main menu's utility area does. Only restore, import --apply and repair\n"
         "counts --write write to the data files.\n"
         "\n"
         "Commands:\n";
  // Every summary in one column, wrapped within 80 columns under its first line.
  std::size_t name_width = 0;
  for (const Command& command : kCommands) name_width = std::max(name_width, command.name.size());
  // Two spaces, the longest name and two more: "statements" has 10 letters, so the summaries start
  // after 14 columns.
  const std::string indent(2 + name_width + 2, ' ');
  for (const Command& command : kCommands) {
    std::string summary;
    // The summaries in the table carry line breaks and leading spaces of their own. Each break
    // with the spaces after it is folded into one space, so that wrapped alone decides where lines
    // end.
    for (std::size_t at = 0; at < command.summary.size(); ++at) {
      const char c = command.summary[at];
      if (c == '\n') {
        summary += ' ';
        while (at + 1 < command.summary.size() && command.summary[at + 1] == ' ') ++at;
      } else {
        summary += c;
      }
    }
    // The padding brings every name up to the width of `indent`; "check", with 5 letters, gets 7
    // spaces.
    wrapped(out, "  " + std::string(command.name) + std::string(name_width + 2 - command.name.size(), ' '), indent,
            summary, 80);
    if (command.details != nullptr) command.details(out, indent);
  }
  out << "\n"
         "Settings: LX_HOME (the program directory), LX_DRIVE_<letter>, LX_PRINTER,\n"
         "          LX_PAPER, LX_PDF_OFFSET, LX_PDF_COMMAND (the PDF printer),\n"
         "          LX_SENDMAIL (the mail command), NO_COLOR.\n"
         "Exit status: 0 done (all in order), 1 something is wrong, 2 the command line\n"
         "is wrong.\n";
  return kExitSuccess;
}

// The problem often quotes what the user typed, so it goes through visible_text before it is
// printed. Only the error stream is written, which keeps the normal output free for results.
int usage_error(const CommandLine& command_line, std::string_view problem) {
  command_line.err << "lxtools: " << visible_text(problem) << "\nTry 'lxtools --help'.\n";
  return kExitUsage;
}

}  // namespace

// Both parts come from the CommandLine's own environment and not straight from the process, so a
// caller that supplies other settings gets the folders those settings name.
data::LocationContext location_context(const CommandLine& command_line) {
  return {terminal::program_directory_from(command_line.environment), command_line.environment};
}

int run_command_line(const CommandLine& command_line) {
  const std::vector<std::string>& arguments = command_line.arguments;
  // This check has to come first, because front() on an empty vector is undefined.
  if (arguments.empty()) return usage_error(command_line, "no command given");
  const std::string& name = arguments.front();
  if (name == "--help" || name == "-h") return show_help(command_line);
  // With further words after it, --version is not accepted here and ends below as an unknown
  // option.
  if (name == "--version" && arguments.size() == 1) {
    command_line.out << "lxtools (TIME & EXPENSE billing suite) " << terminal::suite_version() << "\n";
    return kExitSuccess;
  }
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    // Help is looked for before the words are counted and before the command runs, so "restore
    // --help" prints the help and does not take --help as a snapshot's name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (arguments[i] == "--help" || arguments[i] == "-h") return show_help(command_line);
    }
    const std::size_t words = arguments.size() - 1;
    if (words < command.words || words > command.words + command.optional_words) {
      // A row that needs no words can only get here by having too many, so there is at least one
      // argument and arguments[1] exists.
      if (command.words == 0) {
        return usage_error(command_line, "'" + name + "' takes no argument, not '" + arguments[1] + "'");
      }
      return usage_error(command_line, "'" + name + "' takes " + std::to_string(command.words) +
                                           (command.words == 1 ? " argument" : " arguments"));
    }
    // Commands report failure by throwing; the message is printed after the command's name, and
    // the status is the same as for a check that finds a problem.
    try {
      return command.run(command_line);
    } catch (const std::exception& error) {
      command_line.err << "lxtools: " << name << ": " << visible_text(error.what()) << "\n";
      return kExitProblem;
    }
  }
  if (!name.empty() && name[0] == '-') return usage_error(command_line, "unknown option '" + name + "'");
  return usage_error(command_line, "unknown command '" + name + "'");
}

int run_command_line(int argc, char** argv) {
  // A file-size limit stops a command as a full disk does: its files taken back, and a word why.
  terminal::fail_writes_past_size_limit();
  // The list starts at argv + 1 to leave out the program's own name, so argc must be at least 1.
  CommandLine command_line{std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                           terminal::process_environment, ::isatty(STDOUT_FILENO) == 1};
  const int status = run_command_line(command_line);
  // Buffered output may fail only when it is written out, so the flush has to come before the
  // stream is tested; a failure there replaces even a successful status.
  std::cout.flush();
  // Output that could not be written (a full disk, a closed pipe) is a failure too.
  if (!std::cout) {
    std::cerr << "lxtools: the output could not be written\n";
    return kExitProblem;
  }
  return status;
}

}  // namespace lx::tools
