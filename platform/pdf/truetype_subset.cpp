/*
 * Reads a TrueType font held in memory and writes a smaller one with only the glyphs asked for and
 * their parts. parse checks the table directory and keeps the file's bytes with each table's
 * offset and length; the other methods look things up in those bytes at each call. glyph_of turns
 * characters into the glyph numbers that subset takes, and subset renumbers them, rebuilds the
 * tables that depend on the numbering and lays out a new file. Numbers are big-endian throughout.
 */
#include "platform/pdf/truetype_subset.h"

#include <algorithm>
#include <map>

namespace lx::terminal {
namespace {

// A read past the end gives 0 instead of touching memory outside the data, so a short table reads
// as if filled up with zeros.
std::uint16_t u16(std::string_view data, std::size_t at) {
  if (at + 2 > data.size()) return 0;
  return static_cast<std::uint16_t>((static_cast<unsigned char>(data[at]) << 8) | static_cast<unsigned char>(data[at + 1]));
}
std::int16_t s16(std::string_view data, std::size_t at) { return static_cast<std::int16_t>(u16(data, at)); }
std::uint32_t u32(std::string_view data, std::size_t at) {
  return (static_cast<std::uint32_t>(u16(data, at)) << 16) | u16(data, at + 2);
}

void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}
void put32(std::string& out, std::uint32_t value) {
  put16(out, value >> 16);
  put16(out, value & 0xFFFF);
}
void set16(std::string& data, std::size_t at, std::uint32_t value) {
  data[at] = static_cast<char>((value >> 8) & 0xFF);
  data[at + 1] = static_cast<char>(value & 0xFF);
}
void set32(std::string& data, std::size_t at, std::uint32_t value) {
  set16(data, at, value >> 16);
  set16(data, at + 2, value & 0xFFFF);
}

// Sums the data as big-endian 32-bit words, wrapping on overflow. A short last word is filled with
// zero bytes (01 02 03 counts as 0x01020300), so padding a table to four bytes does not change its
// sum.
std::uint32_t checksum(std::string_view data) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      word = (word << 8) | (at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : 0U);
    }
    sum += word;
  }
  return sum;
}

// Composite glyph flags.
constexpr std::uint16_t kWordArguments = 0x0001;
constexpr std::uint16_t kScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kXYScale = 0x0040;
constexpr std::uint16_t kTwoByTwo = 0x0080;

// Calls `visit(offset of the component's glyph index)` for each component
// of a composite glyph.
template <typename Visit>
void for_each_component(std::string_view glyph, Visit visit) {
  // A negative contour count marks a composite glyph; its component records start after the
  // 10-byte glyph header.
  if (glyph.size() < 10 || s16(glyph, 0) >= 0) return;
  std::size_t at = 10;
  for (;;) {
    // Flags and glyph index must both lie inside the glyph, since subset writes a new index at the
    // visited offset.
    if (at + 4 > glyph.size()) return;
    const std::uint16_t flags = u16(glyph, at);
    visit(at + 2);
    // A record's length depends on its flags: 0x0021 has word arguments and no scale, so the next
    // record starts 8 bytes on.
    at += 4 + ((flags & kWordArguments) != 0 ? 4 : 2);
    if ((flags & kScale) != 0) at += 2;
    if ((flags & kXYScale) != 0) at += 4;
    if ((flags & kTwoByTwo) != 0) at += 8;
    if ((flags & kMoreComponents) == 0) return;
  }
}

}  // namespace

// Takes over the bytes and returns the font, or sets `error` and returns nothing. Tables are kept
// as offsets, not views, so they stay right when the font object is moved.
std::optional<TrueTypeFont> TrueTypeFont::parse(std::string bytes, std::string& error) {
  TrueTypeFont font;
  font.bytes_ = std::move(bytes);
  const std::string_view data = font.bytes_;
  const std::uint32_t version = u32(data, 0);
  if (version != 0x00010000 && version != 0x74727565) {
    error = "not a TrueType font";
    return std::nullopt;
  }
  const std::uint16_t count = u16(data, 4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    // A directory cut short ends the loop; a needed table lost that way is reported below.
    if (entry + 16 > data.size()) break;
    const Table table{u32(data, entry + 8), u32(data, entry + 12)};
    // Added as size_t, because two 32-bit values could wrap where that is 64 bits wide. table()
    // relies on this check when it cuts its views.
    if (static_cast<std::size_t>(table.offset) + table.length > data.size()) {
      error = "a table runs past the file's end";
      return std::nullopt;
    }
    font.tables_.emplace_back(std::string(data.substr(entry, 4)), table);
  }
  // The other methods dereference table() for these without testing it, so a font lacking one must
  // not get past here.
  for (const char* needed : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap"}) {
    if (!font.table(needed)) {
      error = std::string("no ") + needed + " table";
      return std::nullopt;
    }
  }
  const std::string_view head = *font.table("head");
  const std::string_view hhea = *font.table("hhea");
  TrueTypeMetrics& metrics = font.metrics_;
  metrics.units_per_em = std::max<int>(1, u16(head, 18));
  metrics.x_min = s16(head, 36);
  metrics.y_min = s16(head, 38);
  metrics.x_max = s16(head, 40);
  metrics.y_max = s16(head, 42);
  font.long_offsets_ = s16(head, 50) == 1;
  metrics.ascender = s16(hhea, 4);
  metrics.descender = s16(hhea, 6);
  // At least 1, so that advance_of never computes an index of -1.
  font.long_metrics_ = std::max<int>(1, u16(hhea, 34));
  font.glyph_count_ = u16(*font.table("maxp"), 4);
  const auto os2 = font.table("OS/2");
  // Older or shorter OS/2 tables have no capital height; seven tenths of the ascender stands in,
  // so 1900 gives 1330.
  metrics.cap_height = os2 && u16(*os2, 0) >= 2 && os2->size() >= 90 ? s16(*os2, 88) : metrics.ascender * 7 / 10;

  // The Unicode map of the Windows platform (3, 1) or of the Unicode one (0, 3), format 4.
  const std::string_view cmap = *font.table("cmap");
  const std::size_t cmap_start = static_cast<std::size_t>(cmap.data() - data.data());
  for (std::uint16_t i = 0; i < u16(cmap, 2); ++i) {
    const std::size_t record = 4 + 8 * static_cast<std::size_t>(i);
    const std::uint16_t platform = u16(cmap, record);
    const std::uint16_t encoding = u16(cmap, record + 2);
    const std::uint32_t offset = u32(cmap, record + 4);
    if (((platform == 3 && encoding == 1) || (platform == 0 && encoding == 3)) && u16(cmap, offset) == 4) {
      font.cmap_offset_ = static_cast<std::uint32_t>(cmap_start + offset);
      break;
    }
  }
  // Offset 0 can mean "not found" because the file's own header sits there.
  if (font.cmap_offset_ == 0) {
    error = "no Unicode character map";
    return std::nullopt;
  }
  return font;
}

std::optional<std::string_view> TrueTypeFont::table(std::string_view tag) const {
  for (const auto& [name, where] : tables_) {
    if (name == tag) return std::string_view(bytes_).substr(where.offset, where.length);
  }
  return std::nullopt;
}

// Returns 0, the missing-character glyph, for what the map does not hold; a format 4 map reaches
// no further than 0xFFFF.
std::uint16_t TrueTypeFont::glyph_of(char32_t code_point) const {
  if (code_point > 0xFFFF) return 0;
  const std::string_view data = bytes_;
  const std::size_t map = cmap_offset_;
  const std::size_t segments = u16(data, map + 6) / 2;
  const std::size_t ends = map + 14;
  // Two padding bytes separate the end codes from the start codes.
  const std::size_t starts = ends + 2 * segments + 2;
  const std::size_t deltas = starts + 2 * segments;
  const std::size_t range_offsets = deltas + 2 * segments;
  for (std::size_t s = 0; s < segments; ++s) {
    // Segments are sorted by end code, so the first one that ends at or after the character is the
    // only one that can hold it.
    if (code_point > u16(data, ends + 2 * s)) continue;
    const std::uint16_t start = u16(data, starts + 2 * s);
    if (code_point < start) return 0;
    const std::uint16_t delta = u16(data, deltas + 2 * s);
    const std::uint16_t range_offset = u16(data, range_offsets + 2 * s);
    // The sum wraps at 16 bits, which is how a delta goes down: 0x20 with delta 0xFFE3 gives glyph
    // 3.
    if (range_offset == 0) return static_cast<std::uint16_t>(code_point + delta);
    // The range offset counts bytes from its own slot in the array, not from the start of the map.
    const std::size_t at = range_offsets + 2 * s + range_offset + 2 * (code_point - start);
    const std::uint16_t glyph = u16(data, at);
    return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
  }
  return 0;
}

int TrueTypeFont::advance_of(std::uint16_t glyph) const {
  const std::string_view hmtx = *table("hmtx");
  // Glyphs past the last full entry share its advance, as fixed-width fonts use to save room.
  const int index = std::min<int>(glyph, long_metrics_ - 1);
  return u16(hmtx, 4 * static_cast<std::size_t>(index));
}

std::string_view TrueTypeFont::glyph_data(std::uint16_t glyph) const {
  if (glyph >= glyph_count_) return {};
  const std::string_view loca = *table("loca");
  const std::string_view glyf = *table("glyf");
  // Each glyph ends where the next begins, so loca has one entry more than there are glyphs. Short
  // offsets are stored halved.
  const std::size_t begin = long_offsets_ ? u32(loca, 4U * glyph) : 2U * u16(loca, 2U * glyph);
  const std::size_t end = long_offsets_ ? u32(loca, 4U * (glyph + 1U)) : 2U * u16(loca, 2U * (glyph + 1U));
  // Equal offsets mean a glyph without an outline, such as a blank; subset then writes an empty
  // one.
  if (end <= begin || end > glyf.size()) return {};
  return glyf.substr(begin, end - begin);
}

std::string TrueTypeFont::subset(const std::vector<std::uint16_t>& wanted) const {
  // The glyphs in their new order: 0, the wanted ones, then the parts of
  // composite glyphs that are not wanted themselves.
  std::vector<std::uint16_t> order{0};
  std::map<std::uint16_t, std::uint16_t> renumbered{{0, 0}};
  const auto take = [&](std::uint16_t glyph) {
    // Only a glyph not seen before gets a number, so a repeat or a 0 in `wanted` shifts the later
    // ones: 36, 36, 40 become 1, 1, 2.
    if (renumbered.emplace(glyph, static_cast<std::uint16_t>(order.size())).second) order.push_back(glyph);
  };
  for (const std::uint16_t glyph : wanted) take(glyph);
  // `order` grows while it is walked, which also reaches the parts of parts; an index stays valid
  // when the vector reallocates, an iterator would not.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string_view data = glyph_data(order[i]);
    for_each_component(data, [&](std::size_t at) { take(u16(data, at)); });
  }

  std::string glyf;
  std::string loca;
  std::string hmtx;
  const std::string_view old_hmtx = *table("hmtx");
  for (const std::uint16_t glyph : order) {
    put32(loca, static_cast<std::uint32_t>(glyf.size()));
    std::string data(glyph_data(glyph));
    // Done on a copy, as the font's own bytes must keep the old numbers. The loop above has
    // already given every component a number.
    for_each_component(data, [&](std::size_t at) { set16(data, at, renumbered[u16(data, at)]); });
    glyf += data;
    while (glyf.size() % 4 != 0) glyf += '\0';
    put16(hmtx, static_cast<std::uint32_t>(advance_of(glyph)));
    // Full entries are 4 bytes with the side bearing second; after them come bare 2-byte bearings.
    // With 3 full entries, glyph 5 has its bearing at 12 + 4 = 16.
    const std::size_t side = glyph < long_metrics_ ? 4U * glyph + 2U
                                                   : 4U * static_cast<std::size_t>(long_metrics_) + 2U * (glyph - long_metrics_);
    put16(hmtx, u16(old_hmtx, side));
  }
  put32(loca, static_cast<std::uint32_t>(glyf.size()));

  std::string head(*table("head"));
  set32(head, 8, 0);   // checkSumAdjustment, set below
  set16(head, 50, 1);  // long offsets in loca
  std::string hhea(*table("hhea"));
  // Each glyph got a full entry in hmtx above, so the count of full entries is the count of
  // glyphs.
  set16(hhea, 34, static_cast<std::uint32_t>(order.size()));
  std::string maxp(*table("maxp"));
  set16(maxp, 4, static_cast<std::uint32_t>(order.size()));

  // Sorted by tag, as the font's directory must be.
  std::map<std::string, std::string> out{{"glyf", glyf}, {"head", head}, {"hhea", hhea},
                                         {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
  // Glyph programs are copied unchanged and may call on these tables, so they go along whole where
  // the font has them.
  for (const char* hinting : {"cvt ", "fpgm", "prep"}) {
    if (const auto kept = table(hinting)) out.emplace(hinting, std::string(*kept));
  }

  const auto tables = static_cast<std::uint32_t>(out.size());
  std::uint32_t power = 1;
  std::uint32_t log2 = 0;
  // Finds the largest power of two within the table count, for the directory's search fields: 9
  // tables give 8 and 3, then 128, 3 and 16.
  while (power * 2 <= tables) {
    power *= 2;
    ++log2;
  }
  std::string font;
  put32(font, 0x00010000);
  put16(font, tables);
  put16(font, power * 16);
  put16(font, log2);
  put16(font, tables * 16 - power * 16);
  std::uint32_t offset = 12 + 16 * tables;
  std::size_t head_at = 0;
  std::string body;
  for (const auto& [tag, data] : out) {
    font += tag;
    put32(font, checksum(data));
    put32(font, offset);
    // The length leaves out the padding, while the next offset includes it and so stays a multiple
    // of four.
    put32(font, static_cast<std::uint32_t>(data.size()));
    if (tag == "head") head_at = 12 + 16 * tables + body.size();
    body += data;
    while (body.size() % 4 != 0) body += '\0';
    offset = static_cast<std::uint32_t>(12 + 16 * tables + body.size());
  }
  font += body;
  // Comes last, as it sums the finished file with the field still zero; afterwards the whole file
  // sums to this constant.
  set32(font, head_at + 8, 0xB1B0AFBAU - checksum(font));
  return font;
}

}  // namespace lx::terminal
