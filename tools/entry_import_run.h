#pragma once
// lxtools import entries: the apply, and what its dry run tells of a run of
// the same import that was stopped (tools/entry_import_run.cpp).

#include <string>

#include "sections/audit_trail.h"
#include "tools/command_line.h"
#include "tools/import_office.h"
#include "tools/imports/entry_import.h"

namespace lx::tools {

// Stores the plan's entries in the office's batch, printed on the audit
// trail, all together or none; `source` is the import's file as named.
// Tells the operator what was stored and what not; gives the exit status.
int apply_entry_import(const CommandLine& command_line, const std::string& source, ImportOffice& office,
                       const RatesInForce& rates, const EntryImportPlan& plan);

// What --apply would do with a stopped run of the same entries, as a dry run
// finds it without taking it; empty when there is none.
std::string stopped_run_said(const ImportOffice& office, const RatesInForce& rates, const EntryImportPlan& plan);

}  // namespace lx::tools
