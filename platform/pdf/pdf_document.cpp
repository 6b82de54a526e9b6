/*
 * Turns sheets of code-page-437 text and bars into PDF pages, one committed update of the file per
 * sheet. The constructor works out two tables by byte value, which content_of uses for every line
 * it writes. draw puts the shared objects (catalog, properties, font) with the first sheet, then
 * the page and, for a new page, the page tree above it, and commits them together. When the commit
 * fails, draw undoes its own bookkeeping, so that pages_, leaves_ and catalog_ again describe what
 * the file holds. The PrinterFont is kept by reference and must outlive the document.
 */
#include "platform/pdf/pdf_document.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace lx::terminal {
namespace {

// The pages of one leaf of the page tree.
constexpr std::size_t kPagesPerLeaf = 64;
// The grey of a chart's bars.
constexpr std::string_view kBarGrey = "0.45 g";
// The embedded font's name: a subset's tag, then the family's PostScript name.
constexpr std::string_view kFontName = "/LXPRNT+DejaVuSansMono";

// Three decimals are printed first, so the stripping of zeros stops at the point at the latest:
// 12.500 becomes 12.5 and 100.000 becomes 100, not 1. A tiny negative such as -0.0004 ends as -0
// and is written as 0.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

// The generation is 0 throughout, as in the "0 obj" that PdfFile::put writes: an object that is
// replaced keeps its number and generation.
std::string reference(int object) { return std::to_string(object) + " 0 R"; }

// Four digits, the highest first: 0x2502 gives 2502. Bits above the sixteenth are dropped, which
// loses nothing for code page 437, whose characters all fit in one UTF-16 unit.
void append_hex4(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// A text string of the document's properties: UTF-16 with its byte order mark.
std::string text_string(const std::string& utf8) {
  std::string out = "<FEFF";
  // Going through code page 437 and back keeps every character within four hex digits, so no
  // surrogate pairs are needed.
  for (const char byte : utf8_to_cp437(utf8)) {
    const char32_t character = cp437_to_unicode(static_cast<std::uint8_t>(byte));
    append_hex4(out, static_cast<unsigned>(character));
  }
  return out + ">";
}

// What each glyph stands for, for a reader's copy, search and text.
std::string to_unicode_map(const std::vector<char32_t>& characters) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  // The CMap format allows at most 100 entries in a bfchar block: 230 characters go out as blocks
  // of 100, 100 and 30.
  for (std::size_t first = 0; first < characters.size(); first += 100) {
    const std::size_t end = std::min(characters.size(), first + 100);
    map += std::to_string(end - first) + " beginbfchar\n";
    for (std::size_t i = first; i < end; ++i) {
      char code[8];
      // Entry i belongs to code i + 1, because PrinterFont numbers its glyphs from 1 and leaves 0
      // to the missing glyph. The two must stay in step, or copied text comes out shifted by one
      // character.
      std::snprintf(code, sizeof code, "<%02X> <", static_cast<unsigned>(i + 1));
      map += code;
      append_hex4(map, static_cast<unsigned>(characters[i]));
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Each glyph is drawn with a code of one byte, its number in the embedded
// font: a line's codes are as long as its text.
constexpr std::string_view kOneByteCodes =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> def\n"
    "/CMapName /LX-OneByte-Identity def\n/CMapType 1 def\n"
    "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
    "1 begincidrange\n<00> <FF> 0\nendcidrange\n"
    "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

// A string of bytes as a literal string, its delimiters and escape escaped.
void append_literal(std::string& out, std::string_view bytes) {
  out += '(';
  for (const char byte : bytes) {
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    // A reader takes a bare carriage return inside a literal string for a line feed, so glyph code
    // 13 would be drawn as glyph 10. Glyph codes can take any byte value, so this does come up.
    if (byte == '\r') {
      out += "\\r";
      continue;
    }
    out += byte;
  }
  out += ')';
}

// Where char is signed, bytes from 128 up are negative and fail the first test; where it is
// unsigned they fail the second. What passes is printable ASCII, which a PDF text string holds as
// it is.
bool plain_text(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char byte) { return byte >= ' ' && byte < 127; });
}

}  // namespace

// `hex` is made of exactly four digits, which fill one entry of character_hex_.
PdfDocument::PdfDocument(int fd, const PrinterFont& font, const PageSetup& setup, int columns, std::string title)
    : file_(fd), font_(font), setup_(setup), columns_(columns), title_(std::move(title)) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string hex;
    append_hex4(hex, static_cast<unsigned>(cp437_to_unicode(static_cast<std::uint8_t>(byte))));
    std::copy(hex.begin(), hex.end(), character_hex_[static_cast<std::size_t>(byte)].begin());
    glyph_code_[static_cast<std::size_t>(byte)] = static_cast<char>(font_.glyph_of(static_cast<unsigned char>(byte)));
  }
}

// The numbers are reserved before anything is put because the dictionaries name each other. draw
// calls this with the first sheet; later pages refer to font_object_ alone.
void PdfDocument::put_font() {
  font_object_ = file_.reserve();
  const int descendant = file_.reserve();
  const int descriptor = file_.reserve();
  const int program = file_.reserve();
  const int to_unicode = file_.reserve();
  const int encoding = file_.reserve();
  const TrueTypeMetrics m = font_.metrics();
  file_.put(font_object_, "<< /Type /Font /Subtype /Type0 /BaseFont " + std::string(kFontName) +
                              " /Encoding " + reference(encoding) + " /DescendantFonts [" + reference(descendant) +
                              "] /ToUnicode " + reference(to_unicode) + " >>");
  // /DW gives one default width to every glyph, so a fixed-pitch font needs no list of widths.
  file_.put(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + std::string(kFontName) +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                            " /FontDescriptor " +
                            reference(descriptor) + " /DW " + std::to_string(font_.advance()) +
                            " /CIDToGIDMap /Identity >>");
  // Flags: fixed pitch (1) and the standard Latin characters (32).
  file_.put(descriptor, "<< /Type /FontDescriptor /FontName " + std::string(kFontName) + " /Flags 33 /FontBBox [" +
                            std::to_string(m.x_min) + " " + std::to_string(m.y_min) + " " + std::to_string(m.x_max) +
                            " " + std::to_string(m.y_max) + "] /ItalicAngle 0 /Ascent " +
                            std::to_string(m.ascender) + " /Descent " + std::to_string(m.descender) +
                            " /CapHeight " + std::to_string(m.cap_height) + " /StemV 80 /FontFile2 " +
                            reference(program) + " >>");
  // /Length1 is the font program's size before compression; put_stream writes /Length itself, from
  // the bytes it stores.
  file_.put_stream(program, font_.embedded(), "/Length1 " + std::to_string(font_.embedded().size()));
  file_.put_stream(to_unicode, to_unicode_map(font_.characters()));
  file_.put_stream(encoding, kOneByteCodes,
                   "/Type /CMap /CMapName /LX-OneByte-Identity"
                   " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
}

// Text is set at font size 1, and the matrix before each line carries the real size and an
// absolute position, so a skipped line does not move the ones after it. PDF measures up from the
// bottom of the page, hence the `height - ...` wherever a distance from the top is written.
std::string PdfDocument::content_of(const Sheet& sheet) const {
  int widest = 0;
  for (const std::string& line : sheet.lines) widest = std::max(widest, static_cast<int>(line.size()));
  const TypeSetting type = type_setting(columns_, widest, setup_.paper);
  const double height = sheet_size(setup_.paper).height;
  // The type's horizontal size makes its glyph advance the column's width.
  const std::string size = number(type.column_width * 1000 / font_.advance()) + " 0 0 " + number(type.type_height);
  const TrueTypeMetrics m = font_.metrics();
  // The type stands in the middle of its line's sixth of an inch.
  const double ascent = m.ascender * type.type_height / 1000;
  // The descender lies below the baseline and is negative in the metrics; the sign is turned to
  // get a depth.
  const double descent = -m.descender * type.type_height / 1000;
  // What the type leaves of the line is split evenly above and below. With a line of 12, an ascent
  // of 8 and a descent of 2, the baseline is (12 - 8 - 2) / 2 + 8 = 9 below the line's top.
  const double baseline_in_line = (kLineHeight - ascent - descent) / 2 + ascent;

  const std::string line_left = number(column_left(1, type, setup_));
  std::string content;
  content.reserve(sheet.lines.size() * 600);
  content += "BT\n/F1 1 Tf\n";
  for (std::size_t n = 0; n < sheet.lines.size(); ++n) {
    std::string_view line = sheet.lines[n];
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.remove_suffix(1);
    // The length 2 is given because the NUL would otherwise end the literal at the space.
    if (line.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) continue;
    const double baseline = line_top(static_cast<int>(n) + 1, setup_) + baseline_in_line;
    // The line's text goes with its glyphs as it is, runs of blanks and all,
    // which a reader would otherwise guess from the gaps.
    content += "/Span << /ActualText ";
    // Other text goes as UTF-16 in hex: a line of the single byte 0xB3, a vertical rule, becomes
    // <FEFF2502>.
    if (plain_text(line)) {
      append_literal(content, line);
    } else {
      content += "<FEFF";
      for (const char byte : line) content.append(character_hex_[static_cast<unsigned char>(byte)].data(), 4);
      content += '>';
    }
    content += " >> BDC ";
    content += size;
    content += " " + line_left + " " + number(height - baseline) + " Tm ";
    codes_.clear();
    for (const char byte : line) codes_ += glyph_code_[static_cast<unsigned char>(byte)];
    append_literal(content, codes_);
    content += " Tj EMC\n";
  }
  // The text object is closed before the bars, as PDF does not allow a path to be drawn inside
  // one.
  content += "ET\n";
  for (const SheetBar& bar : sheet.bars) {
    const double share = std::clamp(bar.share, 0.0, 1.0);
    const double left = column_left(bar.column, type, setup_);
    // The room runs from the bar's first column to the left edge of the column after its last:
    // column 11 with 20 columns spans the edges of 11 and 31, and a share of 0.25 fills a quarter
    // of that.
    const double room = column_left(bar.column + bar.columns, type, setup_) - left;
    if (share <= 0 || room <= 0) continue;
    const double top = line_top(bar.line, setup_) + kLineHeight * 0.15;
    const double bar_height = kLineHeight * 0.7;
    // `re` takes the lower left corner, so the bar's height is subtracted as well as its top.
    content += std::string(kBarGrey) + " " + number(left) + " " + number(height - top - bar_height) + " " +
               number(room * share) + " " + number(bar_height) + " re f\n";
  }
  return content;
}

std::optional<std::string> PdfDocument::draw(const Sheet& sheet, bool again) {
  const bool first = catalog_ == 0;
  if (first) {
    catalog_ = file_.reserve();
    page_tree_ = file_.reserve();
    info_ = file_.reserve();
    file_.put(catalog_, "<< /Type /Catalog /Pages " + reference(page_tree_) + " >>");
    file_.put(info_, "<< /Title " + text_string(title_) + " >>");
    put_font();
  }
  // With no page to replace, `again` draws a first page.
  const bool new_page = again ? pages_.empty() : true;
  if (new_page) {
    // A leaf is opened by pages 1, 65, 129 and so on, before the page is added to the count.
    if (pages_.size() % kPagesPerLeaf == 0) leaves_.push_back(file_.reserve());
    pages_.push_back({file_.reserve(), file_.reserve()});
  }
  const Page page = pages_.back();
  const SheetSize size = sheet_size(setup_.paper);
  // A sheet drawn again is put under the numbers its page already has, so the later update
  // replaces the earlier one and the page tree needs no change.
  file_.put_stream(page.content, content_of(sheet));
  file_.put(page.object, "<< /Type /Page /Parent " + reference(leaves_.back()) + " /MediaBox [0 0 " +
                             number(size.width) + " " + number(size.height) + "] /Contents " +
                             reference(page.content) + " /Resources << /Font << /F1 " + reference(font_object_) +
                             " >> /ProcSet [/PDF /Text] >> >>");
  if (new_page) {
    // For page 65 this is 64 / 64 * 64 = 64: the last leaf lists that page alone, with a count of
    // 1, while the tree's root counts all 65.
    const std::size_t leaf_first = (pages_.size() - 1) / kPagesPerLeaf * kPagesPerLeaf;
    std::string kids;
    for (std::size_t i = leaf_first; i < pages_.size(); ++i) kids += reference(pages_[i].object) + " ";
    file_.put(leaves_.back(), "<< /Type /Pages /Parent " + reference(page_tree_) + " /Kids [" + kids + "] /Count " +
                                  std::to_string(pages_.size() - leaf_first) + " >>");
    std::string leaves;
    for (const int leaf : leaves_) leaves += reference(leaf) + " ";
    file_.put(page_tree_,
              "<< /Type /Pages /Kids [" + leaves + "] /Count " + std::to_string(pages_.size()) + " >>");
  }
  std::optional<std::string> failed =
      file_.commit("/Root " + reference(catalog_) + " /Info " + reference(info_));
  if (failed) {
    // The file is as it was: so is what it holds.
    if (new_page) {
      pages_.pop_back();
      // A multiple of 64 left after the page is gone means that page had opened the leaf: going
      // from 65 back to 64 drops the second leaf.
      if (pages_.size() % kPagesPerLeaf == 0) leaves_.pop_back();
    }
    // Zero makes the next draw put the catalog, properties and font again, under new numbers,
    // since none of them reached the file.
    if (first) catalog_ = 0;
  }
  return failed;
}

}  // namespace lx::terminal
