#include "mainmenu/idle_display.h"

#include <algorithm>
#include <cstddef>

#include "screens/key_codes.h"
#include "screens/screen_text.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::mainmenu {

namespace {

constexpr double kFrameSeconds = 0.1;
constexpr std::string_view kMarquee = "  Be Sure You Have Made Adequate Backup Disks!!  ";
constexpr int kMarqueeLength = 49;
constexpr int kMarqueePositions = 48;  // the counter runs 0 to 47
constexpr std::string_view kHint = "Select a numeric item and then tap <RETURN>";
constexpr int kHintScroll = 47;
// The rule colours run 1 to 14 once, then 8 to 14 over and over.
constexpr int kRuleColourPastLast = 15;
constexpr int kRuleColourRestart = 8;

// «, 58 light horizontal lines, »
std::string rule_text() { return "\xAE" + std::string(58, '\xC4') + "\xAF"; }

std::string_view last_chars(std::string_view text, int count) {
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size())));
  return text.substr(text.size() - n);
}

// Enter, or one printable character other than the space bar (the hidden key included).
bool leaves_idle_display(std::string_view key) {
  if (key.size() != 1) return false;
  const int code = static_cast<unsigned char>(key[0]);
  return code == kEnterCode || code >= 33;
}

}  // namespace

std::string time_of_day_text(std::string_view clock_time) {
  if (clock_time.size() < 8) return std::string(clock_time);
  const int hour = (clock_time[0] - '0') * 10 + (clock_time[1] - '0');
  const std::string_view minutes_seconds = clock_time.substr(clock_time.size() - 6);
  if (hour >= 13) {
    return number_text(hour - 12, Precision::Single) + std::string(minutes_seconds) + " PM";
  }
  if (hour == 12) return " 12" + std::string(minutes_seconds) + " PM";
  return std::string(clock_time) + " AM";
}

void draw_idle_frame(Host& host, IdleCounters& counters) {
  Console& console = host.console();
  console.color(15, 4);
  console.locate(12, 16);
  // A key typed meanwhile ends the wait: the frame is drawn and the key read at once.
  host.pause_until_key(kFrameSeconds);

  if (counters.marquee == kMarqueePositions) counters.marquee = 0;
  const int i = counters.marquee;
  console.print(kMarquee.substr(0, static_cast<std::size_t>(kMarqueeLength - i)));
  say(host, 12, 16, kOnRed, last_chars(kMarquee, i));

  ++counters.rule_colour;
  if (counters.rule_colour == kRuleColourPastLast) counters.rule_colour = kRuleColourRestart;
  const std::string rule = rule_text();
  say(host, 11, 10, {counters.rule_colour, 1}, rule);
  say(host, 13, 10, {counters.rule_colour, 1}, rule);

  say(host, 24, 18, {15, 0}, last_chars(kHint, kHintScroll - i));
  ++counters.marquee;

  // The afternoon and late-evening texts are one character longer than the
  // morning ones: padded to the longer width, so that at 13:00 and at
  // midnight the old text's last "M" does not stay behind.
  std::string time_of_day = time_of_day_text(host.time_text());
  time_of_day.resize(std::max<std::size_t>(time_of_day.size(), 12), ' ');
  say(host, 9, 25, {15, 0}, time_of_day);
  say(host, 9, 45, {15, 0}, host.date_text());
}

std::string run_idle_display(Host& host, IdleCounters& counters) {
  counters = IdleCounters{};
  for (;;) {
    std::string key = host.inkey();
    if (leaves_idle_display(key)) return key;
    draw_idle_frame(host, counters);
  }
}

}  // namespace lx::mainmenu
