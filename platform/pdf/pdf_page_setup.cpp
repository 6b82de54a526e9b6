/*
 * Turns the printer's text settings into a paper and a shift in points, or throws a RuntimeError
 * that quotes the setting. page_setup_from settles the paper first, from its setting or else the
 * locale, then parses the offset, and last checks it against the margins that paper leaves. An
 * empty setting counts as unset.
 */
#include "platform/pdf/pdf_page_setup.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/pdf/pdf_page_layout.h"

namespace lx::terminal {
namespace {

// Further than this is no sheet fed by hand any more, but a mistyped setting.
constexpr double kLargestOffsetMillimetres = 100;

// The territories whose locales print on US Letter (as the C library's paper
// data gives them).
constexpr std::array<std::string_view, 13> kLetterTerritories = {"US", "CA", "MX", "PH", "PR", "CL", "CO",
                                                                 "CR", "GT", "NI", "PA", "SV", "VE"};

// "en_US.UTF-8@euro" -> "US"; empty for "C", "POSIX" and names without one.
std::string_view territory_of(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  std::string_view rest = locale.substr(underscore + 1);
  // Without a codeset or modifier the search gives npos and substr takes all the rest: "es_MX"
  // gives "MX".
  return rest.substr(0, rest.find_first_of(".@"));
}

Paper locale_paper(const std::optional<std::string>& locale) {
  if (!locale) return Paper::A4;
  const std::string_view territory = territory_of(*locale);
  // The match is exact, so a name without a territory, or with one in small letters, falls to A4.
  const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(), territory) !=
                      kLetterTerritories.end();
  return letter ? Paper::Letter : Paper::A4;
}

Paper paper_from(const PageSettings& settings) {
  if (!settings.paper || settings.paper->empty()) return locale_paper(settings.locale);
  if (::strcasecmp(settings.paper->c_str(), "A4") == 0) return Paper::A4;
  if (::strcasecmp(settings.paper->c_str(), "Letter") == 0) return Paper::Letter;
  throw RuntimeError("Printer setting LX_PAPER is \"" + *settings.paper + "\": it must be A4 or Letter");
}

std::optional<double> millimetres(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so a plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the number, as in "2.5mm", is refused rather than ignored.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "nan" and "inf"; a NaN would slip through the size comparison alone.
  if (!std::isfinite(value) || std::abs(value) > kLargestOffsetMillimetres) return std::nullopt;
  return value;
}

void offset_from(const PageSettings& settings, PageSetup& setup) {
  if (!settings.offset || settings.offset->empty()) return;
  const std::string& text = *settings.offset;
  const std::size_t comma = text.find(',');
  // With no comma, substr up to npos takes the whole text and down is 0. With one, both halves
  // must be numbers: "2.5," is refused.
  const auto right = millimetres(std::string_view(text).substr(0, comma));
  const auto down = comma == std::string::npos ? std::optional<double>(0)
                                                : millimetres(std::string_view(text).substr(comma + 1));
  if (!right || !down) {
    throw RuntimeError("Printer setting LX_PDF_OFFSET is \"" + text +
                       "\": it must be millimetres to the right and down, such as 2.5,-4 (at most 100 each)");
  }
  setup.offset_right = *right * kPointsPerMillimetre;
  setup.offset_down = *down * kPointsPerMillimetre;
}

// Millimetres, rounded down to a tenth, for the message.
std::string tenths(double points) {
  // Rounded down so that the limit quoted in the message is itself accepted: 18 points are 6.35 mm
  // and read 6.3.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", std::floor(points / kPointsPerMillimetre * 10) / 10);
  return text;
}

// Every line of a full sheet, all its 8-inch (or narrower) width, stays on the
// sheet: further, part of the printout would not be printed at all.
void check_on_sheet(const PageSettings& settings, const PageSetup& setup) {
  const SheetSize sheet = sheet_size(setup.paper);
  const double sideways = (sheet.width - print_line_width(setup.paper)) / 2;
  const double up = kTopMargin;
  // What a full sheet leaves below its last line: on A4, 841.9 - 24 - 66 * 12 is 25.9 points,
  // about 9.1 mm.
  const double down = sheet.height - kTopMargin - lines_per_sheet(setup.paper) * kLineHeight;
  constexpr double kWhisker = 1e-6;
  if (std::abs(setup.offset_right) <= sideways + kWhisker && setup.offset_down >= -up - kWhisker &&
      setup.offset_down <= down + kWhisker) {
    return;
  }
  throw RuntimeError("Printer setting LX_PDF_OFFSET is \"" + *settings.offset + "\": it puts the print line off the " +
                     (setup.paper == Paper::A4 ? "A4" : "Letter") + " sheet (at most " + tenths(sideways) +
                     " mm right or left, " + tenths(up) + " mm up, " + tenths(down) + " mm down)");
}

}  // namespace

PageSetup page_setup_from(const PageSettings& settings) {
  PageSetup setup;
  setup.paper = paper_from(settings);
  offset_from(settings, setup);
  // check_on_sheet reads settings.offset for its message without testing it, so it may run only
  // when an offset was given.
  if (settings.offset && !settings.offset->empty()) check_on_sheet(settings, setup);
  return setup;
}

}  // namespace lx::terminal
