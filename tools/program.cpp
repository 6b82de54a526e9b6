#include "tools/program.h"

#include "common/program_switch.h"
#include "common/step_loop.h"
#include "platform/host.h"
#include "tools/tools_session.h"

namespace lx::tools {

namespace {

constexpr StepTable<ToolsSession, Step, 5> kSteps{{
    {.step = Step::ChooseFile, .perform = choose_file},
    {.step = Step::ReadRecords, .perform = read_records},
    {.step = Step::CheckFiles, .perform = check_files},
    {.step = Step::PrintStatements, .perform = print_statements},
    {.step = Step::PrintAgedList, .perform = print_aged_list},
}};
static_assert(declares_every_step(kSteps));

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
  run_steps(kSteps, session, Step::ChooseFile);
  return_to_main_menu(host);
}

}  // namespace lx::tools
