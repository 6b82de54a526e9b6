// Before anything is printed: every client group must have its ledger record,
// and every figure must work out to finite numbers.

#include <string>

#include "books/client_accounts.h"
#include "screens/setup_notice.h"
#include "records/field_codec.h"
#include "safekeeping/snapshots.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {
namespace {

// Enough to find them; the notice has room for a few lines only.
constexpr std::size_t kEntriesNamed = 6;
// File numbers beyond these are only counted: with six unmatched groups, four are named and the
// text ends with "and 2 more file numbers".
constexpr std::size_t kFileNumbersNamed = 4;

// "0012 (entries 3, 7), 0099 (entry 5)".
std::string unmatched_list(const PostingSession& session) {
  std::string list;
  std::size_t named = 0;
  std::size_t unnamed = 0;
  for (const ClientGroup& group : session.groups) {
    if (group.ledger_record != 0) continue;
    if (named == kFileNumbersNamed) {
      ++unnamed;
      continue;
    }
    ++named;
    if (!list.empty()) list += ", ";
    list += "\"" + data::trim_trailing_blanks(group.file_number) + "\" (" + (group.entries() == 1 ? "entry " : "entries ");
    for (std::size_t r = group.first_row; r <= group.last_row; ++r) {
      // The offset counts from 0, so six record numbers are already listed when this is reached,
      // and a seventh entry becomes " ...".
      if (r - group.first_row == kEntriesNamed) {
        list += " ...";
        break;
      }
      if (r != group.first_row) list += ", ";
      list += std::to_string(session.entry_index[r].record_no);
    }
    list += ")";
  }
  if (unnamed > 0) list += " and " + std::to_string(unnamed) + " more file numbers";
  return list;
}

}  // namespace

Step check_clients(PostingSession& session) {
  bool all_found = true;
  for (ClientGroup& group : session.groups) {
    group.ledger_record = find_ledger_record(session.ledger_index, group.file_number);
    all_found = all_found && group.ledger_record != 0;
  }
  if (!all_found) {
    tell_operator_data_problem(
        session.host, " Entries Without a Ledger Sheet ",
        "No client ledger record has the file number of these entries of LXENTRY.DAT: " + unmatched_list(session) +
            ". Correct or add the client in item 1 of the main menu, then post again.",
        "Nothing has been printed or posted.", kBackToMenuKeyHint);
    return Step::End;
  }
  if (const auto problem = unfinite_figure(session)) {
    tell_operator_data_problem(session.host, " A Figure That Cannot Be Posted ",
                               *problem + ". Correct it (lxtools check names every such field) and post again.",
                               "Nothing has been printed or posted.", kBackToMenuKeyHint);
    return Step::End;
  }
  data::take_snapshot(session.data_directory, session.host.clock(), "posting");
  session.history_balances =
      data::history_balances(data::read_posting_history(session.data_directory), session.batch);
  // A new batch's sheets replace the last posting's; a stopped posting being
  // finished keeps the sheets it printed before the stop beside this run's.
  if (session.already_posted.empty() && session.sheet_copy != nullptr) {
    remove_other_copies(session.data_directory, kSheetCopies, session.sheet_copy->file());
  }
  if (!session.already_posted.empty() && !finish_journalled_clients(session)) {
    report_journal_mismatch(session);
    return Step::End;
  }
  return session.next_group <= static_cast<int>(session.groups.size()) ? Step::PostClient : Step::EndOfRun;
}

}  // namespace lx::posting
