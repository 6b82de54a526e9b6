#include "safekeeping/office_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "records/file_error.h"
#include "safekeeping/file_locks.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

constexpr off_t kOfficeByte = 0;
constexpr off_t kBatchByte = 1;
constexpr char kHeader[] = "LX: the programs using the office's files, one line each\n";

off_t slot_offset(int slot) {
  return static_cast<off_t>(OfficeLock::kSlotOffset + static_cast<std::size_t>(slot) * OfficeLock::kSlotLength);
}

std::string_view use_word(OfficeUse use) {
  switch (use) {
    case OfficeUse::ChangesBooks:
      return "changes";
    case OfficeUse::ReadsOnly:
      return "reads";
    case OfficeUse::TypesEntries:
      return "types";
  }
  return "changes";
}

std::optional<OfficeUse> use_from(std::string_view word) {
  for (OfficeUse use : {OfficeUse::ChangesBooks, OfficeUse::ReadsOnly, OfficeUse::TypesEntries}) {
    if (use_word(use) == word) return use;
  }
  return std::nullopt;
}

// A field of the line: printable ASCII only (no tab or line end that would
// break the line, no byte the notice could not show), cut to `width`.
std::string clean(std::string_view text, std::size_t width) {
  std::string out;
  for (char c : text) {
    if (out.size() == width) break;
    out += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  return out;
}

bool conflicts(OfficeUse wanted, OfficeUse held) {
  return wanted == OfficeUse::ChangesBooks || held == OfficeUse::ChangesBooks;
}

// Who holds the files against `wanted`: the first live slot whose use
// conflicts with it, else the first live slot at all.
OfficeHolder find_holder(int descriptor, OfficeUse wanted) {
  std::optional<OfficeHolder> any;
  for (int slot = 0; slot < OfficeLock::kSlots; ++slot) {
    if (!range_locked_elsewhere(descriptor, slot_offset(slot), OfficeLock::kSlotLength, false)) continue;
    std::string line(OfficeLock::kSlotLength, '\0');
    const ssize_t got = ::pread(descriptor, line.data(), line.size(), slot_offset(slot));
    if (got <= 0) continue;
    line.resize(static_cast<std::size_t>(got));
    const auto holder = parse_holder_line(line);
    if (!holder) continue;
    if (conflicts(wanted, holder->use)) return *holder;
    if (!any) any = holder;
  }
  return any.value_or(OfficeHolder{});
}

// Claims a free slot and writes `me` into it; a full table of slots only
// means a refused operator is not told who this is.
void claim_slot(int descriptor, const OfficeHolder& me, const std::filesystem::path& path) {
  std::string line = holder_line(me);
  line.resize(OfficeLock::kSlotLength - 1, ' ');
  line += '\n';
  for (int slot = 0; slot < OfficeLock::kSlots; ++slot) {
    if (!try_lock_range(descriptor, F_WRLCK, slot_offset(slot), OfficeLock::kSlotLength, path)) continue;
    if (::pwrite(descriptor, line.data(), line.size(), slot_offset(slot)) < 0) {
      // Who holds the files is a courtesy for the refused; the lock itself holds.
    }
    return;
  }
}

}  // namespace

std::string holder_line(const OfficeHolder& holder) {
  return clean(holder.program, 12) + '\t' + clean(holder.user, 32) + '\t' + clean(holder.host, 48) + '\t' +
         clean(holder.since, 19) + '\t' + std::string(use_word(holder.use));
}

std::optional<OfficeHolder> parse_holder_line(std::string_view line) {
  const std::size_t end = line.find('\n');
  if (end != std::string_view::npos) line = line.substr(0, end);
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (fields.size() != 5) return std::nullopt;
  std::string_view use_text = fields[4];
  while (!use_text.empty() && use_text.back() == ' ') use_text.remove_suffix(1);
  const auto use = use_from(use_text);
  if (!use || fields[0].empty()) return std::nullopt;
  return OfficeHolder{clean(fields[0], 12), clean(fields[1], 32), clean(fields[2], 48), clean(fields[3], 19), *use};
}

OfficeLockAttempt OfficeLock::take(const std::filesystem::path& directory, const OfficeHolder& me) {
  const std::filesystem::path path = directory / kOfficeLockFileName;
  // Close-on-exec: the next program started by exec must not carry this
  // program's lock with it.
  const int descriptor = files::open_to_write(path);
  OfficeLock lock(path, descriptor);

  const short office_type = me.use == OfficeUse::ChangesBooks ? F_WRLCK : F_RDLCK;
  OfficeLockAttempt attempt;
  if (!try_lock_range(descriptor, office_type, kOfficeByte, 1, path)) {
    attempt.holder = find_holder(descriptor, me.use);
    return attempt;
  }
  if (::pwrite(descriptor, kHeader, sizeof kHeader - 1, 0) < 0) {
    // The header only explains the file to a reader; the lock does not need it.
  }
  claim_slot(descriptor, me, path);
  attempt.lock.emplace(std::move(lock));
  return attempt;
}

OfficeLock::OfficeLock(std::filesystem::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

OfficeLock::~OfficeLock() { close(); }

OfficeLock::OfficeLock(OfficeLock&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

OfficeLock& OfficeLock::operator=(OfficeLock&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

void OfficeLock::close() noexcept {
  // Closing the only descriptor of the open file drops every lock on it.
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

OfficeLock::BatchHold::BatchHold(const OfficeLock& lock) : descriptor_(lock.descriptor()) {
  struct flock hold = lock_range(F_WRLCK, kBatchByte, 1);
  while (::fcntl(descriptor_, F_OFD_SETLKW, &hold) != 0) {
    if (errno == EINTR) continue;
    throw RuntimeError("Cannot lock " + lock.path().string() + " to store a daily entry: " + std::strerror(errno));
  }
}

OfficeLock::BatchHold::~BatchHold() {
  struct flock release = lock_range(F_UNLCK, kBatchByte, 1);
  ::fcntl(descriptor_, F_OFD_SETLK, &release);
}

}  // namespace lx::data
