/*
 * Lets a program run without terminal, printer or real time: keys come from a queue, the clock is
 * a start reading plus elapsed_, and printing lands in memory. A test fills the script and
 * settings, passes the host to run_scripted, then looks at the outcome, lines and tones. Keyboard
 * reads, pauses and tones move elapsed_ on, and an idle stretch is over once it reaches
 * idle_until_.
 */
#include "platform/scripted_host.h"

#include <chrono>
#include <cmath>

#include "platform/runtime_error.h"

namespace lx {

class ScriptedHost::CaptureSink : public PrinterSink {
 public:
  // A form feed is an entry of its own in `lines`, so the size at this moment is the index of the
  // printout's first entry.
  void begin_printout(const PrintoutKind& kind) override { printouts.push_back({kind, lines.size()}); }
  void line(std::string_view text) override { lines.emplace_back(text); }
  void form_feed() override { lines.emplace_back("\f"); }
  // The message is kept, so each later call throws again, unlike flush().
  void deliver() override {
    if (!failure.empty()) throw PrinterError(failure);
  }
  // Once, as a printer that makes its file at the end fails to.
  void flush() override {
    if (flush_failure.empty()) return;
    const std::string failed = std::move(flush_failure);
    // Cleared before the throw so that the next flush succeeds; the move alone does not guarantee
    // an empty string.
    flush_failure.clear();
    throw PrinterError(failed);
  }
  std::vector<std::string> lines;
  std::vector<AnnouncedPrintout> printouts;
  std::string failure;
  std::string flush_failure;
};

ScriptedHost::ScriptedHost(std::filesystem::path program_directory)
    : ScriptedHost(new CaptureSink, std::move(program_directory)) {}

// The printer owns the capture sink; the host keeps a view of it for the tests.
ScriptedHost::ScriptedHost(CaptureSink* capture, std::filesystem::path program_directory)
    : Host(std::unique_ptr<PrinterSink>(capture)),
      program_directory_(std::move(program_directory)),
      capture_(capture) {
  std::filesystem::create_directories(program_directory_);
}

const std::vector<std::string>& ScriptedHost::printed_lines() const { return capture_->lines; }

const std::vector<ScriptedHost::AnnouncedPrintout>& ScriptedHost::announced_printouts() const {
  return capture_->printouts;
}

void ScriptedHost::fail_printer_delivery(std::string message) { capture_->failure = std::move(message); }

void ScriptedHost::fail_printer_flush(std::string message) { capture_->flush_failure = std::move(message); }

ScriptedHost& ScriptedHost::type(std::string_view text) {
  for (char c : text) script_.push_back(ScriptItem{std::string(1, c)});
  return *this;
}

ScriptedHost& ScriptedHost::key(const std::string& one_key) {
  script_.push_back(ScriptItem{one_key});
  return *this;
}

ScriptedHost& ScriptedHost::answer(std::string_view text) {
  type(text);
  return key(keys::kEnter);
}

ScriptedHost& ScriptedHost::idle(double seconds) {
  script_.push_back(ScriptItem{"", seconds});
  return *this;
}

void ScriptedHost::set_clock(ClockReading reading) {
  start_ = reading;
  elapsed_ = 0;
}

void ScriptedHost::advance(double seconds) {
  // Zero, negative, infinite and NaN steps are dropped, so that none can turn the clock back or
  // spoil elapsed_.
  if (seconds > 0 && std::isfinite(seconds)) elapsed_ += seconds;
}

std::string ScriptedHost::inkey() {
  ++keyboard_reads_;
  advance(empty_read_step);
  if (idle_until_ >= 0) {
    if (elapsed_ < idle_until_) return "";
    idle_until_ = -1;
  }
  if (script_.empty()) {
    throw ScriptExhausted("the program waits for a key after the script ran out:\n" + page().dump());
  }
  ScriptItem item = std::move(script_.front());
  script_.pop_front();
  // Extended keys start with a NUL byte but are two bytes long, so they are not taken for an idle
  // stretch.
  if (item.key.empty()) {
    idle_until_ = elapsed_ + item.idle_seconds;
    return "";
  }
  return item.key;
}

ClockReading ScriptedHost::clock() {
  using namespace std::chrono;
  const double start_seconds = start_.hour * 3600.0 + start_.minute * 60.0 + start_.second;
  const double total = start_seconds + elapsed_;
  // Whole days are carried into the date: 1989-12-31 23:59:50 plus 15 s is 86405 s, one day and 5
  // s, so the reading is 1990-01-01 00:00:05. Adding them as sys_days takes care of month and year
  // ends.
  const double whole_days = std::floor(total / 86400.0);
  double in_day = total - whole_days * 86400.0;
  const sys_days day = sys_days(year_month_day(year(start_.year), month(static_cast<unsigned>(start_.month)),
                                               std::chrono::day(static_cast<unsigned>(start_.day)))) +
                       days(static_cast<int>(whole_days));
  const year_month_day date(day);
  ClockReading now;
  now.year = static_cast<int>(date.year());
  now.month = static_cast<int>(static_cast<unsigned>(date.month()));
  now.day = static_cast<int>(static_cast<unsigned>(date.day()));
  now.hour = static_cast<int>(in_day / 3600.0);
  in_day -= now.hour * 3600.0;
  now.minute = static_cast<int>(in_day / 60.0);
  // The seconds keep their fraction; hour and minute are cut to whole numbers.
  now.second = in_day - now.minute * 60.0;
  return now;
}

void ScriptedHost::pause(double seconds) { advance(seconds); }

bool ScriptedHost::pause_until_key(double seconds) {
  // An idle stretch next in the script starts now, as a keyboard read would start it.
  if (idle_until_ < 0 && !script_.empty() && script_.front().key.empty()) {
    idle_until_ = elapsed_ + script_.front().idle_seconds;
    script_.pop_front();
  }
  if (idle_until_ >= 0 && elapsed_ < idle_until_) {
    const double left = idle_until_ - elapsed_;
    pause(std::min(seconds, left));
    // True only if the pause covers the rest of the stretch and a key follows it. With 2 s left, a
    // pause of 5 takes 2 and returns true, a pause of 1 returns false. The key stays queued for
    // inkey(), which also ends the stretch.
    return seconds >= left && !script_.empty() && !script_.front().key.empty();
  }
  // With the script used up a key counts as typed, so that a loop waiting for
  // one goes on to read it and the test fails there with the page it waits on.
  const bool key_next = script_.empty() || !script_.front().key.empty();
  pause(key_next ? 0 : seconds);
  return key_next;
}

void ScriptedHost::tone(double frequency, double ticks) {
  tones_.push_back(RecordedTone{frequency, ticks});
  // 18.2 ticks make a second, so a tone of 9.1 ticks moves the clock on by 0.5 s.
  advance(ticks / 18.2);
}

std::optional<std::string> ScriptedHost::setting(std::string_view name) {
  const auto found = settings_.find(name);
  if (found == settings_.end()) return std::nullopt;
  return found->second;
}

// Returning and a ProgramExit that names no program both count as ending to the system.
// ScriptExhausted is not an lx::RuntimeError, so it passes through to the test.
ScriptedOutcome run_scripted(ProgramEntry program, ScriptedHost& host) {
  ScriptedOutcome outcome;
  try {
    program(host);
    outcome.ended_to_system = true;
  } catch (const ProgramExit& exit) {
    if (exit.started_program.empty()) {
      outcome.ended_to_system = true;
    } else {
      outcome.started_program = exit.started_program;
      outcome.started_arguments = exit.arguments;
    }
  } catch (const RuntimeError& error) {
    outcome.runtime_error = error.what();
  }
  // Runs after a RuntimeError as well. It stands outside the try, so a failure here reaches the
  // caller as a PrinterError and is not put in outcome.runtime_error.
  host.printer().flush();
  return outcome;
}

}  // namespace lx
