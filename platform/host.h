#pragma once
// The host: what a program once got from the PC and its run-time. One object
// per running program, passed by reference; there is no global state, so a
// test can run many programs in one process.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/printer.h"
#include "platform/screen_page.h"

namespace lx {

// Local wall-clock time as the clock gives it.
struct ClockReading {
  int year = 1989, month = 1, day = 1;
  int hour = 0, minute = 0;
  double second = 0;  // with its fraction
};

// How a program ended: by starting another one, or back to the operating system.
// Thrown by Host::start_program and Host::end_to_system; the program runner
// catches it after every file of the program has been closed by unwinding.
struct ProgramExit {
  std::string started_program;  // "LXPOST.EXE"; empty when ending to the system
  std::vector<std::string> arguments;  // the started program's command line after its name
};

class Host {
 public:
  explicit Host(std::unique_ptr<PrinterSink> printer_sink);
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  ScreenPage& page() { return page_; }
  Console& console() { return console_; }
  Printer& printer() { return printer_; }

  // Keyboard: one key without waiting: "" when none, one character, or
  // "\0" followed by the scan code for an extended key. The real host shows
  // the page on the terminal first.
  virtual std::string inkey() = 0;
  // Waits for a key and gives it, as inkey() called until it gives one would,
  // but a host that can sleeps until something is typed instead of asking
  // again and again. The page is shown first.
  virtual std::string wait_key();

  // The program has changed the page. A host that shows the page while the
  // program works between two waits may show it now.
  virtual void page_changed() {}

  // Clock.
  virtual ClockReading clock() = 0;
  std::string date_text();      // "MM-DD-YYYY"
  std::string time_text();      // "HH:MM:SS"
  double seconds_since_midnight();
  // Waits until the clock has moved on by at least `seconds` (the page is shown first).
  virtual void pause(double seconds) = 0;
  // The same wait inside a loop that waits for a key: it ends as soon as a key
  // has been typed (true), which stays for the next inkey(), so the loop
  // answers at once instead of at the end of its pause. A host that cannot
  // tell early waits the whole pause.
  virtual bool pause_until_key(double seconds) {
    pause(seconds);
    return false;
  }

  // Speaker: a tone of `frequency` hertz for `ticks` clock ticks (18.2 a second).
  virtual void tone(double frequency, double ticks) = 0;

  // Launcher. "LXPOST.EXE" names the program `lxpost` beside the running one;
  // the arguments are its command line (none for a program of the menu).
  [[noreturn]] void start_program(std::string_view name, std::vector<std::string> arguments = {});
  [[noreturn]] void end_to_system();

  // The program directory (holds LXDRIVE.DAT), created when missing.
  virtual std::filesystem::path program_directory() = 0;
  // A setting of the suite (an environment variable for the real host).
  virtual std::optional<std::string> setting(std::string_view name) = 0;
  // The running program's name for messages and the office's lock: "LXCLIENT".
  virtual std::string program_name();

 private:
  ScreenPage page_;
  Printer printer_;
  Console console_;
};

// A program of the suite: it runs until it starts another program or ends.
using ProgramEntry = void (*)(Host&);

}  // namespace lx
