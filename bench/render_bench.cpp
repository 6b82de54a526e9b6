// Bytes the terminal gets for one render, against the UTF-8 bytes of the
// cells that changed: after a typical idle-screen update (a scrolling
// marquee, two rules recoloured, the time and date, a new hint line) and for
// a full repaint of a busy page. Also the time one render takes. Then the
// bytes the terminal gets for whole runs of the real programs on a
// pseudo-terminal: the listing by name and the summary of all balances of
// 1,000 clients, printed to a file, from the printer note until the main
// menu is back. `render_bench [PROGRAMS]` runs the programs of another build.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include "bench/support/bench_office.h"
#include "bench/support/program_on_terminal.h"
#include "platform/cp437.h"
#include "platform/screen_page.h"
#include "platform/terminal/frame_renderer.h"

namespace {

using lx::ScreenPage;

// Nothing here clips or wraps, so the caller keeps the text within the row: 60 characters from
// column 10 end at column 69.
void write(ScreenPage& page, int row, int col, const std::string& text, std::uint8_t attr) {
  // The cast keeps codes above 0x7F, such as '\xC4', from turning negative where char is signed.
  for (char c : text) page.put(row, col++, static_cast<std::uint8_t>(c), attr);
}

// Both ends are inclusive, and the inside is overwritten with blanks, so an outer frame has to be
// drawn before whatever sits in it.
void frame(ScreenPage& page, int top, int left, int bottom, int right, std::uint8_t attr) {
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      std::uint8_t ch = ' ';
      if (row == top || row == bottom) ch = 0xCD;
      if (col == left || col == right) ch = 0xBA;
      // Corners are tested last because they also match both edge tests: the top left cell becomes
      // 0xCD, then 0xBA, and ends as 0xC9.
      if (row == top && col == left) ch = 0xC9;
      if (row == top && col == right) ch = 0xBB;
      if (row == bottom && col == left) ch = 0xC8;
      if (row == bottom && col == right) ch = 0xBC;
      page.put(row, col, ch, attr);
    }
  }
}

// A main-menu-like page: backdrop, framed windows in several colours, shadows.
void busy_page(ScreenPage& page) {
  page.fill(0xB1, 0x17);
  frame(page, 2, 2, 24, 78, 0x1F);
  frame(page, 4, 10, 16, 50, 0x4E);
  frame(page, 6, 54, 14, 74, 0x2F);
  // One column right of the frame that ends at column 50, and one row lower than its rows 4 to 16.
  for (int row = 5; row <= 17; ++row) page.put(row, 51, ' ', 0x00);
  for (int item = 1; item <= 7; ++item)
    write(page, 5 + item, 14, std::to_string(item) + ". Menu item number " + std::to_string(item), 0x4F);
  // Cut to 28 characters, columns 20 to 47, to stay inside the frame's right edge at column 50.
  write(page, 5, 20, std::string(60, '\xC4').substr(0, 28), 0x4E);
  write(page, 18, 10, std::string(60, '\xC4'), 0x1B);
  write(page, 19, 10, std::string(60, '\xC4'), 0x1B);
  write(page, 20, 16, "    Time and expense billing for the small office    ", 0x1E);
  write(page, 3, 60, "12-21-1989 10:00:00", 0x1F);
  write(page, 24, 4, " Use the arrow keys to choose, Enter to start ", 0x70);
}

int utf8_bytes_of_changes(const ScreenPage& before, const ScreenPage& after, int& cells) {
  int bytes = 0;
  cells = 0;
  for (int row = 1; row <= ScreenPage::kRows; ++row) {
    for (int col = 1; col <= ScreenPage::kCols; ++col) {
      if (before.cell(row, col) == after.cell(row, col)) continue;
      ++cells;
      bytes += static_cast<int>(lx::cp437_glyph_utf8(after.cell(row, col).ch).size());
    }
  }
  return bytes;
}

void idle_update(ScreenPage& page, int step) {
  const std::string marquee = "    Time and expense billing for the small office    ";
  // Appending the whole text makes the marquee wrap and leaves enough to cut 49 from: the largest
  // offset, 52 of 53, still gives 54 characters.
  std::string shifted = marquee.substr(static_cast<std::size_t>(step) % marquee.size()) + marquee;
  write(page, 20, 16, shifted.substr(0, 49), 0x1E);
  // Consecutive steps differ in parity, so both rules change colour at every step.
  const std::uint8_t rule = step % 2 ? 0x1C : 0x1B;
  write(page, 18, 10, std::string(60, '\xC4'), rule);
  write(page, 19, 10, std::string(60, '\xC4'), rule);
  write(page, 3, 60, "12-21-1989 10:00:0" + std::to_string(step % 10), 0x1F);
  // The trailing spaces pad this hint to the other's 46 characters, so neither leaves remains of
  // the other.
  write(page, 24, 4, step % 2 ? " Press F1 for help on the item shown          " :
                                " Use the arrow keys to choose, Enter to start ", 0x70);
}

// The screen bytes of one run of `program` from its printer note: a key
// there, `choice` at its menu, until the main menu's notice is up; 0 when
// the run did not get there.
std::size_t bytes_of_run(const std::filesystem::path& programs, const std::string& program, const std::string& menu,
                         const std::string& choice, const char* printer) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("lx-render-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  lx::bench::write_largest_office(home);
  std::size_t bytes = 0;
  {
    if (printer != nullptr) ::setenv("LX_PRINTER", printer, 1);
    lx::bench::Program run(programs / program, home);
    ::unsetenv("LX_PRINTER");
    if (run.wait_for("Tap any Key When Ready", 10000)) {
      run.type(" ");
      if (run.wait_for(menu, 10000)) {
        run.type(choice + "\r");
        if (run.wait_for("Use this program at your own risk", 30000)) bytes = run.bytes_read();
      }
    }
  }
  std::filesystem::remove_all(home);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path programs = argc > 1 ? std::filesystem::path(argv[1]) : lx::bench::programs_folder();
  using lx::terminal::ColorMode;
  using lx::terminal::FrameRenderer;
  for (ColorMode mode : {ColorMode::Ansi16, ColorMode::TrueColor}) {
    const char* mode_name = mode == ColorMode::Ansi16 ? "16 colours" : "true colour";
    ScreenPage page;
    busy_page(page);
    FrameRenderer renderer(mode);
    std::string full;
    renderer.render(page, full);
    int page_bytes = 0;
    for (int row = 1; row <= ScreenPage::kRows; ++row)
      for (int col = 1; col <= ScreenPage::kCols; ++col)
        page_bytes += static_cast<int>(lx::cp437_glyph_utf8(page.cell(row, col).ch).size());
    std::printf("[%s] full repaint of a busy page: %zu bytes for 2000 cells of %d UTF-8 bytes: ratio %.2f\n",
                mode_name, full.size(), page_bytes, static_cast<double>(full.size()) / page_bytes);

    const ScreenPage before = page;
    idle_update(page, 1);
    int cells = 0;
    const int changed_bytes = utf8_bytes_of_changes(before, page, cells);
    std::string update;
    renderer.render(page, update);
    std::printf("[%s] idle update: %d changed cells of %d UTF-8 bytes, %zu bytes sent: ratio %.2f\n", mode_name,
                cells, changed_bytes, update.size(), static_cast<double>(update.size()) / changed_bytes);

    constexpr int kRounds = 20000;
    std::size_t sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int step = 2; step < kRounds + 2; ++step) {
      idle_update(page, step);
      std::string out;
      renderer.render(page, out);
      sent += out.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[%s] %d idle updates: %.2f us per render, %.0f bytes per render on average\n", mode_name, kRounds,
                seconds * 1e6 / kRounds, static_cast<double>(sent) / kRounds);
  }
  // A frame goes out at most every 30 ms, so a run's bytes depend on its timing: the fewest and most of five.
  std::printf("screen bytes of whole runs of the programs in %s (1,000 clients), fewest and most of 5 runs:\n",
              programs.c_str());
  const char* const kCommand = "|cat >/dev/null";
  for (const auto& [program, menu, printer] : {std::tuple{"lxlists", "File NAME on the Ledger Sheet", kCommand},
                                               std::tuple{"lxsumm", "ALL Values, Positive", kCommand},
                                               std::tuple{"lxlists", "File NAME on the Ledger Sheet", ""},
                                               std::tuple{"lxsumm", "ALL Values, Positive", ""}}) {
    std::size_t fewest = SIZE_MAX, most = 0;
    for (int run = 0; run < 5; ++run) {
      const std::size_t bytes = bytes_of_run(programs, program, menu, "2", *printer == '\0' ? nullptr : printer);
      fewest = std::min(fewest, bytes);
      most = std::max(most, bytes);
    }
    std::printf("  %-8s choice 2, printed to %-20s %8zu to %8zu bytes\n", program,
                *printer == '\0' ? "a file" : printer, fewest, most);
  }
  return 0;
}
