#pragma once
// The run state of the file tool's reader and its steps. Each step paints its
// screen, reads keys and names the step that follows; the program is the loop
// over them. Nothing here ever writes to a data file (the clients' contact
// details and the statements issued are files of their own).

#include <cstdint>
#include <optional>
#include <string>

#include "tools/office/office_view.h"

namespace lx {
class Host;
}

namespace lx::tools {

enum class Step {
  ChooseFile,   // the four files, the check and the way back; the office's files at a glance
  OpenFile,     // the reader opened on the file the command line named, or the choice when it cannot be read
  ReadRecords,  // one record of the chosen file at a time, paged with the cursor keys or by number
  CheckFiles,   // every rule the files must keep, the lines scrolled in a window
  PrintStatements,  // a statement of account for each client that owes, is owed or had a posting this month
  PrintAgedList,    // the aged list of what the clients owe, in the order chosen
  WriteLetters,     // the statements as letters to pay from, one PDF a client, as of a date, for the clients chosen
  EditContacts,     // a client's address lines, e-mail and payment terms, typed in
  End,          // back to the main menu
};

struct ToolsSession {
  explicit ToolsSession(Host& running_host) : host(running_host) {}

  Host& host;
  // Opened afresh at every file choice, so the reader shows the files as they are now.
  std::optional<OfficeView> office;
  DataFile file = DataFile::Ledgers;
  std::uint64_t record = 1;
  // Opened on one file from the utility area: leaving the reader goes back to the main menu.
  bool opened_on_file = false;
  bool aged_by_balance = false;  // the aged list's order: the largest balance first, else by file number
  // What the last printout did, shown on the file choice (UTF-8); empty for nothing.
  std::string notice;
};

// Opens the office's files for reading (the program directory and settings from the host).
void open_office_files(ToolsSession& run);

Step choose_file(ToolsSession& run);
Step open_file(ToolsSession& run);
Step read_records(ToolsSession& run);
Step check_files(ToolsSession& run);
Step print_statements(ToolsSession& run);
Step print_aged_list(ToolsSession& run);
Step write_letters(ToolsSession& run);
Step edit_contacts(ToolsSession& run);

}  // namespace lx::tools
