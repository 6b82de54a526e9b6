// Posting a batch of 10,000 entries for 1,000 clients: every answer scripted,
// the sheets printed to a text file. Prints the wall time of the whole run, the
// share of it the three sorts take (timed again on the same tables) and the
// run's peak memory; then the same posting on the PDF printer, with the PDF's
// pages and its size per page. Each run is a child process of its own, so its
// peak is its alone; an idle child gives the baseline.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "platform/host.h"
#include "platform/terminal/pdf_printer_sink.h"
#include "platform/terminal/printer_sinks.h"
#include "posting/batch_tables.h"
#include "posting/program.h"

namespace {

constexpr int kClients = 1000;
constexpr int kEntries = 10000;

using lx::bench::Clock;

// Keys from a list, a clock that only moves when asked, the printer to a file.
class BenchHost : public lx::Host {
 public:
  BenchHost(std::filesystem::path home, std::unique_ptr<lx::PrinterSink> printer)
      : Host(std::move(printer)), home_(std::move(home)) {}
  void key(std::string k) { keys_.push_back(std::move(k)); }
  std::string inkey() override {
    if (keys_.empty()) throw std::runtime_error("the posting waits for a key the benchmark did not script");
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  }
  lx::ClockReading clock() override { return {}; }
  void pause(double) override {}
  void tone(double, double) override {}
  std::filesystem::path program_directory() override { return home_; }
  std::optional<std::string> setting(std::string_view name) override {
    if (name == "LX_DRIVE_C") return (home_ / "C").string();
    return std::nullopt;
  }

 private:
  std::filesystem::path home_;
  std::deque<std::string> keys_;
};

// A small deterministic generator, so every run posts the same batch.
struct Generator {
  std::uint32_t state = 12345;
  std::uint32_t next(std::uint32_t below) {
    state = state * 1103515245U + 12345U;
    return (state >> 8) % below;
  }
};

std::filesystem::path make_office(const std::filesystem::path& home) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);

  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  lx::data::RateRecord record;
  record.set_rate_month("DEC");
  record.set_rate_year("1989");
  record.set_mileage_rate(0.25F);
  record.set_markup_percent(15);
  record.set_flag_amount(1000);
  rates.write(lx::data::kRatesRecord, record);

  Generator random;
  // File numbers 1000 to 1999 in a shuffled record order.
  std::vector<int> numbers;
  for (int i = 0; i < kClients; ++i) numbers.push_back(1000 + i);
  for (int i = kClients - 1; i > 0; --i) std::swap(numbers[static_cast<std::size_t>(i)], numbers[random.next(static_cast<std::uint32_t>(i + 1))]);
  lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  for (int i = 0; i < kClients; ++i) {
    lx::data::ClientLedger client;
    client.ledger_name = "CLIENT " + std::to_string(numbers[static_cast<std::size_t>(i)]);
    client.file_number = std::to_string(numbers[static_cast<std::size_t>(i)]);
    client.last_line = 5;  // room for the block: no change of paper, no new-account prompt
    client.total_hours = 1;
    ledgers.write(i + 1, client);
  }
  rates.set_ledger_count(kClients);

  // Ten entries a client, in the order an office might type them.
  std::vector<int> owners;
  for (int i = 0; i < kEntries; ++i) owners.push_back(1000 + i % kClients);
  for (int i = kEntries - 1; i > 0; --i) std::swap(owners[static_cast<std::size_t>(i)], owners[random.next(static_cast<std::uint32_t>(i + 1))]);
  lx::data::EntryFile entries(data / "LXENTRY.DAT");
  const std::string types = "TMAPNRF";
  for (int i = 0; i < kEntries; ++i) {
    lx::data::DailyEntry entry;
    entry.file_number = std::to_string(owners[static_cast<std::size_t>(i)]);
    entry.client_name = "CLIENT";
    entry.source = "DT";
    entry.day = std::to_string(1 + random.next(28));
    entry.entry_type = std::string(1, types[random.next(7)]);
    entry.associate = "SMITH";
    entry.subject = "Work";
    entry.hourly_rate = 60;
    entry.hours = 1.5F;
    entry.amount = 90;
    entries.write(i + 1, entry);
  }
  rates.set_entry_count(kEntries);
  return data;
}

// The sheets to a text file, or to a PDF for a printout named *.pdf.
std::unique_ptr<lx::PrinterSink> printer_for(const std::filesystem::path& printout) {
  if (printout.extension() == ".pdf") return lx::terminal::PdfPrinterSink::to_file(printout, {}, "LXPOST");
  return std::make_unique<lx::terminal::PathPrinterSink>(printout, lx::terminal::kTextFileEncoding);
}

// Returns the seconds the printer took at the end of the run (the PDF's drawing).
double run_posting(const std::filesystem::path& home, const std::filesystem::path& printout) {
  BenchHost host(home, printer_for(printout));
  host.key(std::string(1, '\0') + static_cast<char>(77));  // Continue at the first warning
  host.key("\r");
  host.key(" ");  // the printer is ready
  for (int i = 0; i < kClients; ++i) {
    host.key("\r");  // the automatic starting line
    host.key("\r");  // print
  }
  host.key("\r");  // the final warning
  try {
    lx::posting::run(host);
  } catch (const lx::ProgramExit&) {
  }
  const Clock::time_point end = Clock::now();
  host.printer().flush();
  return lx::bench::seconds_since(end);
}

// The three sorts of the posting over the same tables, without their screens.
double sorting_seconds(const std::filesystem::path& data) {
  const lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  std::vector<lx::posting::LedgerRow> ledger_index;
  for (int k = 1; k <= kClients; ++k) {
    const lx::data::ClientLedger record = ledgers.read(k);
    ledger_index.push_back({lx::posting::file_value_of(record.file_number), record.file_number, k});
  }
  const lx::data::EntryFile entries(data / "LXENTRY.DAT");
  std::vector<lx::posting::EntryRow> entry_index;
  for (int k = 1; k <= kEntries; ++k) {
    const lx::data::DailyEntry entry = entries.read(k);
    entry_index.push_back({k, entry.file_number, entry.day, 0});
  }
  const Clock::time_point start = Clock::now();
  lx::posting::sort_ledger_index(ledger_index, nullptr);
  lx::posting::sort_entries_by_file_number(entry_index, nullptr);
  lx::posting::sort_days_within_clients(entry_index, {});
  return lx::bench::seconds_since(start);
}

// The PDF's page count, from its page tree (/Type /Pages ... /Count n).
int pdf_pages(const std::filesystem::path& pdf) {
  std::FILE* file = std::fopen(pdf.c_str(), "rb");
  if (file == nullptr) return 0;
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(pdf)), '\0');
  const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(read);
  const std::size_t tree = bytes.find("/Type /Pages");
  const std::size_t count = tree == std::string::npos ? tree : bytes.find("/Count ", tree);
  return count == std::string::npos ? 0 : std::atoi(bytes.c_str() + count + 7);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-posting-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  try {
    const std::filesystem::path data = make_office(home);
    const double sorts = sorting_seconds(data);  // before the posting changes the books
    const long idle_peak = lx::bench::run_in_child([] { return std::string(); }).peak_kib;
    const auto printed = [&](const std::filesystem::path& printout) {
      // Each run posts the same batch on the office as it was made.
      std::filesystem::remove_all(home);
      make_office(home);
      const lx::bench::ChildRun run =
          lx::bench::run_in_child([&] { return std::to_string(run_posting(home, printout)); });
      if (!run.succeeded) throw std::runtime_error("the run failed");
      return run;
    };
    const lx::bench::ChildRun text = printed(home / "sheets.txt");
    const std::uintmax_t text_bytes = std::filesystem::file_size(home / "sheets.txt");
    std::printf("posting %d entries for %d clients, the sheets printed to a file\n", kEntries, kClients);
    std::printf("  wall time            %.3f s\n", text.seconds);
    std::printf("  the three sorts      %.3f s (%.1f %% of the run)\n", sorts, 100.0 * sorts / text.seconds);
    std::printf("  peak memory          %ld KiB (an idle child: %ld KiB)\n", text.peak_kib, idle_peak);
    std::printf("  printed              %ju bytes\n", text_bytes);

    const lx::bench::ChildRun pdf = printed(home / "sheets.pdf");
    const std::uintmax_t pdf_bytes = std::filesystem::file_size(home / "sheets.pdf");
    const int pages = pdf_pages(home / "sheets.pdf");
    std::printf("the same posting on the PDF printer (A4)\n");
    std::printf("  wall time            %.3f s (%.2f times the text printer's)\n", pdf.seconds,
                pdf.seconds / text.seconds);
    std::printf("  of it the PDF drawn  %.3f s at the end of the run\n", std::atof(pdf.said.c_str()));
    std::printf("  peak memory          %ld KiB\n", pdf.peak_kib);
    std::printf("  printed              %ju bytes, %d pages, %.0f bytes a page\n", pdf_bytes, pages,
                pages > 0 ? static_cast<double>(pdf_bytes) / pages : 0.0);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "posting_bench: %s\n", error.what());
    std::filesystem::remove_all(home);
    return 1;
  }
  std::filesystem::remove_all(home);
  return 0;
}
