/*
 * Runs the file tool as a chain of steps over one shared ToolsSession: each step works on the
 * session and returns the step to go to next, until one returns Step::End. run starts the chain at
 * the file choice, and the entries from reader_of start it at one file's records. Both go through
 * run_from, which goes back to the main menu once the chain has ended.
 */
#include "tools/program.h"

#include "screens/program_switch.h"
#include "screens/step_loop.h"
#include "platform/host.h"
#include "tools/office/office_view.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {

namespace {

constexpr StepTable<ToolsSession, Step, 8> kSteps{{
    {.step = Step::ChooseFile, .perform = choose_file},
    {.step = Step::OpenFile, .perform = open_file},
    {.step = Step::ReadRecords, .perform = read_records},
    {.step = Step::CheckFiles, .perform = check_files},
    {.step = Step::PrintStatements, .perform = print_statements},
    {.step = Step::PrintAgedList, .perform = print_aged_list},
    {.step = Step::WriteLetters, .perform = write_letters},
    {.step = Step::EditContacts, .perform = edit_contacts},
}};
static_assert(declares_every_step(kSteps));

}  // namespace

// Replaces run.office, so a pointer or reference into the earlier view must not be kept across a
// call.
void open_office_files(ToolsSession& run) {
  Host& host = run.host;
  const data::LocationContext context{host.program_directory(),
                                      [&host](std::string_view name) { return host.setting(name); }};
  run.office.reset();  // the files of the last look are closed first
  run.office.emplace(open_office(context));
}

namespace {

void run_from(Host& host, ToolsSession& session, Step first) {
  host.console().reset();
  run_steps(kSteps, session, first);
  return_to_main_menu(host);
}

// The entry takes the host alone, so the file is a template argument: each file gets a function of
// its own for reader_of to return.
template <DataFile file>
void read_file(Host& host) {
  ToolsSession session(host);
  session.file = file;
  session.opened_on_file = true;
  run_from(host, session, Step::OpenFile);
}

}  // namespace

void run(Host& host) {
  ToolsSession session(host);
  run_from(host, session, Step::ChooseFile);
}

ProgramEntry reader_of(DataFile file) {
  switch (file) {
    case DataFile::Ledgers: return read_file<DataFile::Ledgers>;
    case DataFile::Location: return read_file<DataFile::Location>;
    case DataFile::Rates: return read_file<DataFile::Rates>;
    case DataFile::Entries: return read_file<DataFile::Entries>;
  }
  // A value that is none of the four files gets the full tool, starting at the file choice.
  return run;
}

}  // namespace lx::tools
