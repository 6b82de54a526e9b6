// Two operators typing daily input into one office at once: an entry is
// stored after every entry the other has stored meanwhile, never over one.

#include <memory>
#include <string>

#include "safekeeping/entry_batch.h"
#include "safekeeping/office_lock.h"
#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// A printer on which, while the first audit line is printed, another
// operator's daily input stores an entry of its own.
class OtherOperatorSink : public PrinterSink {
 public:
  OtherOperatorSink(std::filesystem::path data_directory, data::DailyEntry other)
      : data_directory_(std::move(data_directory)), other_(std::move(other)) {}
  void line(std::string_view) override {
    if (++lines_ != 6) return;  // the run header is five lines
    data::OfficeLockAttempt attempt =
        data::OfficeLock::take(data_directory_, {"LXENTRY", "other", "desk 2", "", data::OfficeUse::TypesEntries});
    ASSERT_TRUE(attempt.granted());
    data::RatesFile rates(data_directory_ / data::kRatesFileName);
    data::EntryFile entries(data_directory_ / data::kEntryFileName);
    stored_as = data::store_batch_entry(*attempt.lock, rates, entries, other_);
  }
  void form_feed() override {}
  int stored_as = 0;

 private:
  std::filesystem::path data_directory_;
  data::DailyEntry other_;
  int lines_ = 0;
};

TEST(TwoOperators, AnEntryIsStoredAfterTheOtherOperatorsEntries) {
  EntryFlow flow;
  const data::DailyEntry other = expected_entry("1200", "Baker & Sons", "M", "4", "DT", "JONES", "desk 2");
  flow.start_printing();
  flow.entry_head("5", "12", "", "M").answers({"10", "first", ""});
  flow.entry_head("5", "12", "", "M").answers({"20", "second", ""});
  flow.the_end(true);
  auto sink = std::make_unique<OtherOperatorSink>(flow.data().data_directory(), other);
  OtherOperatorSink& other_desk = *sink;
  OwnPrinterHost host(flow.host(), std::move(sink));

  EXPECT_EQ(run_to_end_on(host), "LXMAIN.EXE");

  EXPECT_EQ(other_desk.stored_as, 1);
  EXPECT_EQ(flow.stored_entry_count(), 3);
  EXPECT_EQ(flow.entry_bytes(1), bytes_of(other));
  EXPECT_EQ(flow.data().read_entry(2).subject, padded("first", 30));
  EXPECT_EQ(flow.data().read_entry(3).subject, padded("second", 30));
}

}  // namespace
}  // namespace lx::entry::testing
