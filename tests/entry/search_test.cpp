// The name and number searches of the file number prompt.

#include <string>
#include <vector>

#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// A listing line: the file number, a blank and the name's first 24 characters.
std::string listed(std::string_view file_number, std::string_view name) {
  // 5 + 1 + 24 makes 30 columns, the width the tests read from the page at column 43.
  return padded(file_number, 5) + " " + padded(name, 24);
}

// From the start to the search's listing: day 5, the search, its text.
void search(EntryFlow& flow, std::string_view kind, std::string_view text) {
  // The search code is typed in place of a file number, so a day has to be given first. -1
  // searches the names and -2 the numbers.
  flow.start_printing().answers({"5", kind, text});
}

TEST(ClientSearch, ListsTheClientsWhoseNameOrNumberHoldsTheText) {
  struct Case {
    std::string kind;
    std::string text;
    std::vector<std::string> rows;
  };
  // A match may lie anywhere in the field, unlike at the file number prompt, where the whole value
  // counts: 12 lists both 0012 and 1200. The text "0 " finds only 1200, whose field of five ends
  // in a zero and a blank.
  const std::vector<Case> cases = {
      {"-1", "acme", {listed("0031", "acme works")}},  // case counts
      {"-1", "Acme", {listed("0012", "Acme Ltd")}},
      {"-1", "& S", {listed("1200", "Baker & Sons")}},
      {"-2", "12", {listed("0012", "Acme Ltd"), listed("1200", "Baker & Sons")}},
      {"-2", "0 ", {listed("1200", "Baker & Sons")}},  // trailing blanks of the field count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " \"" + c.text + "\"");
    EntryFlow flow;
    search(flow, c.kind, c.text);
    const std::string page = flow.run_until_waiting();
    EXPECT_NE(page.find("Tap ANY KEY When Ready."), std::string::npos) << page;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(flow.page().text_at(12 + static_cast<int>(i), 43, 30), c.rows[i]);
    }
    // The row below the last expected one must be blank, which shows that no further client was
    // listed.
    EXPECT_EQ(flow.page().text_at(12 + static_cast<int>(c.rows.size()), 43, 30), std::string(30, ' '));
  }
}

TEST(ClientSearch, TheNameSearchSaysItIsCaseSensitive) {
  EntryFlow flow;
  flow.start_printing().answers({"5", "-1"});
  flow.run_until_waiting();
  EXPECT_EQ(flow.page().text_at(12, 44, 29), " This <IS> case sensitive -- ");
  EXPECT_EQ(flow.page().text_at(14, 44, 7), " --->> ");

  EntryFlow numbers;
  numbers.start_printing().answers({"5", "-2"});
  numbers.run_until_waiting();
  // The same columns stay blank in the number search, so the note belongs to the name search
  // alone.
  EXPECT_EQ(numbers.page().text_at(12, 44, 29), std::string(29, ' '));
}

// One client more than a page holds: nine lines fill rows 12 to 20, and the tenth needs a second
// page.
std::vector<data::ClientLedger> ten_clients() {
  std::vector<data::ClientLedger> clients;
  for (int n = 1; n <= 10; ++n) clients.push_back(client("Client " + std::to_string(n), std::to_string(100 + n)));
  return clients;
}

TEST(ClientSearch, NineMatchesAPage) {
  EntryFlow flow;
  flow.store_ledgers(ten_clients());
  // An empty text is found in every name, so all ten clients match.
  search(flow, "-1", "");
  const std::string first_page = flow.run_until_waiting();
  EXPECT_NE(first_page.find("Tap <RETURN> to goto File Input Area or"), std::string::npos) << first_page;
  EXPECT_EQ(flow.page().text_at(20, 43, 30), listed("109", "Client 9"));
  EXPECT_EQ(flow.beeps(), 1);

  EntryFlow more;
  more.store_ledgers(ten_clients());
  search(more, "-1", "");
  more.host().type(" ");
  const std::string second_page = more.run_until_waiting();
  EXPECT_NE(second_page.find("Tap ANY KEY When Ready."), std::string::npos) << second_page;
  EXPECT_EQ(more.page().text_at(12, 43, 30), listed("110", "Client 10"));
  // Lines not overwritten still show the first page.
  EXPECT_EQ(more.page().text_at(13, 43, 30), listed("102", "Client 2"));
}

TEST(ClientSearch, EnterAtThePagePromptGoesBackToTheFileNumber) {
  EntryFlow flow;
  flow.store_ledgers(ten_clients());
  search(flow, "-1", "");
  flow.host().key(keys::kEnter);
  const std::string page = flow.run_until_waiting();
  EXPECT_EQ(page.find("Tap ANY KEY When Ready."), std::string::npos) << page;
  EXPECT_NE(page.find(" File Number ---------- "), std::string::npos) << page;
  // The search code itself is remembered as the last file number, which is why Enter at this
  // prompt starts the search again.
  EXPECT_EQ(flow.page().text_at(12, 44, 21), " LAST FILE NUMBER: -1");
}

TEST(ClientSearch, NoMatchSaysSoCentred) {
  EntryFlow flow;
  search(flow, "-1", "zz");
  flow.run_until_waiting();
  // 38 + 2 characters centred on column 40.
  EXPECT_EQ(flow.page().text_at(5, 20, 40), "No Files meet the search criterion of zz");
  // Half of 23 characters is 11.5, and 40 less 11.5, cut to a whole number, gives column 28.
  EXPECT_EQ(flow.page().text_at(6, 28, 23), "Tap ANY KEY When Ready.");
}

TEST(ClientSearch, EnterAfterASearchRepeatsIt) {
  EntryFlow flow;
  search(flow, "-1", "zz");
  // The blank leaves the message that nothing was found; the empty answer then takes the
  // remembered -1 and opens the name search again.
  flow.host().type(" ").answer("");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("[ Possible Names ]"), std::string::npos) << page;
}

TEST(ClientSearch, TheSearchOnlyShowsTheOperatorThenTypesTheNumber) {
  EntryFlow flow;
  search(flow, "-2", "31");
  flow.host().type(" ");
  // The listing selects nothing, so 31 is typed as usual. The day is not asked again after a
  // search: the script goes on with file number, consultant, type, source, amount, comment and
  // final check.
  flow.answers({"31", "", "M", "", "5", "", ""}).the_end(true);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.data().read_entry(1).file_number, "0031 ");
}

}  // namespace
}  // namespace lx::entry::testing
