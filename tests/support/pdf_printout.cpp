#include "tests/support/pdf_printout.h"

#include <gtest/gtest.h>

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

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

bool poppler_installed() {
  return command_installed("pdftotext") && command_installed("pdfinfo") && command_installed("pdffonts");
}

std::optional<PrintoutFile> print_as_pdf(const std::vector<std::string>& printed, const std::filesystem::path& file,
                                         terminal::Paper paper) {
  auto sink = terminal::PdfPrinterSink::to_file(file, {paper, 0, 0}, "LXTEST");
  for (const std::string& line : printed) {
    if (line == "\f") {
      sink->form_feed();
    } else {
      sink->line(line);
    }
  }
  sink->flush();
  return sink->printout();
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
    if (pages.back().size() == sheet_lines) pages.emplace_back();
    pages.back().push_back(cp437_to_utf8(line));  // as the text printer writes it
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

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
    if ((*match)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]),
                     std::stod((*match)[4]), (*match)[5]});
  }
  return words;
}

std::filesystem::path expect_pdf_reads_back(const std::vector<std::string>& printed,
                                            const std::filesystem::path& folder) {
  for (const terminal::Paper paper : {terminal::Paper::A4, terminal::Paper::Letter}) {
    const std::filesystem::path pdf = folder / (paper == terminal::Paper::A4 ? "a4.pdf" : "letter.pdf");
    print_as_pdf(printed, pdf, paper);
    const TextPages expected = text_printout_pages(printed, paper);
    EXPECT_EQ(comparable(pdf_text_pages(pdf)), comparable(expected)) << pdf;
    EXPECT_EQ(pdf_page_count(pdf), static_cast<int>(expected.size())) << pdf;
  }
  return folder / "a4.pdf";
}

}  // namespace lx::testing
