#pragma once
// The host for tests: keys from a script, a virtual clock, the printer captured
// as lines, tones recorded, and the program started reported instead of run.

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"

namespace lx {

// The key script ran out: the program waits for a key no test supplied.
// what() carries a dump of the page showing where it waits.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RecordedTone {
  double frequency;
  double ticks;
};

// Keys a test types. Extended keys are written with the helpers below.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEscape = "\x1b";
inline const std::string kBackspace = "\b";
inline std::string extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline const std::string kUp = extended(72);
inline const std::string kDown = extended(80);
inline const std::string kLeft = extended(75);
inline const std::string kRight = extended(77);
inline const std::string kF1 = extended(59);
inline const std::string kF2 = extended(60);
inline const std::string kF3 = extended(61);
}  // namespace keys

class ScriptedHost : public Host {
 public:
  // The program directory must exist or be creatable; a test usually passes a
  // fresh temporary folder.
  explicit ScriptedHost(std::filesystem::path program_directory);

  // --- the script ---
  // Each character of `text` is one key.
  ScriptedHost& type(std::string_view text);
  // One key exactly as given (for example keys::kF3 or keys::kEnter).
  ScriptedHost& key(const std::string& one_key);
  // Typed text followed by Enter.
  ScriptedHost& answer(std::string_view text);
  // No key for this many seconds of virtual time (empty reads until then).
  ScriptedHost& idle(double seconds);
  bool script_done() const { return script_.empty(); }

  // --- the clock ---
  void set_clock(ClockReading reading);  // the clock starts here (default 12-21-1989 10:00:00)
  // Each empty keyboard read moves the clock on by this much (default 0.01 s).
  double empty_read_step = 0.01;

  // --- settings ---
  void set_setting(const std::string& name, const std::string& value) { settings_[name] = value; }

  // --- what happened ---
  const std::vector<std::string>& printed_lines() const;  // form feeds as "\f"
  // Each printout announced, with the printed line it began at.
  struct AnnouncedPrintout {
    PrintoutKind kind;
    std::size_t first_line = 0;  // of printed_lines()
  };
  const std::vector<AnnouncedPrintout>& announced_printouts() const;
  // From now on the printer fails as a printer that cannot take its lines
  // does, each time a program waits for them to reach it.
  void fail_printer_delivery(std::string message);
  // The printer fails once when the run's printout is handed on at its end,
  // as a printer that writes its file then (a PDF on a full disk) does.
  void fail_printer_flush(std::string message);
  const std::vector<RecordedTone>& tones() const { return tones_; }
  int keyboard_reads() const { return keyboard_reads_; }

  // Host
  std::string inkey() override;
  ClockReading clock() override;
  void pause(double seconds) override;
  // Ends early at the end of an idle stretch; with a key next in the script
  // (or the script used up) it is a pause of no time (still a pause, for
  // hosts that watch them).
  bool pause_until_key(double seconds) override;
  void tone(double frequency, double ticks) override;
  std::filesystem::path program_directory() override { return program_directory_; }
  std::optional<std::string> setting(std::string_view name) override;

 private:
  struct ScriptItem {
    std::string key;       // empty: an idle stretch
    double idle_seconds = 0;
  };
  void advance(double seconds);
  std::deque<ScriptItem> script_;
  double idle_until_ = -1;
  double elapsed_ = 0;  // virtual seconds since the start reading
  ClockReading start_{1989, 12, 21, 10, 0, 0};
  std::filesystem::path program_directory_;
  std::map<std::string, std::string, std::less<>> settings_;
  std::vector<RecordedTone> tones_;
  int keyboard_reads_ = 0;
  class CaptureSink;
  ScriptedHost(CaptureSink* capture, std::filesystem::path program_directory);
  CaptureSink* capture_ = nullptr;  // owned by the printer
};

// How a program run on the scripted host ended.
struct ScriptedOutcome {
  bool ended_to_system = false;
  std::string started_program;  // "LXMAIN.EXE" when it started one
  std::vector<std::string> started_arguments;  // the command line it gave that program
  std::string runtime_error;    // the run-time's message when it stopped on an error
};

// Runs a program to its end. A run that exhausts its key script throws
// ScriptExhausted (the test fails with the page dump).
ScriptedOutcome run_scripted(ProgramEntry program, ScriptedHost& host);

}  // namespace lx
