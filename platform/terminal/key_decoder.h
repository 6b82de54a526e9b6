#pragma once
// Turns the bytes a terminal sends into PC keys as inkey() gives them: one
// character, or "\0" followed by the scan code of an extended key. Handles the
// xterm, VT220 and Linux-console forms of the cursor and function keys, joins
// sequences split across reads, swallows sequences it does not know, and
// delivers a lone Escape once no further byte follows within a short wait.

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace lx::terminal {

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;
  // How long an Escape waits for the rest of a sequence before it counts as the Escape key.
  static constexpr std::chrono::milliseconds kEscapeWait{30};

  // Bytes just read from the terminal, at time `now`.
  void feed(std::string_view bytes, Clock::time_point now);
  // The next decoded key, if one is complete at time `now`.
  std::optional<std::string> next_key(Clock::time_point now);
  // When the bytes held back (a lone Escape, a partial sequence) are settled;
  // empty when nothing is held back.
  std::optional<Clock::time_point> settle_time() const;

 private:
  enum class Scan { Done, NeedMore };
  Scan scan_one(bool settled);
  Scan scan_escape(bool settled);
  Scan scan_csi(bool settled);
  Scan scan_ss3(bool settled);
  Scan scan_utf8(bool settled);
  void discard_rest_of_sequence();
  // Drops the first `length` bytes of a sequence grown too long, and the rest of it.
  Scan drop_overlong_sequence(std::size_t length);
  // An unfinished sequence waits for more bytes until settled, then is dropped.
  Scan wait_or_drop_pending(bool settled);
  void decode(bool settled);
  void consume(std::size_t count) { pending_.erase(0, count); }
  void push_extended(int scan_code);

  std::string pending_;  // bytes not yet decoded
  // Inside an overlong control sequence: its bytes are dropped up to its final byte.
  bool discarding_ = false;
  Clock::time_point last_byte_{};
  std::deque<std::string> keys_;
};

}  // namespace lx::terminal
