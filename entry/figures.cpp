// The figures of the entry's type; a letter outside the list is refused.

#include "screens/tunes.h"
#include "entry/figures.h"
#include "platform/host.h"

namespace lx::entry {

Step figures(EntrySession& run) {
  bool kept = false;
  switch (run.current.type) {
    case 'T': kept = time_figures(run); break;
    case 'N': kept = no_charge_figures(run); break;
    case 'F': kept = flat_fee_figures(run); break;
    case 'M': kept = misc_figures(run); break;
    case 'A': kept = mileage_figures(run); break;
    case 'R': kept = receipt_figures(run); break;
    case 'P': kept = prepaid_figures(run); break;
    default:
      beep_tune(run.host);
      return Step::EntryType;
  }
  return kept ? Step::Comments : Step::NewEntry;
}

}  // namespace lx::entry
