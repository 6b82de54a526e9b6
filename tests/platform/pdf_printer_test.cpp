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

// The file names expected below, such as LXPOST-20261221-093015.pdf, hold this date and time, so a
// change to it changes them all.
std::tm start() { return lx::testing::run_start_time(); }

// A directory is read in no set order, hence the sort. Expected lists follow byte order, where '-'
// comes before '.', so x-2.pdf stands ahead of x.pdf.
std::vector<std::string> folder_listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A skip in SetUp keeps the test's body from running, so the tests built on this need no check of
// their own. Each test has its own office_, and a file left by one is not seen by the next.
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
  // The word counts only when it is the whole setting, and the ending only as an extension, both
  // in capitals or not. A path that ends in a file called pdf is therefore still a text printer.
  for (const Case& c : std::vector<Case>{{"pdf", true},
                                         {"PDF", true},
                                         {(folder() / "out.pdf").string(), true},
                                         {(folder() / "OUT.Pdf").string(), true},
                                         {(folder() / "out.txt").string(), false},
                                         {(folder() / "pdf").string(), false},
                                         {"|lp", false},
                                         {"", false}}) {
    const auto sink = make_printer_sink(c.destination, folder() / "print", "LXPOST", start());
    // The sink's own type is the only thing looked at; nothing is printed, so the paths in the
    // table are never written.
    EXPECT_EQ(dynamic_cast<PdfPrinterSink*>(sink.get()) != nullptr, c.pdf) << c.destination;
  }
}

// An argument of {} is a setting that is not there, while "" is one that is there and empty. The
// fourth field, the print command, stays unset.
PageSettings settings(std::optional<std::string> paper, std::optional<std::string> locale,
                      std::optional<std::string> offset) {
  return {std::move(paper), std::move(locale), std::move(offset), std::nullopt};
}

TEST(PdfPageSettings, PaperFromTheSettingOrTheLocaleAndTheShift) {
  struct Case {
    PageSettings settings;
    Paper paper;
    double right_mm;
    double down_mm;
  };
  // A named paper wins over the locale, so "letter" beats de_DE, and an empty one counts as none,
  // so fr_CA decides. The country chooses, not the language: en_US is Letter and en_GB is A4. With
  // neither, the paper is A4. An offset of one number moves right only.
  const std::vector<Case> cases{
      {{}, Paper::A4, 0, 0},
      {settings("letter", "de_DE.UTF-8", {}), Paper::Letter, 0, 0},
      {settings("A4", "en_US.UTF-8", {}), Paper::A4, 0, 0},
      {settings({}, "en_US.UTF-8", {}), Paper::Letter, 0, 0},
      {settings("", "fr_CA", {}), Paper::Letter, 0, 0},
      {settings({}, "en_GB.UTF-8@euro", {}), Paper::A4, 0, 0},
      {settings({}, "C.UTF-8", {}), Paper::A4, 0, 0},
      {settings({}, {}, "2.5,-4"), Paper::A4, 2.5, -4},
      {settings({}, {}, " -1 , +3 "), Paper::A4, -1, 3},
      {settings({}, {}, "6"), Paper::A4, 6, 0},
  };
  for (const Case& c : cases) {
    const PageSetup setup = page_setup_from(c.settings);
    EXPECT_EQ(setup.paper, c.paper) << c.settings.paper.value_or("-") << " " << c.settings.locale.value_or("-");
    // Settings are in millimetres and the setup in points, 72 to the inch: 2.5 mm is about 7.09
    // points and -4 mm about -11.34.
    EXPECT_NEAR(setup.offset_right, c.right_mm * 72 / 25.4, 1e-9) << c.settings.offset.value_or("-");
    EXPECT_NEAR(setup.offset_down, c.down_mm * 72 / 25.4, 1e-9) << c.settings.offset.value_or("-");
  }
}

TEST(PdfPageSettings, SettingsThatSaySomethingElseAreNamed) {
  struct Case {
    PageSettings settings;
    std::string message;
  };
  // Starts with the quote that closes the setting's value, so each row adds only the value in
  // front of it.
  const std::string offset_rule = "\": it must be millimetres to the right and down, such as 2.5,-4 (at most 100 each)";
  // Two rules are told apart here. 0,250 breaks the limit of 100 and gets the general message,
  // while -100,-100 keeps to it and is refused only because the line would leave the sheet. The
  // row with nan matters because nan compares false with every limit, so a plain range test can
  // let it by.
  const std::vector<Case> cases{
      {settings("B5", {}, {}), "Printer setting LX_PAPER is \"B5\": it must be A4 or Letter"},
      {settings({}, {}, "2mm,3mm"), "Printer setting LX_PDF_OFFSET is \"2mm,3mm" + offset_rule},
      {settings({}, {}, "1,"), "Printer setting LX_PDF_OFFSET is \"1," + offset_rule},
      {settings({}, {}, "0,250"), "Printer setting LX_PDF_OFFSET is \"0,250" + offset_rule},
      {settings({}, {}, "nan,0"), "Printer setting LX_PDF_OFFSET is \"nan,0" + offset_rule},
      {settings({}, {}, "-100,-100"),
       "Printer setting LX_PDF_OFFSET is \"-100,-100\": it puts the print line off the A4 sheet (at most 6.3 mm right "
       "or left, 8.4 mm up, 9.1 mm down)"},
      {settings("Letter", {}, "100,0"),
       "Printer setting LX_PDF_OFFSET is \"100,0\": it puts the print line off the Letter sheet (at most 6.3 mm right "
       "or left, 8.4 mm up, 8.4 mm down)"},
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

// Up to the sheet's edge (a quarter inch beside the line, the top of form
// above it, the room under the last line below it) and no further.
TEST(PdfPageSettings, AnOffsetIsTakenAsFarAsTheSheetGoesAndRefusedBeyond) {
  struct Case {
    const char* paper;
    const char* offset;
    bool taken;
  };
  // The room in points: 18 beside the line is 6.35 mm and 24 above it is about 8.47 mm. Below, A4
  // has 841.89 - 24 - 66 * 12 = 25.89, about 9.13 mm, and Letter 792 - 24 - 62 * 12 = 24, about
  // 8.47 mm. The edge itself is allowed, so 6.35 is taken and 6.4 is not.
  for (const Case& c : std::vector<Case>{{"A4", "6.3,0", true},
                                         {"A4", "-6.35,0", true},
                                         {"A4", "6.4,0", false},
                                         {"A4", "-6.4,0", false},
                                         {"A4", "0,-8.4", true},
                                         {"A4", "0,-8.5", false},
                                         {"A4", "0,9.1", true},
                                         {"A4", "0,9.2", false},
                                         {"A4", "-3,5", true},
                                         {"Letter", "6.35,8.4", true},
                                         {"Letter", "0,8.5", false},
                                         {"Letter", "100,0", false},
                                         {"Letter", "-100,-100", false}}) {
    bool taken = true;
    try {
      page_setup_from(settings(c.paper, {}, c.offset));
    } catch (const RuntimeError& error) {
      taken = false;
      // Makes sure the refusal is the one about the sheet, not one about how the setting is
      // written.
      EXPECT_NE(std::string(error.what()).find("off the"), std::string::npos) << error.what();
    }
    EXPECT_EQ(taken, c.taken) << c.paper << " " << c.offset;
  }
}

// --- pages ---

struct PagesCase {
  const char* name;
  Paper paper;
  // A 0 is a page with no lines, which leaves two form feeds together, or one at the start or end
  // of the printout.
  std::vector<int> page_lines;  // lines of each page; a form feed after each but the last
  int sheets;
};

// WithParamInterface adds only the parameter. PdfPrinter already brings ::testing::Test, and
// TestWithParam would bring it a second time.
class PdfPages : public PdfPrinter, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PdfPages, FollowTheFormFeedsAndTheSheetLength) {
  const PagesCase& c = GetParam();
  std::vector<std::string> printed;
  for (std::size_t page = 0; page < c.page_lines.size(); ++page) {
    // The form feed goes in front of each page but the first, so {3, 0} prints three lines and
    // then a form feed with nothing after it.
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
  // The PDF's text is held against the pages the same lines give as a text printout, so the two
  // printers have to break pages alike.
  EXPECT_EQ(lx::testing::comparable(lx::testing::pdf_text_pages(pdf)),
            lx::testing::comparable(lx::testing::text_printout_pages(printed, c.paper)));
}

// {0, 2, 0, 1} starts with a form feed and has two in a row further on, giving blank, two lines,
// blank, one line: 4 sheets. {67, 2} spills one line onto a second sheet and starts a third. On
// Letter, {62, 63} takes 1 + 2 sheets, and 200 lines take 62 + 62 + 62 + 14.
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
  // Glyph 0 is the font's sign for a missing character, so every byte from 1 up must give
  // something else. Only those above 32 are printed as well, since lower ones include controls
  // such as the form feed, and a space is hard to read back.
  for (int byte = 1; byte < 256; ++byte) {
    EXPECT_NE(font.glyph_of(static_cast<unsigned char>(byte)), 0) << "byte " << byte;
    if (byte > 32) every_character += static_cast<char>(byte);
  }
  const fs::path pdf = folder() / "glyphs.pdf";
  // The 223 characters are split into lines of 120 and 103 and joined again for the comparison
  // below.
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
    // Passes over the heading, the rule under it and any other row without the font's name.
    if (row.find("DejaVuSansMono") == std::string::npos) continue;
    EXPECT_NE(row.find(" yes yes yes "), std::string::npos) << row;
    ++embedded;
  }
  // Without this, output that holds no such row would pass, because the loop would have checked
  // nothing.
  EXPECT_GT(embedded, 0) << fonts;
}

// The announced columns set the pitch: 10 to the inch up to 80, 12 up to
// 96, 17.1 beyond; column 1 a quarter inch in from the edge (on A4, whose
// 8-inch line would reach nearer, the type narrowed to fit), a line wider
// than announced narrows its sheet; the shift for pre-printed sheets moves
// everything.
TEST_F(PdfPrinter, ColumnsAtTheAnnouncedPitchInsideTheSheetsEdges) {
  struct Case {
    int announced;
    int widest;
    PageSetup setup;
    double column_width;  // points
  };
  const double mm = 72 / 25.4;
  // The A4 line is the sheet's width less 18 points at each side: 595.28 - 36 = 559.28.
  const double a4_line = 210 * mm - 36;
  // Eighty columns at 7.2 points need 576, which Letter has exactly; A4 has 559.28, so each column
  // shrinks to about 6.99. At 17.1 to the inch a column is about 4.21 points: 132 columns take
  // 555.8 and fit on A4, but 140 would take 589.5 and are narrowed to 576 / 140. A line of 100
  // where 80 were announced gives 576 / 100 = 5.76, while one of 40 widens nothing.
  for (const Case& c : std::vector<Case>{{80, 80, {Paper::Letter, 0, 0}, 7.2},
                                         {80, 80, {Paper::A4, 0, 0}, a4_line / 80},
                                         {81, 96, {Paper::Letter, 0, 0}, 6},
                                         {96, 96, {Paper::A4, 0, 0}, a4_line / 96},
                                         {97, 118, {Paper::A4, 0, 0}, 72 / 17.1},
                                         {140, 140, {Paper::Letter, 0, 0}, 576.0 / 140},
                                         {80, 100, {Paper::Letter, 0, 0}, 5.76},
                                         {80, 40, {Paper::Letter, 3 * mm, -2 * mm}, 7.2},
                                         {132, 132, {Paper::A4, -1.5 * mm, 4 * mm}, 72 / 17.1}}) {
    const fs::path pdf = folder() / "columns.pdf";
    auto sink = PdfPrinterSink::to_file(pdf, c.setup, "LXTEST");
    sink->begin_printout({"Columns", c.announced});
    sink->line("X");                                   // line 1
    sink->line("");
    // No space in it, so poppler gives the line back as one word whose box runs from column 1 to
    // the last column.
    sink->line(std::string(c.widest - 1, '-') + "W");  // the widest line, line 3
    sink->flush();
    const auto words = lx::testing::pdf_words(pdf);
    ASSERT_EQ(words.size(), 2U) << c.announced;
    const double column_1 = 18 + c.setup.offset_right;
    EXPECT_NEAR(words[0].x_min, column_1, 0.5) << c.announced;
    EXPECT_NEAR(words[1].x_min, column_1, 0.5) << c.announced;
    // The last character ends where its column does: each advance is the column's width.
    EXPECT_NEAR(words[1].x_max, column_1 + c.widest * c.column_width, 0.5) << c.announced << " " << c.widest;
    // The right edge keeps the same 18 points as the left and moves with the shift. The 0.05
    // allows for rounding in the reported box.
    EXPECT_LE(words[1].x_max, sheet_size(c.setup.paper).width - 18 + c.setup.offset_right + 0.05);
    EXPECT_NEAR((words[0].y_min + words[0].y_max) / 2, 24 + 6 + c.setup.offset_down, 1.5) << c.announced;
    EXPECT_NEAR((words[1].y_min + words[1].y_max) / 2, 24 + 2 * 12 + 6 + c.setup.offset_down, 1.5) << c.announced;
  }
}

// A sheet's page as grey pixels, rendered by poppler.
struct Rendering {
  int width = 0, height = 0;
  double dots_per_point = 1;
  std::vector<unsigned char> pixels;
  // Takes points from the top left corner and finds the pixel in rows laid end to end. At 300 dots
  // to the inch a point is about 4.17 pixels, so x = 100 is pixel 416. Nothing is checked against
  // the sheet, so callers must stay on it. 0 is black, and higher is lighter.
  int at(double x_points, double y_points) const {
    const auto x = static_cast<std::size_t>(x_points * dots_per_point);
    const auto y = static_cast<std::size_t>(y_points * dots_per_point);
    return pixels[y * static_cast<std::size_t>(width) + x];
  }
};

// Has pdftoppm draw one page and reads the picture back. With -singlefile the name is exactly the
// base plus .pgm, with no page number added; the same file is written over at each call.
Rendering rendered(const fs::path& pdf, int page, int dots_per_inch) {
  Rendering image;
  image.dots_per_point = dots_per_inch / 72.0;
  int status = -1;
  const fs::path base = pdf.parent_path() / "rendered";
  lx::testing::run_output("pdftoppm -gray -r " + std::to_string(dots_per_inch) + " -f " + std::to_string(page) +
                              " -l " + std::to_string(page) + " -singlefile '" + pdf.string() + "' '" + base.string() + "'",
                          status);
  EXPECT_EQ(status, 0);
  std::ifstream in(base.string() + ".pgm", std::ios::binary);
  std::string magic;
  int most = 0;
  in >> magic >> image.width >> image.height >> most;
  // One white-space byte ends the header and the pixels start right after it. Left unread, it
  // would shift every pixel by one place.
  in.get();
  EXPECT_EQ(magic, "P5");
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  return image;
}

// The type's own advance is the pitch: a rule of double lines and a bar of
// full blocks join, column to column, into one unbroken line and bar as wide
// as their columns, at each pitch and on each paper.
TEST_F(PdfPrinter, BoxLinesAndBlocksJoinUnbroken) {
  // 80, 96 and 137 announced columns give the three pitches. The rule fills the line only at 80;
  // in the other two it is 40 columns long, as joins between columns are what is tested.
  for (const int announced : {80, 96, 137}) {
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
      const fs::path pdf = folder() / "joins.pdf";
      const int columns = announced == 80 ? 80 : 40;
      lx::testing::print_as_pdf({std::string(static_cast<std::size_t>(columns), '\xCD'), "", "\xDB\xDB\xDB\xDB\xDB\xDB"}, pdf,
                                paper, announced);
      const Rendering image = rendered(pdf, 1, 300);
      const PageSetup setup{paper, 0, 0};
      // Works out the same type the printer should have used, so the places looked at below follow
      // the paper and the pitch.
      const TypeSetting type = type_setting(announced, columns, paper);
      const double left = column_left(1, type, setup);
      // The left edge of the column after the last one is the last one's right edge, hence columns
      // + 1 here and 7 for a bar of six blocks.
      const double rule_end = column_left(columns + 1, type, setup);
      const double bar_end = column_left(7, type, setup);
      const std::string where = std::to_string(announced) + (paper == Paper::A4 ? " A4" : " Letter");
      // Each of the rule's two strokes is a row of dark pixels somewhere in its line.
      int dark_rows = 0;
      for (double y = line_top(1, setup); y < line_top(2, setup); y += 1 / image.dots_per_point) {
        int darkest_gap = 0;
        for (double x = left + 1; x < rule_end - 1; x += 1 / image.dots_per_point) {
          // Higher is lighter, so the maximum keeps the lightest pixel found in the row, and one
          // gap anywhere along it is enough for the row not to count as dark. The scan keeps a
          // point away from both ends, where the edges are blurred.
          darkest_gap = std::max(darkest_gap, image.at(x, y));
        }
        if (darkest_gap < 128) ++dark_rows;
      }
      EXPECT_GE(dark_rows, 2) << "the double rule is broken at " << where;
      // The rule ends where its last column does, not before.
      bool reaches_its_end = false;
      for (double y = line_top(1, setup); y < line_top(2, setup); y += 1 / image.dots_per_point) {
        if (image.at(rule_end - 1, y) < 128) reaches_its_end = true;
      }
      EXPECT_TRUE(reaches_its_end) << where;
      const double bar_middle = line_top(3, setup) + kLineHeight / 2;
      for (double x = left + 1; x < bar_end - 1; x += 1 / image.dots_per_point) {
        // Fatal on purpose: one gap ends the test, where an EXPECT would report every pixel of it.
        ASSERT_LT(image.at(x, bar_middle), 128) << "a gap in the bar at " << x << " pt, " << where;
      }
      // Two points past the sixth block the paper must be blank; otherwise a bar that ran on too
      // far would pass the loop above.
      EXPECT_GT(image.at(bar_end + 2, bar_middle), 200) << "the bar is six columns long, " << where;
    }
  }
}

// A bar is drawn over its room, as far as its share, on the sheet its line
// lands on (here the second: the page runs past the first sheet).
TEST_F(PdfPrinter, ABarIsDrawnAcrossItsShareOfItsRoom) {
  const PageSetup setup{Paper::A4, 0, 0};
  const fs::path pdf = folder() / "chart.pdf";
  auto sink = PdfPrinterSink::to_file(pdf, setup, "LXTOOLS");
  sink->begin_printout({"Aged receivables", 80});
  for (int n = 1; n <= 67; ++n) sink->line("line " + std::to_string(n));
  // The text before the room, up to and including the first upright, is 11 characters, so the room
  // starts at column 12 and its 50 columns end at 61. The share of 0.5 should darken the first 25.
  sink->bar_line({"  Current |" + std::string(50, ' ') + "|  7,343.00", 12, 50, 0.5});
  sink->flush();
  int status = -1;
  const fs::path image = folder() / "chart";
  // At 72 dots to the inch a pixel is a point, so grey_at can use places in points as they are.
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
  const TypeSetting type = type_setting(80, 80, setup.paper);
  const double left = column_left(12, type, setup);
  // Column 62 is the first one after the room, so its left edge is the room's right edge. On A4
  // the room is about 349.5 points wide and the bar should stop near 175.
  const double room = column_left(62, type, setup) - left;
  const double middle = line_top(2, setup) + kLineHeight / 2;  // the bar's line, the second of the sheet
  // Samples at 5 and 45 percent of the room must be dark and one at 55 must be light, which holds
  // the bar's end to within a twentieth of the room on either side of the half.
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
    // The block ends the sink's life before the check, so whatever its destructor might write
    // would be there to be found. A form feed alone does not count as printing, and even the print
    // folder must not be made.
    auto sink = make_printer_sink("pdf", folder() / "print", "LXSUMM", start());
    sink->form_feed();
    sink->flush();
  }
  EXPECT_FALSE(fs::exists(folder() / "print"));
  {
    // The same for a named file, this time without a flush, so the destructor alone has to leave
    // the folder empty.
    auto sink = make_printer_sink((folder() / "audit.pdf").string(), folder() / "print", "LXSUMM", start());
    sink->form_feed();
  }
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(PdfPrinter, ANamedFileIsReplacedWholeByEachRunThatPrints) {
  const fs::path pdf = folder() / "audit.pdf";
  lx::testing::print_as_pdf({"first run"}, pdf, Paper::A4);
  {
    // Nothing is flushed here: the sink going out of scope has to finish the file.
    auto sink = make_printer_sink(pdf.string(), folder() / "print", "LXENTRY", start());
    sink->line("second run");
  }  // a run that stops without its end still hands its printout on
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::TextPages({{"second run"}}));
  // Also shows that no working file stays beside the printout, and that a named file is not
  // numbered when a new run finds it there.
  EXPECT_EQ(folder_listing(folder()), std::vector<std::string>({"audit.pdf"}));
}

TEST_F(PdfPrinter, EachRunGetsAFileOfItsOwnUnderThePrintoutsFolder) {
  auto first = make_printer_sink("pdf", folder() / "print", "LXCLIENT", start());
  auto second = make_printer_sink("pdf", folder() / "print", "LXCLIENT", start());  // the same second
  // The second sink gets its line first, yet the listing gives the plain name to the first sink,
  // which is flushed first, and -2 to the other. Both files must come out whole, whichever way the
  // calls are mixed.
  second->line("two");
  first->line("one");
  first->flush();
  second->flush();
  first->line("one more");  // printing after a flush: the run's file is written again, whole
  first->flush();
  // Still two files after the third flush: the later line goes into the run's own file under the
  // same name, and the text below shows it on the same page as the first.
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
  // Made outside the try, since making the sink must not fail yet; the folder is only missed when
  // there is a line to print.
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
  // Read and enter but not write, so the folder can be found and listed while no file can be made
  // in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // The status tells the outcomes apart: 0 is the expected refusal, 2 a refusal in other words,
  // and 1 a line that was taken.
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

// Sheet n's lines, 66 a sheet (A4), each its own.
std::vector<std::string> numbered_sheets(int sheets, int more_lines = 0) {
  std::vector<std::string> lines;
  for (int n = 0; n < sheets * 66 + more_lines; ++n) {
    lines.push_back("sheet " + std::to_string(n / 66 + 1) + " line " + std::to_string(n % 66 + 1) + " " +
                    std::string(60, static_cast<char>('A' + n % 26)));
  }
  return lines;
}

TEST_F(PdfPrinter, AFileSizeLimitAtTheFirstSheetLeavesTheNameAsItWas) {
  const fs::path pdf = folder() / "sheets.pdf";
  // Printed here in the parent, where the child's limit does not apply.
  lx::testing::print_as_pdf({"the printout before"}, pdf, Paper::A4);
  const int status = lx::testing::run_in_child({4096, false}, [&] {
    auto sink = make_printer_sink(pdf.string(), folder() / "print", "LXPOST", start());
    // These 66 lines stand outside the try, so a failure here would not be caught: a sheet that is
    // just full is not written before the flush.
    for (const std::string& line : numbered_sheets(1)) sink->line(line);
    try {
      sink->flush();
    } catch (const RuntimeError& error) {
      return std::string(error.what()) == "Printer " + pdf.string() + ": cannot write (File too large)" ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(status, 0);
  // The failed run must leave the earlier printout readable under its name, and the listing below
  // shows that nothing half written stays beside it.
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::TextPages({{"the printout before"}}));
  EXPECT_EQ(folder_listing(folder()), std::vector<std::string>({"sheets.pdf"}));
}

// A full disk and a file-size limit fail the same write: the sheet that did
// not fit is taken back and the file holds, whole, the sheets before it.
TEST_F(PdfPrinter, AFileSizeLimitPartWayLeavesTheSheetsDrawnSoFar) {
  const fs::path pdf = folder() / "sheets.pdf";
  const std::vector<std::string> printed = numbered_sheets(30);
  // The limit is meant to fall somewhere within the 30 sheets. Just where depends on how large
  // each sheet comes out, so the test does not fix a number and takes it from the message.
  const int status = lx::testing::run_in_child({60'000, false}, [&] {
    auto sink = make_printer_sink(pdf.string(), folder() / "print", "LXPOST", start());
    try {
      // Lines and flush are both inside the try, because a sheet is written while later lines come
      // in and the limit may be met at either.
      for (const std::string& line : printed) sink->line(line);
      sink->flush();
    } catch (const RuntimeError& error) {
      const std::string message = error.what();
      // Tries each possible count until the message fits: for 3 it must say that sheet 4 could not
      // be written and that the file holds the 3 before it. The count comes back as the exit
      // status, with 254 for other words and 255 for no failure, both out of reach of a real
      // count.
      for (int drawn = 1; drawn < 30; ++drawn) {
        if (message == "Printer " + pdf.string() + ": cannot write sheet " + std::to_string(drawn + 1) + "; " +
                           pdf.string() + " holds the " + std::to_string(drawn) + " before it (File too large)") {
          return drawn;
        }
      }
      return 254;
    }
    return 255;
  });
  // These two must stop the test, as the status is used below as a number of sheets: 254 or 255
  // would reach past the end of the printed lines.
  ASSERT_GT(status, 0);
  ASSERT_LT(status, 30);
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), status);
  // 66 lines to the sheet, so a status of 3 means the first 198 lines.
  const std::vector<std::string> drawn(printed.begin(), printed.begin() + status * 66);
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::text_printout_pages(drawn, Paper::A4));
  EXPECT_EQ(folder_listing(folder()), std::vector<std::string>({"sheets.pdf"}));
}

TEST_F(PdfPrinter, AKillPartWayLeavesTheSheetsDrawnSoFar) {
  // Ten full sheets and five lines of an eleventh, 665 lines in all.
  const std::vector<std::string> printed = numbered_sheets(10, 5);
  const int status = lx::testing::run_in_child({std::nullopt, false}, [&] {
    auto sink = make_printer_sink("pdf", folder() / "print", "LXPOST", start());
    for (const std::string& line : printed) sink->line(line);
    // SIGKILL cannot be caught, so neither a flush nor the sink's destructor runs. What is in the
    // file afterwards was put there while the lines came in.
    std::raise(SIGKILL);
    return 0;
  });
  EXPECT_EQ(status, 128 + SIGKILL);
  // The file already has its final name in the middle of a run, and no working file is left with
  // it. This one is fatal because the checks below open the file by that name.
  ASSERT_EQ(folder_listing(folder() / "print"), std::vector<std::string>({"LXPOST-20261221-093015.pdf"}));
  const fs::path pdf = folder() / "print" / "LXPOST-20261221-093015.pdf";
  // The five lines of the unfinished sheet are lost; the ten sheets before them must read back in
  // full.
  const std::vector<std::string> drawn(printed.begin(), printed.begin() + 10 * 66);
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), 10);
  EXPECT_EQ(lx::testing::pdf_text_pages(pdf), lx::testing::text_printout_pages(drawn, Paper::A4));
}

// --- one PDF per printout, titled as announced, handed to the print command ---

std::string pdf_title(const fs::path& pdf) {
  int status = 0;
  const std::string info = lx::testing::run_output("pdfinfo '" + pdf.string() + "'", status);
  // pdfinfo prints one field to a line. The title runs from the first character that is not a
  // space after the six of "Title:" to the end of the line, and a file without the field gives an
  // empty string.
  const std::size_t at = info.find("Title:");
  if (at == std::string::npos) return {};
  const std::size_t begin = info.find_first_not_of(' ', at + 6);
  return info.substr(begin, info.find('\n', begin) - begin);
}

TEST_F(PdfPrinter, EachPrintoutOfARunIsAPdfOfItsOwnTitledAsAnnounced) {
  {
    auto sink = make_printer_sink("pdf", folder() / "print", "LXTOOLS", start());
    sink->begin_printout({"Statements of account, 2026-12-21", 80});
    sink->line("statement one");
    sink->form_feed();
    sink->line("statement two");
    // Announced but never printed to, so it makes no file and uses up no number: the list after it
    // gets -2, not -3.
    sink->begin_printout({"Nothing printed, 2026-12-21", 80});
    // Announcing the next printout is what ends the one before; there is no flush between them.
    sink->begin_printout({"Aged receivables by file number, 2026-12-21", 118});
    sink->line("aged list");
  }
  EXPECT_EQ(folder_listing(folder() / "print"),
            std::vector<std::string>({"LXTOOLS-20261221-093015-2.pdf", "LXTOOLS-20261221-093015.pdf"}));
  const fs::path statements = folder() / "print" / "LXTOOLS-20261221-093015.pdf";
  const fs::path aged = folder() / "print" / "LXTOOLS-20261221-093015-2.pdf";
  EXPECT_EQ(lx::testing::pdf_text_pages(statements), lx::testing::TextPages({{"statement one"}, {"statement two"}}));
  EXPECT_EQ(lx::testing::pdf_text_pages(aged), lx::testing::TextPages({{"aged list"}}));
  EXPECT_EQ(pdf_title(statements), "Statements of account, 2026-12-21");
  EXPECT_EQ(pdf_title(aged), "Aged receivables by file number, 2026-12-21");

  const fs::path named = folder() / "out.pdf";
  {
    // A named file goes by the same rule: the first printout takes the name as given and the
    // second gets -2 before the extension.
    auto sink = make_printer_sink(named.string(), folder() / "print", "LXTOOLS", start());
    sink->begin_printout({"First", 80});
    sink->line("first");
    sink->begin_printout({"Second", 80});
    sink->line("second");
  }
  EXPECT_EQ(lx::testing::pdf_text_pages(named), lx::testing::TextPages({{"first"}}));
  EXPECT_EQ(lx::testing::pdf_text_pages(folder() / "out-2.pdf"), lx::testing::TextPages({{"second"}}));
}

// LX_PDF_COMMAND alone makes the printer the PDF printer and gets each
// finished PDF, once, on its standard input.
TEST_F(PdfPrinter, EachFinishedPdfIsHandedToThePrintCommand) {
  const fs::path received = folder() / "received";
  fs::create_directory(received);
  PageSettings page_settings;
  // The shell puts its process number for $$, so each time the command runs it writes a file of
  // its own, and a PDF handed over twice would show as an extra one.
  page_settings.command = "cat > '" + received.string() + "'/job-$$.pdf";
  {
    // No destination is set at all; the command in the settings is what makes this a PDF printer.
    auto sink = make_printer_sink(std::nullopt, folder() / "print", "LXTOOLS", start(), page_settings);
    ASSERT_NE(dynamic_cast<PdfPrinterSink*>(sink.get()), nullptr);
    sink->begin_printout({"Statements of account, 2026-12-21", 80});
    sink->line("statement");
    // Ends the first printout, which is the moment its PDF goes to the command; the second goes at
    // the flush.
    sink->begin_printout({"Aged receivables, 2026-12-21", 118});
    sink->line("aged list");
    sink->flush();
    // Nothing was printed since the flush before, so this one must not hand the last PDF over
    // again.
    sink->flush();
  }
  std::vector<std::string> texts;
  for (const auto& job : fs::directory_iterator(received)) {
    texts.push_back(lx::testing::pdf_text_pages(job.path()).at(0).at(0));
  }
  // The job files are named by process number and read in no set order, so the texts are sorted
  // before the comparison.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, std::vector<std::string>({"aged list", "statement"}));
  EXPECT_EQ(folder_listing(folder() / "print").size(), 2U) << "each PDF is kept too";
}

TEST_F(PdfPrinter, APrintCommandThatFailsIsAPrinterFailure) {
  PageSettings page_settings;
  // The command reads all its input before it fails, so the printer sees its exit status and not a
  // pipe closed half way through the PDF.
  page_settings.command = "cat >/dev/null; exit 3";
  auto sink = make_printer_sink("pdf", folder() / "print", "LXPOST", start(), page_settings);
  // Outside the try: the command gets the PDF when it is finished, so its failure belongs to the
  // flush and not to the line.
  sink->line("x");
  try {
    sink->flush();
    FAIL() << "the command's failure must not pass unseen";
  } catch (const RuntimeError& error) {
    // The message names the PDF that was not handed on, then the command as it was set, then its
    // status.
    EXPECT_EQ(std::string(error.what()), "Printer " + (folder() / "print" / "LXPOST-20261221-093015.pdf").string() +
                                             ": the command cat >/dev/null; exit 3 failed (exit status 3)");
  }
}

TEST_F(PdfPrinter, APrintCommandBesideATextPrinterIsRefused) {
  PageSettings page_settings;
  page_settings.command = "lp";
  try {
    // Refused while the sink is being made, before a line could go to either printer.
    make_printer_sink("|lp", folder() / "print", "LXPOST", start(), page_settings);
    FAIL() << "two printers at once must not be taken for one";
  } catch (const RuntimeError& error) {
    EXPECT_NE(std::string(error.what()).find("LX_PDF_COMMAND and LX_PRINTER=\"|lp\" disagree"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace lx::terminal
