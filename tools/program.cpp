#include "tools/program.h"

#include "common/program_switch.h"
#include "platform/host.h"
#include "tools/tools_session.h"

namespace lx::tools {

namespace {

Step perform(ToolsSession& run, Step step) {
  switch (step) {
    case Step::ChooseFile:
      return choose_file(run);
    case Step::ReadRecords:
      return read_records(run);
    case Step::CheckFiles:
      return check_files(run);
    case Step::PrintStatements:
      return print_statements(run);
    case Step::PrintAgedList:
      return print_aged_list(run);
    case Step::End:
      break;
  }
  return Step::End;
}

}  // namespace

void open_office_files(ToolsSession& run) {
  Host& host = run.host;
  const data::LocationContext context{host.program_directory(),
                                      [&host](std::string_view name) { return host.setting(name); }};
  run.office.reset();  // the files of the last look are closed first
  run.office.emplace(open_office(context));
}

void run(Host& host) {
  host.console().reset();
  ToolsSession session(host);
  Step step = Step::ChooseFile;
  while (step != Step::End) step = perform(session, step);
  return_to_main_menu(host);
}

}  // namespace lx::tools
