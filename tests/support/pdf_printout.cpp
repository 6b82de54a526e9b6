/*
 * Prints a program's captured lines again through the PDF printer sink, reads the PDFs with
 * poppler's command-line tools and compares them with sheets cut from the same lines.
 * expect_pdf_reads_back drives the whole path: text_printout_pages builds the expected sheets,
 * print_announced_as_pdf makes the files, pdf_text_pages reads them, and comparable brings both
 * sides to one form. The sink is used in a fixed order: begin a printout, send its lines, flush,
 * then ask what was printed.
 */
#include "tests/support/pdf_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "platform/cp437.h"
#include "platform/pdf/pdf_page_layout.h"
#include "platform/pdf/pdf_printer_sink.h"
#include "tests/support/command_output.h"

namespace lx::testing {
namespace {

std::string right_trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Single quotes keep a path with blanks one word for the shell that run_output starts.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

bool poppler_installed() {
  return command_installed("pdftotext") && command_installed("pdfinfo") && command_installed("pdffonts");
}

namespace {

// Sends the half-open range from first up to, not including, end; equal bounds send nothing. Only
// an element that is exactly "\f" counts as a form feed.
void print_lines(PrinterSink& sink, const std::vector<std::string>& printed, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    if (printed[i] == "\f") {
      sink.form_feed();
    } else {
      sink.line(printed[i]);
    }
  }
}

}  // namespace

std::optional<PrintoutFile> print_as_pdf(const std::vector<std::string>& printed, const std::filesystem::path& file,
                                         terminal::Paper paper, int columns) {
  auto sink = terminal::PdfPrinterSink::to_file(file, {paper, 0, 0}, "LXTEST");
  sink->begin_printout({"Test printout", columns});
  print_lines(*sink, printed, 0, printed.size());
  sink->flush();
  return sink->printout();
}

std::vector<std::filesystem::path> print_announced_as_pdf(const ScriptedHost& host, const std::filesystem::path& file,
                                                          terminal::Paper paper, std::optional<int> columns) {
  const std::vector<std::string>& printed = host.printed_lines();
  const auto& announced = host.announced_printouts();
  std::vector<std::filesystem::path> files;
  auto sink = terminal::PdfPrinterSink::to_file(file, {paper, 0, 0}, "LXTEST");
  std::size_t done = 0;
  for (std::size_t n = 0; n < announced.size(); ++n) {
    print_lines(*sink, printed, done, announced[n].first_line);
    done = announced[n].first_line;
    // Asked before begin_printout below, while the sink still answers for the earlier printout;
    // the last one is collected after the loop.
    if (sink->printout()) files.push_back(sink->printout()->file);
    PrintoutKind kind = announced[n].kind;
    if (columns) kind.columns = *columns;
    sink->begin_printout(kind);
  }
  print_lines(*sink, printed, done, printed.size());
  sink->flush();
  if (sink->printout()) files.push_back(sink->printout()->file);
  // Drops a path repeated next to itself, so that a file reported for two printouts in a row is
  // read back once.
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

TextPages pdf_text_pages(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string text = run_output("pdftotext -layout " + quoted(pdf) + " -", status);
  EXPECT_EQ(status, 0) << text;
  TextPages pages(1);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Each page ends with a form feed, which begins the next page's first line.
    while (!line.empty() && line.front() == '\f') {
      pages.emplace_back();
      line.erase(0, 1);
    }
    pages.back().push_back(line);
  }
  // The form feed after the last page opens one page too many, holding a single empty line. Empty
  // output leaves the starting page without lines; either is dropped.
  if (pages.back().empty() || (pages.back().size() == 1 && pages.back().front().empty())) pages.pop_back();
  return pages;
}

TextPages text_printout_pages(const std::vector<std::string>& printed, terminal::Paper paper) {
  const std::size_t sheet_lines = static_cast<std::size_t>(terminal::lines_per_sheet(paper));
  TextPages pages(1);
  for (const std::string& line : printed) {
    if (line == "\f") {
      pages.emplace_back();
      continue;
    }
    // Tested before adding, so a full sheet breaks only when another line follows. A form feed
    // right after a full sheet therefore opens one page, not two.
    if (pages.back().size() == sheet_lines) pages.emplace_back();
    pages.back().push_back(cp437_to_utf8(line));  // as the text printer writes it
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

// A page of nothing but blank lines becomes an empty list and stays in place, so a missing or
// extra page still shows in the comparison.
TextPages comparable(TextPages pages) {
  for (auto& page : pages) {
    for (auto& line : page) line = right_trimmed(line);
    while (!page.empty() && page.back().empty()) page.pop_back();
    std::size_t first = 0;
    while (first < page.size() && page[first].empty()) ++first;
    page.erase(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(first));
  }
  return pages;
}

// Gives -1 when pdfinfo fails or prints no page count, which cannot equal a real one.
int pdf_page_count(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string info = run_output("pdfinfo " + quoted(pdf), status);
  std::smatch pages;
  if (status != 0 || !std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(pages[1]);
}

std::vector<WordBox> pdf_words(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string html = run_output("pdftotext -bbox " + quoted(pdf) + " -", status);
  std::vector<WordBox> words;
  int page = 0;
  const std::regex item(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (auto match = std::sregex_iterator(html.begin(), html.end(), item); match != std::sregex_iterator(); ++match) {
    // The coordinates need at least one character, so an empty first group means the match was a
    // page tag. Counting from 0, the first tag makes page 1.
    if ((*match)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]),
                     std::stod((*match)[4]), (*match)[5]});
  }
  return words;
}

std::filesystem::path expect_pdf_reads_back(const ScriptedHost& host, const std::filesystem::path& folder) {
  const std::vector<std::string>& printed = host.printed_lines();
  const auto& announced = host.announced_printouts();
  EXPECT_FALSE(announced.empty()) << "the program printed without saying what";
  if (!announced.empty()) {
    EXPECT_EQ(announced.front().first_line, 0U) << "lines printed before the printout's announcement";
  }
  for (std::size_t n = 0; n < announced.size(); ++n) {
    // A printout runs up to the next one's first line, the last one to the end of the capture.
    const std::size_t end = n + 1 < announced.size() ? announced[n + 1].first_line : printed.size();
    std::size_t widest = 0;
    for (std::size_t i = announced[n].first_line; i < end; ++i) widest = std::max(widest, printed[i].size());
    EXPECT_LE(widest, static_cast<std::size_t>(announced[n].kind.columns)) << announced[n].kind.title;
    EXPECT_FALSE(announced[n].kind.title.empty());
  }
  // At the pitch announced, then at 10, 12 and 17.1 to the inch.
  const std::vector<std::optional<int>> pitches{std::nullopt, 80, 96, 137};
  for (const terminal::Paper paper : {terminal::Paper::A4, terminal::Paper::Letter}) {
    // One expectation serves all four pitches, since the lines on a sheet depend on the paper
    // alone.
    const TextPages expected = text_printout_pages(printed, paper);
    for (const std::optional<int>& columns : pitches) {
      const std::string name = std::string(paper == terminal::Paper::A4 ? "a4" : "letter") +
                               (columns ? "-" + std::to_string(*columns) : std::string()) + ".pdf";
      TextPages pages;
      int page_count = 0;
      // Pages of all the PDFs are joined in order, because the expected pages run through every
      // printout too.
      for (const std::filesystem::path& pdf : print_announced_as_pdf(host, folder / name, paper, columns)) {
        for (auto& page : pdf_text_pages(pdf)) pages.push_back(std::move(page));
        page_count += pdf_page_count(pdf);
      }
      EXPECT_EQ(comparable(pages), comparable(expected)) << name;
      // pdfinfo counts the pages without relying on the form feeds that pdf_text_pages splits at.
      EXPECT_EQ(page_count, static_cast<int>(expected.size())) << name;
    }
  }
  return folder / "a4.pdf";
}

}  // namespace lx::testing
