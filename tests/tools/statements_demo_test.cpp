// The demo office after its batch is posted, as the office would run it: every
// client's statement ends at its balance due, its aging adds up to it, and the
// aged list's total is the receivables total an accounting program finds in
// the exported journal.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "demooffice/demo_office.h"
#include "posting/program.h"
#include "records/money.h"
#include "tests/support/command_output.h"
#include "tests/tools/tools_flow.h"
#include "books/aged_receivables.h"
#include "reports/aged_list_layout.h"
#include "reports/printed_amounts.h"
#include "reports/statement_layout.h"
#include "tools/office/receivables_books.h"

namespace lx::tools::testing {
namespace {

// Answers the posting's questions as an operator does, one key to each
// prompt on the screen and the next only once the screen has changed.
class OperatorAtThePosting : public ScriptedHost {
 public:
  using ScriptedHost::ScriptedHost;
  std::string inkey() override {
    if (!script_done()) return ScriptedHost::inkey();
    const std::string screen = page().dump();
    if (screen == answered_ && ++waited_ < kPatience) return ScriptedHost::inkey();
    waited_ = 0;
    answered_ = screen;
    if (++keys_ > kMostKeys) return ScriptedHost::inkey();  // the script runs out: the test fails with the screen
    const auto shows = [&](const char* text) { return screen.find(text) != std::string::npos; };
    if (shows("NEVER RUN THIS SECTION TWICE")) key(keys::kRight).key(keys::kEnter);
    else if (shows("If you are SURE this account is being printed for the first time")) type(" ");
    else key(keys::kEnter);
    return ScriptedHost::inkey();
  }

 private:
  static constexpr int kPatience = 200;  // empty reads on one screen before it is answered again
  static constexpr int kMostKeys = 2000;
  std::string answered_;
  int waited_ = 0;
  int keys_ = 0;
};

TEST(StatementsOfTheDemoOffice, EndAtEachBalanceDueAndAddUpToTheBooks) {
  ToolsFlow session;
  demo_office::write_demo_office(session.data().program_directory(), session.data().drive_c_folder());
  OperatorAtThePosting operator_host(session.data().program_directory());
  session.data().attach(operator_host);
  const ScriptedOutcome posted = run_scripted(posting::run, operator_host);
  ASSERT_EQ(posted.started_program, "LXMAIN.EXE") << posted.runtime_error << operator_host.page().dump();
  const data::LocationContext context{session.data().program_directory(),
                                      [&](std::string_view name) { return operator_host.setting(name); }};
  const OfficeView office = open_office(context);
  ASSERT_EQ(office.entry_count.value, -1) << "the batch is posted";

  const ReceivablesBooks books = read_receivables(office, {2026, 12, 31});
  ASSERT_TRUE(books.problems.empty()) << books.problems.front();
  const data::StatementDates dates{{2026, 12, 1}, {2026, 12, 31}, {2026, 12, 31}};
  int posted_clients = 0, never_posted = 0;
  for (const data::ClientAccount& account : books.accounts) {
    SCOPED_TRACE(account.file_number);
    ASSERT_TRUE(account.balance_due.has_value());
    const data::Statement statement = data::make_statement(account, dates);
    EXPECT_EQ(statement.balance_due, *account.balance_due);
    const data::Aging& aging = statement.aging;
    data::Cents aged = aging.before_history - aging.credit;
    for (const data::Cents bucket : aging.buckets) aged += bucket;
    EXPECT_EQ(aged, *account.balance_due);
    if (account.first_posting) {
      ++posted_clients;
      continue;
    }
    ++never_posted;
    EXPECT_TRUE(statement.lines.empty());
    EXPECT_EQ(statement.brought_forward, *account.balance_due);
    if (*account.balance_due > 0) {
      EXPECT_EQ(aging.before_history, *account.balance_due);
    }
  }
  EXPECT_GE(posted_clients, 10);
  EXPECT_GE(never_posted, 1);

  // The printed balance due of each statement, and the printed total of the list.
  const auto statements = session.command({"statements", "--as-of", "2026-12-31"});
  ASSERT_EQ(statements.status, 0) << statements.err;
  data::Cents total = 0;
  for (const data::ClientAccount& account : books.accounts) {
    total += *account.balance_due;
    if (*account.balance_due == 0) continue;
    // The client's statement, up to the next one's form feed.
    const std::size_t at = statements.out.find("File number " + account.file_number + "\n");
    ASSERT_NE(at, std::string::npos) << account.file_number;
    const std::string page = statements.out.substr(at, statements.out.find('\f', at) - at);
    const std::string closing = "\n2026-12-31     Balance due ";
    const std::size_t line = page.find(closing);
    ASSERT_NE(line, std::string::npos) << page;
    std::string printed = page.substr(line + closing.size(), page.find('\n', line + 1) - line - closing.size());
    std::string expected = credit_marked_balance(*account.balance_due);
    while (expected.ends_with(' ')) expected.pop_back();
    EXPECT_TRUE(printed.ends_with(" " + expected)) << page;
  }
  const auto list = session.command({"aging", "--as-of", "2026-12-31"});
  ASSERT_EQ(list.status, 0) << list.err;
  const std::size_t total_line = list.out.find("Total of the balances due");
  ASSERT_NE(total_line, std::string::npos) << list.out;
  EXPECT_EQ(list.out.find(" " + data::grouped_money_text(total) + "\n", total_line),
            list.out.find('\n', total_line) - data::grouped_money_text(total).size() - 1)
      << list.out;

  if (std::system("command -v hledger >/dev/null 2>&1") != 0) GTEST_SKIP() << "hledger is not installed";
  const std::filesystem::path journal = session.data().program_directory() / "books.journal";
  ASSERT_EQ(session.command({"export", "journal", journal.string()}).status, 0);
  int status = -1;
  const std::string receivable = lx::testing::run_output(
      "hledger -f '" + journal.string() + "' balance assets:receivable --depth 2 --no-total 2>&1", status);
  ASSERT_EQ(status, 0) << receivable;
  EXPECT_NE(receivable.find(data::money_text(total) + "  assets:receivable"), std::string::npos)
      << receivable << "the aged list's total: " << data::money_text(total);
}

}  // namespace
}  // namespace lx::tools::testing
