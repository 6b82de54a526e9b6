#include "safekeeping/journal_history.h"

#include <algorithm>
#include <map>
#include <set>

#include "records/client_ledger.h"
#include "records/field_codec.h"
#include "records/money.h"
#include "platform/cp437.h"

namespace lx::data {
namespace {

// Past this many, a list of clients ends in "and N more".
constexpr std::size_t kClientsNamed = 8;

std::string clients_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " client" : " clients"); }

std::string named(const std::vector<std::string>& file_numbers) {
  if (file_numbers.empty()) return "";
  std::string text = " (";
  for (std::size_t i = 0; i < file_numbers.size() && i < kClientsNamed; ++i) {
    text += (i == 0 ? "" : ", ") + file_numbers[i];
  }
  if (file_numbers.size() > kClientsNamed) text += " and " + std::to_string(file_numbers.size() - kClientsNamed) + " more";
  return text + ")";
}

// The history line's client is "0005 BOLT": its file number is the first word.
std::string file_number_of(const HistoryClientStart& start) { return start.client.substr(0, start.client.find(' ')); }

std::size_t last_batch_line(const HistoryReading& history) {
  std::size_t last = 0;
  for (const HistoryClientStart& start : history.client_starts) last = std::max(last, start.line);
  for (const HistoryBatchEnd& end : history.batch_ends) last = std::max(last, end.line);
  return last;
}

}  // namespace

std::vector<HistoryClientStart> history_clients_of(const HistoryReading& history, BatchIdentity batch) {
  // A posting stopped after the batch's closing line (before its count was
  // marked) ends the history with that line: its clients are the ones before it.
  const std::size_t last_line = last_batch_line(history);
  std::size_t from = 0;
  std::size_t to = last_line + 1;
  for (const HistoryBatchEnd& end : history.batch_ends) {
    if (end.batch != batch) continue;
    if (end.line == last_line) {
      to = end.line;
    } else {
      from = std::max(from, end.line);
    }
  }
  // A block cut short and appended again starts twice: the later start counts.
  std::map<int, HistoryClientStart> by_group;
  for (const HistoryClientStart& start : history.client_starts) {
    if (start.batch == batch && start.line > from && start.line < to) by_group[start.group_no] = start;
  }
  std::vector<HistoryClientStart> clients;
  for (auto& [group, start] : by_group) clients.push_back(std::move(start));
  return clients;
}

std::optional<std::string> journal_history_disagreement(const HistoryReading& history, BatchIdentity batch,
                                                        std::span<const JournalEntry> journal,
                                                        const BalanceOfRecord& balance_of) {
  const std::vector<HistoryClientStart> in_history = history_clients_of(history, batch);
  std::set<int> journalled;
  for (const JournalEntry& entry : journal) journalled.insert(entry.group_no);
  std::set<int> historied;
  for (const HistoryClientStart& start : in_history) historied.insert(start.group_no);

  const bool history_lacks = std::any_of(journalled.begin(), journalled.end(),
                                         [&historied](int group) { return historied.count(group) == 0; });
  std::vector<const HistoryClientStart*> beyond;
  for (const HistoryClientStart& start : in_history) {
    if (journalled.count(start.group_no) == 0) beyond.push_back(&start);
  }
  // The one block a stop leaves ahead of the journal: the client after the
  // journal's last, the history's last block, its record still unposted.
  bool stop_between = false;
  if (beyond.size() == 1) {
    const HistoryClientStart& next = *beyond.front();
    const int after_journal = journalled.empty() ? 1 : *journalled.rbegin() + 1;
    const std::optional<double> balance = balance_of(next.record_no);
    stop_between = next.group_no == after_journal && next.line == last_batch_line(history) && balance &&
                   printed_cents(*balance, Precision::Double) == next.opening;
  }
  if (!history_lacks && (beyond.empty() || stop_between)) return std::nullopt;

  std::vector<std::string> history_numbers;
  for (const HistoryClientStart& start : in_history) history_numbers.push_back(file_number_of(start));
  std::vector<std::string> journal_numbers;
  for (const JournalEntry& entry : journal) {
    journal_numbers.push_back(cp437_to_utf8(trim_trailing_blanks(ClientLedger::decode(entry.ledger_bytes).file_number)));
  }
  std::string text = std::string(kPostingHistoryName) + " shows " + clients_text(in_history.size()) +
                     named(history_numbers) + " of the batch waiting posted, but " +
                     std::string(kPostingJournalName) +
                     (journal.empty() ? " holds none of them." : " holds " + clients_text(journal.size()) +
                                                                      named(journal_numbers) + ".");
  return text;
}

}  // namespace lx::data
