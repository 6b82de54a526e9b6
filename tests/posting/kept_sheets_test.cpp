// Every posting's sheets are kept, as they were handed to the printer, until
// the next posting; a printer that fails after the books are posted says the
// posting is complete and how to print the sheets again.

#include <filesystem>

#include "sections/audit_copy.h"
#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

std::vector<std::string> kept_lines(PostingFlow& flow) {
  std::vector<std::string> lines;
  for (const std::filesystem::path& copy : audit_copies(flow.data().data_directory(), kSheetCopies)) {
    const KeptPrintout printout = read_kept_copy(copy);
    lines.insert(lines.end(), printout.lines.begin(), printout.lines.end());
  }
  return lines;
}

void store_two_clients(PostingFlow& flow) {
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}, {"0005", "BOLT", 0, 20, 1, 50}});
  flow.store_batch({entry("0012", "3", "T", 2, 50), entry("0005", "4", "M", 0, 0, 40)});
}

TEST(KeptSheets, ThePostingsSheetsAreKeptUntilTheNextPosting) {
  PostingFlow flow;
  store_two_clients(flow);
  flow.past_start().sheet().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  ASSERT_FALSE(flow.printed().empty());
  EXPECT_EQ(kept_lines(flow), flow.printed());

  // The next batch's posting: its sheets replace these.
  flow.store_batch({entry("0005", "9", "M", 0, 0, 12.5F)});
  flow.new_host();
  flow.past_start().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(audit_copies(flow.data().data_directory(), kSheetCopies).size(), 1U);
  EXPECT_EQ(kept_lines(flow), flow.printed());
}

// The PDF printer writes its file when the run ends; a full disk then fails
// it after the books are posted.
TEST(KeptSheets, APrinterFailingAfterTheBooksArePostedSaysThePostingIsComplete) {
  PostingFlow flow;
  store_two_clients(flow);
  flow.host().fail_printer_flush("The printout /home/ann/print/LXPOST.pdf cannot be written (No space left on device)");
  flow.past_start().sheet().sheet().final_warning();
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Printer Problem"), std::string::npos) << page;
  EXPECT_NE(page.find("No space left on device"), std::string::npos) << page;
  const std::string notice = flow.notice_text();
  EXPECT_NE(notice.find("The posting is complete"), std::string::npos) << notice;
  EXPECT_NE(notice.find("lxtools reprint sheets"), std::string::npos) << notice;
  EXPECT_EQ(flow.entry_count(), -1);
  EXPECT_FALSE(flow.journal_present());
  EXPECT_EQ(kept_lines(flow), flow.printed());
}

}  // namespace
}  // namespace lx::posting::testing
