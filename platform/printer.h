#pragma once
// The printer stream: lines of a set width, tab to a column, form feed.
// Where the lines go is a PrinterSink (a file, a device, a command, or a test's
// capture); this class only composes the lines.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lx {

// One line of a bar chart: its text (code-page-437 bytes) with the bar's
// room left blank, the room's first column (from 1) and width in columns,
// and the share of the room the bar fills, from 0 to 1.
struct BarChartLine {
  std::string text;
  int bar_column = 1;
  int bar_columns = 0;
  double share = 0;
};

// The line as type alone prints it: the bar a run of full blocks (code page
// 437) across its share of the room.
std::string bar_chart_text(const BarChartLine& bar);

// The file a run's printout went to, and the pages it holds (sheets of paper
// for a PDF, pages up to each form feed for a text file).
struct PrintoutFile {
  std::filesystem::path file;
  int pages = 0;
};

// What a printout is, told before its first line: its title, the kind and
// the date ("Ledger sheets, posting of 2026-12-31"), and the columns of the
// widest line it prints, which set the pitch of a printer that has several.
struct PrintoutKind {
  std::string title;
  int columns = 80;
};

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // A new printout begins: one that makes files makes this one a file of its
  // own (the one before ends there), set for its columns.
  virtual void begin_printout(const PrintoutKind& /*kind*/) {}
  // One finished line, code-page-437 bytes, without its line end.
  virtual void line(std::string_view text) = 0;
  // A line of a bar chart. A sink that draws only type prints the bar as a
  // run of full blocks across its share of the room; one that can draw, draws it.
  virtual void bar_line(const BarChartLine& bar);
  // The page is ejected (character 12).
  virtual void form_feed() = 0;
  // Everything printed so far is handed on (end of run).
  virtual void flush() {}
  // Returns once every finished line has reached the printer (a command has
  // read it), or fails as the printer does; what is written straight to a
  // file or a device has reached it already.
  virtual void deliver() {}
  // The file the run's printout went to so far, for the printers that make a
  // file of it (nullopt for a device, a command, a text file the operator
  // named, or before the first line).
  virtual std::optional<PrintoutFile> printout() const { return std::nullopt; }

  // `notice` is called whenever the sink is about to wait on something
  // outside the program (a command that has not read its lines yet, a busy
  // device, a document being drawn), so that the screen is shown first.
  void notify_before_waiting(std::function<void()> notice) { before_waiting_ = std::move(notice); }

 protected:
  void before_waiting() const {
    if (before_waiting_) before_waiting_();
  }

 private:
  std::function<void()> before_waiting_;
};

class Printer {
 public:
  explicit Printer(std::unique_ptr<PrinterSink> sink);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // A printout begins (the pending line, if any, is printed first).
  void begin_printout(const PrintoutKind& kind);
  // 132 or 140 columns; text reaching the width is wrapped onto a new line.
  void set_width(int columns);
  int width() const { return width_; }

  // Prints text at the head; character 12 inside the text ejects the page.
  void print(std::string_view text);
  // Prints a text read from a data file: its control bytes are printed as
  // blanks, so a damaged name can neither eject the page nor break the line
  // (nor send a command to a printer device).
  void print_stored(std::string_view text);
  // Ends the current line (a line with nothing on it is printed empty).
  void end_line();
  // Moves the head to column n (from 1). When the head is already past it,
  // the line ends and the next one is padded to the column.
  void tab(int column);
  // Moves to the next print zone of 14 columns.
  void next_zone();
  // Ejects the page: the pending line (if any) is printed first. This is how
  // a report starts a new page on any printer (the PDF printer begins a new
  // PDF page; a form feed on a page with nothing printed since the last one
  // ejects a blank sheet, as paper did, and one at the end of a run adds none).
  void form_feed();
  // One line of a bar chart, on a line of its own (the pending line, if any, is printed first).
  void bar_line(const BarChartLine& bar);
  // The column the head stands at, from 1.
  int head_column() const { return static_cast<int>(pending_.size()) + 1; }
  // Hands everything on to the sink; called when a program ends.
  void flush();
  // Returns once the lines ended so far have reached the printer (the
  // pending line is not one of them), or fails as the printer does.
  void deliver();
  // What the sink says of the run's printout file (see PrinterSink::printout).
  std::optional<PrintoutFile> printout() const { return sink_->printout(); }
  // From now on every line and page is also handed to `copy` (nullptr: no
  // longer), each before the printer gets it, and deliver() has the copy
  // deliver first: a copy that cannot take a line stops it short of the paper.
  void keep_copy(PrinterSink* copy) { copy_ = copy; }
  // `notice` is called before the printer may keep the program waiting:
  // before deliver() waits, and whenever the sink is about to wait.
  void notify_before_waiting(std::function<void()> notice);

 private:
  void put_char(char c);
  void hand_on_pending();
  void hand_on(const std::string& line);
  std::unique_ptr<PrinterSink> sink_;
  PrinterSink* copy_ = nullptr;
  std::function<void()> before_waiting_;
  std::string pending_;
  std::string handed_on_;  // the line being handed on; its room is kept for the next line
  int width_ = 80;
};

}  // namespace lx
