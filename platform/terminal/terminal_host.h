#pragma once
// The real host: the page rendered to the terminal whenever the program reads
// the keyboard, pauses, sounds a tone or ends, before the printer keeps it
// waiting, and every few hundredths of a second while it works and draws in
// between; keys decoded from what the terminal sends; the wall clock; the
// bell; printing as $LX_PRINTER says.

#include <termios.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/terminal/frame_renderer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/pdf/pdf_page_setup.h"
#include "platform/terminal/program_paths.h"
#include "platform/terminal/terminal_device.h"

namespace lx::terminal {

struct TerminalOptions {
  ColorMode color_mode = ColorMode::Ansi16;
  bool blink = true;   // the blink switch the program starts with
  bool sound = true;   // false: tones keep their length but stay silent
  std::filesystem::path program_directory;
  std::optional<std::string> printer;  // the printer destination
  PageSettings page_settings;          // the PDF printer's paper and shift
  std::string program_name = "LX";     // for printouts

  // From the environment: NO_COLOR, COLORTERM, TERM, LX_BLINK, LX_SOUND,
  // LX_HOME / XDG_DATA_HOME / HOME, LX_PRINTER, LX_PAPER, LC_ALL / LC_PAPER /
  // LANG, LX_PDF_OFFSET, LX_PDF_COMMAND, and /proc/self/exe.
  static TerminalOptions from(const Environment& environment);
};

class TerminalHost : public Host {
 public:
  // Takes the terminal: raw mode, and the alternate screen unless the program
  // before this one left the terminal so (`handed_over_modes` are then the
  // modes to give back at the end).
  TerminalHost(TerminalDevice device, TerminalOptions options, std::optional<termios> handed_over_modes = {});
  ~TerminalHost() override;

  std::string inkey() override;
  std::string wait_key() override;
  ClockReading clock() override;
  void pause(double seconds) override;
  bool pause_until_key(double seconds) override;
  void tone(double frequency, double ticks) override;
  void page_changed() override;
  std::filesystem::path program_directory() override;
  std::optional<std::string> setting(std::string_view name) override;

  // Shows the page on the terminal now.
  void render();
  // Gives the terminal back as it was before the suite took it (idempotent).
  void give_back_terminal();
  // Leaves the terminal raw on the alternate screen for the next program and
  // puts what it needs into the environment (the page must be rendered first).
  void hand_over_terminal();
  int terminal_fd() const { return device_.fd(); }

 private:
  using Clock = std::chrono::steady_clock;
  // Sends the page's changed cells (the whole page after a stop or a resize).
  void show_page();
  // Shows a change not shown yet: before the program waits on something outside it.
  void show_unshown_change();
  // Reads typed bytes into the decoder, waiting up to `timeout_ms` for the first.
  void collect(int timeout_ms);
  // Sleeps until `deadline` while keeping what is typed; renders on a resize
  // when `render_on_resize`.
  void wait_until(Clock::time_point deadline, bool render_on_resize);

  TerminalDevice device_;
  TerminalOptions options_;
  FrameRenderer renderer_;
  KeyDecoder decoder_;
  // A key that ended a pause_until_key(), handed out by the next inkey().
  std::optional<std::string> held_key_;
  termios cooked_{};
  bool owns_terminal_ = false;
  bool bell_rung_ = false;  // a run of tones rings once
  Clock::time_point last_shown_{};
  bool change_unshown_ = false;  // the page changed since it was last shown
  std::optional<WindowSize> window_;
  bool window_known_ = false;
};

}  // namespace lx::terminal
