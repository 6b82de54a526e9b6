/*
 * Builds a complete set of sample office files from the constant tables below. write_demo_office
 * clears the old rates, ledger and entry files, records where the data lives, then passes each
 * table row through a converter (write_rates, ledger_of, entry_of) and writes the result to a
 * numbered record. Table order therefore decides record numbers, and the counters go in after the
 * records they count. The entries are valued but not posted: the ledger balances come straight
 * from the client table. Client contacts and the office heading are written last, as separate
 * files.
 */
#include "demooffice/demo_office.h"

#include <array>
#include <string_view>

#include "books/office_heading.h"
#include "platform/office_files.h"
#include "records/client_contacts.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"
#include "platform/office_files.h"

namespace lx::demo_office {

namespace {

// Month, year, mileage rate and markup are each used twice, by write_rates for the rates record
// and by entry_of for the entries. Sharing the constants keeps the stored rates and the valued
// amounts in step.
constexpr std::string_view kMonth = "DEC";
constexpr std::string_view kYear = "2026";
constexpr float kMileageRate = 0.35F;
constexpr float kMarkupPercent = 15.0F;
// Goes only into the rates record. Client 1010 owes exactly this amount, which gives the
// comparison a boundary case.
constexpr float kFlagAmount = 1000.0F;

// One person who does the work. The id, name and rate go into a rates record, while an entry takes
// only the name and, for types T and A, the rate.
struct Professional {
  std::string_view id;
  std::string_view name;
  float hourly_rate;
};

// The position matters twice: Entry::professional indexes this array from 0, and write_rates
// stores row i in record i + 1. AVERY is index 0 and record 1, DIAZ index 3 and record 4.
// Reordering the rows would move existing entries to other people.
constexpr std::array<Professional, 4> kProfessionals = {{
    {"100", "AVERY", 150.0F},
    {"200", "BROOKS", 120.0F},
    {"300", "CHEN", 95.0F},
    {"400", "DIAZ", 60.0F},
}};

// One client's ledger as it stands before the month's entries. The figures are set by hand and are
// not calculated from kEntries.
struct Client {
  std::string_view name;
  std::string_view file_number;
  std::string_view responsibility;
  // Negative means in credit, as for 1006 with -125.00.
  double balance_due;  // above the flag amount, in credit, nothing owed ...
  double last_line;    // the line of the sheet last printed on
  double total_hours;
  double total_dollars;
  // Becomes status "C" when true and "O" when false.
  bool closed;
};

// Row i becomes ledger record i + 1, so 1001 is record 1 and 1025 is record 25. The rows cover
// different cases: 1006, 1015 and 1022 are in credit, 1012 and 1025 have only zeros, and 1017 is
// the one closed client. Keep the array size equal to the number of rows, because missing rows
// would become blank clients that are still written and counted.
constexpr std::array<Client, 25> kClients = {{
    {"Harbor View Dental Group", "1001", "CORP", 2450.75, 14, 31.5, 4210.00, false},
    {"Margaret O'Neill", "1002", "SELF", 180.00, 6, 2.0, 300.00, false},
    {"Pinecrest Builders Inc.", "1003", "CORP", 5125.40, 38, 48.0, 7830.15, false},
    {"Estate of Walter Brandt", "1004", "ESTAT", 960.00, 22, 12.5, 1875.00, false},
    {"Riverside Veterinary Clinic", "1005", "CORP", 0.00, 9, 7.0, 1050.00, false},
    {"Samuel & Ruth Okafor", "1006", "SELF", -125.00, 11, 4.5, 675.00, false},
    {"Northgate Hardware Co.", "1007", "CORP", 1310.20, 27, 16.0, 2340.20, false},
    {"Lucia Fernandez", "1008", "SELF", 75.50, 4, 0.5, 75.50, false},
    {"Blue Heron Bakery", "1009", "SELF", 420.00, 12, 3.5, 525.00, false},
    {"Thompson Family Trust", "1010", "TRUST", 1000.00, 18, 10.0, 1500.00, false},
    {"Cascade Freight Lines", "1011", "INS", 3875.60, 51, 40.0, 6120.60, false},
    {"Dr. Anita Raman", "1012", "SELF", 0.00, 0, 0.0, 0.00, false},
    {"Westfield Community Church", "1013", "SELF", 210.00, 8, 2.0, 240.00, false},
    {"Kowalski Auto Body", "1014", "INS", 645.25, 16, 5.5, 1045.25, false},
    {"Greenleaf Landscaping", "1015", "CORP", -40.00, 7, 1.5, 142.50, false},
    {"Alder Creek Apartments LLC", "1016", "CORP", 1895.00, 33, 21.0, 3255.00, false},
    {"Jonathan Whitaker", "1017", "SELF", 0.00, 20, 9.0, 1350.00, true},
    {"Seaside Surf Shop", "1018", "SELF", 330.40, 10, 2.5, 405.40, false},
    {"Meridian Medical Billing", "1019", "INS", 1120.00, 24, 13.0, 1950.00, false},
    {"Olsen Dairy Farm", "1020", "SELF", 95.00, 5, 1.0, 95.00, false},
    {"Carter & Hale Architects", "1021", "CORP", 780.00, 19, 8.0, 1200.00, false},
    {"Ivy Lane Preschool", "1022", "SELF", -310.00, 13, 3.0, 450.00, false},
    {"Grace Nakamura", "1023", "SELF", 52.25, 3, 0.5, 52.25, false},
    {"Summit Orthopedics PC", "1024", "INS", 2980.00, 42, 35.5, 5325.00, false},
    {"Baxter Marine Supply", "1025", "CORP", 0.00, 0, 0.0, 0.00, false},
}};

// The clients' addresses, e-mail and terms (LXCONTACTS.TXT); the others have none on file.
struct Contact {
  // The key the contact is stored under; it matches a client's file_number.
  std::string_view file_number;
  // Unused lines are empty strings and are skipped when the contact is built, so a two-line
  // address gets no blank third line.
  std::array<std::string_view, 3> address;
  std::string_view email;
  int terms_days;  // 0: the office's
};

// Only some clients are listed, and the rows mix three-line and two-line addresses, an empty
// e-mail (1004) and terms both given and left at 0.
constexpr std::array<Contact, 12> kContacts = {{
    {"1001", {"Attn. Accounts Payable", "88 Harbor Drive, Suite 4", "Bayport, ME 04101"}, "billing@harborview.example", 14},
    {"1002", {"12 Elm Street", "Springfield, IL 62701", ""}, "moneill@example.org", 0},
    {"1003", {"Attn. Site Office", "Route 9, Yard 3", "Millbrook, NY 12545"}, "accounts@pinecrest.example", 45},
    {"1004", {"c/o Helen Brandt, Executor", "5 Cedar Lane", "Westport, CT 06880"}, "", 0},
    {"1006", {"240 Oak Avenue", "Riverton, NJ 08077", ""}, "okafor@example.net", 0},
    {"1007", {"Attn. Mr. P. Lindqvist", "1 Market Square", "Northgate, PA 19001"}, "ap@northgate.example", 30},
    {"1008", {"Apt. 3B, 77 Bridge Road", "Fairview, OR 97024", ""}, "lucia.fernandez@example.com", 0},
    {"1011", {"Accounts Department", "Terminal 2, Dock Road", "Tacoma, WA 98421"}, "payables@cascade.example", 60},
    {"1016", {"Management Office", "400 Alder Creek Way", "Boulder, CO 80301"}, "office@aldercreek.example", 0},
    {"1019", {"Attn. Claims", "Suite 210, 9 Meridian Plaza", "Columbus, OH 43215"}, "claims@meridian.example", 30},
    {"1021", {"Attn. Office Manager", "Studio 5, 18 Mill Street", "Portland, ME 04101"}, "studio@carterhale.example", 0},
    {"1024", {"Attn. Practice Manager", "2100 Summit Blvd", "Denver, CO 80202"}, "billing@summitortho.example", 30},
}};

// The letterhead and how to pay, for the statements (LXOFFICE.TXT in the program directory).
constexpr std::string_view kLetterhead =
    "; The demo office's heading and how its clients pay (see the README).\n"
    "AVERY, BROOKS & CHEN\n"
    "Attorneys and Counsellors at Law\n"
    "400 Commerce Street, Suite 12, Bayport, ME 04101\n"
    "Telephone: (207) 555 0142\n"
    "E-mail: accounts@abc-law.example\n"
    "terms_days = 30\n"
    "payment = By bank transfer to Avery, Brooks & Chen, Coastal Savings Bank, routing 011000138, account 4471 2290 11\n"
    "payment = or by check payable to Avery, Brooks & Chen, sent with the slip below.\n"
    "payment = Please quote your file number with every payment.\n";

// A diary line before valuing; entry_of adds the names, month, year and calculated amounts. The
// type decides whether hours, amount or both are used, and the rows leave an unused one at 0.
struct Entry {
  std::string_view file_number;  // one of the clients above
  std::string_view day;
  char type;                     // T M A P N R F
  // Must stay within 0 to 3, since entry_of indexes the array without a range check.
  int professional;              // index into kProfessionals
  std::string_view source;
  std::string_view subject;
  float hours;                   // T, N, F: hours; A: miles
  float amount;                  // M, P, F, R: as typed
};

// About forty entries of the month, every type, in the order an operator
// would type a week of diaries.
constexpr std::array<Entry, 40> kEntries = {{
    {"1001", "1", 'T', 0, "DT", "Review of lease agreement", 2.5F, 0},
    {"1003", "1", 'T', 1, "DT", "Site meeting, change orders", 3.0F, 0},
    {"1003", "1", 'A', 1, "DT", "Drive to site, 42 miles", 42.0F, 0},
    {"1011", "2", 'T', 0, "PH", "Call with carrier's adjuster", 0.5F, 0},
    {"1004", "2", 'P', 2, "DT", "Probate filing fee", 0, 185.00F},
    {"1002", "2", 'R', 3, "CR", "Payment, check 1041", 0, 180.00F},
    {"1007", "3", 'T', 1, "DT", "Inventory count review", 4.0F, 0},
    {"1016", "3", 'F', 0, "DT", "Annual filing, flat fee", 1.5F, 350.00F},
    {"1009", "3", 'M', 3, "DT", "Copies and binding", 0, 24.50F},
    {"1005", "4", 'N', 2, "DT", "Courtesy call, no charge", 0.5F, 0},
    {"1019", "4", 'T', 2, "DT", "Claims reconciliation", 2.0F, 0},
    {"1024", "4", 'P', 0, "DT", "Expert report, outside firm", 0, 750.00F},
    {"1001", "5", 'R', 3, "CR", "Payment, wire transfer", 0, 1200.00F},
    {"1012", "5", 'T', 0, "DT", "First meeting, new matter", 1.0F, 0},
    {"1014", "5", 'A', 3, "DT", "Shop inspection, 18 miles", 18.0F, 0},
    {"1021", "8", 'T', 1, "DT", "Contract draft, phase two", 3.5F, 0},
    {"1013", "8", 'M', 3, "DT", "Courier to county office", 0, 35.00F},
    {"1011", "8", 'T', 0, "DT", "Deposition preparation", 5.0F, 0},
    {"1006", "8", 'R', 3, "CR", "Payment, check 220", 0, 125.00F},
    {"1022", "9", 'F', 2, "DT", "Payroll setup, flat fee", 2.0F, 275.00F},
    {"1010", "9", 'T', 0, "DT", "Trustee meeting", 1.5F, 0},
    {"1003", "9", 'P', 1, "DT", "Permit fees paid for client", 0, 420.00F},
    {"1018", "9", 'T', 3, "DT", "Bookkeeping, November", 2.5F, 0},
    {"1020", "10", 'A', 2, "DT", "Farm visit, 64 miles", 64.0F, 0},
    {"1020", "10", 'T', 2, "DT", "Farm visit, records", 2.0F, 0},
    {"1025", "10", 'T', 1, "DT", "Opening of new account", 1.0F, 0},
    {"1015", "11", 'N', 3, "DT", "Question by phone", 0.2F, 0},
    {"1008", "11", 'M', 3, "DT", "Certified mail", 0, 8.75F},
    {"1024", "11", 'T', 0, "DT", "Settlement conference", 4.0F, 0},
    {"1019", "12", 'R', 3, "CR", "Payment, check 5512", 0, 600.00F},
    {"1007", "12", 'T', 1, "PH", "Call about year end", 0.3F, 0},
    {"1016", "12", 'P', 0, "DT", "Recording fees", 0, 96.00F},
    {"1023", "15", 'T', 3, "DT", "Tax organizer review", 1.0F, 0},
    {"1001", "15", 'T', 0, "DT", "Amendment to lease", 1.5F, 0},
    {"1004", "15", 'A', 2, "DT", "Bank visit, 12 miles", 12.0F, 0},
    {"1009", "16", 'T', 3, "DT", "Quarterly sales tax return", 2.0F, 0},
    {"1021", "16", 'R', 3, "CR", "Payment, check 3307", 0, 780.00F},
    {"1011", "17", 'F', 0, "DT", "Motion filing, flat fee", 1.0F, 500.00F},
    {"1013", "17", 'T', 2, "DT", "Board minutes review", 1.5F, 0},
    {"1002", "18", 'M', 3, "DT", "Document search", 0, 40.00F},
}};

// Linear search by exact file number; the first match wins. The reference points into the constant
// table, so it stays valid for the whole run.
const Client& client_for(std::string_view file_number) {
  for (const Client& client : kClients) {
    if (client.file_number == file_number) return client;
  }
  // An unknown number gives the first client, not an error. Since entry_of copies the number from
  // the client found, a mistyped row would be stored under 1001.
  return kClients.front();
}

// Works in three passes over the same file: erase, professionals, then the rates record. The erase
// has to come first, or it would wipe out what the other two store.
void write_rates(data::RatesFile& rates) {
  // Every record as the rates editor's erase leaves it, then the month's rates.
  for (int n = 1; n <= data::kLastErasedRecord; ++n) {
    data::RateRecord record;
    record.erase_rates();
    rates.write(n, record);
  }
  for (std::size_t i = 0; i < kProfessionals.size(); ++i) {
    const int slot = static_cast<int>(i + 1);
    // Reading the record back and changing three fields keeps the others as the erase left them.
    data::RateRecord record = rates.read(slot);
    record.set_prof_id(kProfessionals[i].id);
    record.set_prof_name(kProfessionals[i].name);
    record.set_prof_rate(kProfessionals[i].hourly_rate);
    rates.write(slot, record);
  }
  // Also changed in place, so that fields not set here keep their stored values.
  data::RateRecord dates = rates.read(data::kRatesRecord);
  dates.set_rate_month(kMonth);
  dates.set_rate_year(kYear);
  dates.set_mileage_rate(kMileageRate);
  dates.set_markup_percent(kMarkupPercent);
  dates.set_flag_amount(kFlagAmount);
  // The rates record carries a professional's id too; it gets "100", the first in the table.
  dates.set_prof_id(kProfessionals.front().id);
  rates.write(data::kRatesRecord, dates);
}

// Copies one table row into a ledger record. Fields not assigned here keep the defaults of
// ClientLedger.
data::ClientLedger ledger_of(const Client& client) {
  data::ClientLedger ledger;
  ledger.ledger_name = std::string(client.name);
  ledger.responsibility = std::string(client.responsibility);
  ledger.file_number = std::string(client.file_number);
  ledger.status = client.closed ? "C" : "O";
  ledger.balance_due = client.balance_due;
  ledger.last_line = client.last_line;
  ledger.total_hours = client.total_hours;
  ledger.total_dollars = client.total_dollars;
  return ledger;
}

// Valued as the daily input values each type.
data::DailyEntry entry_of(const Entry& typed) {
  const Professional& professional = kProfessionals[static_cast<std::size_t>(typed.professional)];
  // Number and name are both taken from the client found, so the two in an entry always belong
  // together.
  const Client& client = client_for(typed.file_number);
  data::DailyEntry entry;
  entry.file_number = std::string(client.file_number);
  entry.client_name = std::string(client.name);
  entry.source = std::string(typed.source);
  entry.day = std::string(typed.day);
  entry.month = std::string(kMonth);
  entry.year = std::string(kYear);
  entry.entry_type = std::string(1, typed.type);
  entry.associate = std::string(professional.name);
  entry.subject = std::string(typed.subject);
  // Fields a case does not set keep their DailyEntry defaults.
  switch (typed.type) {
    case 'T':
      entry.hourly_rate = professional.hourly_rate;
      entry.hours = typed.hours;
      // Rate times hours: AVERY's 2.5 hours at 150.00 give 375.00. The product is formed in double
      // and narrowed to float once.
      entry.amount = static_cast<float>(static_cast<double>(professional.hourly_rate) * typed.hours);
      break;
    case 'A':
      // The hourly rate is stored but plays no part in the amount.
      entry.hourly_rate = professional.hourly_rate;
      // For this type typed.hours holds miles: 42 miles at 0.35 give 14.70. The miles are not
      // copied to entry.hours.
      entry.amount = static_cast<float>(static_cast<double>(typed.hours) * kMileageRate);
      break;
    case 'P':
      entry.amount = typed.amount;
      // The markup is kept apart from the amount: a fee of 185.00 stays 185.00, and 15 percent of
      // it, 27.75, goes here.
      entry.markup_amount = static_cast<float>(static_cast<double>(kMarkupPercent) * typed.amount / 100);
      break;
    case 'N':
      // Time without charge: the hours are recorded, but no rate or amount is set.
      entry.hours = typed.hours;
      break;
    case 'F':
      entry.hours = typed.hours;
      // The flat fee stands as typed and is not derived from the hours: 1.5 hours with a fee of
      // 350.00 stay at 350.00.
      entry.amount = typed.amount;
      break;
    default:  // M and R: the amount as typed
      // A payment keeps its positive sign, so check 1041 is stored as 180.00 and the sign does not
      // mark it as a credit.
      entry.amount = typed.amount;
      break;
  }
  return entry;
}

}  // namespace

// Only the drive letter and path are recorded, not drive_c_folder itself. The caller must
// therefore pass the folder that the programs resolve that drive to, or they will look for the
// files elsewhere.
void write_demo_office(const std::filesystem::path& program_directory, const std::filesystem::path& drive_c_folder) {
  // kPath has to be relative, because joining a rooted path would discard drive_c_folder.
  const std::filesystem::path data_directory = drive_c_folder / kPath;
  files::ensure_folders(program_directory);
  files::ensure_folders(data_directory);
  // Must happen before the files are opened below. Otherwise records from an earlier, longer set
  // could remain after the new ones. A file that does not exist is no error here; other failures
  // throw.
  for (std::string_view name : {data::kRatesFileName, data::kLedgerFileName, data::kEntryFileName})
    std::filesystem::remove(data_directory / name);

  data::DataLocation location;
  location.data_drive = std::string(1, kDrive);
  // The same kPath that formed data_directory, so the recorded location and the folder written to
  // agree.
  location.data_path = kPath;
  data::LocationFile(program_directory, data::DataLocation::kSetupRecordLength).write(location);

  // Stays open to the end of the function, because the counters are written through it after the
  // ledgers and entries.
  data::RatesFile rates(data_directory / data::kRatesFileName);
  write_rates(rates);

  data::LedgerFile ledgers(data_directory / data::kLedgerFileName);
  // Records are numbered from 1 and the array from 0, hence i + 1.
  for (std::size_t i = 0; i < kClients.size(); ++i) ledgers.write(static_cast<int>(i + 1), ledger_of(kClients[i]));
  data::EntryFile entries(data_directory / data::kEntryFileName);
  for (std::size_t i = 0; i < kEntries.size(); ++i) entries.write(static_cast<int>(i + 1), entry_of(kEntries[i]));
  // The counters last: each names records already written.
  rates.set_ledger_count(static_cast<int>(kClients.size()));
  // 40 here, which is also the number of the last entry record.
  rates.set_entry_count(static_cast<int>(kEntries.size()));

  data::ClientContacts contacts;
  for (const Contact& contact : kContacts) {
    // Two rows with the same file number would share this contact: their address lines would add
    // up and the later e-mail would replace the earlier.
    data::ClientContact& details = contacts[std::string(contact.file_number)];
    for (const std::string_view line : contact.address) {
      if (!line.empty()) details.address.emplace_back(line);
    }
    details.email = contact.email;
    // A 0 in the table leaves the contact's terms untouched, so the office's terms apply. 1001
    // gets 14 days of its own, while 1002 gets none.
    if (contact.terms_days > 0) details.terms_days = contact.terms_days;
  }
  data::write_contacts(data_directory, contacts);
  // Goes beside the location file in the program directory, whereas the contacts go with the data
  // files.
  files::replace_file(program_directory / data::kOfficeHeadingName, kLetterhead);
}

}  // namespace lx::demo_office
