// A posting stopped at any write point (a power cut, a kill, a full disk)
// is finished by the next run without posting any client twice or losing
// one: the files end exactly as an uninterrupted run leaves them.

#include <fstream>
#include <string>
#include <vector>

#include "books/posting_history.h"
#include "safekeeping/posting_journal.h"
#include "tests/posting/posting_flow.h"
#include "tests/support/file_size_limit.h"

namespace lx::posting::testing {
namespace {

struct Stopped {};

// Three clients; the batch posts BOLT (0005), then ACME (0012), then CRANE (0020).
void store_small_posting(PostingFlow& flow) {
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}, {"0005", "BOLT", 0, 20, 1, 50}, {"0020", "CRANE", 75, 30, 2, 0}});
  flow.store_batch({entry("0012", "3", "T", 2, 50), entry("0005", "4", "M", 0, 0, 40), entry("0020", "5", "R", 0, 0, 75),
                    entry("0012", "1", "P", 0, 0, 100)});
}

constexpr int kClients = 3;
// History, journal and ledger per client, then the history's closing line and the count.
constexpr int kPointsPerClient = 3;
constexpr int kWritePoints = kPointsPerClient * kClients + 2;

// Stops the run at write point `stop` (0 = the first client's history block).
WriteWatch stop_at(int stop) {
  return [stop, reached = 0](WritePoint) mutable {
    if (reached++ == stop) throw Stopped{};
  };
}

struct Reference {
  std::string ledgers, rates, history;
  std::vector<std::string> printed;
  std::vector<std::size_t> sheet_starts;  // the first printed line of each client's sheet (its paper feed)
};

Reference uninterrupted_run() {
  PostingFlow flow;
  store_small_posting(flow);
  flow.past_start().sheet().sheet().sheet().final_warning();
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.entry_count(), -1);
  Reference reference{flow.ledger_bytes(), flow.rates_bytes(), flow.history_text(), flow.printed(), {}};
  const std::string kinds = line_kinds(flow.printed());
  reference.sheet_starts.push_back(0);
  for (std::size_t i = 0; i + 1 < kinds.size(); ++i) {
    if (kinds[i] == 'F') reference.sheet_starts.push_back(i + 1);
  }
  EXPECT_EQ(reference.sheet_starts.size(), static_cast<std::size_t>(kClients));
  return reference;
}

// Stops a run at `stop`; gives what it printed.
std::vector<std::string> stopped_run(PostingFlow& flow, int stop) {
  store_small_posting(flow);
  flow.past_start().sheet().sheet().sheet().final_warning();
  EXPECT_THROW(flow.run_watched(stop_at(stop)), Stopped) << "stop " << stop;
  return flow.printed();
}

// Continue at the offer (or at the first warning, when no client reached the
// journal), the printer screen, then the clients not yet posted.
void resume_script(PostingFlow& flow, int clients_left) {
  flow.new_host();
  flow.past_start();
  for (int i = 0; i < clients_left; ++i) flow.sheet();
  flow.final_warning();
}

// Clients the journal holds as posted at the stop: a client whose history
// block is written but whose journal record is not is posted again.
int clients_posted_at(int stop) {
  if (stop >= kPointsPerClient * kClients) return kClients;
  return stop / kPointsPerClient + (stop % kPointsPerClient == 0 ? 0 : 1);
}

enum class Tear { None, JournalAppend, HistoryAppend };

TEST(Recovery, ResumingFromEveryWritePointGivesTheFilesOfAnUninterruptedRun) {
  const Reference reference = uninterrupted_run();
  for (int stop = 0; stop < kWritePoints; ++stop) {
    for (const Tear tear : {Tear::None, Tear::JournalAppend, Tear::HistoryAppend}) {
      const int posted = clients_posted_at(stop);
      // The history's next append starts after a ledger record is written, or after the last client.
      const bool next_is_history = stop % kPointsPerClient == 2 && stop < kPointsPerClient * kClients;
      if (tear == Tear::HistoryAppend && !next_is_history) continue;
      SCOPED_TRACE("stop " + std::to_string(stop) + (tear == Tear::JournalAppend   ? ", with a torn journal append"
                                                     : tear == Tear::HistoryAppend ? ", with a torn history append"
                                                                                   : ""));
      PostingFlow flow;
      std::vector<std::string> printed = stopped_run(flow, stop);
      EXPECT_EQ(flow.journal_present(), stop > 0) << "the journal is made with the first client's record";
      EXPECT_EQ(flow.entry_count(), 4) << "the count is written only at the very end";
      const std::string history = flow.history_text();
      ASSERT_TRUE(reference.history.starts_with(history)) << history;
      if (tear == Tear::JournalAppend) {
        // A power cut in the middle of the next client's journal record.
        std::ofstream(data::posting_journal_path(flow.data().data_directory()), std::ios::app | std::ios::binary)
            << std::string(60, 'x');
      }
      if (tear == Tear::HistoryAppend) {
        // A power cut in the middle of the next block of the history.
        const std::size_t next_block = reference.history.find("\n; batch ", history.size() + 1);
        const std::size_t half = (next_block - history.size()) / 2;
        std::ofstream(data::posting_history_path(flow.data().data_directory()), std::ios::app | std::ios::binary)
            << reference.history.substr(history.size(), half);
      }

      resume_script(flow, kClients - posted);
      ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();
      EXPECT_EQ(flow.ledger_bytes(), reference.ledgers);
      EXPECT_EQ(flow.rates_bytes(), reference.rates);
      EXPECT_EQ(flow.history_text(), reference.history) << "every client's transactions exactly once";
      EXPECT_FALSE(flow.journal_present());
      // The journalled clients' sheets were printed before the stop and are
      // not printed again; a client stopped before its journal record is.
      if (posted < kClients && stop % kPointsPerClient == 0) {
        printed.resize(reference.sheet_starts[static_cast<std::size_t>(posted)]);
      }
      printed.insert(printed.end(), flow.printed().begin(), flow.printed().end());
      EXPECT_EQ(printed, reference.printed);
    }
  }
}

// A file-size limit met while the history grows (the disk filling up): the
// posting stops saying so, the history keeps whole lines only, and the next
// run finishes the batch as an uninterrupted run would have posted it.
TEST(Recovery, AFileSizeLimitStopsThePostingWithTheHistoryInWholeLinesAndTheNextRunFinishesIt) {
  const Reference reference = uninterrupted_run();
  // Earlier batches before it, so that the history is the largest file the
  // posting writes; of other records (11 to 13), whose balances the posting
  // does not compare.
  std::string earlier;
  for (const char* other : {"4/0000000A", "4/0000000B", "4/0000000C", "4/0000000D", "4/0000000E"}) {
    std::string batch = reference.history;
    for (std::size_t at = batch.find("4/25119BF6"); at != std::string::npos; at = batch.find("4/25119BF6", at))
      batch.replace(at, 10, other);
    for (std::size_t at = batch.find(" record "); at != std::string::npos; at = batch.find(" record ", at + 9))
      batch.replace(at, 8, " record 1");
    earlier += batch;
  }
  ASSERT_GT(earlier.size(), 2 * reference.rates.size());
  // A limit inside each client's block and inside the closing line.
  std::vector<std::size_t> limits;
  for (std::size_t at = reference.history.find("; batch"); at != std::string::npos;
       at = reference.history.find("; batch", at + 1)) {
    limits.push_back(earlier.size() + at + 20);
  }
  for (const std::size_t limit : limits) {
    SCOPED_TRACE("a limit of " + std::to_string(limit) + " bytes");
    PostingFlow flow;
    store_small_posting(flow);
    std::ofstream(data::posting_history_path(flow.data().data_directory()), std::ios::binary) << earlier;
    flow.past_start().sheet().sheet().sheet().final_warning();
    ScriptedOutcome stopped;
    {
      const lx::testing::FileSizeLimit full_disk(limit);
      stopped = flow.run_to_end();
    }
    EXPECT_NE(stopped.runtime_error.find("the file is too large"), std::string::npos) << stopped.runtime_error;
    EXPECT_NE(stopped.runtime_error.find("The posting stopped part-way: item 3 of the main menu finishes it"),
              std::string::npos)
        << stopped.runtime_error;
    const std::string history = flow.history_text();
    ASSERT_TRUE((earlier + reference.history).starts_with(history)) << history;
    EXPECT_EQ(history.back(), '\n') << "a line cut at the limit";
    EXPECT_TRUE(data::read_posting_history(flow.data().data_directory()).problems.empty());
    // A client's block is in the history whole or not at all; the whole ones
    // are in the journal, the others are asked for again.
    int posted = 0;
    for (std::size_t at = history.find("; batch 4/25119BF6 client", earlier.size()); at != std::string::npos;
         at = history.find("; batch 4/25119BF6 client", at + 1)) {
      ++posted;
    }
    resume_script(flow, kClients - posted);
    ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();
    EXPECT_EQ(flow.history_text(), earlier + reference.history);
    EXPECT_EQ(flow.ledger_bytes(), reference.ledgers);
    EXPECT_EQ(flow.rates_bytes(), reference.rates);
  }
}

TEST(Recovery, TheOperatorIsToldWhoWasPostedAndMayCancel) {
  PostingFlow flow;
  stopped_run(flow, 4);  // BOLT and ACME posted
  const std::string ledgers = flow.ledger_bytes();
  EXPECT_TRUE(data::posting_interrupted(flow.data().data_directory())) << "the daily input must refuse to add";

  flow.new_host();
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("These clients were posted and their ledger sheets printed:"), std::string::npos) << page;
  EXPECT_NE(page.find("0005   BOLT"), std::string::npos) << page;
  EXPECT_NE(page.find("0012   ACME"), std::string::npos) << page;
  EXPECT_EQ(page.find("CRANE"), std::string::npos) << page;

  flow.new_host();
  flow.host().key(keys::kEnter);  // Cancel
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_TRUE(flow.printed().empty());
  EXPECT_EQ(flow.ledger_bytes(), ledgers);
  EXPECT_EQ(flow.entry_count(), 4);
  EXPECT_TRUE(flow.journal_present()) << "the posting still waits to be finished";
}

// A stop after a sheet came out and its history block was written, but
// before the journal counted the client, leaves that sheet whole on the
// paper: the offer says so, by the client's file number. Any other stop
// may have left the next sheet in part.
TEST(Recovery, TheOfferSaysWhatMayBeOnThePaper) {
  struct Case {
    int stop;
    const char* shown;
  };
  // BOLT (0005) is posted first, then ACME (0012), then CRANE (0020).
  for (const Case& c : {Case{2, "The sheet of the next client may have been printed before the stop;"},
                        Case{3, "The sheet of 0012 may have been printed in full before the stop;"},
                        Case{4, "The sheet of the next client may have been printed before the stop;"},
                        Case{6, "The sheet of 0020 may have been printed in full before the stop;"}}) {
    SCOPED_TRACE("stop " + std::to_string(c.stop));
    PostingFlow flow;
    stopped_run(flow, c.stop);
    flow.new_host();
    const std::string page = flow.run_until_waiting();
    EXPECT_NE(page.find(c.shown), std::string::npos) << page;
    EXPECT_NE(page.find("the one printed now replaces it."), std::string::npos) << page;
  }
}

// A journal that does not fit the batch or the client file is reported with
// its name; nothing is written and the journal stays for the operator.
TEST(Recovery, AJournalThatDoesNotFitIsReportedAndNothingWritten) {
  struct Case {
    const char* name;
    void (*change)(PostingFlow&);
    const char* shown;
    bool found_after_loading;  // the offer to finish is made first
  };
  const Case cases[] = {
      {"BatchChangedByHand", [](PostingFlow& f) { f.data().write_entry(3, entry("0020", "5", "R", 0, 0, 80)); },
       "but it belongs", false},
      {"BatchCountChanged", [](PostingFlow& f) { f.data().set_entry_count(3); }, "but it belongs",
       false},
      {"JournalDamaged",
       [](PostingFlow& f) {
         std::fstream journal(data::posting_journal_path(f.data().data_directory()),
                              std::ios::in | std::ios::out | std::ios::binary);
         journal.seekp(30);
         journal.put('#');
       },
       "Record 1 of LXPOST.JNL is damaged.", false},
      {"ClientFileNumberChanged",
       [](PostingFlow& f) {
         data::ClientLedger bolt = f.data().read_ledger(2);
         bolt.file_number = "0006";
         f.data().write_ledger(2, bolt);
         f.data().write_ledger(4, lx::testing::ledger_record("DUST", "0005"));
         f.data().set_ledger_count(4);
       },
       "names other clients", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PostingFlow flow;
    stopped_run(flow, 4);
    c.change(flow);
    const std::string ledgers = flow.ledger_bytes();
    const std::string rates = flow.rates_bytes();

    flow.new_host();
    if (c.found_after_loading) flow.past_start();
    const std::string page = flow.run_until_waiting();
    EXPECT_NE(page.find(c.shown), std::string::npos) << page;
    EXPECT_NE(page.find("LXPOST.JNL"), std::string::npos) << page;
    EXPECT_NE(page.find("docs/day-to-day.md"), std::string::npos) << page;
    EXPECT_TRUE(flow.printed().empty());
    EXPECT_EQ(flow.ledger_bytes(), ledgers);
    EXPECT_EQ(flow.rates_bytes(), rates);
    EXPECT_TRUE(flow.journal_present());
  }
}

TEST(Recovery, AJournalLeftAfterTheCountIsRemovedAndTheBatchRefused) {
  PostingFlow flow;
  stopped_run(flow, kWritePoints - 1);
  flow.data().set_entry_count(-1);  // the count landed; the stop came before the journal went
  const std::string ledgers = flow.ledger_bytes();
  flow.new_host();
  flow.host().key(keys::kRight).key(keys::kEnter);
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("     This data has already been printed."), std::string::npos) << page;
  EXPECT_FALSE(flow.journal_present());
  EXPECT_EQ(flow.ledger_bytes(), ledgers);
}

}  // namespace
}  // namespace lx::posting::testing

namespace lx::posting::testing {
namespace {

// A journal that lost clients the history shows posted (emptied, cut at a
// client's boundary, removed by hand) would post them again, and a history
// that lost clients the journal holds would leave them out of the books: the
// posting names what each holds and writes nothing.
TEST(Recovery, AJournalAndAHistoryThatDisagreeAreRefused) {
  struct Case {
    std::string name;
    std::optional<std::uintmax_t> journal_bytes;  // none: removed
    std::string journal_holds;
    bool history_emptied = false;
  };
  const std::string kAllThree = "3 clients (0005, 0012, 0020)";
  constexpr std::uintmax_t kRecord = data::kJournalRecordLength;
  const std::vector<Case> cases = {
      {"removed", std::nullopt, "holds none of them."},
      {"emptied", 0, "holds none of them."},
      {"cut after 1", kRecord, "holds 1 client (0005)."},
      {"cut after 2", 2 * kRecord, "holds 2 clients (0005, 0012)."},
      {"cut after 1 and torn", kRecord + 60, "holds 1 client (0005)."},
      {"cut after 2 and torn", 2 * kRecord + 60, "holds 2 clients (0005, 0012)."},
      {"history emptied", 3 * kRecord, "holds " + kAllThree + ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PostingFlow flow;
    stopped_run(flow, 8);  // all three clients posted, the batch not yet closed
    const auto journal = data::posting_journal_path(flow.data().data_directory());
    if (c.journal_bytes) {
      std::filesystem::resize_file(journal, *c.journal_bytes);
    } else {
      std::filesystem::remove(journal);
    }
    if (c.history_emptied) std::filesystem::resize_file(data::posting_history_path(flow.data().data_directory()), 0);
    const std::string ledgers = flow.ledger_bytes();
    const std::string rates = flow.rates_bytes();
    const std::string history = flow.history_text();
    const std::string journal_bytes = lx::testing::whole_file(journal);

    flow.new_host();
    std::string page = flow.run_until_waiting();
    // The notice is centred line by line: read it as one text.
    const std::string joined = flow.notice_text();
    const std::string shows = c.history_emptied ? "0 clients" : kAllThree;
    EXPECT_NE(joined.find("LXHIST.journal shows " + shows + " of the batch waiting posted, but LXPOST.JNL " +
                          c.journal_holds),
              std::string::npos)
        << page;
    EXPECT_NE(joined.find("Put back the snapshot taken before this posting began"), std::string::npos) << joined;

    flow.expect_turned_away_at_notice(ledgers, rates);
    EXPECT_EQ(flow.history_text(), history);
    EXPECT_EQ(lx::testing::whole_file(journal), journal_bytes);
    EXPECT_EQ(std::filesystem::exists(journal), c.journal_bytes.has_value());
  }
}

}  // namespace
}  // namespace lx::posting::testing
