// The shared start-up with another program holding the office's files: the
// operator is told who holds them, the main menu follows, nothing is written;
// the lock is held for the run and goes with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sections/section_startup.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"
#include "tests/support/script_runs.h"

namespace lx {
namespace {

// A section program that only starts and, once in, starts "IN.EXE".
template <data::OfficeUse kUse>
void section_program(Host& host) {
  SectionStartup startup;
  startup.needs.use = kUse;
  startup.unusable_advice = "Nothing has been changed.";
  data::SectionFiles files = start_section(host, startup);
  host.start_program("IN.EXE");
}

data::OfficeHolder other_operator(data::OfficeUse use) {
  return {"LXCLIENT", "maria", "back-office", "12-20-1989 08:15:00", use};
}

TEST(SectionLock, RefusedProgramSaysWhoHoldsTheFilesAndWritesNothing) {
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  fixture.write_location("LEDGERS");
  fixture.set_ledger_count(0);  // an office's files are there
  const std::string rates = fixture.data_file_bytes("LXSCHED.DAT");
  const auto held = data::OfficeLock::take(fixture.data_directory(), other_operator(data::OfficeUse::ChangesBooks));
  ASSERT_TRUE(held.granted());

  const std::string screen = testing::run_until_waiting(section_program<data::OfficeUse::ReadsOnly>, host);
  EXPECT_NE(screen.find("Files in Use"), std::string::npos) << screen;
  // The notice breaks the problem at blanks; joined again it reads as one sentence.
  std::string words;
  for (int row = 10; row <= 13; ++row) {
    for (const char c : host.page().text_at(row, 12, 58) + " ") {
      if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
    }
  }
  EXPECT_NE(words.find("LXCLIENT is changing the office's files for maria at back-office since "
                       "12-20-1989 08:15:00."),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Nothing has been changed. Try again once it has ended."), std::string::npos) << screen;

  host.key(" ");
  const ScriptedOutcome outcome = run_scripted(section_program<data::OfficeUse::ReadsOnly>, host);
  // The second run waits at the notice again and the key ends it.
  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
  EXPECT_EQ(fixture.data_file_bytes("LXSCHED.DAT"), rates);
  for (const char* name : {"LXACCTS.DAT", "LXENTRY.DAT"}) {
    EXPECT_FALSE(std::filesystem::exists(fixture.data_file(name))) << name << " was made by a refused program";
  }
}

TEST(SectionLock, LockIsHeldForTheRunAndGoesWithIt) {
  testing::DataFixture fixture;
  ScriptedHost host(fixture.program_directory());
  fixture.attach(host);
  fixture.write_location("LEDGERS");
  {
    SectionStartup startup;
    data::SectionFiles files = start_section(host, startup);
    const auto other = data::OfficeLock::take(fixture.data_directory(), other_operator(data::OfficeUse::ReadsOnly));
    EXPECT_FALSE(other.granted()) << "a program that changes the books runs alone";
    EXPECT_EQ(other.holder.since, "12-21-1989 10:00:00") << "the holder's start, from its clock";
  }
  const ScriptedOutcome outcome = run_scripted(section_program<data::OfficeUse::ChangesBooks>, host);
  EXPECT_EQ(outcome.started_program, "IN.EXE") << outcome.runtime_error;
  EXPECT_TRUE(data::OfficeLock::take(fixture.data_directory(), other_operator(data::OfficeUse::ChangesBooks))
                  .granted())
      << "the lock outlived the program";
}

}  // namespace
}  // namespace lx
