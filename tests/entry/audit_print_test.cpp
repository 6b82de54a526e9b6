// The printed audit trail: the run header, the paper change when a sheet is
// full, and the closing line with the receipts total.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// These lines come before the first entry line, so the tests use this number as the offset of that
// line in the printed list.
constexpr std::size_t kHeaderLines = 5;

TEST(AuditPrint, TheRunHeaderListsTheRatesAndTheProfessionals) {
  EntryFlow flow;
  flow.start_printing().answers({"THE END"});
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  // A slot without a professional is still printed. With two professionals set up, six of the
  // eight places in the header, four to a line, show this text.
  const std::string empty_slot = "___-_____   0.00 /Hr  ";
  const std::vector<std::string> expected = {
      "        DATE: DEC 1989  Default I.D. Number = 100    $ 0.25 /Mile   MARKUP   15.00%",
      "",
      "        100-SMITH  60.00 /Hr  200-JONES  85.00 /Hr  " + empty_slot + empty_slot,
      "        " + empty_slot + empty_slot + empty_slot + empty_slot,
      "",
  };
  const std::vector<std::string> printed = flow.printed();
  ASSERT_GE(printed.size(), kHeaderLines);
  for (std::size_t i = 0; i < kHeaderLines; ++i) EXPECT_EQ(printed[i], expected[i]) << "header line " << i;
}

TEST(AuditPrint, AFullSheetIsEjectedAndThePaperChanged) {
  struct Case {
    std::string lines;
    int entries_on_the_sheet;
  };
  // The sheet is full after the first entry n for which n + 1 reaches the number given. For 55
  // that is 54; for 10.5 it is 10, as 9 + 1 falls short; for 1 it is still 1, because an entry has
  // to be printed first.
  for (const Case& c : std::vector<Case>{{"55", 54}, {"2", 1}, {"1", 1}, {"10.5", 10}}) {
    SCOPED_TRACE("lines " + c.lines);
    EntryFlow flow;
    flow.start_printing(c.lines);
    // One entry more than fits is typed, to show that the run goes on after the paper change.
    for (int n = 1; n <= c.entries_on_the_sheet + 1; ++n) {
      flow.entry_head("5", "12", "", "M").answers({"1", "", ""});
      // The script is used strictly in order, so the key for the paper window has to follow the
      // answers of the entry that fills the sheet.
      if (n == c.entries_on_the_sheet) flow.host().type(" ");  // the paper window
    }
    flow.the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

    const std::vector<std::string> printed = flow.printed();
    const auto first_feed = std::find(printed.begin(), printed.end(), "\f");
    ASSERT_NE(first_feed, printed.end());
    // Each entry takes one line, and the header is not counted against the sheet: with 55, the
    // form feed comes after 5 + 54 = 59 lines.
    EXPECT_EQ(first_feed - printed.begin(), static_cast<long>(kHeaderLines) + c.entries_on_the_sheet);
    EXPECT_EQ(flow.beeps(), 1);
    EXPECT_EQ(flow.stored_entry_count(), c.entries_on_the_sheet + 1);
  }
}

TEST(AuditPrint, ThePaperWindowWaitsForAKey) {
  EntryFlow flow;
  flow.start_printing("1").entry_head("5", "12", "", "M").answers({"1", "", ""});
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("[ Adjust Paper in Printer ]"), std::string::npos) << page;
  EXPECT_EQ(flow.page().text_at(6, 22, 36), "You May Have to Adjust the Printer. ");
  EXPECT_EQ(flow.page().text_at(7, 28, 24), "Tap <RETURN> when ready.");
  // The entry is stored before the paper is changed.
  EXPECT_EQ(flow.stored_entry_count(), 1);
}

TEST(AuditPrint, TheClosingLineTotalsTheStoredReceiptsOnly) {
  EntryFlow flow;
  flow.start_printing();
  flow.entry_head("5", "12", "", "R").answers({"120", "101", ""});
  // REDO at the last question discards this receipt, so its 50 is missing from the total, 120 +
  // 100.25 = 220.25, and it prints no line.
  flow.entry_head("5", "12", "", "R").answers({"50", "", "", "REDO"});  // dropped at the final check
  flow.entry_head("6", "31", "", "R").answers({"100.25", "", "102", ""});
  flow.the_end(true);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");

  const std::vector<std::string> printed = flow.printed();
  // Five header lines, one line for each of the two stored receipts, then a blank line, the
  // closing line and the form feed.
  ASSERT_EQ(printed.size(), kHeaderLines + 2 + 3);
  EXPECT_EQ(printed[kHeaderLines + 2], "");
  const std::string closing =
      "    NO ADDITIONAL ENTRIES ON THIS RUN T=Time M=Misc A=Auto P=Prepaid N=No Charge R=Receipt F=Flat Fee "
      "     Receipts = $    220.25";
  EXPECT_EQ(closing.size(), 129U);
  EXPECT_EQ(printed[kHeaderLines + 3], closing);
  EXPECT_EQ(printed[kHeaderLines + 4], "\f");
  EXPECT_EQ(flow.stored_entry_count(), 2);
}

TEST(AuditPrint, ARunThatStoredEntriesEndsWithTheReminder) {
  EntryFlow flow;
  // THE END is typed without a key for the reminder, so the run stops with that window still on
  // the page.
  flow.start_printing().entry_head("5", "12", "", "M").answers({"1", "", ""}).answers({"THE END"});
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Be <SURE> you have printed out the raw input data."), std::string::npos) << page;
  EXPECT_NE(page.find("print and eject the current sheet NOW."), std::string::npos) << page;
}

// A printer that takes a number of lines and then fails, as a printer that
// runs out of paper or a disk that fills up.
class FailingSink : public PrinterSink {
 public:
  explicit FailingSink(std::size_t lines_taken) : lines_taken_(lines_taken) {}
  void line(std::string_view) override {
    // The check has to come before the subtraction, because the counter is unsigned and would wrap
    // round from 0 to a huge number.
    if (lines_taken_ == 0) throw RuntimeError("Printer: cannot write (No space left on device)");
    --lines_taken_;
  }
  void form_feed() override {}

 private:
  std::size_t lines_taken_;
};

TEST(AuditPrint, APrinterThatFailsStopsTheRunBeforeTheEntryIsStored) {
  struct Case {
    std::size_t lines_taken;
    int stored;
  };
  // The header takes five lines; then the first entry's line, then the second's.
  for (const Case& c : std::vector<Case>{{kHeaderLines, 0}, {kHeaderLines + 1, 1}}) {
    SCOPED_TRACE(c.lines_taken);
    EntryFlow flow;
    flow.start_printing();
    flow.entry_head("5", "12", "", "M").answers({"10", "first", ""});
    flow.entry_head("5", "12", "", "M").answers({"20", "second", ""});
    // Takes ownership of the sink and puts it in place of the printer, while the keys still come
    // from the flow's script.
    OwnPrinterHost host(flow.host(), std::make_unique<FailingSink>(c.lines_taken));
    EXPECT_THROW(entry::run(host), RuntimeError);
    EXPECT_EQ(flow.stored_entry_count(), c.stored);
    // The file size is checked as well as the count, so a record written without being counted
    // would show up.
    EXPECT_EQ(flow.entry_file().size(), static_cast<std::size_t>(c.stored) * data::DailyEntry::kLength);
  }
}

TEST(AuditPrint, StoredTextsArePrintedWithTheirControlBytesAsBlanks) {
  EntryFlow flow;
  flow.store_ledgers({client("Acme\fLtd\x1b", "0012")});
  flow.start_printing().entry_head("5", "12", "", "M").answers({"10", "", ""}).the_end(true);
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  // The name takes 30 columns from offset 21. A form feed sent as it stands would eject the sheet
  // in the middle of the line.
  EXPECT_EQ(flow.printed()[kHeaderLines].substr(21, 30), padded("Acme Ltd ", 30));
  // The record keeps the name exactly as the ledger holds it.
  EXPECT_EQ(flow.data().read_entry(1).client_name, padded("Acme\fLtd\x1b", 30));
}

}  // namespace
}  // namespace lx::entry::testing
