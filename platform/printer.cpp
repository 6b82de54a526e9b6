/*
 * Composes characters into a pending line and passes each finished line first to the optional
 * copy, then to the sink. Text, tabs and zones all build up pending_, whose length also gives the
 * head's column. Bars, form feeds, new printouts and flushes first end a non-empty pending line,
 * so the output keeps its order.
 */
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace lx {

Printer::Printer(std::unique_ptr<PrinterSink> sink) : sink_(std::move(sink)) {}

Printer::~Printer() = default;

void Printer::set_width(int columns) { width_ = std::clamp(columns, 1, 255); }

// A full line stays pending until another character comes, so at width 80 a text of 80 characters
// and a newline gives one line, not two.
void Printer::put_char(char c) {
  if (c == '\f') {
    form_feed();
    return;
  }
  if (c == '\n' || c == '\r') {
    end_line();
    return;
  }
  // A line that has reached the width is ended before the next character.
  if (static_cast<int>(pending_.size()) >= width_) hand_on_pending();
  pending_ += c;
}

namespace {
bool moves_the_head(char c) { return c == '\f' || c == '\n' || c == '\r'; }
}  // namespace

void Printer::print(std::string_view text) {
  // As put_char of each character, but a run that fits the line goes on in one piece.
  std::size_t i = 0;
  while (i < text.size()) {
    const auto width = static_cast<std::size_t>(width_);
    if (moves_the_head(text[i]) || pending_.size() >= width) {
      put_char(text[i++]);
      continue;
    }
    std::size_t end = i;
    // The check above leaves at least one free column, so the subtraction cannot wrap round and
    // the run takes at least one character.
    const std::size_t last = std::min(text.size(), i + (width - pending_.size()));
    while (end < last && !moves_the_head(text[end])) ++end;
    pending_.append(text.data() + i, end - i);
    i = end;
  }
}

void Printer::print_stored(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // As a signed char, bytes from 128 up would compare below 32 and be blanked too.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  print(shown);
}

void Printer::end_line() { hand_on_pending(); }

void Printer::hand_on_pending() {
  // The line is gone from the head before the sink takes it: a sink that
  // fails on it must not get it again at the end of the run.
  handed_on_.swap(pending_);
  // The swap left the previous line's text here.
  pending_.clear();
  hand_on(handed_on_);
}

void Printer::hand_on(const std::string& line) {
  if (copy_ != nullptr) copy_->line(line);
  sink_->line(line);
}

void Printer::tab(int column) {
  // At width 80, column 85 becomes 84 % 80 + 1 = 5.
  if (column > width_) column = (column - 1) % width_ + 1;
  column = std::max(column, 1);
  if (head_column() > column) end_line();
  pending_.append(static_cast<std::size_t>(column - head_column()), ' ');
}

void Printer::next_zone() {
  // Zones start at columns 1, 15, 29 and so on: a head at 15 gives (14 / 14 + 1) * 14 + 1 = 29.
  const int next = ((head_column() - 1) / 14 + 1) * 14 + 1;
  if (next > width_) {
    end_line();
    return;
  }
  pending_.append(static_cast<std::size_t>(next - head_column()), ' ');
}

std::string bar_chart_text(const BarChartLine& bar) {
  std::string text = bar.text;
  const auto first = static_cast<std::size_t>(std::max(bar.bar_column, 1) - 1);
  const double share = std::clamp(bar.share, 0.0, 1.0);
  // With bar_column 11, bar_columns 20 and share 0.5, ten blocks cover indexes 10 to 19.
  const auto filled = static_cast<std::size_t>(std::lround(share * bar.bar_columns));
  if (text.size() < first + filled) text.resize(first + filled, ' ');
  constexpr char kFullBlock = static_cast<char>(0xDB);
  for (std::size_t i = 0; i < filled; ++i) text[first + i] = kFullBlock;
  return text;
}

void PrinterSink::bar_line(const BarChartLine& bar) { line(bar_chart_text(bar)); }

void Printer::bar_line(const BarChartLine& bar) {
  if (!pending_.empty()) end_line();
  if (copy_ != nullptr) copy_->bar_line(bar);
  sink_->bar_line(bar);
}

void Printer::begin_printout(const PrintoutKind& kind) {
  if (!pending_.empty()) end_line();
  if (copy_ != nullptr) copy_->begin_printout(kind);
  sink_->begin_printout(kind);
}

void Printer::form_feed() {
  if (!pending_.empty()) end_line();
  if (copy_ != nullptr) copy_->form_feed();
  sink_->form_feed();
}

void Printer::flush() {
  if (!pending_.empty()) end_line();
  sink_->flush();
}

void Printer::notify_before_waiting(std::function<void()> notice) {
  before_waiting_ = notice;
  sink_->notify_before_waiting(std::move(notice));
}

void Printer::deliver() {
  if (before_waiting_) before_waiting_();
  if (copy_ != nullptr) copy_->deliver();
  sink_->deliver();
}

}  // namespace lx
