// The posting history's pieces: account names the accounting program reads,
// the append that never doubles a block, and the reader's findings.

#include "books/posting_history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "screens/picture.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

TEST(PostingHistory, AccountNamesHoldNothingThatEndsThem) {
  // The blanks that pad the number and the name to their stored width are cut off both, while the
  // single blanks and the & inside the name stay.
  EXPECT_EQ(receivable_account("0012 ", "ACME TOOL & DIE               "), "assets:receivable:0012 ACME TOOL & DIE");
  // A colon would start a sub-account, a semicolon a comment, two blanks the amount.
  EXPECT_EQ(receivable_account("12", "SMITH:  JONES; LAW\t"), "assets:receivable:12 SMITH- JONES, LAW");
  // The length of 8 is given because a plain literal would end at the first zero byte. The two
  // zero bytes must vanish from the name, and byte 9A must come out as Ü.
  EXPECT_EQ(receivable_account("0005", std::string("M\x9ALLER\0\0", 8)), "assets:receivable:0005 MÜLLER");
  // With neither number nor name the account still gets a last part, so it never ends in a bare
  // colon.
  EXPECT_EQ(receivable_account("", ""), "assets:receivable:unnamed");
}

// Each test gets a new HistoryFile and so its own data_. data_ is already built when the
// constructor body runs, which is why write_location can be called there.
class HistoryFile : public ::testing::Test {
 protected:
  HistoryFile() { data_.write_location(); }
  std::filesystem::path folder() const { return data_.data_directory(); }
  std::string text() const { return data_.data_file_bytes(kPostingHistoryName); }
  // Replaces the whole history. Binary mode keeps every \n a single byte, and the temporary stream
  // is closed at the end of the statement, so the next reader sees all of the text.
  void write(const std::string& text) const {
    std::ofstream(data_.data_file(kPostingHistoryName), std::ios::binary) << text;
  }
  lx::testing::DataFixture data_;
};

// Five lines with the empty one that ends the transaction; the line numbers the reader test
// expects count on this.
const std::string kBlockA = "; batch 2/0000ABCD client 1/2 record 1 opening $0.00: 1 A\n"
                            "1989-12-05 (1) DT Work\n"
                            "    assets:receivable:1 A  $10.00\n"
                            "    income:time  $-10.00\n\n";
// The batch line is 58 characters with its line end. A cut at 12 therefore falls inside that line,
// and a cut at 70 falls 12 characters into the transaction line, after "1989-12-05 (".
const std::string kBlockB = "; batch 2/0000ABCD client 2/2 record 2 opening $5.00: 2 B\n"
                            "1989-12-05 (2) CR Cheque\n"
                            "    assets:cash  $5.00\n"
                            "    assets:receivable:2 B  $-5.00\n\n";

TEST_F(HistoryFile, AppendsOnlyWhatTheHistoryDoesNotEndWith) {
  struct Case {
    const char* name;
    std::string before;
    std::string block;
    std::string after;
  };
  // Only the end of the history counts. A beginning of the block found there is completed, not
  // repeated; any other unfinished line is first closed with a line end. Once something follows a
  // block, even a note, the same block is appended again.
  const Case cases[] = {
      {"New", "", kBlockA, kBlockA},
      {"NextBlock", kBlockA, kBlockB, kBlockA + kBlockB},
      {"AlreadyThere", kBlockA + kBlockB, kBlockB, kBlockA + kBlockB},
      {"TornAppendCompleted", kBlockA + kBlockB.substr(0, 70), kBlockB, kBlockA + kBlockB},
      {"TornBatchLineCompleted", kBlockA + kBlockB.substr(0, 12), kBlockB, kBlockA + kBlockB},
      {"CutLineGetsACleanLine", kBlockA + "2026-01-0", kBlockB, kBlockA + "2026-01-0\n" + kBlockB},
      {"EditedAfterTheBlock", kBlockA + "; my note\n", kBlockA, kBlockA + "; my note\n" + kBlockA},
      {"SameBatchAgainAfterItsEnd", kBlockA + "; batch 2/0000ABCD posted\n\n", kBlockA,
       kBlockA + "; batch 2/0000ABCD posted\n\n" + kBlockA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(data_.data_file(kPostingHistoryName));
    // An empty text leaves the file missing, so "New" also covers the creation of the history.
    if (!c.before.empty()) write(c.before);
    append_history_block(folder(), c.block);
    EXPECT_EQ(text(), c.after);
  }
}

// A posting keeps one writer open for its run: what it appends must be what
// a writer opened afresh for each block would append, also when the history
// was changed behind it.
TEST_F(HistoryFile, AWriterKeptOpenAppendsAsAFreshOneWould) {
  // SameBlockAgain leaves one copy, though EditedBetween, with a note after the block, gets a
  // second.
  struct Case {
    const char* name;
    std::string first;
    std::string changed_to;  // the whole history after the first append; empty: left alone
    std::string second;
    std::string after;
  };
  const Case cases[] = {
      {"NextBlock", kBlockA, "", kBlockB, kBlockA + kBlockB},
      {"SameBlockAgain", kBlockA, "", kBlockA, kBlockA},
      {"EditedBetween", kBlockA, kBlockA + "; my note\n", kBlockA, kBlockA + "; my note\n" + kBlockA},
      {"CutLineBetween", kBlockA, kBlockA + "2026-01-0", kBlockB, kBlockA + "2026-01-0\n" + kBlockB},
      {"StartOfTheNextAlreadyThere", kBlockA, kBlockA + kBlockB.substr(0, 70), kBlockB, kBlockA + kBlockB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(data_.data_file(kPostingHistoryName));
    PostingHistoryWriter writer(folder());
    writer.append(c.first);
    // Rewrites the file while the writer is still open, so an append that relied on what the
    // writer remembered of the end would fail here.
    if (!c.changed_to.empty()) write(c.changed_to);
    writer.append(c.second);
    // Read before the writer is destroyed: the appended text must be in the file by the time
    // append returns.
    EXPECT_EQ(text(), c.after);
  }
}

TEST_F(HistoryFile, AHistoryThatIsNoFileIsRefusedByName) {
  // A folder takes the history's name, so the path exists but cannot be opened as a file.
  std::filesystem::create_directory(data_.data_file(kPostingHistoryName));
  try {
    append_history_block(folder(), kBlockA);
    FAIL() << "appended to a folder";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("LXHIST.journal"), std::string::npos) << error.what();
  }
  // Unlike the append, the reader does not throw: it returns the trouble as a problem, here
  // without a line number.
  const HistoryReading reading = read_posting_history(folder());
  ASSERT_EQ(reading.problems.size(), 1U);
  EXPECT_EQ(history_problem_line(reading.problems[0]), "LXHIST.journal: is not an ordinary file");
}

TEST_F(HistoryFile, TheReaderKeepsWhatItCanReadAndNamesTheRest) {
  write(kBlockA +
        "2026-13-01 Bad month\n"
        "    assets:cash  $1.00\n"
        "    income:time  $-1.00\n\n"
        "1989-12-06 Unbalanced\n"
        "    assets:cash  $1.00\n"
        "    income:time  $-2.00\n\n"
        "1989-12-06 Wrong amount\n"
        "    assets:cash  1.00 EUR\n"
        "    income:time\n\n"
        "; batch 2/0000ABCD client x\n"
        "    stray posting  $1.00\n"
        "garbage line\n" +
        kBlockB + "; batch 2/0000ABCD posted\n\n1989-12-07 Cut");
  const HistoryReading reading = read_posting_history(folder());
  EXPECT_TRUE(reading.present);
  std::vector<std::string> lines;
  for (const HistoryProblem& problem : reading.problems) lines.push_back(history_problem_line(problem));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "LXHIST.journal line 6: a date that cannot be read: \"2026-13-01 Bad month\"",
                       "LXHIST.journal line 10: the transaction of 1989-12-06 does not balance (off by $-1.00)",
                       "LXHIST.journal line 15: an amount that cannot be read: \"assets:cash  1.00 EUR\"",
                       "LXHIST.journal line 16: a posting without an amount: \"income:time\"",
                       "LXHIST.journal line 18: a batch line that cannot be read: \"; batch 2/0000ABCD client x\"",
                       "LXHIST.journal line 19: an indented line outside a transaction: \"stray posting  $1.00\"",
                       "LXHIST.journal line 20: cannot be read: \"garbage line\"",
                       "LXHIST.journal line 28: the last line is cut short (it has no end of line)",
                       // After the batch's closing line: nobody's.
                       "LXHIST.journal line 28: the transaction of 1989-12-07 follows no client's \"; batch\" line "
                       "(removed, or the history rewritten without its comments), so whose it is cannot be told",
                   }));
  // Only the transactions of the two whole blocks are kept; the unbalanced one is left out
  // although its lines can be read.
  ASSERT_EQ(reading.transactions.size(), 2U);
  EXPECT_EQ(reading.transactions[0].record_no, 1);
  EXPECT_EQ(reading.transactions[1].record_no, 2);
  // Amounts are whole cents: the second posting of the second block, $-5.00, reads as -500.
  EXPECT_EQ(reading.transactions[1].postings[1].amount, -500);
  // The batch line that cannot be read starts no client, which leaves the two from the blocks.
  ASSERT_EQ(reading.client_starts.size(), 2U);
  EXPECT_EQ(reading.client_starts[1].opening, 500);
  EXPECT_EQ(reading.client_starts[1].client, "2 B");
}

}  // namespace
}  // namespace lx::data
