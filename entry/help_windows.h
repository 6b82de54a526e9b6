#pragma once
// The help window on the right of the entry screen: its title and fixed
// texts at each prompt, kept as one table. Values that change (the last day,
// the default identifier, the professionals) are written by the prompt after
// the window is shown.

namespace lx {
class Host;
}

namespace lx::entry {

enum class Help {
  Day,               // " Choices: "
  Calendar,          // " Dates "
  FileNumber,        // " File Number "
  Consultant,        // " Consultant I.D./ Default "
  EntryType,         // " Data Type "
  Source,            // " Source of Data "
  ReceiptSource,     // " Source of Recipts "
  Hours,             // " Hours to be Charged "
  NoChargeHours,     // the same, with the line on non-billable time
  HoursInvolved,     // " Hours Worked - Flat Fee ", for a no-charge entry
  FlatFeeHours,      // the same, announcing the dollar amount
  FlatFeeAmount,     // " Flat Fee Dollar Amount "
  Misc,              // " Miscellaneous Charges "
  Prepaid,           // " Pre-Paid / Advanced Costs " (the mark-up is the caller's)
  Mileage,           // " Mileage Charges "
  AccountStatus,     // " Account Status " (the figures are the caller's)
  Comments,          // " Comments / Subject " and the length marks
  ReceiptComments,   // the check register lines, over the comments window
  NameSearch,        // " Possible Names "
  NumberSearch,      // " Possible File Number "
  SearchList,        // " File  Name "
};

// Draws the window for `help` (ReceiptComments only adds its lines).
void show_help(Host& host, Help help);

}  // namespace lx::entry
