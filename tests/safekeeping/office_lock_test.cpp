// The office's lock: who may run beside whom, what a refused operator is
// told, and that the lock goes with the program in every way it can end
// (the object going, exec, kill -9). Each lock taken here is its own open
// file, so two locks in this one process behave as two programs.

#include "safekeeping/office_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

OfficeHolder holder(std::string program, OfficeUse use) {
  return OfficeHolder{std::move(program), "anna", "front-desk", "12-21-1989 10:00:00", use};
}

// Waits until `pid` has taken the lock (it closes the pipe's write end then).
void wait_until_ready(int ready_pipe) {
  char byte = 0;
  ASSERT_EQ(::read(ready_pipe, &byte, 1), 1) << "the child did not take the lock";
  ::close(ready_pipe);
}

// A child process that takes the office's lock as LXCLIENT and then does
// `then` (which must not return); the parent goes on once the lock is held.
template <class Then>
pid_t child_holding_the_lock(const std::filesystem::path& directory, Then then) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    auto lock = OfficeLock::take(directory, holder("LXCLIENT", OfficeUse::ChangesBooks));
    if (!lock.granted()) ::_exit(3);
    (void)::write(ready[1], "x", 1);
    ::close(ready[1]);
    then();
    ::_exit(4);
  }
  ::close(ready[1]);
  if (child > 0) wait_until_ready(ready[0]);
  return child;
}

TEST(OfficeLock, WhoMayRunBesideWhom) {
  struct Case {
    OfficeUse first;
    OfficeUse second;
    bool second_runs;
  };
  const std::vector<Case> cases = {
      {OfficeUse::ChangesBooks, OfficeUse::ChangesBooks, false},
      {OfficeUse::ChangesBooks, OfficeUse::ReadsOnly, false},
      {OfficeUse::ChangesBooks, OfficeUse::TypesEntries, false},
      {OfficeUse::ReadsOnly, OfficeUse::ChangesBooks, false},
      {OfficeUse::TypesEntries, OfficeUse::ChangesBooks, false},
      {OfficeUse::ReadsOnly, OfficeUse::ReadsOnly, true},
      {OfficeUse::TypesEntries, OfficeUse::TypesEntries, true},
      {OfficeUse::ReadsOnly, OfficeUse::TypesEntries, true},
      {OfficeUse::TypesEntries, OfficeUse::ReadsOnly, true},
  };
  for (const Case& c : cases) {
    const testing::DataFixture fixture;
    const auto directory = fixture.program_directory();
    OfficeLockAttempt first = OfficeLock::take(directory, holder("LXFIRST", c.first));
    ASSERT_TRUE(first.granted());
    OfficeLockAttempt second = OfficeLock::take(directory, holder("LXSECOND", c.second));
    SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
    EXPECT_EQ(second.granted(), c.second_runs);
    if (!c.second_runs) {
      EXPECT_EQ(second.holder.program, "LXFIRST");
      EXPECT_EQ(second.holder.user, "anna");
      EXPECT_EQ(second.holder.host, "front-desk");
      EXPECT_EQ(second.holder.since, "12-21-1989 10:00:00");
    }
    first.lock.reset();
    second.lock.reset();
    EXPECT_TRUE(OfficeLock::take(directory, holder("LXTHIRD", OfficeUse::ChangesBooks)).granted())
        << "the lock stays after its holders have gone";
  }
}

TEST(OfficeLock, RefusedChangerIsToldOfTheProgramThatKeepsItOut) {
  // Beside two daily inputs a reader runs too; a program that changes the
  // books is refused, and told of one of them (they all keep it out).
  const testing::DataFixture fixture;
  const auto directory = fixture.program_directory();
  auto typist = OfficeLock::take(directory, holder("LXENTRY", OfficeUse::TypesEntries));
  auto reader = OfficeLock::take(directory, holder("LXSUMM", OfficeUse::ReadsOnly));
  ASSERT_TRUE(typist.granted() && reader.granted());
  const auto refused = OfficeLock::take(directory, holder("LXCLIENT", OfficeUse::ChangesBooks));
  ASSERT_FALSE(refused.granted());
  EXPECT_EQ(refused.holder.program, "LXENTRY");

  // Once the typist has gone, its line no longer counts though it is still in the file.
  typist.lock.reset();
  const auto again = OfficeLock::take(directory, holder("LXCLIENT", OfficeUse::ChangesBooks));
  ASSERT_FALSE(again.granted());
  EXPECT_EQ(again.holder.program, "LXSUMM");
}

TEST(OfficeLock, HolderLinesKeepToOneLineOfPrintableText) {
  const OfficeHolder odd{"LXCLIENT", "ann\tmarie\n", std::string("pc\x1b[2J", 7) + std::string(80, 'h'),
                         "12-21-1989 10:00:00", OfficeUse::ReadsOnly};
  const std::string line = holder_line(odd);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const auto back = parse_holder_line(line + std::string(20, ' ') + "\n");
  ASSERT_TRUE(back.has_value()) << line;
  EXPECT_EQ(back->user, "ann?marie?");
  EXPECT_EQ(back->host.substr(0, 7), "pc?[2J?");  // the escape and the zero byte
  EXPECT_EQ(back->host.size(), 48U);
  EXPECT_EQ(back->use, OfficeUse::ReadsOnly);
  for (const std::string broken : {"", "LXCLIENT", "\tanna\tpc\tnow\tchanges", "LXCLIENT\tanna\tpc\tnow\tpaints"}) {
    EXPECT_FALSE(parse_holder_line(broken).has_value()) << broken;
  }
}

TEST(OfficeLock, DescriptorIsClosedOnExecSoTheNextProgramDoesNotCarryTheLock) {
  const testing::DataFixture fixture;
  const auto directory = fixture.program_directory();
  // The next program: it keeps running while the parent looks.
  const pid_t child = child_holding_the_lock(
      directory, [] { ::execl("/bin/sleep", "sleep", "5", static_cast<char*>(nullptr)); });
  ASSERT_GT(child, 0);
  // The exec has happened once the child's /proc entry names sleep.
  std::string exe;
  for (int i = 0; i < 200 && exe != "sleep"; ++i) {
    std::error_code error;
    exe = std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", error).filename().string();
    if (exe != "sleep") std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The kernel names the new program a moment before it closes the
  // descriptors marked close-on-exec, so the lock may still be seen for that
  // moment; a lock carried into the next program stays for its whole 5 s.
  bool free = false;
  for (int i = 0; i < 200 && !free; ++i) {
    free = OfficeLock::take(directory, holder("LXMAIN", OfficeUse::ChangesBooks)).granted();
    if (!free) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(exe, "sleep") << "the child did not take the lock and start the next program";
  EXPECT_TRUE(free) << "the program started by exec holds the lock";
}

TEST(OfficeLock, KillNineReleasesTheLock) {
  const testing::DataFixture fixture;
  const auto directory = fixture.program_directory();
  const pid_t child = child_holding_the_lock(directory, [] { ::pause(); });
  ASSERT_GT(child, 0);
  const auto refused = OfficeLock::take(directory, holder("LXFEES", OfficeUse::ChangesBooks));
  EXPECT_FALSE(refused.granted());
  EXPECT_EQ(refused.holder.program, "LXCLIENT");
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(OfficeLock::take(directory, holder("LXFEES", OfficeUse::ChangesBooks)).granted());
}

}  // namespace
}  // namespace lx::data
