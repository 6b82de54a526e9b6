#pragma once
// Gives the terminal back on every way out that is not a normal return: a
// termination signal, a crash, or a stop (Ctrl-Z from a shell or kill -TSTP),
// after which the terminal is taken over again on continue. A file grown past
// the size limit (SIGXFSZ) does not end the program: the write fails instead
// and is reported, with the terminal given back, like a full disk.

#include <termios.h>

#include <string_view>

namespace lx::terminal {

// What the terminal gets when the suite takes it (alternate screen, no
// auto-wrap, cursor hidden) and when it is given back.
inline constexpr std::string_view kTakeOverSequence = "\x1b[?1049h\x1b[?7l\x1b[?25l";
inline constexpr std::string_view kGiveBackSequence = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// From here on the signals restore `cooked` on `fd` (and re-enter `raw` on continue).
void guard_terminal(int fd, const termios& cooked, const termios& raw);
// The signals act as they did before (the terminal has been handed on or
// given back). A signal someone else has taken over since keeps its handler.
void release_terminal_guard();

// From here on a write past the file-size limit (SIGXFSZ) fails with EFBIG,
// reported like a full disk, instead of ending the program without a word.
// guard_terminal does this for the full-screen programs; a command without
// a terminal calls it itself.
void fail_writes_past_size_limit();

// Readable once a resize or a continue has come since it was last emptied
// (-1 before the first guard): a wait for keys watches it beside the terminal.
int signal_wake_fd();

// Set by the signal handlers, cleared by reading them.
bool take_resized();     // the window changed its size
bool take_taken_back();  // the program came back from a stop: repaint everything

}  // namespace lx::terminal
