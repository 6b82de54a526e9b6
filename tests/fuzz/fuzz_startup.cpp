// Fuzzes each program's start-up: random bytes for the three data files of a
// set-up office and a short script of keys, run on the scripted host. A run
// may end in any way the suite knows (a notice and the main menu, the
// run-time's stop with its message, waiting for a key the script does not
// hold); a crash, a sanitizer report or any other exception is a finding.
//
// Input: byte 0 picks the program (tests/storm/program_table.h); then, for
// LXSCHED.DAT, LXACCTS.DAT and LXENTRY.DAT in turn, a length byte (in
// records of the file, partly filled at the end) and the bytes; the rest are
// keys, 0 followed by a scan code for an extended key. A program that only
// reads (the summaries, the listings, the file tool's reader) that changes
// anything under the drive is a finding too.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <string>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "records/rate_record.h"
#include "platform/scripted_host.h"
#include "tests/storm/program_table.h"

namespace {

constexpr std::size_t kMostKeys = 64;

// One program directory and data directory for the whole fuzzing process.
struct Office {
  Office() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lx-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    program_directory = root / "program";
    drive_c = root / "drive_c";
  }
  ~Office() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // A fresh office: the location C:\LEDGERS and nothing else.
  void reset() const {
    std::error_code ignored;
    std::filesystem::remove_all(program_directory, ignored);
    std::filesystem::remove_all(drive_c, ignored);
    std::filesystem::create_directories(program_directory);
    std::filesystem::create_directories(drive_c / "LEDGERS");
    lx::data::DataLocation location;
    location.data_drive = "C";
    location.data_path = "LEDGERS";
    lx::data::LocationFile(program_directory, lx::data::DataLocation::kSetupRecordLength).write(location);
  }
  std::filesystem::path root, program_directory, drive_c;
};

// Every file and folder under the drive with its bytes, but the office's
// lock, which every program rewrites while it runs.
std::map<std::string, std::string> drive_state(const std::filesystem::path& drive) {
  std::map<std::string, std::string> state;
  for (const auto& item : std::filesystem::recursive_directory_iterator(drive)) {
    const std::string name = std::filesystem::relative(item.path(), drive).string();
    if (item.path().filename() == "LXINUSE.LCK") continue;
    std::string bytes = "(folder)";
    if (item.is_regular_file()) {
      std::ifstream in(item.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    state[name] = std::move(bytes);
  }
  return state;
}

bool only_reads(std::string_view program) {
  return program == "LXSUMM" || program == "LXLISTS" || program == "LXTOOLS";
}

struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool done() const { return at >= size; }
  std::uint8_t byte() { return done() ? 0 : data[at++]; }
  std::string bytes(std::size_t count) {
    const std::size_t taken = std::min(count, size - std::min(at, size));
    std::string out(reinterpret_cast<const char*>(data + at), taken);
    at += taken;
    return out;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Office office;
  if (size == 0) return 0;
  office.reset();
  Reader input{data, size};
  const auto& program = lx::testing::kSuitePrograms[input.byte() % lx::testing::kSuitePrograms.size()];

  const std::filesystem::path directory = office.drive_c / "LEDGERS";
  struct File {
    const char* name;
    std::size_t record_length;
  };
  for (const File& file : {File{"LXSCHED.DAT", lx::data::RateRecord::kLength},
                           File{"LXACCTS.DAT", lx::data::ClientLedger::kLength},
                           File{"LXENTRY.DAT", lx::data::DailyEntry::kLength}}) {
    const std::uint8_t length = input.byte();
    if (length == 0) continue;  // the file is missing
    // Records past what the input holds are zero bytes: counts and lengths
    // that disagree are what the start-up must catch.
    const std::size_t records = length % 40;
    std::string bytes = input.bytes(records * file.record_length);
    if (length >= 128) bytes.resize(records * file.record_length + length % 7, '\0');
    std::ofstream(directory / file.name, std::ios::binary) << bytes;
  }

  lx::ScriptedHost host(office.program_directory);
  host.set_setting("LX_DRIVE_C", office.drive_c.string());
  host.set_setting("LX_SOUND", "off");
  for (std::size_t keys = 0; keys < kMostKeys && !input.done(); ++keys) {
    const std::uint8_t key = input.byte();
    host.key(key == 0 ? lx::keys::extended(input.byte()) : std::string(1, static_cast<char>(key)));
  }
  const bool reader = only_reads(program.name);
  const auto before = reader ? drive_state(office.drive_c) : std::map<std::string, std::string>{};
  try {
    (void)lx::run_scripted(program.run, host);
  } catch (const lx::ScriptExhausted&) {
    // Waiting for a key the script does not hold.
  }
  // A program that only reads never makes, changes or removes a file.
  if (reader && drive_state(office.drive_c) != before) std::abort();
  return 0;
}
