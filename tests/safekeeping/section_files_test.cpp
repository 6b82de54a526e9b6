// A section program's start-up: the files it asks for, opened under the data
// directory, the counters read, and the cases where it must send the
// operator to the setup. Also the tables loaded from the files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <sys/stat.h>

#include "safekeeping/section_files.h"
#include "records/table_loading.h"
#include "platform/scripted_host.h"
#include "tests/support/child_process.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// One start-up and what must come of it. The count is written to the counter before the start;
// each flag then stands for two checks, that the file was handed out and that it exists on disk
// afterwards.
struct OpenCase {
  const char* name;
  SectionNeeds needs;
  float ledger_count;
  bool ledger_open;
  bool entries_open;
};

TEST(SectionFiles, OpensTheFilesEachProgramAsksFor) {
  // The last two rows differ only in the ledger count: with WhenLedgerInUse a count of 3 opens the
  // entry file, while a count of 0 leaves it closed and not created.
  const OpenCase cases[] = {
      {"clients", {true, EntryFileUse::No, false}, 3, true, false},
      {"rates", {false, EntryFileUse::No, true}, 3, false, false},
      {"daily input", {true, EntryFileUse::Yes, true}, 0, true, true},
      {"posting with clients", {true, EntryFileUse::WhenLedgerInUse, true}, 3, true, true},
      {"posting without clients", {true, EntryFileUse::WhenLedgerInUse, true}, 0, true, false},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, since the existence checks below would be misled by files that
    // an earlier case had created.
    testing::DataFixture fixture;
    ScriptedHost host(fixture.program_directory());
    fixture.attach(host);
    fixture.write_location("LEDGERS");
    fixture.set_ledger_count(c.ledger_count);
    // The counters are stored as singles. The fraction shows that 2.5 is read as 2, and a program
    // that did not ask for the entry count gets 0 instead.
    fixture.set_entry_count(2.5F);

    SectionStart start = open_section_files(host, c.needs);
    ASSERT_TRUE(start.ready()) << start.problem;
    SectionFiles& files = *start.files;
    EXPECT_EQ(files.location().dos_text, "C:\\LEDGERS");
    EXPECT_EQ(files.ledger_count(), static_cast<int>(c.ledger_count));
    EXPECT_EQ(files.entry_count(), c.needs.entry_count ? 2 : 0);
    EXPECT_EQ(files.ledger() != nullptr, c.ledger_open);
    EXPECT_EQ(files.entries() != nullptr, c.entries_open);
    // Nothing in the test writes these two files, so opening is what creates them. A file the
    // program did not ask for must therefore be missing, not merely unopened.
    EXPECT_EQ(std::filesystem::exists(fixture.data_file("LXACCTS.DAT")), c.ledger_open);
    EXPECT_EQ(std::filesystem::exists(fixture.data_file("LXENTRY.DAT")), c.entries_open);
    EXPECT_EQ(files.rates().records().path(), fixture.data_file("LXSCHED.DAT"));
  }
}

TEST(SectionFiles, UnsetLocationOrDamagedCounterIsAStatusNotACrash) {
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);

  // No location has been written yet, so the start stops there: no files are handed out, but the
  // operator still gets a text to read.
  SectionStart start = open_section_files(host, {});
  EXPECT_EQ(start.status, SectionStatus::NoDataDirectory);
  EXPECT_EQ(start.location.status, LocationStatus::NeverWritten);
  EXPECT_FALSE(start.files.has_value());
  EXPECT_FALSE(start.problem.empty());

  fixture.write_location("LEDGERS");
  // A count below zero cannot be a number of ledgers. The message has to name the counter's record
  // so that the damage can be found.
  fixture.set_ledger_count(-5);
  start = open_section_files(host, {});
  EXPECT_EQ(start.status, SectionStatus::DamagedCounter);
  EXPECT_NE(start.problem.find("record 22"), std::string::npos) << start.problem;

  // The ledger count is made good first, so that the entry count is the only thing left that can
  // stop the start.
  fixture.set_ledger_count(1);
  fixture.set_entry_count(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(open_section_files(host, {true, EntryFileUse::No, true}).status, SectionStatus::DamagedCounter);
  EXPECT_TRUE(open_section_files(host, {true, EntryFileUse::No, false}).ready())
      << "a program that never reads the entry count is not stopped by it";
}

TEST(TableLoading, LedgersGrowWithTheCountAndPastTheEndReadsEmpty) {
  testing::DataFixture fixture;
  fixture.write_location("LEDGERS");
  // Only records 1 to 3 exist. Record n lands in row n - 1, so row 2 holds ledger 3 and row 3 is
  // the first one past the end of the file.
  for (int n = 1; n <= 3; ++n) fixture.write_ledger(n, testing::ledger_record("CLIENT", std::to_string(n)));
  const LedgerFile ledger(fixture.data_file(kLedgerFileName));

  EXPECT_TRUE(load_ledgers(ledger, 0).empty());
  // A count of zero or less gives an empty table; it must not be turned into a huge unsigned size.
  EXPECT_TRUE(load_ledgers(ledger, -1).empty());
  const auto loaded = load_ledgers(ledger, 1200);  // more than the old 1000-row tables
  ASSERT_EQ(loaded.size(), 1200U);
  // The field keeps its full width of five: a stored number is padded with blanks, while a record
  // past the end holds five NUL characters. Code that looks for an unused row must not expect
  // blanks.
  EXPECT_EQ(loaded[2].file_number, "3    ");
  EXPECT_EQ(loaded[3].file_number, std::string(5, '\0')) << "a count past the file's end reads zero records";
}

TEST(TableLoading, ProfessionalsAreRecordsOneToTheLastSlot) {
  testing::DataFixture fixture;
  fixture.write_location("LEDGERS");
  // Records 1 and 8 are filled, to be found in rows 0 and 7. The \"101\" given to the rates below
  // is the one expected in row 20, which only a load of 21 reaches.
  fixture.write_professional(1, "101", "SMITH", 60);
  fixture.write_professional(8, "108", "JONES", 75.5F);
  fixture.write_rates("JAN", "1989", 0.25F, 15, 500, "101");
  const RatesFile rates(fixture.data_file(kRatesFileName));

  const auto twenty = load_professionals(rates);
  ASSERT_EQ(twenty.size(), 20U);
  EXPECT_EQ(twenty[0].prof_id(), "101");
  // Names come back padded to ten characters, so a comparison has to include the blanks.
  EXPECT_EQ(twenty[7].prof_name(), "JONES     ");
  EXPECT_FLOAT_EQ(twenty[7].prof_rate(), 75.5F);
  const auto with_default = load_professionals(rates, 21);
  ASSERT_EQ(with_default.size(), 21U);
  EXPECT_EQ(with_default[20].prof_id(), "101");
  // The request is capped: asking for 1000 slots still gives 21.
  EXPECT_EQ(load_professionals(rates, 1000).size(), 21U) << "never more slots than the rates records";
}

// The location and, for a program that only reads, the data files are opened
// only to be read: an account that may not write them still reads them. A
// program that writes is refused before it writes anything, in its own words.
TEST(SectionFiles, WhatAProgramOnlyReadsIsNotOpenedForWritingAndAFileItMayNotWriteStopsItFirst) {
  // Permission bits do not hold root back, so the refusals below could not happen for it.
  if (!testing::permissions_can_be_enforced()) GTEST_SKIP() << "this system cannot refuse root a write";
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  fixture.write_location("LEDGERS");
  fixture.set_ledger_count(2);
  fixture.set_entry_count(0);
  std::ofstream(fixture.data_file("LXACCTS.DAT"), std::ios::binary) << std::string(2 * 139, ' ');
  // The lock stays writable: readers share it and say who they are in it.
  ASSERT_TRUE(open_section_files(host, {true, EntryFileUse::No, true, OfficeUse::ReadsOnly}).ready());
  // Write permission is withdrawn only now, after a first start has succeeded with everything
  // writable.
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT"}) ::chmod(fixture.data_file(name).c_str(), 0444);
  ::chmod((fixture.program_directory() / "LXDRIVE.DAT").c_str(), 0444);
  const std::string ledgers = fixture.data_file_bytes("LXACCTS.DAT");
  // The child reports by number: 1 when the reading start fails or miscounts, 2 when the writing
  // start is not refused as expected, 3 when the wording is wrong, 0 when all is well.
  const int status = testing::run_in_child({std::nullopt, true}, [&] {
    SectionStart reading = open_section_files(host, {true, EntryFileUse::No, false, OfficeUse::ReadsOnly});
    if (!reading.ready() || reading.files->ledger_count() != 2) return 1;
    // The reader has to let go of its files first. A program that changes the books runs alone, so
    // a lock still held here would refuse the writer for another reason than the one tested.
    reading.files.reset();
    const SectionStart writing = open_section_files(host, {true, EntryFileUse::No, true, OfficeUse::ChangesBooks});
    if (writing.status != SectionStatus::FileRefused) return 2;
    // Both files are read-only, and the test does not fix which of them is reported first.
    const bool named = writing.problem.find(fixture.data_file("LXSCHED.DAT").string() + " belongs to ") == 0 ||
                       writing.problem.find(fixture.data_file("LXACCTS.DAT").string() + " belongs to ") == 0;
    return named && writing.problem.find("Put it right with: chmod u+w ") != std::string::npos ? 0 : 3;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fixture.data_file_bytes("LXACCTS.DAT"), ledgers);
}

TEST(SectionFiles, ALinkInThePlaceOfAFileOfTheSuiteStopsAProgramThatWritesBeforeItWrites) {
  // Each name gets its own fixture, so the one link in place is the only reason for the refusal.
  for (const char* name : {"LXACCTS.DAT", "LXHIST.journal", "LXAUDIT", "LXSNAPS", "LXPOST.JNL"}) {
    SCOPED_TRACE(name);
    testing::DataFixture fixture;
    ScriptedHost host(fixture.program_directory());
    fixture.attach(host);
    fixture.write_location("LEDGERS");
    fixture.set_ledger_count(0);
    const std::filesystem::path victim = fixture.program_directory() / "someone-elses.txt";
    std::ofstream(victim) << "kept\n";
    // The link leads to a file that is no part of the suite. A start that followed it could write
    // its own data into that file.
    std::filesystem::create_symlink(victim, fixture.data_file(name));
    const SectionStart start = open_section_files(host, {true, EntryFileUse::Yes, true, OfficeUse::ChangesBooks});
    EXPECT_EQ(start.status, SectionStatus::FileRefused);
    // Position 0 means that the message opens with the file's path, followed at once by where the
    // link leads.
    EXPECT_EQ(start.problem.find(fixture.data_file(name).string() + " is a link to " + victim.string()), 0u)
        << start.problem;
    EXPECT_EQ(fixture.program_file_bytes("someone-elses.txt"), "kept\n");
  }
}

}  // namespace
}  // namespace lx::data
