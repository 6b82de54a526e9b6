/*
 * Stops an export from overwriting one of the office's own files by comparing resolved paths, not
 * the text typed. It writes nothing itself, so a caller must run it before its write.
 */
#include "tools/exports/export_files.h"

#include <system_error>

#include "books/posting_history.h"
#include "platform/runtime_error.h"
#include "records/client_ledger.h"
#include "records/data_location.h"
#include "safekeeping/posting_journal.h"

namespace lx::tools {

void refuse_office_file(const OfficeView& office, const std::filesystem::path& file) {
  const std::filesystem::path& data = office.resolved.directory;
  const std::filesystem::path own[] = {
      data::posting_history_path(data),
      data::data_file_path(data, data::kLedgerFileName),
      data::data_file_path(data, data::kRatesFileName),
      data::data_file_path(data, data::kEntryFileName),
      data::posting_journal_path(data),
      office.location_file.path(),
  };
  std::error_code unknown;
  // Resolves links and dots in the part that exists and keeps the rest, so a target not yet made
  // compares too: /books/./F becomes /books/F.
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, unknown);
  for (const std::filesystem::path& path : own) {
    std::error_code error;
    if (std::filesystem::weakly_canonical(path, error) == target) {
      throw RuntimeError(file.string() + " is one of the office's own files; nothing was written");
    }
  }
}

}  // namespace lx::tools
