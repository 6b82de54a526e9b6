#include "screens/text_entry.h"

#include "screens/key_codes.h"
#include "platform/host.h"

namespace lx {
namespace {

constexpr std::string_view kLeft = "\x1d";  // the console's one-column-left control

enum class Flicker { CursorAndRight, OwnCell };

// The page's typing cursor stays on only while the entry waits, also when a
// program change or a test's empty script leaves the entry by an exception.
class TypingCursorOn {
 public:
  explicit TypingCursorOn(ScreenPage& page) : page_(page) { page_.typing_cursor = true; }
  ~TypingCursorOn() { page_.typing_cursor = false; }
  TypingCursorOn(const TypingCursorOn&) = delete;
  TypingCursorOn& operator=(const TypingCursorOn&) = delete;

 private:
  ScreenPage& page_;
};

void draw_flicker(Console& console, Flicker flicker) {
  if (flicker == Flicker::CursorAndRight) {
    console.print("_ ");
    console.print(kLeft);
    console.print(kLeft);
    console.print(" ");
    console.print(kLeft);
  } else {
    console.print("_");
    console.print(kLeft);
    console.print(" ");
    console.print(kLeft);
  }
}

void rub_out_one(Console& console) {
  console.print(kLeft);
  console.print(" ");
  console.print(kLeft);
}

// Control characters other than the editing keys would act on the console
// (12 clears the page, 11 homes the cursor) and end up inside a name, and an
// extended key would put "\0" and a scan code there: neither adds anything.
bool adds_to_text(std::string_view key) {
  if (key.size() != 1) return false;
  const auto code = static_cast<unsigned char>(key.front());
  return code >= 32;
}

// A key is taken only while its echo and the flickering cursor after it stay
// on the entry's row: past column 80 the console runs on into the next row and
// at the bottom scrolls the whole screen away (a pasted text would). No
// answer of the suite comes near the edge of the screen.
bool fits_on_row(const Console& console, std::string_view key, Flicker flicker) {
  const int flicker_cells = flicker == Flicker::CursorAndRight ? 2 : 1;
  return console.col() + static_cast<int>(key.size()) + flicker_cells - 1 <= ScreenPage::kCols;
}

std::string run_entry(Host& host, Flicker flicker) {
  const TypingCursorOn typing(host.page());
  Console& console = host.console();
  std::string text;
  for (;;) {
    const std::string key = host.wait_key();
    draw_flicker(console, flicker);
    if (key.size() == 1) {
      const int code = last_key_code(key);
      if (code == kEnterCode) return text;
      if (code == kBackspaceCode) {
        if (!text.empty()) {
          text.pop_back();
          rub_out_one(console);
        }
        continue;
      }
      if (code == kCtrlXCode) {
        for (std::size_t i = 0; i < text.size(); ++i) rub_out_one(console);
        text.clear();
        continue;
      }
    }
    if (adds_to_text(key) && fits_on_row(console, key, flicker)) {
      text += key;
      console.print(key);
    }
  }
}

}  // namespace

std::string text_entry(Host& host) { return run_entry(host, Flicker::CursorAndRight); }

std::string text_entry_own_cell(Host& host) { return run_entry(host, Flicker::OwnCell); }

}  // namespace lx
