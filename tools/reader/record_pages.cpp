// Paging through one file's records: one record per screen, every field by
// its name, offset and decoded value; the cursor keys, PgUp/PgDn (ten
// records), Home/End, or a record number typed and Enter.

#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/key_codes.h"
#include "screens/tunes.h"
#include "platform/host.h"
#include "tools/reader/record_view.h"
#include "tools/reader/tools_screen.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {

namespace {

constexpr int kFirstFieldRow = 6;
constexpr int kNameColumn = 4;
constexpr int kOffsetColumn = 24;
constexpr int kValueColumn = 28;
constexpr int kNoteColumn = 66;
constexpr int kEntryRow = 22;
constexpr std::uint64_t kPageStep = 10;
// Enough digits for any record a file can hold; more would only overflow.
constexpr std::size_t kMostDigits = 12;

Colours standing_colours(Standing standing) {
  switch (standing) {
    case Standing::Live: return kLiveText;
    case Standing::Leftover: return kHeading;
    case Standing::Missing: return kFlagged;
    case Standing::Plain: break;
  }
  return kOnBlue;
}

void draw_record(ToolsSession& run, std::uint64_t last) {
  Host& host = run.host;
  const RecordView view = view_record(*run.office, run.file, run.record);
  draw_tools_frame(host);
  say(host, 3, kNameColumn, kHeading, std::string(file_name(run.file)) + "  " + std::string(file_description(run.file)));
  say_clipped(host, 3, 50, kOnBlue, "Record " + std::to_string(run.record) + " of " + std::to_string(last));
  say_clipped(host, 4, kNameColumn, standing_colours(view.standing), view.standing_text);
  say(host, 5, kNameColumn, kDim, "Field");
  say(host, 5, kOffsetColumn + 1, kDim, "At");
  say(host, 5, kValueColumn, kDim, "Value");
  say(host, 5, kNoteColumn, kDim, "Meaning");
  int row = kFirstFieldRow;
  for (const FieldRow& field : view.rows) {
    char offset[8];
    std::snprintf(offset, sizeof offset, "%3zu", field.offset);
    const Colours plain = field.in_use ? kOnBlue : kDim;
    const Colours marked = field.flagged ? kFlagged : plain;
    say(host, row, kNameColumn, plain, field.name);
    say(host, row, kOffsetColumn, kDim, offset);
    // The value stops short of the meaning column, so a flag is always seen.
    say_stored(host, row, kValueColumn, marked,
               std::string_view(field.value).substr(0, static_cast<std::size_t>(kNoteColumn - 1 - kValueColumn)));
    if (!field.note.empty()) say_clipped(host, row, kNoteColumn, marked, field.note);
    ++row;
  }
  // Opened on its file from the utility area, the way back is the main menu;
  // the other files, the check and the printouts are a Tab away.
  say(host, 23, 5, kKeyHint,
      run.opened_on_file ? "Arrows PgUp PgDn Home End   Number+Enter: go to   Tab: files   Esc: menu"
                         : "Arrows PgUp PgDn Home End: records   Number+Enter: go to   Esc: back");
}

void show_typed(Host& host, const std::string& typed) {
  say(host, kEntryRow, kNameColumn, kOnBlue, std::string(kLastColumn - kNameColumn + 1, ' '));
  if (!typed.empty()) say(host, kEntryRow, kNameColumn, kHeading, "Go to record: " + typed);
}

std::uint64_t moved(std::uint64_t record, std::int64_t by, std::uint64_t last) {
  if (by < 0) return record > static_cast<std::uint64_t>(-by) ? record - static_cast<std::uint64_t>(-by) : 1;
  return std::min(last, record + static_cast<std::uint64_t>(by));
}

}  // namespace

Step read_records(ToolsSession& run) {
  Host& host = run.host;
  const std::uint64_t last = run.office->last_record(run.file);
  std::string typed;
  draw_record(run, last);
  for (;;) {
    const std::string key = wait_for_key(host);
    const std::uint64_t before = run.record;
    if (is_extended_key(key)) {
      typed.clear();  // the screen is drawn again without it
      switch (last_key_code(key)) {
        case scan::kUp:
        case scan::kLeft: run.record = moved(run.record, -1, last); break;
        case scan::kDown:
        case scan::kRight: run.record = moved(run.record, 1, last); break;
        case scan::kPageUp: run.record = moved(run.record, -static_cast<std::int64_t>(kPageStep), last); break;
        case scan::kPageDown: run.record = moved(run.record, static_cast<std::int64_t>(kPageStep), last); break;
        case scan::kHome: run.record = 1; break;
        case scan::kEnd: run.record = last; break;
        default: break;
      }
    } else if (key[0] >= '0' && key[0] <= '9') {
      if (typed.size() < kMostDigits) typed += key[0];
      show_typed(host, typed);
      continue;
    } else if (last_key_code(key) == kBackspaceCode) {
      if (!typed.empty()) typed.pop_back();
      show_typed(host, typed);
      continue;
    } else if (last_key_code(key) == kTabCode && run.opened_on_file) {
      run.opened_on_file = false;  // from the choice on, the tool goes as when it starts there
      return Step::ChooseFile;
    } else if (last_key_code(key) == kEscapeCode) {
      if (typed.empty()) return run.opened_on_file ? Step::End : Step::ChooseFile;
      typed.clear();
      show_typed(host, typed);
      continue;
    } else if (last_key_code(key) == kEnterCode && !typed.empty()) {
      const std::uint64_t wanted = std::stoull(typed);
      typed.clear();
      if (wanted < 1 || wanted > last) {
        beep_tune(host);
        show_typed(host, typed);
        say(host, kEntryRow, kNameColumn, kFlagged,
            "There is no record " + std::to_string(wanted) + ": records 1 to " + std::to_string(last) + ".");
        continue;
      }
      run.record = wanted;
    }
    if (run.record != before || last_key_code(key) == kEnterCode || is_extended_key(key)) draw_record(run, last);
  }
}

}  // namespace lx::tools
