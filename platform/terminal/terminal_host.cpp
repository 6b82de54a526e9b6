#include "platform/terminal/terminal_host.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "platform/printers/printer_sinks.h"
#include "platform/terminal/terminal_handover.h"
#include "platform/terminal/terminal_signals.h"

namespace lx::terminal {
namespace {

constexpr double kTicksPerSecond = 18.2;

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

std::unique_ptr<PrinterSink> printer_for(const TerminalOptions& options) {
  return make_printer_sink(options.printer, options.program_directory / "print", options.program_name, local_now(),
                           options.page_settings);
}

termios raw_modes(const termios& cooked) {
  termios raw = cooked;
  ::cfmakeraw(&raw);
  // read() returns at once with what is there; waiting is done by poll().
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// A wait is one poll up to its end (a day at most), woken early only by a
// key or a signal: nothing wakes the program before anything is due.
int milliseconds_until(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 86'400'000));
}

}  // namespace

TerminalOptions TerminalOptions::from(const Environment& environment) {
  TerminalOptions options;
  options.color_mode = color_mode_from(environment);
  options.blink = environment("LX_BLINK").value_or("1") != "0";
  options.sound = environment("LX_SOUND").value_or("on") != "off";
  options.program_directory = program_directory_from(environment);
  options.printer = environment("LX_PRINTER");
  options.page_settings.paper = environment("LX_PAPER");
  for (const std::string_view locale : {"LC_ALL", "LC_PAPER", "LANG"}) {
    options.page_settings.locale = environment(locale);
    if (options.page_settings.locale && !options.page_settings.locale->empty()) break;
  }
  options.page_settings.offset = environment("LX_PDF_OFFSET");
  options.page_settings.command = environment("LX_PDF_COMMAND");
  options.program_name = running_program_name();
  return options;
}

TerminalHost::TerminalHost(TerminalDevice device, TerminalOptions options, std::optional<termios> handed_over_modes)
    : Host(printer_for(options)),
      device_(std::move(device)),
      options_(std::move(options)),
      renderer_(options_.color_mode) {
  page().blink_enabled = options_.blink;
  termios current{};
  if (::tcgetattr(device_.fd(), &current) != 0)
    throw RuntimeError(std::string("Cannot use the terminal (") + std::strerror(errno) + ")");
  cooked_ = handed_over_modes.value_or(current);
  const termios raw = raw_modes(cooked_);
  guard_terminal(device_.fd(), cooked_, raw);
  owns_terminal_ = true;
  ::tcsetattr(device_.fd(), TCSANOW, &raw);
  // A program started by another one finds the alternate screen already up
  // and simply paints over it, so the change of program does not flash.
  if (!handed_over_modes) device_.write_all(kTakeOverSequence);
  // What the program has drawn is on the screen while a slow printer takes its lines.
  printer().notify_before_waiting([this] { show_unshown_change(); });
}

TerminalHost::~TerminalHost() {
  // The printer outlives this part of the host: what it hands on at the end is not shown.
  printer().notify_before_waiting(nullptr);
  give_back_terminal();
}

void TerminalHost::give_back_terminal() {
  if (!owns_terminal_) return;
  owns_terminal_ = false;
  release_terminal_guard();
  device_.write_all(kGiveBackSequence);
  ::tcsetattr(device_.fd(), TCSANOW, &cooked_);
}

void TerminalHost::hand_over_terminal() {
  if (!owns_terminal_) return;
  // Still ours to give back should the next program fail to start.
  release_terminal_guard();
  ::fcntl(device_.fd(), F_SETFD, 0);  // the descriptor lives on in the next program
  publish_handover(Handover{device_.fd(), cooked_});
}

void TerminalHost::render() {
  bell_rung_ = false;
  show_page();
}

void TerminalHost::page_changed() {
  // Often enough to watch a counter run, seldom enough to cost the work nothing.
  constexpr auto kWorkShownEvery = std::chrono::milliseconds(30);
  if (Clock::now() - last_shown_ >= kWorkShownEvery) {
    show_page();
  } else {
    change_unshown_ = true;
  }
}

void TerminalHost::show_unshown_change() {
  if (change_unshown_) show_page();
}

void TerminalHost::show_page() {
  if (take_taken_back()) {
    renderer_.forget_screen();
    window_known_ = false;
  }
  if (take_resized() || !window_known_) {
    window_ = device_.size();
    window_known_ = true;
  }
  std::string frame;
  if (window_ && (window_->columns < ScreenPage::kCols || window_->rows < ScreenPage::kRows)) {
    renderer_.render_too_small(window_->columns, window_->rows, frame);
  } else {
    renderer_.render(page(), frame);
  }
  if (!frame.empty() && !device_.write_all(frame))
    throw RuntimeError(std::string("Cannot write to the terminal (") + std::strerror(errno) + ")");
  last_shown_ = Clock::now();
  change_unshown_ = false;
}

void TerminalHost::collect(int timeout_ms) {
  if (device_.wait_readable(timeout_ms, signal_wake_fd())) decoder_.feed(device_.read_available(), Clock::now());
}

std::string TerminalHost::inkey() {
  render();
  if (held_key_) {
    std::string key = std::move(*held_key_);
    held_key_.reset();
    return key;
  }
  collect(0);
  if (auto key = decoder_.next_key(Clock::now())) return *key;
  return "";
}

std::string TerminalHost::wait_key() {
  for (;;) {
    std::string key = inkey();  // renders, so a resize or a continue is followed at once
    if (!key.empty()) return key;
    // A lone Escape is delivered as soon as it has waited long enough.
    int wait = -1;
    if (const auto settle = decoder_.settle_time()) wait = milliseconds_until(*settle) + 1;
    collect(wait);
  }
}

void TerminalHost::wait_until(Clock::time_point deadline, bool render_on_resize) {
  while (Clock::now() < deadline) {
    collect(std::max(1, milliseconds_until(deadline)));
    if (render_on_resize) render();  // cheap when nothing changed; follows a resize at once
  }
}

void TerminalHost::pause(double seconds) {
  render();
  if (!(seconds > 0)) return;
  const auto length = std::chrono::duration<double>(std::min(seconds, 86400.0));
  wait_until(Clock::now() + std::chrono::duration_cast<Clock::duration>(length), true);
}

bool TerminalHost::pause_until_key(double seconds) {
  render();
  const auto length = std::chrono::duration<double>(std::clamp(seconds, 0.0, 86400.0));
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
  for (;;) {
    if (!held_key_) held_key_ = decoder_.next_key(Clock::now());
    if (held_key_) return true;
    if (Clock::now() >= deadline) return false;
    collect(std::max(1, milliseconds_until(deadline)));
    render();  // cheap when nothing changed; follows a resize at once
  }
}

void TerminalHost::tone(double frequency, double ticks) {
  // Frequencies outside what a PC speaker plays are rests.
  const bool audible = frequency >= 37 && frequency <= 32767;
  show_page();  // what the tone sounds for is on the screen as it sounds
  if (options_.sound && audible && !bell_rung_) {
    device_.write_all("\a");
    bell_rung_ = true;
  }
  if (!(ticks > 0)) return;
  const auto length = std::chrono::duration<double>(std::min(ticks, 65535.0) / kTicksPerSecond);
  wait_until(Clock::now() + std::chrono::duration_cast<Clock::duration>(length), false);
}

ClockReading TerminalHost::clock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&whole, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(whole);
  const double fraction = std::clamp(std::chrono::duration<double>(since_second).count(), 0.0, 0.999999);
  return ClockReading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59) + fraction};
}

std::filesystem::path TerminalHost::program_directory() {
  std::error_code error;
  std::string why;
  try {
    files::ensure_folders(options_.program_directory);
  } catch (const RuntimeError& refused) {
    why = refused.what();
  }
  if (!std::filesystem::is_directory(options_.program_directory, error))
    throw RuntimeError("Cannot create the program directory " + options_.program_directory.string() + " (" +
                       (why.empty() ? std::string("not a folder") : why) + ")");
  return options_.program_directory;
}

std::optional<std::string> TerminalHost::setting(std::string_view name) { return process_environment(name); }

}  // namespace lx::terminal
