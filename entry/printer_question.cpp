// Printing on or off. Off needs two confirmations: without the audit trail
// no entry of the run is stored.

#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

// Shared by both questions, so the second window covers the first exactly.
constexpr WindowSpec kQuestion{8, 6, 11, 74, 2, 14, 4, 0, 1};

// Warns and waits for a key, but changes nothing in the run; printer_question() then starts again
// from its first question.
void warn_fatal(Host& host) {
  beep_tune(host);
  draw_window(host, {8, 6, 11, 74, 2, 14, 2, 0, 1}, " This can be FATAL ");
  draw_window(host, {9, 8, 10, 72, 0, 4, 4, 0, 0});
  say(host, 9, 25, {31, 4}, "THIS MAY DAMAGE YOUR DATA BASE");
  say(host, 10, 20, kOnRed, "To cancel, enter  REDO  at next screen. ");
  say(host, 11, 28, kOnRed, "Tap any Key when ready.");
  wait_for_key(host);
}

}  // namespace

Step printer_question(EntrySession& run) {
  Host& host = run.host;
  draw_frame(host, true);
  draw_window(host, kQuestion, " Make Sure The Printer is in Compressed Format ");
  host.console().locate(10, 25);
  const std::string ready = to_capitals(line_input_here(host, kOnRed, "Is the printer ready   Y/N  ", true));
  if (ready == "Y") {
    run.printing = true;
    return Step::RatesInEffect;
  }
  // A bare Enter counts as N and goes on to the second question; other text, such as MAYBE, asks
  // the first one again.
  if (!ready.empty() && ready != "N") return Step::PrinterQuestion;

  // Set before the confirmation, yet it takes effect only with a Y below: every other answer
  // repeats this step, where a Y to the first question turns printing on again. While it is off,
  // rates_in_effect() skips its screen and heading, and final_check() goes to a new entry instead
  // of Store.
  run.printing = false;
  draw_window(host, kQuestion, " If you do not print, you have absoluety no audit trail ");
  say(host, 9, 25, kOnRed, "NOTHING IS GOING TO BE PRINTED");
  host.console().locate(10, 29);
  const std::string sure = to_capitals(line_input_here(host, kOnRed, "Is this correct?  Y/N ", false));
  if (sure == "Y") return Step::RatesInEffect;
  if (sure == "N") warn_fatal(host);
  return Step::PrinterQuestion;
}

}  // namespace lx::entry
