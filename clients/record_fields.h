#pragma once
// The one-line display of a record's file number, name and responsibility
// that the editors show in their data windows.

#include <string_view>

#include "clients/client_screen.h"

namespace lx::clients {

struct RecordTexts {
  std::string_view file_number;
  std::string_view ledger_name;
  std::string_view responsibility;
};

// "File " at column 5, "Name " at 20, "Responsibility " at 56, each followed by
// its value.
void show_record_texts(Host& host, int row, Colours labels, Colours values, const RecordTexts& texts);

}  // namespace lx::clients
