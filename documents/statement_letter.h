#pragma once
// The statement of account as a letter to pay from, one PDF per client: the
// letterhead, the client's address where a window envelope shows it (DIN
// 5008 on A4, the US No. 10 window on Letter), the summary with the due
// date, the period's lines under headings repeated on every page, the
// aging, how to pay, and a slip to return with the payment. Every page
// names the client, the file number and "Page x of y".

#include <string>
#include <vector>

#include "books/office_heading.h"
#include "books/statement_summary.h"
#include "platform/pdf/pdf_page_setup.h"
#include "records/client_contacts.h"

namespace lx::documents {

// The aging's edges when none are asked for: current, 31-60, 61-90, 91-120 and over 120 days.
inline constexpr int kDefaultAgingEdges[] = {30, 60, 90, 120};

struct StatementLetter {
  const data::OfficeHeading* office = nullptr;
  const data::ClientAccount* account = nullptr;
  data::ClientContact contact;  // empty when the office has none for the client
  data::Statement statement;
  data::StatementSummary summary;
  std::vector<int> aging_edges;  // as age_account_by takes them
  data::AgingByEdges aging;
};

// The letter for one client, worked out from its account.
StatementLetter statement_letter(const data::OfficeHeading& office, const data::ClientAccount& account,
                                 const data::ClientContact& contact, const data::StatementDates& dates,
                                 std::vector<int> aging_edges);

// Where the window of the envelope is on the sheet, in points from the top left corner.
struct WindowArea {
  double left = 0, top = 0, width = 0, height = 0;
};
WindowArea envelope_window(terminal::Paper paper);

// The fonts of a run of letters: found once for all of them, and let go when
// the run ends, so that nothing holds the font library's caches after it
// (the PDF printer lets go of them once it has found its own font).
class LetterFonts {
 public:
  LetterFonts();
  ~LetterFonts();
  LetterFonts(const LetterFonts&) = delete;
  LetterFonts& operator=(const LetterFonts&) = delete;
  void* font_map() const { return font_map_; }

 private:
  void* font_map_;  // a PangoFontMap, kept out of this header
};

// The PDF's bytes (fonts embedded, title and author set). A failure of the
// drawing library throws lx::RuntimeError.
std::string statement_pdf(const StatementLetter& letter, terminal::Paper paper, const LetterFonts& fonts);
// The same with fonts of its own, for a single letter.
std::string statement_pdf(const StatementLetter& letter, terminal::Paper paper);

// "statement-0012-2026-12-31.pdf": the file's name for a client's statement.
std::string statement_file_name(const std::string& file_number, const data::CalendarDate& as_of);

}  // namespace lx::documents
