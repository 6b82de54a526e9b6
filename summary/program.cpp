#include "summary/program.h"

#include "reports/damaged_figures.h"
#include "reports/report_program.h"
#include "summary/summary_reports.h"

namespace lx::summary {

// A damaged balance could be either: such a client is in both summaries.
bool owes(const ReportContext&, const data::ClientLedger& client) { return client.balance_due > 0 || balance_is_damaged(client); }
bool owes_nothing(const ReportContext&, const data::ClientLedger& client) { return client.balance_due <= 0 || balance_is_damaged(client); }

void run(Host& host) {
  run_report_program(host, {kSummaryFrame, "No summary can be printed until this is put right.", kSummaryReports},
                     kSummarySteps, Step::PrinterNote);
}

}  // namespace lx::summary
