#pragma once
// One lock per data directory, so that several operators on one office never
// write over each other: the programs that change the books run alone, the
// summaries and listings beside each other, the daily inputs beside each
// other and beside the readers, each daily input alone only while it stores
// one entry.
//
// The lock is an open-file-description lock on "LXINUSE.LCK" in the data
// directory: the kernel drops it when the program ends in any way (exit,
// exec, crash, kill -9), so a lock is never left behind. The file's bytes:
//   byte 0        the office: exclusive for a program that changes the books,
//                 shared for every other program
//   byte 1        the batch of daily entries: exclusive while one is stored
//   from byte 128 one slot of kSlotLength bytes per running program, locked
//                 by it, holding a line saying who it is, so that a program
//                 refused can tell its operator who holds the files. A slot
//                 counts only while its lock is held, so a line left by a
//                 program that is gone is never shown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lx::data {

inline constexpr std::string_view kOfficeLockFileName = "LXINUSE.LCK";

// How a program uses the office's data files, which decides who may run
// beside it.
enum class OfficeUse {
  ChangesBooks,  // the client file, the rates or the ledgers (LXCLIENT, LXFEES, LXPOST): alone
  ReadsOnly,     // the summaries and listings: beside other readers and daily inputs
  TypesEntries,  // the daily input: appends entries to the batch, beside other daily inputs and readers
};

// Who runs a program on the office's files.
struct OfficeHolder {
  std::string program;  // "LXCLIENT"
  std::string user;
  std::string host;
  std::string since;  // "12-22-2026 06:31:05"
  OfficeUse use = OfficeUse::ChangesBooks;
};

struct OfficeLockAttempt;

class OfficeLock {
 public:
  static constexpr std::size_t kSlotOffset = 128;
  static constexpr std::size_t kSlotLength = 128;
  static constexpr int kSlots = 64;

  // Asks for the office's lock in `directory` for `me.use`, without waiting.
  // A lock file that cannot be opened or locked at all (a file system
  // without locks) throws lx::RuntimeError naming it and the reason.
  static OfficeLockAttempt take(const std::filesystem::path& directory, const OfficeHolder& me);

  ~OfficeLock();
  OfficeLock(OfficeLock&& other) noexcept;
  OfficeLock& operator=(OfficeLock&& other) noexcept;
  OfficeLock(const OfficeLock&) = delete;
  OfficeLock& operator=(const OfficeLock&) = delete;

  // The batch of daily entries held alone for as long as this object lives:
  // waits while another daily input stores its entry (a few milliseconds).
  class BatchHold {
   public:
    explicit BatchHold(const OfficeLock& lock);
    ~BatchHold();
    BatchHold(const BatchHold&) = delete;
    BatchHold& operator=(const BatchHold&) = delete;

   private:
    int descriptor_;
  };

  const std::filesystem::path& path() const { return path_; }
  int descriptor() const { return descriptor_; }

 private:
  OfficeLock(std::filesystem::path path, int descriptor);
  void close() noexcept;

  std::filesystem::path path_;
  int descriptor_ = -1;
};

// The outcome of asking for the lock: the lock, or who holds the files
// (unknown fields empty when the holder has not yet said who it is).
struct OfficeLockAttempt {
  std::optional<OfficeLock> lock;
  OfficeHolder holder;  // meaningful only when refused
  bool granted() const { return lock.has_value(); }
};

// The line a holder keeps in its slot, and back (nullopt for a line that is
// not one). Fields are cut to their widths and kept to printable characters.
std::string holder_line(const OfficeHolder& holder);
std::optional<OfficeHolder> parse_holder_line(std::string_view line);

}  // namespace lx::data
