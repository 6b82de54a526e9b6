#pragma once
// The kept copies of the audit trail checked before they are trusted: each
// against its record (audit_copy_identity.h), and all of them against the
// batch waiting, whose every entry had its line in the copy of its run.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "sections/audit_copy.h"

namespace lx {

struct CheckedAuditCopy {
  std::string run;
  std::filesystem::path file;
  KeptPrintout printout;  // what it holds, when it matches its record
  bool sound = false;
};

struct AuditCopiesCheck {
  std::vector<CheckedAuditCopy> copies;  // the sound and the unsound, oldest run first
  // One line each: a copy missing, one that does not match its record, a
  // record damaged, a copy without one.
  std::vector<std::string> problems;
  // Entries of the batch whose lines no copy holds (typed before copies were
  // kept, or a copy removed with its record): no copy of theirs is wrong.
  std::string entries_without_copy;
  std::size_t entry_lines = 0;  // the entries' lines the copies' records count
  bool copies_match() const { return problems.empty(); }
  bool sound() const { return problems.empty() && entries_without_copy.empty(); }
};

// Only reads. `entries_waiting` is the batch's count (0 when none waits).
AuditCopiesCheck check_audit_copies(const std::filesystem::path& data_directory, int entries_waiting);

}  // namespace lx
