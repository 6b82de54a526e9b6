#pragma once
// The office's books handed to its accountant: the four files and the
// posting history as CSV tables, and the posting history as a journal with
// the clients' opening balances. Read from the files as the file tool opens
// them, so nothing of the office is ever written.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/office_view.h"

namespace lx::tools {

// What an export wrote and what it had to leave out, for the operator.
struct ExportReport {
  std::vector<std::string> written;   // one line per file written
  std::vector<std::string> left_out;  // one line per thing that could not be read
};

// How clients.csv gives the ledgers' amounts and hours: as printed (to the
// cent, for a spreadsheet), or exactly as the file holds them (--exact, for a
// file read back in).
enum class CsvFigures { AsPrinted, AsStored };

// clients.csv, batch.csv, rates.csv, professionals.csv and history.csv in
// `folder` (made when missing), each written whole or not at all.
ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder,
                        CsvFigures figures = CsvFigures::AsPrinted);

// The posting history with every live client's opening balance as of its
// first posting, each client's receivable under its present name, and a
// marked difference for a balance changed since by hand.
ExportReport export_journal(const OfficeView& office, const std::filesystem::path& file);

// What the tool writes for the office must never go over one of the office's
// own files (the history above all): throws lx::RuntimeError when `file` is one.
void refuse_office_file(const OfficeView& office, const std::filesystem::path& file);

}  // namespace lx::tools
