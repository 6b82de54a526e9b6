/*
 * Goes through the pending entries that stopped runs left behind and settles them one at a time.
 * Each takes one of three paths: an import's entries as a group, a record that cannot be read, or
 * a single entry. For the readable ones the batch is searched first, and the operator is asked
 * just when they are not in it yet. Storing comes before the pending file is removed, so a failure
 * while storing leaves that file in place. The store-or-drop screens share one window, with the
 * fields on rows 8 to 12 and the questions and results below.
 */
#include "entry/unstored_entries.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "sections/entry_storing.h"
#include "screens/picture.h"
#include "screens/setup_notice.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"
#include "records/field_codec.h"
#include "safekeeping/entry_batch.h"
#include "safekeeping/pending_entry.h"

namespace lx::entry {
namespace {

// Covers rows 4 to 18 and columns 6 to 74; the texts placed on rows 5 to 17 have to stay inside
// it.
constexpr WindowSpec kNotice{4, 6, 18, 74, 2, 15, 4, 0, 1};
constexpr int kTextColumn = 8;
constexpr int kFieldColumn = 12;
constexpr int kValueColumn = 30;

struct ShownField {
  int row;
  std::string_view label;
};
// The fields of a single entry take rows 8 to 12. The import fields below reuse rows 8 to 11 and
// share the Amount row, which works because one screen is shown at a time.
constexpr ShownField kDate{8, "Date"};
constexpr ShownField kFileNumber{9, "File Number"};
constexpr ShownField kClient{10, "Client"};
constexpr ShownField kType{11, "Type"};
constexpr ShownField kAmount{12, "Amount"};
constexpr ShownField kEntries{8, "Entries"};
constexpr ShownField kSource{9, "From the file"};
constexpr ShownField kLines{10, "Its lines"};
constexpr ShownField kPrinted{11, "On the paper"};

// Pads the label with dots to 18 characters, columns 12 to 29, then a blank, so values line up
// from column 31: "Date" gets a blank and 13 dots. A label over 18 characters would be cut.
void show_field(Host& host, const ShownField& field, std::string_view stored) {
  std::string label(field.label);
  label += ' ';
  label.resize(kValueColumn - kFieldColumn, '.');
  say(host, field.row, kFieldColumn, kOnRed, label + " ");
  say_stored_here(host, kOnRed, data::trim_trailing_blanks(stored));
}

// The entry as its audit line showed it.
void show_entry(Host& host, const data::DailyEntry& entry) {
  draw_frame(host, true);
  draw_window(host, kNotice, kUnstoredEntryTitle);
  say(host, 5, kTextColumn, kOnRed, "The daily input or an import stopped after this entry's line was");
  say(host, 6, kTextColumn, kOnRed, "printed on the audit trail, before it was stored in the batch:");
  show_field(host, kDate,
             entry.month.substr(0, 3) + " " + data::trim_trailing_blanks(entry.day) + " " + entry.year.substr(0, 4));
  show_field(host, kFileNumber, entry.file_number);
  show_field(host, kClient, entry.client_name);
  show_field(host, kType, entry.entry_type);
  show_field(host, kAmount, picture_double("$##,###.##", entry.amount));
}

// An import's entries, pending together, as its lines showed them.
void show_import(Host& host, const data::PendingImport& pending) {
  draw_frame(host, true);
  draw_window(host, kNotice, kUnstoredEntryTitle);
  say(host, 5, kTextColumn, kOnRed,
      pending.printed ? "An import stopped after printing the lines of these entries,"
                      : "An import stopped while printing the lines of these entries,");
  say(host, 6, kTextColumn, kOnRed, "before it stored any of them in the batch:");
  double total = 0;
  // The entries are held as record bytes, so each is decoded to reach its amount.
  for (const data::RecordBytes& bytes : pending.entries) total += data::DailyEntry::decode(bytes).amount;
  const std::string lines = pending.lines.empty() ? std::string()
                                                  : " lines " + std::to_string(pending.lines.front()) + " to " +
                                                        std::to_string(pending.lines.back());
  show_field(host, kEntries, std::to_string(pending.entries.size()));
  // Forty characters from column 31 end at column 70, inside the window.
  show_field(host, kSource, pending.source.substr(0, 40));
  // Takes off the leading blank. With no lines the text is empty, and the minimum makes the start
  // 0, because a substr from 1 would throw.
  show_field(host, kLines, lines.substr(std::min<std::size_t>(1, lines.size())));
  show_field(host, kPrinted, pending.printed ? "every line" : "some lines, perhaps all");
  show_field(host, kAmount, picture_double("$##,###,###.##", total));
}

enum class Answer { Store, Drop };

// Enter stores it; dropping a line on the paper is asked twice.
template <class Shown>
Answer ask(Host& host, const Shown& shown) {
  // Settled at compile time, as each kind of pending item has its own screen function and the
  // other one must not be compiled for it.
  constexpr bool several = std::is_same_v<Shown, data::PendingImport>;
  for (;;) {
    if constexpr (several) {
      show_import(host, shown);
    } else {
      show_entry(host, shown);
    }
    say(host, 15, kTextColumn, kGreyOnRed,
        several ? "<RETURN> or Y stores them; N drops them if never meant."
                : "<RETURN> or Y stores it; N drops it if it was never meant.");
    // The question appears at the cursor, so the cursor is put back on row 14 after the hint on
    // row 15.
    host.console().locate(14, kTextColumn);
    const std::string store = to_capitals(line_input_here(host, kOnRed, several ? "Store them in the batch now?  Y/N  " : "Store it in the batch now?  Y/N  ", false));
    // An empty answer means store here, unlike at the second question.
    if (store.empty() || store == "Y" || store == "YES") return Answer::Store;
    if (store != "N" && store != "NO") continue;
    host.console().locate(16, kTextColumn);
    const std::string drop =
        to_capitals(line_input_here(host, kOnRed, several ? "Drop them, as lines never meant?  Y/N  " : "Drop it, as a line that was never meant?  Y/N  ", false));
    // Anything but Y or YES, Enter included, redraws the screen and starts again at the first
    // question, so dropping takes an N and then a Y.
    if (drop == "Y" || drop == "YES") return Answer::Drop;
  }
}

// An import's entries are stored or dropped together, as they were to be stored.
void settle_import(EntrySession& run, data::OrphanEntry& orphan) {
  Host& host = run.host;
  const data::PendingImport& pending = *orphan.import;
  // A number other than 0 means the batch already holds this import; asking again could store it
  // twice.
  if (data::stored_import_number(run.rates, run.entries, pending) != 0) {
    orphan.file.remove();
    return;
  }
  if (ask(host, pending) == Answer::Drop) {
    orphan.file.remove();
    say(host, 17, kTextColumn, kOnRed, "Dropped: strike their lines out on the audit trail.  Tap any key");
    wait_for_key(host);
    return;
  }
  const data::SettledEntry settled = data::settle_pending_import(run.lock, run.rates, run.entries, pending);
  orphan.file.remove();
  // The number returned is that of the first entry: 41 with three entries pending reads "41 to
  // 43".
  say(host, 17, kTextColumn, kOnRed,
      "Stored as entries " + std::to_string(settled.entry_number) + " to " +
          std::to_string(settled.entry_number + static_cast<int>(pending.entries.size()) - 1) +
          " of the batch.  Tap any key");
  wait_for_key(host);
}

// The order of the tests matters: an orphan with neither import nor record is the unreadable case,
// and past that test the record can be used.
void settle(EntrySession& run, data::OrphanEntry& orphan) {
  Host& host = run.host;
  if (orphan.import) {
    settle_import(run, orphan);
    return;
  }
  if (!orphan.record) {
    // The name is read before the file is set aside, since the message gives both the old name and
    // the one it is kept under.
    const std::string name = orphan.file.path().filename().string();
    const std::filesystem::path kept = orphan.file.set_aside();
    draw_frame(host, true);
    tell_operator_data_problem(host, kUnstoredEntryTitle,
                               "The pending entry file " + name + " cannot be read: " + orphan.problem +
                                   ". It is kept as " + kept.filename().string() + ".",
                               "If the audit trail shows an entry the batch lacks (lxtools export lists the "
                               "batch), type it again.",
                               kGoOnKeyHint);
    return;
  }
  // Stored before its run stopped: paper and batch agree already.
  if (data::stored_entry_number(run.rates, run.entries, *orphan.record) != 0) {
    // Comes before the removal, so the pending file is still there if the sync fails.
    data::sync_batch(run.rates, run.entries);
    orphan.file.remove();
    return;
  }
  // Decoded for the screen; the storing below works from the pending record itself.
  const data::DailyEntry entry = orphan.record->entry();
  if (ask(host, entry) == Answer::Drop) {
    orphan.file.remove();
    say(host, 17, kTextColumn, kOnRed, "Dropped: strike its line out on the audit trail.  Tap any key");
    wait_for_key(host);
    return;
  }
  const data::SettledEntry settled = data::settle_pending_entry(run.lock, run.rates, run.entries, *orphan.record);
  orphan.file.remove();
  say(host, 17, kTextColumn, kOnRed,
      "Stored as entry " + std::to_string(settled.entry_number) + " of the batch.  Tap any key");
  wait_for_key(host);
}

}  // namespace

// With no orphans nothing is drawn. An exception while settling one ends the loop, and those after
// it are not settled in this run.
void settle_unstored_entries(EntrySession& run) {
  for (data::OrphanEntry& orphan : data::claim_orphan_entries(run.lock, run.data_directory)) settle(run, orphan);
}

}  // namespace lx::entry
