/*
 * Fills a fixture with a small set of matching records: two professionals, the rates, four clients
 * and three daily entries. The location is written first because it decides where the other files
 * go.
 */
#include "tests/support/small_office.h"

#include "records/daily_entry.h"

namespace lx::testing {

void write_small_office(DataFixture& data) {
  data.write_location("LEDGERS");
  data.write_professional(1, "100", "SMITH", 60);
  data.write_professional(2, "200", "JONES", 85);
  data.write_rates("DEC", "1989", 0.25F, 15, 500, "100");
  const char* names[] = {"ACME HARDWARE", "BAKER & SONS", "CARTER LEGAL", "DUNN FARMS"};
  const char* numbers[] = {"0012", "1200", "0031", "0044"};
  for (int n = 1; n <= 4; ++n) data.write_ledger(n, ledger_record(names[n - 1], numbers[n - 1], "SELF"));
  data.set_ledger_count(4);
  // Clients 1 to 3 get one entry each; the fourth has none.
  for (int n = 1; n <= 3; ++n) {
    data::DailyEntry entry;
    entry.file_number = numbers[n - 1];
    entry.client_name = names[n - 1];
    entry.day = "5";
    entry.month = "DEC";
    entry.year = "1989";
    entry.entry_type = "T";
    entry.associate = "SMITH";
    entry.hourly_rate = 60;
    entry.hours = 1.5F;
    // The hourly rate times the hours: 60 * 1.5 = 90.
    entry.amount = 90;
    data.write_entry(n, entry);
  }
  data.set_entry_count(3);
}

}  // namespace lx::testing
