#pragma once
// The entries of one run of lxtools import entries, pending together. A bulk
// import keeps one pending file for its whole run instead of one an entry:
// written whole and on the disk before the first entry's line is printed,
// marked once every line has been handed to the printer, and removed once
// every entry and then the count are on the disk. A stop at any moment
// leaves every printed line either stored or in this file, and the entries
// are stored all together or not at all, so the file also tells a rerun of
// the same import which of its rows the batch holds already.
//
// It is a pending file as the daily input's (safekeeping/pending_entry.h:
// the same name, lock and rename), told apart by its first bytes:
//   0    8  "LXPENDI1"
//   8    4  entry_count as read before the first line was printed
//   12   4  N, the entries
//   16   2  L, the length of the import's file name; then L bytes of it
//   ..   2  M, the length of the run's audit copy's file name; then M bytes
//   ..  N * 140  each entry: its line in the import's file (4 bytes), then
//           its record as LXENTRY.DAT will hold it (136)
//   ..   4  CRC-32 of everything before
//   ..   1  1 once every line has been handed to the printer, else 0

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/daily_entry.h"
#include "records/field_codec.h"

namespace lx::data {

inline constexpr std::string_view kPendingImportMagic = "LXPENDI1";

struct PendingImport {
  int count_before = 0;
  std::string source;      // the import's file, as it was named
  std::string audit_copy;  // the run's copy's file name under LXAUDIT; empty when none
  std::vector<int> lines;  // each entry's line in the import's file
  std::vector<RecordBytes> entries;  // each as LXENTRY.DAT will hold it (136 bytes)
  bool printed = false;  // every line was handed to the printer
};

RecordBytes encode_pending_import(const PendingImport& pending);
// The offset of the printed mark in the bytes encode_pending_import gives.
std::size_t printed_mark_offset(const PendingImport& pending);
bool is_pending_import(std::span<const std::uint8_t> bytes);
// The import, or nullopt with `problem` saying what is wrong with the bytes.
std::optional<PendingImport> decode_pending_import(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace lx::data
