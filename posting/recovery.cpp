// A journal left by a posting that was stopped part-way: finished without
// posting anyone twice, or reported when it does not belong to the batch.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/message_box.h"
#include "screens/screen_text.h"
#include "screens/section_screens.h"
#include "screens/setup_notice.h"
#include "screens/window.h"
#include "records/field_codec.h"
#include "platform/host.h"
#include "posting/posting_session.h"
#include "books/posting_history.h"
#include "safekeeping/journal_history.h"

namespace lx::posting {
namespace {

constexpr std::string_view kJournalTitle = " A Posting Was Stopped Part-Way ";
// Rows 6 to 9 of the window; with more clients the last row says how many more.
constexpr std::size_t kClientRows = 4;

void report_journal(PostingSession& session, const std::string& problem) {
  const std::string file = data::posting_journal_path(session.data_directory).string();
  draw_program_frame(session.host, program_frame());
  tell_operator_data_problem(session.host, kJournalTitle,
                             problem + " The journal is " + file +
                                 ". Find out which clients' sheets were printed, remove the journal by hand "
                                 "(see docs/day-to-day.md) and post again.",
                             "Nothing has been posted or written.", kBackToMenuKeyHint);
}

std::optional<std::string> journal_disagrees_with_history(PostingSession& session, data::BatchIdentity waiting,
                                                          std::span<const data::JournalEntry> journalled) {
  const data::HistoryReading history = data::read_posting_history(session.data_directory);
  return data::journal_history_disagreement(
      history, waiting, journalled, [&session](int record_no) -> std::optional<double> {
        if (record_no < 1 || record_no > session.ledger_count) return std::nullopt;
        return session.ledger.read(record_no).balance_due;
      });
}

// Finishing could post a client twice or leave one out of the books: only
// the files as they were before this posting began are sure.
void report_history_disagreement(PostingSession& session, const std::string& disagreement) {
  draw_program_frame(session.host, program_frame());
  tell_operator_data_problem(session.host, kJournalTitle,
                             disagreement +
                                 " Put back the snapshot taken before this posting began (lxtools snapshots lists "
                                 "them; lxtools restore NAME) and post the batch again (see docs/day-to-day.md).",
                             "Nothing has been posted or written.", kBackToMenuKeyHint);
}

int entries_held(const PostingSession& session) {
  return static_cast<int>(session.entry_file.records().size_in_bytes() / data::DailyEntry::kLength);
}

// The history takes a client's block after its sheet is printed and before
// the journal counts it: a block past the journal's clients names the client
// whose sheet came out in full. Its file number, or none.
std::optional<std::string> printed_past_journal(PostingSession& session, data::BatchIdentity batch) {
  const data::HistoryReading history = data::read_posting_history(session.data_directory);
  std::vector<int> records;
  for (const data::HistoryClientStart& start : history.client_starts) {
    if (start.batch == batch) records.push_back(start.record_no);
  }
  if (records.size() != session.already_posted.size() + 1) return std::nullopt;
  const int record_no = records.back();
  if (record_no < 1 || record_no > session.ledger_count) return std::nullopt;
  return data::trim_trailing_blanks(session.ledger.read(record_no).file_number);
}

// Which clients were posted, what may be on the paper of the one in hand,
// and the offer to post the others.
bool offer_to_finish(PostingSession& session, data::BatchIdentity batch) {
  Host& host = session.host;
  draw_program_frame(host, program_frame());
  draw_window(host, {3, 6, 12, 74, 2, 15, 4, 0, 1}, kJournalTitle);
  say(host, 4, 8, kOnRed, "The last posting of this batch was stopped before it was finished.");
  say(host, 5, 8, kOnRed, "These clients were posted and their ledger sheets printed:");
  const auto& posted = session.already_posted;
  const std::size_t listed = posted.size() <= kClientRows ? posted.size() : kClientRows - 1;
  for (std::size_t i = 0; i < listed; ++i) {
    const data::ClientLedger client = data::ClientLedger::decode(posted[i].ledger_bytes);
    say_stored(host, 6 + static_cast<int>(i), 10, kOnRed, client.file_number);
    say(host, 6 + static_cast<int>(i), 17, kOnRed, "");
    say_stored_here(host, kOnRed, client.ledger_name);
  }
  if (listed < posted.size()) {
    say(host, 6 + static_cast<int>(listed), 10, kOnRed,
        "... and " + std::to_string(posted.size() - listed) + " more");
  }
  say(host, 10, 8, kOnRed, "They are not printed or posted again.");
  // The stop may have come after the next sheet was printed and before it was counted.
  const std::optional<std::string> in_full = printed_past_journal(session, batch);
  say(host, 11, 8, kOnRed,
      in_full ? "The sheet of " + *in_full + " may have been printed in full before the stop;"
              : "The sheet of the next client may have been printed before the stop;");
  say(host, 12, 8, kOnRed, "the one printed now replaces it.");
  const std::array<std::string, 2> lines{
      "CONTINUE posts the clients not yet posted.",
      "CANCEL returns to the Main Menu; nothing is written.",
  };
  int choice = 0;
  WARNING(host, static_cast<int>(lines.size()), lines, "14:14", choice);
  return choice == 1;
}

}  // namespace

Step check_journal(PostingSession& session) {
  data::JournalReading journal = data::read_posting_journal(session.data_directory);
  if (journal.state == data::JournalState::Damaged) {
    report_journal(session, journal.problem);
    return Step::End;
  }
  const int journalled_count = journal.identity.entry_count;
  const bool batch_in_file = journalled_count >= 1 && journalled_count <= entries_held(session);
  const bool same_batch =
      batch_in_file && data::identify_batch(session.entry_records(journalled_count), journalled_count) == journal.identity;
  // Stopped after the batch was marked as posted: only the removal was left.
  if (journal.state == data::JournalState::Present && !journal.entries.empty() && session.entry_count == -1 &&
      same_batch) {
    data::remove_posting_journal(session.data_directory);
    return Step::UnstoredEntries;
  }
  if (!journal.entries.empty() && (session.entry_count != journalled_count || !same_batch)) {
    report_journal(session, "A journal of a stopped posting was found, but it belongs to another batch than the "
                            "one waiting in LXENTRY.DAT.");
    return Step::End;
  }
  // What the journal holds must be what the history shows posted of the
  // batch waiting: a journal emptied, cut or removed would post clients again.
  if (session.entry_count >= 1 && session.entry_count <= entries_held(session)) {
    const data::BatchIdentity waiting = data::identify_batch(session.entry_records(session.entry_count), session.entry_count);
    if (const auto disagreement = journal_disagrees_with_history(session, waiting, journal.entries)) {
      report_history_disagreement(session, *disagreement);
      return Step::End;
    }
  }
  if (journal.state == data::JournalState::Absent) return Step::UnstoredEntries;
  // Stopped while the first client's record was going into the journal:
  // nothing reached the ledger.
  if (journal.entries.empty()) {
    data::remove_posting_journal(session.data_directory);
    return Step::UnstoredEntries;
  }
  session.already_posted = std::move(journal.entries);
  session.journal_sound_length = journal.sound_length;
  return offer_to_finish(session, journal.identity) ? Step::PrinterScreen : Step::End;
}

// The journalled clients must be the batch's first groups, in order; their
// records are then written again as the journal holds them.
bool finish_journalled_clients(PostingSession& session) {
  const auto& posted = session.already_posted;
  if (posted.size() > session.groups.size()) return false;
  for (std::size_t g = 0; g < posted.size(); ++g) {
    if (session.groups[g].ledger_record != posted[g].record_no) return false;
  }
  for (const data::JournalEntry& entry : posted) {
    session.ledger.write(entry.record_no, data::ClientLedger::decode(entry.ledger_bytes));
  }
  session.journal.emplace(session.data_directory, session.batch, session.journal_sound_length);
  session.next_group = static_cast<int>(posted.size()) + 1;
  return true;
}

void report_journal_mismatch(PostingSession& session) {
  report_journal(session, "The journal of the stopped posting names other clients than the batch's, so the "
                          "client file has changed since.");
}

}  // namespace lx::posting
