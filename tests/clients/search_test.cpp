// The three searches of record selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

// From record selection: the search number, then its text when it asks one.
void start_search(ClientFlow& session, const std::string& number, const std::string* text) {
  // A null `text` means that the search asks for none. An empty text is different: it is still
  // answered, and it is a valid criterion.
  session.past_start().to_selection();
  session.host().answer(number);
  if (text != nullptr) session.host().answer(*text);
}

std::string name_hit(std::string name, int record) {
  // Padding to the field width keeps the record numbers in one column. The number has a blank on
  // each side, as in the printed list.
  name.resize(30, ' ');
  return name + " ... Record Number --  " + std::to_string(record) + " ";
}

std::string number_hit(std::string name, std::string file_number, int record) {
  // Name and file number follow each other without a separator, so both need their full width for
  // the number to start at the 31st character.
  name.resize(30, ' ');
  file_number.resize(5, ' ');
  return name + file_number + " ... Record Number --  " + std::to_string(record) + " ";
}

// Search -1 looks in the names, -2 in the file numbers and -3 lists closed records. The text may
// stand anywhere in the field: "2" is found in 12, 200 and A2 but not in 31. An empty text is part
// of any name, so it lists all four records, closed ones included.
TEST(Search, FindsTheRecordsWhoseFieldHoldsTheText) {
  struct Case {
    std::string number;
    std::string text;  // empty for the closed-files search
    int column;
    std::vector<std::string> hits;
  };
  // Records: 1 "Acme Ltd" 12 open, 2 "ACME LTD" 200 closed, 3 "Baker" A2 open, 4 "Cole" 31 closed.
  const std::vector<Case> cases = {
      {"-1", "Acme", 12, {name_hit("Acme Ltd", 1)}},  // case counts
      {"-1", "", 12, {name_hit("Acme Ltd", 1), name_hit("ACME LTD", 2), name_hit("Baker", 3), name_hit("Cole", 4)}},
      {"-2", "2", 8, {number_hit("Acme Ltd", "12", 1), number_hit("ACME LTD", "200", 2), number_hit("Baker", "A2", 3)}},
      {"-3", "", 8, {number_hit("ACME LTD", "200", 2), number_hit("Cole", "31", 4)}},
  };
  for (const Case& c : cases) {
    ClientFlow session;
    std::vector<data::ClientLedger> records = {client("Acme Ltd", "12"), client("ACME LTD", "200"),
                                               client("Baker", "A2"), client("Cole", "31")};
    records[1].status = "C";
    records[3].status = "C";
    session.store_ledgers(records);
    // Search -3 gets no text, since an extra answer would be taken by the prompt that follows the
    // hits.
    start_search(session, c.number, c.number == "-3" ? nullptr : &c.text);

    session.run_until_waiting();

    SCOPED_TRACE(c.number + " \"" + c.text + "\"");
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      const int row = 5 + static_cast<int>(i);
      EXPECT_EQ(session.page().text_at(row, c.column, static_cast<int>(c.hits[i].size())), c.hits[i]);
    }
    // The row under the last hit has to be blank, which catches a hit too many. Thirty columns
    // from 8 cover the start of a hit in either layout.
    EXPECT_EQ(session.page().text_at(5 + static_cast<int>(c.hits.size()), 8, 30), std::string(30, ' '));
    EXPECT_EQ(session.page().text_at(2, 28, 24), "Tap <RETURN> When Ready.");
  }
}

// The two text searches repeat the criterion in their message. The closed-files search has none to
// repeat, and the one stored client is open, so it finds nothing.
TEST(Search, NoHitsShowTheMessageWithTheText) {
  struct Case {
    std::string number;
    std::string text;
    int column;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"-1", "zzz", 13, "No such NAME string can be found for the criterion zzz"},
      {"-2", "99", 14, "No such FILE string can be found for the criterion 99"},
      {"-3", "", 11, "It appears there are no CLOSED FILES available for re-use"},
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers({client("Acme Ltd", "12")});
    start_search(session, c.number, c.number == "-3" ? nullptr : &c.text);

    session.run_until_waiting();

    SCOPED_TRACE(c.number);
    EXPECT_EQ(session.page().text_at(18, c.column, static_cast<int>(c.shown.size())), c.shown)
        << session.page().dump();
    EXPECT_TRUE(session.row_shows(15, "[ No Hits ]"));
  }
}

// Eight hits fill rows 5 to 12, and the ninth waits for a key. It then takes row 5 without the
// page being cleared first.
TEST(Search, NineHitsPageAfterEightLines) {
  struct Case {
    std::string after_page_key;  // empty: still waiting at the page prompt
    int row5_record;
    std::string row2;
  };
  const std::vector<Case> cases = {
      {"", 1, "Tap <RETURN> to END or any other key to continue."},
      {" ", 9, "             Tap <RETURN> When Ready."},
  };
  for (const Case& c : cases) {
    ClientFlow session;
    std::vector<data::ClientLedger> records;
    for (int n = 1; n <= 9; ++n) records.push_back(client("PARTNER " + std::to_string(n), std::to_string(n)));
    session.store_ledgers(records);
    const std::string text = "PARTNER";
    start_search(session, "-1", &text);
    // A single key is typed without an Enter after it, because Enter at this prompt ends the
    // search.
    if (!c.after_page_key.empty()) session.host().type(c.after_page_key);

    session.run_until_waiting();

    SCOPED_TRACE(c.row2);
    EXPECT_EQ(session.page().text_at(5, 12, 30), "PARTNER " + std::to_string(c.row5_record) + std::string(21, ' '));
    // This holds in both cases: on the second page the old eighth line is still on the screen
    // below the new first one.
    EXPECT_EQ(session.page().text_at(12, 12, 9), "PARTNER 8");
    EXPECT_EQ(session.page().text_at(2, 15, static_cast<int>(c.row2.size())), c.row2);
    const std::vector<RecordedTone>& tones = session.host().tones();
    // Two tones in both cases mean that the second page adds no sound of its own.
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].frequency, 500);
    EXPECT_EQ(tones[1].frequency, 1000);
    EXPECT_EQ(tones[1].ticks, 2);
  }
}

// The empty text matches all nine file numbers, so the page prompt is sure to appear. Enter there
// leads back to record selection without showing the ninth hit.
TEST(Search, EnterAtThePagePromptEndsTheSearch) {
  ClientFlow session;
  std::vector<data::ClientLedger> records;
  for (int n = 1; n <= 9; ++n) records.push_back(client("PARTNER " + std::to_string(n), std::to_string(n)));
  session.store_ledgers(records);
  const std::string text = "";
  start_search(session, "-2", &text);
  session.host().key(keys::kEnter);

  session.run_until_waiting();

  EXPECT_TRUE(session.row_shows(18, "Which COMPUTER RECORD do you want to change (0 to end) "));
  // The 52 columns cover the whole page prompt, which is 49 characters long, so no part of it may
  // remain.
  EXPECT_EQ(session.page().text_at(2, 15, 52), std::string(52, ' '));
}

}  // namespace
}  // namespace lx::clients::testing
