#pragma once
// The office as tables, the same for every export that writes tables (CSV,
// the spreadsheet): the clients, the batch waiting, the rates, the
// professionals and the posting history, each cell as text with the kind of
// its column, so a spreadsheet can keep a file number as text and money as a
// number to the cent.

#include <string>
#include <string_view>
#include <vector>

#include "tools/exports/export_files.h"

namespace lx::tools {

// How the tables give the money, and the ledgers' hours: as printed (to the
// cent, for a spreadsheet), or exactly as the file holds them (--exact, for a
// file read back in).
enum class CsvFigures { AsPrinted, AsStored };

enum class ColumnKind {
  Text,    // as it stands, file numbers included ("0101")
  Number,  // a figure as the file holds it
  Money,   // dollars to the cent (as stored, with --exact)
  Date,    // ISO 8601; empty for none
};

struct OfficeTable {
  std::string name;  // "clients": the file is clients.csv, the sheet "clients"
  std::string said_one, said_many;  // "client", "clients": what a row is, for the report
  std::vector<std::string> header;
  std::vector<ColumnKind> kinds;  // one a column
  std::vector<std::vector<std::string>> rows;
};

// Every table, in the order the exports write them; what cannot be read goes
// into `report`.
std::vector<OfficeTable> office_tables(const OfficeView& office, CsvFigures figures, ExportReport& report);

// "25 clients", "the rates in force": what the report says the table holds.
std::string table_said(const OfficeTable& table);

}  // namespace lx::tools
