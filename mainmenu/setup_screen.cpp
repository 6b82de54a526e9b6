#include "mainmenu/setup_screen.h"

#include <optional>
#include <string>

#include "screens/screen_text.h"
#include "screens/setup_notice.h"
#include "screens/window.h"
#include "sections/section_startup.h"
#include "records/data_location.h"
#include "mainmenu/menu_texts.h"
#include "platform/host.h"
#include "platform/office_files.h"

namespace lx::mainmenu {

namespace {

void draw_setup_screen(Host& host, const data::DataLocation& stored) {
  draw_window(host, kDoubleMenuFrame, " Main Menu - TIME & EXPENSE - Specify drives and paths ");
  draw_window(host, {14, 4, 20, 76, 2, 14, 4, 0, 0}, " Setup ");
  say(host, 20, 14, {12, 4}, "A  <RETURN>  leaves the DRIVE or PATH same as upper window");
  draw_window(host, {7, 4, 10, 76, 2, 10, 1, 0, 0}, " Present Configuration Setup ");
  say_stored(host, 8, 35, kOnBlue, "Drive: " + stored.data_drive);
  say_stored(host, 9, 35, kOnBlue, " Path: " + stored.data_path);
}

// The path typed is cut before its first blank; an empty answer keeps the stored path.
std::string new_path_from(const std::string& answer, const std::string& stored_path) {
  if (answer.empty()) return stored_path;
  return answer.substr(0, answer.find(' '));
}

// One showing of the setup with the file open: the new location once both
// answers are taken, nothing when the drive answer was refused.
bool ask_and_store(Host& host) {
  data::LocationFile file(host.program_directory(), data::DataLocation::kSetupRecordLength);
  data::DataLocation location = file.read();
  draw_setup_screen(host, location);

  Console& console = host.console();
  console.color(15, 4);
  console.locate(17, 31);
  const std::string drive_answer = console.line_input("New Drive: ", false);
  if (drive_answer.size() > 1) return false;
  if (!drive_answer.empty()) location.data_drive = drive_answer;

  say_stored(host, 18, 31, kOnRed, " New Path: " + location.data_drive + ":\\");
  const std::string path_answer = console.line_input("", false);
  location.data_path = new_path_from(path_answer, location.data_path);

  file.write(location);
  return true;
}

}  // namespace

void run_setup(Host& host) {
  // The file is closed before the screen is shown again after a refused drive.
  try {
    while (!ask_and_store(host)) {
    }
  } catch (const files::FileRefused& refused) {
    tell_operator_data_problem(host, kFileRefusedTitle, refused.what(), kFileRefusedAdvice, kBackToMenuKeyHint);
  }
}

}  // namespace lx::mainmenu
