/*
 * Supplies what hosts have in common, and builds the key wait and the clock texts on the inkey()
 * and clock() of the derived class.
 */
#include "platform/host.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/terminal/program_paths.h"

namespace lx {

Host::Host(std::unique_ptr<PrinterSink> printer_sink) : printer_(std::move(printer_sink)), console_(*this) {}

Host::~Host() = default;

std::string Host::program_name() { return terminal::running_program_name(); }

std::string Host::wait_key() {
  for (;;) {
    std::string key = inkey();
    if (!key.empty()) return key;
  }
}

std::string Host::date_text() {
  const ClockReading now = clock();
  char text[16];
  // The remainders keep each field short, so the text fits the 16 bytes.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
  return text;
}

std::string Host::time_text() {
  const ClockReading now = clock();
  char text[16];
  // floor() drops the fraction, so 59.9 shows as 59 and not as 60.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour % 100, now.minute % 100,
                static_cast<int>(std::floor(now.second)) % 100);
  return text;
}

double Host::seconds_since_midnight() {
  const ClockReading now = clock();
  return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

void Host::start_program(std::string_view name, std::vector<std::string> arguments) {
  // A catch-all handler in a program would swallow this and keep the program running.
  throw ProgramExit{std::string(name), std::move(arguments)};
}

void Host::end_to_system() { throw ProgramExit{}; }

}  // namespace lx
