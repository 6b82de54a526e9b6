#pragma once
// One record of a data file as the reader shows it: what the record is (live,
// a leftover, past the end) and every field by its name with its decoded
// value, its meaning where it has one, and a flag where it is not what the
// suite writes there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/office/office_view.h"

namespace lx::tools {

struct FieldRow {
  std::string name;
  std::size_t offset = 0;
  std::string value;  // code-page-437 bytes, shown as glyphs
  std::string note;   // a short meaning, or what is wrong (at most 12 characters)
  bool flagged = false;  // not what the suite writes there
  bool in_use = true;    // the field means something in this record
};

enum class Standing {
  Live,      // a counted record in the file
  Leftover,  // in the file but not counted (an earlier batch, a record in no list)
  Missing,   // counted but past the end of the file: it reads as zero bytes
  Plain,     // the location and rates records, which no count governs
};

struct RecordView {
  Standing standing = Standing::Plain;
  std::string standing_text;  // one line, at most 74 characters
  std::vector<FieldRow> rows;
};

RecordView view_record(const OfficeView& office, DataFile file, std::uint64_t record);

}  // namespace lx::tools
