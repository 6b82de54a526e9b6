// The questions that lead from one step to the next: other changes after a
// record is saved, and the return to the main menu after the printed list.

#include <string>

#include "clients/client_session.h"
#include "clients/client_screen.h"
#include "screens/screen_text.h"
#include "screens/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

void draw_question_screen(Host& host) {
  draw_main_window(host);
  draw_window(host, kNoticeWindow);
}

}  // namespace

Step other_changes_question(ClientSession& run) {
  Host& host = run.host;
  draw_question_screen(host);
  const std::string more = ask_line_capitals(host, 12, 22, kOnRed, "Do you want to make other changes  Y/N ");
  if (is_yes(more) || more.empty()) return Step::SelectionWithMainWindow;
  if (is_no(more)) run.list_errors = false;
  if (run.list_errors) return Step::Check;

  draw_question_screen(host);
  const std::string print = ask_line(host, 12, 16, kOnRed, "Do you want to print out the complete list?  Y/N  ");
  draw_main_window(host);
  const std::string answer = to_capitals(print);
  if (is_yes(answer)) {
    run.list_errors = false;
    return Step::ListDecision;
  }
  if (is_no(answer)) return Step::End;
  return Step::SelectionWithMainWindow;
}

Step return_question(ClientSession& run) {
  Host& host = run.host;
  draw_question_screen(host);
  const std::string answer =
      ask_line_capitals(host, 12, 16, kOnRed, "Are you ready to return to the Main Menu?  Y/N  ");
  return answer == "N" ? Step::OtherChanges : Step::End;
}

}  // namespace lx::clients
