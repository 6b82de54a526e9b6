#pragma once
// A program's printout, as the scripted host captured it, printed again on
// the PDF printer and read back with poppler's tools, beside the same
// printout as the text printer puts it on sheets of paper.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/pdf/pdf_page_setup.h"
#include "platform/scripted_host.h"

namespace lx::testing {

using TextPages = std::vector<std::vector<std::string>>;

// pdftotext, pdfinfo and pdffonts are there (poppler-utils).
bool poppler_installed();

// The captured lines ("\f" a form feed) through the PDF printer into
// `file`, as one printout of `columns`; what the printer says it printed.
std::optional<PrintoutFile> print_as_pdf(const std::vector<std::string>& printed, const std::filesystem::path& file,
                                         terminal::Paper paper, int columns = 80);
// A program's printouts through the PDF printer, each announced as it was,
// its columns `columns` instead when given (to set it at another pitch):
// the PDFs made, in order (`file`, then "<file>-2.pdf", ...).
std::vector<std::filesystem::path> print_announced_as_pdf(const ScriptedHost& host, const std::filesystem::path& file,
                                                          terminal::Paper paper, std::optional<int> columns);

// `pdftotext -layout` of the PDF, one list of lines a page.
TextPages pdf_text_pages(const std::filesystem::path& pdf);
// The text printout (UTF-8, as the text printer writes it) cut at its form
// feeds and where a sheet of `paper` is full.
TextPages text_printout_pages(const std::vector<std::string>& printed, terminal::Paper paper);
// Both without trailing blanks nor the blank lines above and below a page's
// text (a reader of the PDF cannot tell where its page begins); every blank
// line between them is kept.
TextPages comparable(TextPages pages);

// The PDF's number of pages (pdfinfo).
int pdf_page_count(const std::filesystem::path& pdf);

// A word's box on its page as `pdftotext -bbox` gives it, in points from the
// top left corner (the text as XML writes it: "&amp;" for "&").
struct WordBox {
  int page;  // from 1
  double x_min, y_min, x_max, y_max;
  std::string text;
};
std::vector<WordBox> pdf_words(const std::filesystem::path& pdf);

// Expects every printout the program printed to be announced before its
// first line, no line wider than it announced; prints them as PDFs on both
// papers, at the pitch they announced and at each of the printer's three,
// and expects each to read back as the text printout, line for line.
// Returns the A4 PDF's path inside `folder` at the announced pitch (the
// first printout's, when there are more).
std::filesystem::path expect_pdf_reads_back(const ScriptedHost& host, const std::filesystem::path& folder);

}  // namespace lx::testing
