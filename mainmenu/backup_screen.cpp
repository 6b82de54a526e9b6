#include "mainmenu/backup_screen.h"

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "screens/centre.h"
#include "screens/key_codes.h"
#include "screens/screen_text.h"
#include "sections/section_startup.h"
#include "screens/video.h"
#include "screens/window.h"
#include "screens/word_wrap.h"
#include "safekeeping/backup_copy.h"
#include "records/data_directory.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/section_files.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

namespace fs = std::filesystem;

constexpr double kFlashSeconds = 0.25;
constexpr std::string_view kNoPathLine = "No backup folder is chosen yet.  Tap F2 to choose one, then F1.";
// The blanks that flash the line off: columns 6 to 72, as wide as the layout.
constexpr std::size_t kFlashWidth = 67;
// What the keys do, under the path window while no folder is chosen.
constexpr std::string_view kKeysLine = "F1 backs up,  F2 chooses the backup folder,  F3 ends.";
constexpr std::string_view kChooseKeyLine = "Select one of the suggested keys.";
// The path window under the three key windows; its texts start one column in.
constexpr WindowSpec kPathWindow{18, 3, 22, 78, 1, 224, 31, 0, 0};
constexpr int kPathTextColumn = kPathWindow.left + 1;
constexpr std::size_t kPathTextWidth = static_cast<std::size_t>(kPathWindow.right - kPathWindow.left - 1);
constexpr Colours kOnMagenta{15, 5};

// What the screen knows about the backups of this visit.
enum class BackupState {
  NoneYet,  // no backup made since the screen came up
  Made,     // the last F1 made a backup and compared it
  Failed,   // the last F1 could not
};

struct BackupView {
  std::optional<fs::path> folder;  // the stored backup folder
  BackupState state = BackupState::NoneYet;
  // What the path window says below the folder: rows 20 to 22.
  std::array<std::string, 3> report;
};

void draw_frame(Host& host) {
  draw_window(host, {2, 2, 23, 79, 1, 1, 15, 0, 0});

  draw_window(host, {3, 3, 14, 25, 1, 96, 12, 0, 0}, "  Backup  ");
  say(host, 5, 3, {31, 12}, "   Tap F1 to Backup.   ");
  draw_window(host, {9, 4, 13, 24, 1, 1, 1, 0, 0});
  say(host, 10, 4, kOnBlue, "The path will be as");
  say(host, 11, 4, kOnBlue, "shown in path window");

  draw_window(host, {3, 30, 14, 50, 1, 128, 12, 0, 0}, " Set Path ");
  say(host, 5, 30, {31, 9}, "Tap F2 to change Path");
  draw_window(host, {9, 31, 13, 49, 1, 1, 1, 0, 0});
  say(host, 10, 31, kOnBlue, "The present Backup");
  say(host, 11, 31, kOnBlue, "Path is \xC4\xC4\xBF");
  for (int row = 12; row <= 14; ++row) say(host, row, 41, kOnBlue, "\xB3");
  say(host, 15, 41, {31, 4}, "\x19");  // arrow down to the path window

  draw_window(host, {3, 55, 14, 78, 1, 160, 12, 0, 0}, " Do Nothing ");
  say(host, 5, 55, {31, 4}, "      Tap F3 to END     ");
  draw_window(host, {9, 56, 13, 77, 1, 1, 1, 0, 0});
  say(host, 10, 57, kOnBlue, "Ends with no Backups");
}

// A path as screen bytes, its start cut off when it is too long, so the
// end that names the folder stays in sight.
std::string shown_path(const fs::path& path, std::size_t width) {
  std::string text = utf8_to_cp437(path.string());
  if (text.size() > width) text = "..." + text.substr(text.size() - (width - 3));
  return text;
}

bool folder_is_there(const fs::path& folder) {
  std::error_code unknown;
  return fs::is_directory(folder, unknown);
}

void draw_path_window(Host& host, const BackupView& view) {
  draw_window(host, kPathWindow);
  if (!view.folder) {
    print_centred(host, 20, kChooseKeyLine, 15, 5);
    print_centred(host, 22, kKeysLine, 15, 5);
    return;
  }
  const std::string label = "Backup path: ";
  say(host, 18, kPathTextColumn, kOnMagenta, label + shown_path(*view.folder, kPathTextWidth - label.size()));
  for (int i = 0; i < 3; ++i) {
    const std::string& line = view.report[static_cast<std::size_t>(i)];
    if (!line.empty()) say(host, 20 + i, kPathTextColumn, kOnMagenta, line.substr(0, kPathTextWidth));
  }
}

// The flashing line: today's text while no folder is chosen, else the state.
std::string flashing_line(const BackupView& view) {
  if (!view.folder) return std::string(kNoPathLine);
  switch (view.state) {
    case BackupState::Made: return "Backup made and compared byte for byte.  Tap F3 to END.";
    case BackupState::Failed: return "The backup FAILED.  The data files are untouched.";
    case BackupState::NoneYet: break;
  }
  if (!folder_is_there(*view.folder)) return "The backup path is not there: connect the disk, then tap F1.";
  return "Tap F1 to back up into a new dated folder under the path below.";
}

void draw_screen(Host& host, const BackupView& view) {
  draw_frame(host);
  draw_path_window(host, view);
}

// A long message over the window's three report rows: `first`, then the
// message's first two lines, the second cut with "..." when more follows.
std::array<std::string, 3> wrapped(std::string_view first, std::string_view text) {
  const std::vector<std::string> lines = wrap_words(utf8_to_cp437(text), kPathTextWidth);
  std::array<std::string, 3> rows{std::string(first), "", ""};
  for (std::size_t r = 1; r < rows.size() && r <= lines.size(); ++r) rows[r] = lines[r - 1];
  if (lines.size() > 2) rows[2] = rows[2].substr(0, kPathTextWidth - 3) + "...";
  return rows;
}

void report_failure(BackupView& view, std::string_view why) {
  view.state = BackupState::Failed;
  view.report = wrapped("BACKUP FAILED - nothing was changed in the data files:", why);
}

// F2: the backup folder typed in the path window; an empty answer keeps it.
void ask_for_folder(Host& host, BackupView& view) {
  draw_window(host, kPathWindow);
  say(host, 18, kPathTextColumn, kOnMagenta, "Type the backup path: a disk's folder or a network share.");
  say(host, 19, kPathTextColumn, kOnMagenta, "<RETURN> alone keeps the present one.");
  std::string text = cp437_to_utf8(ask_line(host, 21, kPathTextColumn, kOnMagenta, "Path: "));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  if (text.empty()) return;
  fs::path folder(text);
  if (text == "~" || text.rfind("~/", 0) == 0) {
    if (auto home = host.setting("HOME")) folder = fs::path(*home) / text.substr(text.size() > 1 ? 2 : 1);
  }
  std::error_code unknown;
  if (folder.is_relative()) folder = fs::absolute(folder, unknown);
  folder = folder.lexically_normal();
  try {
    data::store_backup_folder(host.program_directory(), folder);
    view.folder = folder;
    view.state = BackupState::NoneYet;
    view.report = {std::string(kChooseKeyLine), "", ""};
  } catch (const std::exception& error) {
    report_failure(view, std::string("The path could not be stored: ") + error.what());
  }
}

// F1: the backup, under the office's lock so that no program changes the
// books while their files are copied.
void back_up(Host& host, BackupView& view) {
  const data::DataLocationResult location = data::resolve_data_directory(host);
  if (!location.ready()) {
    report_failure(view, location.problem + " Run item 7 of the main menu (SETUP) first.");
    return;
  }
  say(host, 20, kPathTextColumn, kOnMagenta, "Backing up ...");
  try {
    data::OfficeLockAttempt attempt =
        data::OfficeLock::take(location.directory, data::holder_for_this_run(host, data::OfficeUse::ReadsOnly));
    if (!attempt.granted()) {
      report_failure(view, files_in_use_problem(attempt.holder) + " Back up when it has ended.");
      return;
    }
    const data::OfficeLock::BatchHold batch(*attempt.lock);
    const data::BackupMade made =
        data::make_backup(host.program_directory(), location.directory, *view.folder, host.clock());
    std::string names;
    for (const data::CopiedFile& file : made.list.files) {
      if (file.present) names += (names.empty() ? "" : " ") + file.name;
    }
    view.state = BackupState::Made;
    view.report = {"Copied and compared byte for byte into the folder:",
                   shown_path(made.folder, kPathTextWidth), names};
  } catch (const std::exception& error) {
    report_failure(view, error.what());
  }
}

// Only the function keys count: a typed ";", "<" or "=" carries the same code
// as F1's, F2's or F3's scan code.
bool is_function_key(std::string_view key, int scan_code) {
  return is_extended_key(key) && last_key_code(key) == scan_code;
}

}  // namespace

void run_backup_screen(Host& host) {
  host.console().cls();
  set_blink(host, 0);
  BackupView view;
  view.folder = data::stored_backup_folder(host.program_directory());
  if (view.folder) view.report = {std::string(kChooseKeyLine), "", ""};
  draw_screen(host, view);

  const std::string blanks(kFlashWidth, ' ');
  std::string key;
  do {
    key = host.inkey();
    if (is_function_key(key, scan::kF2) || (is_function_key(key, scan::kF1) && !view.folder)) {
      // F1 with no folder chosen yet asks for one first.
      const bool then_back_up = is_function_key(key, scan::kF1);
      ask_for_folder(host, view);
      if (then_back_up && view.folder) back_up(host, view);
      draw_screen(host, view);
    } else if (is_function_key(key, scan::kF1)) {
      back_up(host, view);
      draw_screen(host, view);
    }
    print_centred(host, 16, blanks, 0, 7);
    print_centred(host, 16, flashing_line(view), 15, 7);
    // A key typed meanwhile is read at once instead of at the end of the cycle.
    host.pause_until_key(kFlashSeconds);
    print_centred(host, 16, blanks, 0, 7);
    host.pause_until_key(kFlashSeconds);
  } while (!is_function_key(key, scan::kF3));

  host.console().cls();
  set_blink(host, 1);
}

}  // namespace lx::mainmenu
