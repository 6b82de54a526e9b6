// The statement letters for the 1,000 clients of the history benchmark's
// office (ten years of monthly batches, 96,000 transactions), each with an
// address and an e-mail: as PDFs into a folder (each kept as issued too) and
// as e-mails in a dry run (.eml files), as `lxtools statements --pdf` and
// `lxtools mail statements --dry-run` make them. Prints the wall time of
// each, the bytes a statement and a message, and the peak memory.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/history_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "records/client_contacts.h"
#include "bench/support/tool_run.h"

namespace {

lx::bench::ToolRun run_command(const std::filesystem::path& home, std::vector<std::string> arguments) {
  return lx::bench::run_lxtools(home, std::move(arguments), {{"LX_PAPER", "A4"}});
}

// The files in the folder and their bytes.
std::pair<std::size_t, std::uintmax_t> folder_size(const std::filesystem::path& folder) {
  std::size_t files = 0;
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    bytes += entry.file_size();
  }
  return {files, bytes};
}

void report(const char* what, const lx::bench::ToolRun& run, const std::filesystem::path& folder) {
  const auto [files, bytes] = folder_size(folder);
  std::printf("  %-28s %.2f s, %zu files, %.0f bytes each on average, exit status %d, peak memory so far %ld KiB\n", what,
              run.seconds, files, files == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(files),
              run.status, lx::bench::peak_memory_kib());
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-letters-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  const std::filesystem::path data = lx::bench::write_history_office(home);
  lx::data::ClientContacts contacts;
  for (int n = 1; n <= lx::bench::kHistoryClients; ++n) {
    contacts[std::to_string(1000 + n)] = {{"Accounts Payable", std::to_string(n) + " Market Street", "Bayport, ME 04101"},
                                          "client" + std::to_string(n) + "@example.com", 30};
  }
  lx::data::write_contacts(data, contacts);
  std::printf("statement letters of %d clients over %d monthly batches (%d transactions), a year's lines each\n",
              lx::bench::kHistoryClients, lx::bench::kHistoryBatches,
              lx::bench::kHistoryBatches * lx::bench::kHistoryClientsPerBatch * lx::bench::kHistoryEntriesPerClient);
  const std::filesystem::path pdfs = home / "pdf";
  report("PDFs (and kept as issued)",
         run_command(home, {"statements", "--pdf", pdfs.string(), "--as-of", "1999-12-31", "--from", "1999-01-01"}), pdfs);
  const std::filesystem::path mails = home / "eml";
  report("e-mails, dry run",
         run_command(home, {"mail", "statements", "--as-of", "1999-12-31", "--from", "1999-01-01", "--dry-run",
                            mails.string()}),
         mails);
  std::filesystem::remove_all(home);
  return 0;
}
