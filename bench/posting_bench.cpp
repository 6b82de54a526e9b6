// Posting a batch of 10,000 entries for 1,000 clients: every answer scripted,
// the sheets printed to a text file. Against it, in the same run and in turn
// with it, the floor: the same writes and fsyncs to the same files done bare
// (each client's sheet, history block, journal record and ledger record, the
// snapshot's copies before and the count and the journal's removal after).
// Prints both as min / median / max of several runs and their ratio, the
// share of the posting the three sorts take (timed again on the same tables)
// and the run's peak memory; then the same posting on the PDF printer, in
// turn with both, against the text printer: its time, its peak memory, and
// its pages and bytes a page. Each run is a child process of its
// own, so its peak is its alone; an idle child gives the baseline.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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
#include "bench/support/scripted_posting.h"
#include "bench/support/timing.h"
#include "books/posting_history.h"
#include "safekeeping/posting_journal.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "platform/host.h"
#include "platform/pdf/pdf_printer_sink.h"
#include "platform/printers/printer_sinks.h"
#include "posting/batch_tables.h"
#include "posting/program.h"

namespace {

constexpr int kClients = 1000;
constexpr int kEntries = 10000;
constexpr int kRounds = 7;

using lx::bench::Clock;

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

// Returns the seconds the printer took at the end of the run (the PDF's drawing).
double run_posting(const std::filesystem::path& home, const std::filesystem::path& printout) {
  return lx::bench::run_scripted_posting(home, printout, kClients);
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

// What the posting wrote, cut into the pieces it writes one client at a time.
struct PostingPieces {
  std::vector<std::string> sheets;          // each ends with its form feed
  std::vector<std::string> history_blocks;  // each client's, then the batch's closing line
  std::vector<int> ledger_records;          // in posting order
};

std::string file_bytes(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(read);
  return bytes;
}

// `text` cut after each `end`; a rest without one is the last piece.
std::vector<std::string> cut_after(const std::string& text, std::string_view end) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    pieces.push_back(text.substr(start, at + end.size() - start));
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

PostingPieces pieces_of_posting(const std::filesystem::path& data, const std::filesystem::path& printout) {
  PostingPieces pieces;
  pieces.sheets = cut_after(file_bytes(printout), "\f\n");
  // Every block begins with its "; batch" line.
  const std::string history = file_bytes(lx::data::posting_history_path(data));
  for (std::size_t start = 0; start < history.size();) {
    const std::size_t next = history.find("\n; batch ", start);
    const std::size_t end = next == std::string::npos ? history.size() : next + 1;
    pieces.history_blocks.push_back(history.substr(start, end - start));
    start = end;
  }
  const lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  std::vector<std::pair<float, int>> by_file_value;
  for (int k = 1; k <= kClients; ++k) {
    by_file_value.emplace_back(lx::posting::file_value_of(ledgers.read(k).file_number), k);
  }
  std::sort(by_file_value.begin(), by_file_value.end());
  for (const auto& [value, record] : by_file_value) pieces.ledger_records.push_back(record);
  if (pieces.sheets.size() != std::size_t{kClients} || pieces.history_blocks.size() != std::size_t{kClients} + 1) {
    throw std::runtime_error("the posting did not print and record one piece per client");
  }
  return pieces;
}

void bare_write(int fd, std::string_view bytes) {
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("a bare write failed");
  }
}

void bare_fsync(int fd) {
  if (::fsync(fd) != 0) throw std::runtime_error("a bare fsync failed");
}

void bare_fsync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bare_fsync(fd);
  ::close(fd);
}

int bare_open(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  return fd;
}

// The posting's writes and fsyncs, in its order, with nothing else around them.
void bare_floor(const std::filesystem::path& home, const PostingPieces& pieces) {
  const std::filesystem::path data = home / "C" / "LEDGERS";
  // The snapshot taken before anything is posted: each file copied and synced.
  const std::filesystem::path snapshot = data / "LXSNAPS" / "floor";
  std::filesystem::create_directories(snapshot);
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT", "LXENTRY.DAT"}) {
    const int copy = bare_open(snapshot / name, O_WRONLY | O_CREAT | O_EXCL);
    bare_write(copy, file_bytes(data / name));
    bare_fsync(copy);
    ::close(copy);
  }
  const int list = bare_open(snapshot / "LXCOPY.TXT", O_WRONLY | O_CREAT | O_EXCL);
  bare_write(list, std::string(188, 'x'));
  bare_fsync(list);
  ::close(list);
  bare_fsync_folder(snapshot);
  bare_fsync_folder(snapshot.parent_path());

  const int printout = bare_open(home / "sheets.txt", O_WRONLY | O_CREAT | O_APPEND);
  const int history = bare_open(lx::data::posting_history_path(data), O_RDWR | O_CREAT | O_APPEND);
  const int journal = bare_open(lx::data::posting_journal_path(data), O_WRONLY | O_CREAT | O_APPEND);
  const int ledger = bare_open(data / "LXACCTS.DAT", O_RDWR);
  const std::string journal_record(lx::data::kJournalRecordLength, 'j');
  const std::string ledger_record(lx::data::ClientLedger::kLength, 'l');
  for (std::size_t c = 0; c < pieces.sheets.size(); ++c) {
    bare_write(printout, pieces.sheets[c]);
    bare_write(history, pieces.history_blocks[c]);
    bare_fsync(history);
    if (c == 0) bare_fsync_folder(data);
    bare_write(journal, journal_record);
    bare_fsync(journal);
    if (c == 0) bare_fsync_folder(data);
    const auto offset = static_cast<off_t>(pieces.ledger_records[c] - 1) * lx::data::ClientLedger::kLength;
    if (::pwrite(ledger, ledger_record.data(), ledger_record.size(), offset) != static_cast<ssize_t>(ledger_record.size())) {
      throw std::runtime_error("a bare write failed");
    }
  }
  // The batch closed: its last history line, the ledger and the count on the disk, the journal gone.
  bare_write(history, pieces.history_blocks.back());
  bare_fsync(history);
  bare_fsync(ledger);
  const int rates = bare_open(data / "LXSCHED.DAT", O_RDWR);
  const std::string count(lx::data::RateRecord::kLength, 'c');
  const auto count_offset = static_cast<off_t>(lx::data::kEntryCountRecord - 1) * lx::data::RateRecord::kLength;
  if (::pwrite(rates, count.data(), count.size(), count_offset) != static_cast<ssize_t>(count.size())) {
    throw std::runtime_error("a bare write failed");
  }
  bare_fsync(rates);
  ::unlink(lx::data::posting_journal_path(data).c_str());
  bare_fsync_folder(data);
  for (int fd : {printout, history, journal, ledger, rates}) ::close(fd);
}

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

Spread spread_of(const std::vector<double>& values) {
  return {*std::min_element(values.begin(), values.end()), lx::bench::median(values),
          *std::max_element(values.begin(), values.end())};
}

// The PDF's page count, from the root of its page tree as last updated (the
// one node without a parent: << /Type /Pages /Kids [...] /Count n >>).
int pdf_pages(const std::filesystem::path& pdf) {
  std::FILE* file = std::fopen(pdf.c_str(), "rb");
  if (file == nullptr) return 0;
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(pdf)), '\0');
  const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(read);
  const std::size_t tree = bytes.rfind("<< /Type /Pages /Kids");
  const std::size_t count = tree == std::string::npos ? tree : bytes.find("/Count ", tree);
  return count == std::string::npos ? 0 : std::atoi(bytes.c_str() + count + 7);
}

}  // namespace

// posting_bench [KEEP-DIR]: with a folder named, the first run's printout and
// data files are copied there, to compare them byte for byte between builds.
int main(int argc, char** argv) {
  const std::filesystem::path keep = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path();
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
    // The posting and its floor in turn, so a loaded machine weighs on both alike.
    std::vector<double> posting_seconds;
    std::vector<double> floor_seconds;
    std::vector<double> ratios;
    std::vector<double> posting_cpu;
    std::vector<double> floor_cpu;
    std::vector<double> pdf_seconds;
    std::vector<double> pdf_cpu;
    lx::bench::ChildRun pdf;
    long text_peak_beside_pdf = 0;
    lx::bench::ChildRun text;
    std::uintmax_t text_bytes = 0;
    PostingPieces pieces;
    for (int round = 0; round < kRounds; ++round) {
      const lx::bench::ChildRun run = printed(home / "sheets.txt");
      if (round == 0) {
        text = run;
        text_bytes = std::filesystem::file_size(home / "sheets.txt");
        pieces = pieces_of_posting(data, home / "sheets.txt");
        if (!keep.empty()) {
          std::filesystem::create_directories(keep);
          std::filesystem::copy(home, keep, std::filesystem::copy_options::recursive |
                                                std::filesystem::copy_options::overwrite_existing);
        }
      }
      std::filesystem::remove_all(home);
      make_office(home);
      const lx::bench::ChildRun bare = lx::bench::run_in_child([&] {
        bare_floor(home, pieces);
        return std::string();
      });
      if (!bare.succeeded) throw std::runtime_error("the floor's run failed");
      // And on the PDF printer, in the same turn.
      const lx::bench::ChildRun pdf_run = printed(home / "sheets.pdf");
      pdf_seconds.push_back(pdf_run.seconds);
      pdf_cpu.push_back(pdf_run.cpu_seconds);
      // Both peaks from the same round after the first: a child inherits what
      // the benchmark holds when it starts it (the floor's pieces from then on).
      if (round == 1) {
        pdf = pdf_run;
        text_peak_beside_pdf = run.peak_kib;
      }
      posting_seconds.push_back(run.seconds);
      floor_seconds.push_back(bare.seconds);
      ratios.push_back(run.seconds / bare.seconds);
      posting_cpu.push_back(run.cpu_seconds);
      floor_cpu.push_back(bare.cpu_seconds);
    }
    const Spread posting = spread_of(posting_seconds);
    const Spread floor = spread_of(floor_seconds);
    const Spread ratio = spread_of(ratios);
    std::printf("posting %d entries for %d clients, the sheets printed to a file (%d runs)\n", kEntries, kClients,
                kRounds);
    std::printf("  wall time            %.3f / %.3f / %.3f s (min / median / max)\n", posting.min, posting.median,
                posting.max);
    std::printf("  the floor            %.3f / %.3f / %.3f s (the same writes and fsyncs, bare)\n", floor.min,
                floor.median, floor.max);
    std::printf("  posting / floor      %.2f / %.2f / %.2f (each run against the floor run after it)\n", ratio.min,
                ratio.median, ratio.max);
    const Spread cpu = spread_of(posting_cpu);
    const Spread bare_cpu = spread_of(floor_cpu);
    std::printf("  CPU time             %.3f / %.3f / %.3f s (the floor's: %.3f / %.3f / %.3f s)\n", cpu.min,
                cpu.median, cpu.max, bare_cpu.min, bare_cpu.median, bare_cpu.max);
    std::printf("  the three sorts      %.3f s (%.1f %% of the median run)\n", sorts, 100.0 * sorts / posting.median);
    std::printf("  peak memory          %ld KiB (an idle child: %ld KiB)\n", text.peak_kib, idle_peak);
    std::printf("  printed              %ju bytes\n", text_bytes);

    const std::uintmax_t pdf_bytes = std::filesystem::file_size(home / "sheets.pdf");
    const int pages = pdf_pages(home / "sheets.pdf");
    const Spread on_pdf = spread_of(pdf_seconds);
    std::printf("the same posting on the PDF printer (A4), each sheet drawn as it is printed (%d runs)\n", kRounds);
    std::printf("  wall time            %.3f / %.3f / %.3f s (%.2f times the text printer's median)\n", on_pdf.min,
                on_pdf.median, on_pdf.max, on_pdf.median / posting.median);
    const Spread cpu_on_pdf = spread_of(pdf_cpu);
    std::printf("  CPU time             %.3f / %.3f / %.3f s (%.2f times the text printer's median)\n", cpu_on_pdf.min,
                cpu_on_pdf.median, cpu_on_pdf.max, cpu_on_pdf.median / cpu.median);
    std::printf("  at the end of the run %.3f s (the last sheet drawn, the file synced)\n", std::atof(pdf.said.c_str()));
    std::printf("  peak memory          %ld KiB (%.2f times the text printer's %ld KiB in the same round)\n",
                pdf.peak_kib, static_cast<double>(pdf.peak_kib) / static_cast<double>(text_peak_beside_pdf),
                text_peak_beside_pdf);
    std::printf("  printed              %ju bytes, %d pages, %.0f bytes a page (the text file: %.0f)\n", pdf_bytes,
                pages, pages > 0 ? static_cast<double>(pdf_bytes) / pages : 0.0,
                pages > 0 ? static_cast<double>(text_bytes) / pages : 0.0);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "posting_bench: %s\n", error.what());
    std::filesystem::remove_all(home);
    return 1;
  }
  std::filesystem::remove_all(home);
  return 0;
}
