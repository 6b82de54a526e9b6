#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace lx {

Printer::Printer(std::unique_ptr<PrinterSink> sink) : sink_(std::move(sink)) {}

Printer::~Printer() = default;

void Printer::set_width(int columns) { width_ = std::clamp(columns, 1, 255); }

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
  if (static_cast<int>(pending_.size()) >= width_) {
    const std::string line = std::move(pending_);
    pending_.clear();
    hand_on(line);
  }
  pending_ += c;
}

void Printer::print(std::string_view text) {
  for (char c : text) put_char(c);
}

void Printer::print_stored(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    put_char(byte < 32 || byte == 127 ? ' ' : c);
  }
}

void Printer::end_line() {
  // The line is gone from the head before the sink takes it: a sink that
  // fails on it must not get it again at the end of the run.
  const std::string line = std::move(pending_);
  pending_.clear();
  hand_on(line);
}

void Printer::hand_on(const std::string& line) {
  if (copy_ != nullptr) copy_->line(line);
  sink_->line(line);
}

void Printer::tab(int column) {
  if (column > width_) column = (column - 1) % width_ + 1;
  column = std::max(column, 1);
  if (head_column() > column) end_line();
  pending_.append(static_cast<std::size_t>(column - head_column()), ' ');
}

void Printer::next_zone() {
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

void Printer::form_feed() {
  if (!pending_.empty()) end_line();
  if (copy_ != nullptr) copy_->form_feed();
  sink_->form_feed();
}

void Printer::flush() {
  if (!pending_.empty()) end_line();
  sink_->flush();
}

void Printer::deliver() {
  if (copy_ != nullptr) copy_->deliver();
  sink_->deliver();
}

}  // namespace lx
