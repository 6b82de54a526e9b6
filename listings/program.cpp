/*
 * Hands the listings' frame, reports and step table to the shared report program, starting at the
 * printer note.
 */
#include "listings/program.h"

#include "listings/listings_reports.h"
#include "reports/report_program.h"

namespace lx::listings {

void run(Host& host) {
  run_report_program(host, {kListingsFrame, "No listing can be printed until this is put right.", kListingsReports},
                     kListingsSteps, Step::PrinterNote);
}

}  // namespace lx::listings
