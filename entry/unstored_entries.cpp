#include "entry/unstored_entries.h"

#include <string>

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

constexpr WindowSpec kNotice{4, 6, 18, 74, 2, 15, 4, 0, 1};
constexpr int kTextColumn = 8;
constexpr int kFieldColumn = 12;
constexpr int kValueColumn = 30;

struct ShownField {
  int row;
  std::string_view label;
};
constexpr ShownField kDate{8, "Date"};
constexpr ShownField kFileNumber{9, "File Number"};
constexpr ShownField kClient{10, "Client"};
constexpr ShownField kType{11, "Type"};
constexpr ShownField kAmount{12, "Amount"};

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

enum class Answer { Store, Drop };

// Enter stores it; dropping a line on the paper is asked twice.
Answer ask(Host& host, const data::DailyEntry& entry) {
  for (;;) {
    show_entry(host, entry);
    say(host, 15, kTextColumn, kGreyOnRed, "<RETURN> or Y stores it; N drops it if it was never meant.");
    host.console().locate(14, kTextColumn);
    const std::string store = to_capitals(line_input_here(host, kOnRed, "Store it in the batch now?  Y/N  ", false));
    if (store.empty() || store == "Y" || store == "YES") return Answer::Store;
    if (store != "N" && store != "NO") continue;
    host.console().locate(16, kTextColumn);
    const std::string drop =
        to_capitals(line_input_here(host, kOnRed, "Drop it, as a line that was never meant?  Y/N  ", false));
    if (drop == "Y" || drop == "YES") return Answer::Drop;
  }
}

void settle(EntrySession& run, data::OrphanEntry& orphan) {
  Host& host = run.host;
  if (!orphan.record) {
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
    data::sync_batch(run.rates, run.entries);
    orphan.file.remove();
    return;
  }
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

void settle_unstored_entries(EntrySession& run) {
  for (data::OrphanEntry& orphan : data::claim_orphan_entries(run.lock, run.data_directory)) settle(run, orphan);
}

}  // namespace lx::entry
