/*
 * Checks a host whose clock and keys are set by the test: the clock carries over midnight, idle
 * time shows up as empty key reads, and a run's outcome comes back as a value or, when the keys
 * run out, as an exception.
 */
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/temporary_folder.h"

namespace lx {
namespace {

TEST(ScriptedHost, ClockRunsAcrossMidnightAndMonthEnd) {
  testing::ScratchHost host;
  // The text drops the half second, so 59.5 shows as 59; the clock keeps it, and one second later
  // stands 0.5 s into the new year.
  host.set_clock({1989, 12, 31, 23, 59, 59.5});
  EXPECT_EQ(host.date_text(), "12-31-1989");
  EXPECT_EQ(host.time_text(), "23:59:59");
  host.pause(1);
  EXPECT_EQ(host.date_text(), "01-01-1990");
  EXPECT_EQ(host.time_text(), "00:00:00");
  EXPECT_NEAR(host.seconds_since_midnight(), 0.5, 1e-9);
}

TEST(ScriptedHost, IdleGivesEmptyReadsForItsTime) {
  testing::ScratchHost host;
  host.idle(0.1).type("A");
  int empty_reads = 0;
  std::string key;
  while ((key = host.inkey()).empty()) ++empty_reads;
  EXPECT_EQ(key, "A");
  EXPECT_GE(empty_reads, 9);
  EXPECT_LE(empty_reads, 12);
}

void waits_for_a_key(Host& host) {
  host.console().print("Waiting here");
  // Has no exit of its own: only an exception out of inkey() ends it.
  for (;;) (void)host.inkey();
}
void starts_post(Host& host) { host.start_program("LXPOST.EXE"); }
void ends(Host& host) { host.end_to_system(); }
void fails(Host&) { throw RuntimeError("Cannot open C:\\LEDGERS\\LXACCTS.DAT"); }

TEST(ScriptedHost, OutcomesOfARun) {
  testing::ScratchHost host;
  EXPECT_EQ(run_scripted(starts_post, host).started_program, "LXPOST.EXE");
  EXPECT_TRUE(run_scripted(ends, host).ended_to_system);
  EXPECT_EQ(run_scripted(fails, host).runtime_error, "Cannot open C:\\LEDGERS\\LXACCTS.DAT");
  try {
    run_scripted(waits_for_a_key, host);
    FAIL() << "a run with no keys left must stop";
  } catch (const ScriptExhausted& e) {
    // The exception quotes the screen, which tells where the run was stuck.
    EXPECT_NE(std::string(e.what()).find("Waiting here"), std::string::npos);
  }
}

}  // namespace
}  // namespace lx
