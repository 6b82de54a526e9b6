// The PDF printer: which settings choose it, its pages, its type and where
// each line and column lands, its files, and its failures.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "platform/pdf/pdf_font.h"
#include "platform/pdf/pdf_page_layout.h"
#include "platform/pdf/pdf_printer_sink.h"
#include "platform/printers/printer_sinks.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/command_output.h"
#include "tests/support/data_fixture.h"
#include "tests/support/pdf_printout.h"
#include "tests/support/run_start_time.h"

namespace lx::terminal {
namespace {

namespace fs = std::filesystem;
using lx::testing::DataFixture;

std::tm start() { return lx::testing::run_start_time(); }

std::vector<std::string> folder_listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  }
  fs::path folder() const { return office_.program_directory(); }
  DataFixture office_;
};

// --- the settings that choose it ---

TEST_F(PdfPrinter, ChosenByTheWordPdfOrAFileNamedPdf) {
  struct Case {
    std::string destination;
    bool pdf;
  };
  for (const Case& c : std::vector<Case>{{"pdf", true},
                                         {"PDF", true},
                                         {(folder() / "out.pdf").string(), true},
                                         {(folder() / "OUT.Pdf").string(), true},
                                         {(folder() / "out.txt").string(), false},
                                         {(folder() / "pdf").string(), false},
                                         {"|lp", false},
                                         {"", false}}) {
    const auto sink = make_printer_sink(c.destination, folder() / "print", "LXPOST", start());
    EXPECT_EQ(dynamic_cast<PdfPrinterSink*>(sink.get()) != nullptr, c.pdf) << c.destination;
  }
}

TEST(PdfPageSettings, PaperFromTheSettingOrTheLocaleAndTheShift) {
  struct Case {
    PageSettings settings;
    Paper paper;
    double right_mm;
    double down_mm;
  };
  const std::vector<Case> cases{
      {{}, Paper::A4, 0, 0},
      {{"letter", "de_DE.UTF-8", {}}, Paper::Letter, 0, 0},
      {{"A4", "en_US.UTF-8", {}}, Paper::A4, 0, 0},
      {{{}, "en_US.UTF-8", {}}, Paper::Letter, 0, 0},
      {{"", "fr_CA", {}}, Paper::Letter, 0, 0},
      {{{}, "en_GB.UTF-8@euro", {}}, Paper::A4, 0, 0},
      {{{}, "C.UTF-8", {}}, Paper::A4, 0, 0},
      {{{}, {}, "2.5,-4"}, Paper::A4, 2.5, -4},
      {{{}, {}, " -1 , +3 "}, Paper::A4, -1, 3},
      {{{}, {}, "7"}, Paper::A4, 7, 0},
  };
  for (const Case& c : cases) {
    const PageSetup setup = page_setup_from(c.settings);
    EXPECT_EQ(setup.paper, c.paper) << c.settings.paper.value_or("-") << " " << c.settings.locale.value_or("-");
    EXPECT_NEAR(setup.offset_right, c.right_mm * 72 / 25.4, 1e-9) << c.settings.offset.value_or("-");
    EXPECT_NEAR(setup.offset_down, c.down_mm * 72 / 25.4, 1e-9) << c.settings.offset.value_or("-");
  }
}

TEST(PdfPageSettings, SettingsThatSaySomethingElseAreNamed) {
  struct Case {
    PageSettings settings;
    std::string message;
  };
  const std::string offset_rule = "\": it must be millimetres to the right and down, such as 2.5,-4 (at most 100 each)";
  const std::vector<Case> cases{
      {{"B5", {}, {}}, "Printer setting LX_PAPER is \"B5\": it must be A4 or Letter"},
      {{{}, {}, "2mm,3mm"}, "Printer setting LX_PDF_OFFSET is \"2mm,3mm" + offset_rule},
      {{{}, {}, "1,"}, "Printer setting LX_PDF_OFFSET is \"1," + offset_rule},
      {{{}, {}, "0,250"}, "Printer setting LX_PDF_OFFSET is \"0,250" + offset_rule},
      {{{}, {}, "nan,0"}, "Printer setting LX_PDF_OFFSET is \"nan,0" + offset_rule},
  };
  for (const Case& c : cases) {
    try {
      page_setup_from(c.settings);
      ADD_FAILURE() << c.message;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// --- pages ---

struct PagesCase {
  const char* name;
  Paper paper;
  std::vector<int> page_lines;  // lines of each page; a form feed after each but the last
  int sheets;
};

class PdfPages : public PdfPrinter, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PdfPages, FollowTheFormFeedsAndTheSheetLength) {
  const PagesCase& c = GetParam();
  std::vector<std::string> printed;
  for (std::size_t page = 0; page < c.page_lines.size(); ++page) {
    if (page > 0) printed.emplace_back("\f");
    for (int n = 1; n <= c.page_lines[page]; ++n) printed.push_back("page " + std::to_string(page + 1) + " line " + std::to_string(n));
  }
  const fs::path pdf = folder() / "pages.pdf";
  const std::optional<PrintoutFile> printout = lx::testing::print_as_pdf(printed, pdf, c.paper);
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), c.sheets);
  // What the printer says it printed, for the main menu to name.
  ASSERT_TRUE(printout);
  EXPECT_EQ(printout->file, pdf);
  EXPECT_EQ(printout->pages, c.sheets);
  EXPECT_EQ(lx::testing::comparable(lx::testing::pdf_text_pages(pdf)),
            lx::testing::comparable(lx::testing::text_printout_pages(printed, c.paper)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfPages,
    ::testing::Values(PagesCase{"OnePage", Paper::A4, {3}, 1},
                      PagesCase{"AFormFeedAtTheEndAddsNoPage", Paper::A4, {3, 0}, 1},
                      PagesCase{"EachFormFeedStartsAPage", Paper::Letter, {3, 1, 2}, 3},
                      PagesCase{"AFormFeedOnAFreshSheetEjectsItBlank", Paper::A4, {0, 2, 0, 1}, 4},
                      PagesCase{"A4HoldsSixtySixLines", Paper::A4, {66}, 1},
                      PagesCase{"TheSixtySeventhGoesOnToTheNextSheet", Paper::A4, {67, 2}, 3},
                      PagesCase{"LetterHoldsSixtyTwoLines", Paper::Letter, {62, 63}, 3},
                      PagesCase{"ALongPageOverManySheets", Paper::Letter, {200}, 4}),
    lx::testing::CaseName());

// --- the type ---

TEST_F(PdfPrinter, EveryCodePage437CharacterIsInTheEmbeddedFontAndReadsBack) {
  const PrinterFont font("test");
  std::string every_character;
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(font.has_glyph(glyph)) << "byte " << byte;
    if (byte > 32) every_character += static_cast<char>(byte);
  }
  const fs::path pdf = folder() / "glyphs.pdf";
  lx::testing::print_as_pdf({every_character.substr(0, 120), every_character.substr(120)}, pdf, Paper::A4);
  const auto pages = lx::testing::pdf_text_pages(pdf);
  ASSERT_EQ(pages.size(), 1U);
  ASSERT_EQ(pages[0].size(), 2U);
  EXPECT_EQ(pages[0][0] + pages[0][1], cp437_to_utf8(every_character));

  int status = 0;
  const std::string fonts = lx::testing::run_output("pdffonts '" + pdf.string() + "'", status);
  EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  // name, type, encoding, then "emb sub uni": every font of the file embedded.
  std::istringstream rows(fonts);
  std::string row;
  int embedded = 0;
  while (std::getline(rows, row)) {
    if (row.find("DejaVuSansMono") == std::string::npos) continue;
    EXPECT_NE(row.find(" yes yes yes "), std::string::npos) << row;
    ++embedded;
  }
  EXPECT_GT(embedded, 0) << fonts;
}

// Up to 80 columns at 10 to the inch, wider at 17.5, centred on the sheet;
// the shift for pre-printed sheets moves everything.
TEST_F(PdfPrinter, ColumnsAtThePitchOfTheWidestLineAndTheShift) {
  struct Case {
    int widest;
    double pitch;
    PageSetup setup;
  };
  const double mm = 72 / 25.4;
  for (const Case& c : std::vector<Case>{{80, 10, {Paper::A4, 0, 0}},
                                         {81, 17.5, {Paper::A4, 0, 0}},
                                         {140, 17.5, {Paper::Letter, 0, 0}},
                                         {80, 10, {Paper::Letter, 3 * mm, -2 * mm}},
                                         {132, 17.5, {Paper::A4, -1.5 * mm, 4 * mm}}}) {
    const fs::path pdf = folder() / "columns.pdf";
    auto sink = PdfPrinterSink::to_file(pdf, c.setup, "LXTEST");
    sink->line("X");                                   // line 1
    sink->line("");
    sink->line(std::string(c.widest - 1, '-') + "W");  // the widest line, line 3
    sink->flush();
    const auto words = lx::testing::pdf_words(pdf);
    ASSERT_EQ(words.size(), 2U) << c.widest;
    const double sheet_width = c.setup.paper == Paper::A4 ? 210 * mm : 8.5 * 72;
    const double column_1 = (sheet_width - 8 * 72) / 2 + c.setup.offset_right;
    const double width = 72 / c.pitch;
    EXPECT_NEAR(words[0].x_min, column_1, 0.5) << c.widest;
    EXPECT_NEAR(words[1].x_min, column_1, 0.5) << c.widest;
    // The last character ends within its column.
    EXPECT_GT(words[1].x_max, column_1 + (c.widest - 1) * width) << c.widest;
    EXPECT_LE(words[1].x_max, column_1 + c.widest * width + 0.5) << c.widest;
    EXPECT_NEAR((words[0].y_min + words[0].y_max) / 2, 24 + 6 + c.setup.offset_down, 1.0) << c.widest;
    EXPECT_NEAR((words[1].y_min + words[1].y_max) / 2, 24 + 2 * 12 + 6 + c.setup.offset_down, 1.0) << c.widest;
  }
}

// A bar is drawn over its room, as far as its share, on the sheet its line
// lands on (here the second: the page runs past the first sheet).
TEST_F(PdfPrinter, ABarIsDrawnAcrossItsShareOfItsRoom) {
  const PageSetup setup{Paper::A4, 0, 0};
  const fs::path pdf = folder() / "chart.pdf";
  auto sink = PdfPrinterSink::to_file(pdf, setup, "LXTOOLS");
  for (int n = 1; n <= 67; ++n) sink->line("line " + std::to_string(n));
  sink->bar_line({"  Current |" + std::string(50, ' ') + "|  7,343.00", 12, 50, 0.5});
  sink->flush();
  int status = -1;
  const fs::path image = folder() / "chart";
  lx::testing::run_output("pdftoppm -gray -r 72 -f 2 -l 2 -singlefile '" + pdf.string() + "' '" + image.string() + "'",
                          status);
  ASSERT_EQ(status, 0);
  std::ifstream in(image.string() + ".pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, most = 0;
  in >> magic >> width >> height >> most;
  in.get();
  ASSERT_EQ(magic, "P5");
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  const auto grey_at = [&](double x, double y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  };
  const double left = column_left(12, kNarrowPitch, setup);
  const double room = column_left(62, kNarrowPitch, setup) - left;
  const double middle = line_top(2, setup) + kLineHeight / 2;  // the bar's line, the second of the sheet
  EXPECT_LT(grey_at(left + room * 0.05, middle), 160);
  EXPECT_LT(grey_at(left + room * 0.45, middle), 160);
  EXPECT_GT(grey_at(left + room * 0.55, middle), 230) << "half the room stays blank";
  EXPECT_GT(grey_at(left + room * 0.25, line_top(4, setup) + kLineHeight / 2), 230) << "nothing drawn on other lines";
  const auto pages = lx::testing::pdf_text_pages(pdf);
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_NE(lx::testing::comparable(pages)[1].back().find("Current |"), std::string::npos) << "its text is printed";
}

// --- its files ---

TEST_F(PdfPrinter, ARunThatPrintsNoLineMakesNoFile) {
  {
    auto sink = make_printer_sink("pdf", folder() / "print", "LXSUMM", start());
    sink->form_feed();
    sink->flush();
  }
  EXPECT_FALSE(fs::exists(folder() / "print"));
  {
    auto sink = make_printer_sink((folder() / "audit.pdf").string(), folder() / "print", "LXSUMM", start());
    sink->form_feed();
  }
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(PdfPrinter, ANamedFileIsReplacedWholeByEachRunThatPrints) {
  const fs::path pdf = folder() / "audit.pdf";
  lx::testing::print_as_pdf({"first run"}, pdf, Paper::A4);
  {
    auto sink = make_printer_sink(pdf.string(), folder() / "print", "LXENTRY", start());
    sink->line("second run");
  }  // a run that stops without its end still hands its printout on
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::TextPages({{"second run"}}));
  EXPECT_EQ(folder_listing(folder()), std::vector<std::string>({"audit.pdf"}));
}

TEST_F(PdfPrinter, EachRunGetsAFileOfItsOwnUnderThePrintoutsFolder) {
  auto first = make_printer_sink("pdf", folder() / "print", "LXCLIENT", start());
  auto second = make_printer_sink("pdf", folder() / "print", "LXCLIENT", start());  // the same second
  second->line("two");
  first->line("one");
  first->flush();
  second->flush();
  first->line("one more");  // printing after a flush: the run's file is written again, whole
  first->flush();
  EXPECT_EQ(folder_listing(folder() / "print"),
            std::vector<std::string>({"LXCLIENT-20261221-093015-2.pdf", "LXCLIENT-20261221-093015.pdf"}));
  EXPECT_EQ(lx::testing::pdf_text_pages(folder() / "print" / "LXCLIENT-20261221-093015.pdf"),
            lx::testing::TextPages({{"one", "one more"}}));
  EXPECT_EQ(lx::testing::pdf_text_pages(folder() / "print" / "LXCLIENT-20261221-093015-2.pdf"),
            lx::testing::TextPages({{"two"}}));
}

// --- failures, told as every printer failure is ---

TEST_F(PdfPrinter, AMissingFolderStopsAtTheFirstLine) {
  const std::string destination = (folder() / "no-such-folder" / "out.pdf").string();
  auto sink = make_printer_sink(destination, folder() / "print", "LXPOST", start());
  try {
    sink->line("x");
    FAIL() << "a folder that is not there must not take the line";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(std::string(error.what()), "Printer " + destination + ": cannot open (No such file or directory)");
  }
}

TEST_F(PdfPrinter, AReadOnlyFolderStopsAtTheFirstLine) {
  if (!lx::testing::permissions_can_be_enforced()) GTEST_SKIP() << "this system cannot refuse root a write";
  const fs::path locked = folder() / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const int status = lx::testing::run_in_child({std::nullopt, true}, [&] {
    auto sink = make_printer_sink((locked / "out.pdf").string(), folder() / "print", "LXPOST", start());
    try {
      sink->line("x");
    } catch (const RuntimeError& error) {
      // The folder is named with its owner and rights, and the command that lets the account write there.
      return std::string(error.what()).find(locked.string() + " belongs to ") != std::string::npos &&
                     std::string(error.what()).find("Put it right with: chmod u+w " + locked.string()) !=
                         std::string::npos
                 ? 0
                 : 2;
    }
    return 1;
  });
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(PdfPrinter, AFullDiskLeavesNothingUnderTheNameNorBesideIt) {
  const fs::path pdf = folder() / "sheets.pdf";
  lx::testing::print_as_pdf({"the printout before"}, pdf, Paper::A4);
  const int status = lx::testing::run_in_child({4096, false}, [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    auto sink = make_printer_sink(pdf.string(), folder() / "print", "LXPOST", start());
    for (int n = 0; n < 2000; ++n) sink->line("line " + std::to_string(n) + std::string(100, '#'));
    try {
      sink->flush();
    } catch (const RuntimeError& error) {
      return std::string(error.what()) == "Printer " + pdf.string() + ": cannot write (File too large)" ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::TextPages({{"the printout before"}}));
  EXPECT_EQ(folder_listing(folder()), std::vector<std::string>({"sheets.pdf"}));
}

}  // namespace
}  // namespace lx::terminal
