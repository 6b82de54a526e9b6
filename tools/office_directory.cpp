/*
 * Gives the commands their clock, their data directory and their hold on the office. A command
 * first gets the directory from office_data_directory, then passes it to take_office_lock, or to
 * take_office_alone when it changes the books. Both steps write their own refusal to the error
 * stream and return nothing, so the caller needs only to stop.
 */
#include <cstdio>
#include <ctime>
#include <ostream>
#include <utility>

#include "sections/section_startup.h"
#include "platform/terminal/program_paths.h"
#include "safekeeping/office_rights.h"
#include "safekeeping/section_files.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/visible_text.h"

namespace lx::tools {

ClockReading local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so a year of 125 and a month of 2 become
  // 2025 and 3.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          static_cast<double>(local.tm_sec)};
}

data::CalendarDate today() {
  const ClockReading now = local_time_now();
  return {now.year, now.month, now.day};
}

// Fields are padded with zeros, month first: month 3 and day 7 begin the text with "03-07". A
// fraction of a second is cut off, not rounded.
std::string since_text(const ClockReading& now) {
  char text[96];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", now.month, now.day, now.year, now.hour,
                now.minute, static_cast<int>(now.second));
  return text;
}

std::optional<std::filesystem::path> office_data_directory(const CommandLine& command_line, std::string_view command,
                                                    bool make_missing) {
  const OfficeView office = open_office(location_context(command_line));
  if (office.resolved.ready()) return office.resolved.directory;
  // The first look never makes a folder; only a command that asks for it resolves a second time
  // with Make. If that fails too, the message below still tells the problem of the first look.
  if (make_missing && office.resolved.status == data::LocationStatus::FolderMissing) {
    const data::DataLocationResult made =
        data::resolve_location(location_context(command_line), office.location, data::MissingFolders::Make);
    if (made.ready()) return made.directory;
  }
  command_line.err << "lxtools: " << command << ": " << visible_text(office.resolved.problem)
                   << (office.resolved.status == data::LocationStatus::FolderMissing
                           ? " No program of the suite has used it yet.\n"
                           : " Run item 7 of the main menu (SETUP).\n");
  return std::nullopt;
}

std::optional<data::OfficeLock> take_office_alone(const CommandLine& command_line,
                                                  const std::filesystem::path& directory, std::string_view command,
                                                  const ClockReading& now, std::string_view nothing_done) {
  return take_office_lock(command_line, directory, data::OfficeUse::ChangesBooks, command, now, nothing_done);
}

std::optional<data::OfficeLock> take_office_lock(const CommandLine& command_line, const std::filesystem::path& directory,
                                                 data::OfficeUse use, std::string_view command, const ClockReading& now,
                                                 std::string_view nothing_done) {
  const data::OfficeHolder me = data::holder_for_this_run(terminal::running_program_name(), command_line.environment, use, since_text(now));
  data::OfficeLockAttempt attempt = data::OfficeLock::take(directory, me);
  // Tried only once the lock is granted, so that no other holder is at work on the files
  // meanwhile. A command that only reads skips it and can run where the files cannot be written.
  if (attempt.granted() && use != data::OfficeUse::ReadsOnly) {
    // Every file the command may write is tried before it writes any.
    if (const auto refusal = data::office_write_refusal(directory)) {
      command_line.err << "lxtools: " << command << ": " << nothing_done << ". " << visible_text(*refusal) << "\n";
      return std::nullopt;
    }
  }
  // The lock moves to the caller, who has to keep it for as long as the work on the files lasts.
  if (attempt.granted()) return std::move(*attempt.lock);
  command_line.err << "lxtools: " << command << ": " << visible_text(files_in_use_problem(attempt.holder)) << " "
                   << nothing_done << "; try again when it has ended.\n";
  return std::nullopt;
}

}  // namespace lx::tools
