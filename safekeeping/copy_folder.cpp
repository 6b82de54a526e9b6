// Copying the office's files into a snapshot or backup folder: each copy
// synced and read back against its original, LXCOPY.TXT written last, and
// the reading of such a folder's list against what it holds.

#include "safekeeping/copy_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "records/file_error.h"
#include "safekeeping/posting_journal.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

// Copies, checks and rejoins files through raw POSIX descriptors, a chunk at a time, and throws
// with the file's name when one cannot be read or written. make_copy_folder sends each source that
// exists through copy_one and then stores what copy_list_text makes of the results.
// check_copy_folder goes the other way: parse_copy_list, then a fingerprint of each file listed as
// present. For a file copied from a kept size onward, beginning_of supplies the checksum of the
// part left out, and write_kept_and_tail later joins both parts. Nothing is remembered between
// calls; what counts is the order of writing, syncing, comparing and listing.
constexpr std::string_view kListHeader = "LXCOPY 1";
// 1 MiB. The buffers of this size are vectors, so they sit on the heap and not on the stack;
// copy_one holds two of them while it compares.
constexpr std::size_t kChunk = 1 << 20;

// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A negative number means the open failed or close_now has already run.
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and the second close could hit a file opened in
  // between under that number.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close (a network share) is reported.
  int close_now() {
    const int result = ::close(fd_);
    // Forgotten whether or not the close succeeded, so the destructor does not close the number
    // again. errno is left for the caller to report.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Reads up to `length` bytes, retrying short reads; the count read.
std::size_t read_some(int fd, std::uint8_t* bytes, std::size_t length, const std::filesystem::path& path) {
  // A result below `length` therefore means the end of the file and not just a short read.
  // copy_one relies on this when it compares the counts from two files chunk by chunk.
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = ::read(fd, bytes + done, length - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw_file_error("Cannot read", path, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// Returns the bare descriptor, -1 with errno set on failure, because callers treat a missing file
// differently: fingerprint and beginning_of accept ENOENT as an answer, the others throw.
int open_for_reading(const std::filesystem::path& path) {
  // O_NONBLOCK: something other than a file in its place (a pipe) must not
  // hang the copy; and a copy holds the office's files, never what a link leads to.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
}

void sync_descriptor(int fd, const std::filesystem::path& path) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    throw_file_error("Cannot write", path, errno);
  }
}

void skip_to(int fd, std::uint64_t offset, const std::filesystem::path& path) {
  // Seeking past the end is no error for lseek; the next read would just find nothing. copy_one
  // therefore compares the file's size with the offset beforehand.
  if (offset > 0 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) throw_file_error("Cannot read", path, errno);
}

// Copies one file (what follows its kept bytes, when it has them), waits
// until the copy is on the disk, and reads both back to compare them byte for byte.
CopiedFile copy_one(const CopySource& source, const std::filesystem::path& folder) {
  CopiedFile copied{source.name, true, 0, 0};
  // Without a kept size this is 0 and the whole file is copied. With a kept size of 1000, a file
  // of 1250 bytes gives a copy of 250 bytes.
  const std::uint64_t from = source.kept_size.value_or(0);
  if (source.kept_size) {
    const Beginning kept = beginning_of(source.path, from);
    // `kept.size` is the size of the whole file, so a smaller value means that the file no longer
    // holds all the bytes it was to keep.
    if (kept.size < from) throw RuntimeError(source.path.string() + " changed while it was copied.");
    copied.after_kept = true;
    copied.kept_size = from;
    copied.kept_checksum = kept.checksum;
  }
  // Must come after `after_kept` is set, since stored_name() adds ".tail" by that flag.
  const std::filesystem::path target = folder / copied.stored_name();
  Descriptor in(open_for_reading(source.path));
  if (in.get() < 0) throw_file_error("Cannot read", source.path, errno);
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) throw_file_error("Cannot read", source.path, errno);
  // Asked of the open descriptor and not of the path, so the answer is about the very file that is
  // read below.
  if (!S_ISREG(status.st_mode)) throw RuntimeError(source.path.string() + " is not an ordinary file.");
  skip_to(in.get(), from, source.path);
  Descriptor out(files::make_new(target));

  std::vector<std::uint8_t> buffer(kChunk);
  BatchChecksum checksum;
  for (;;) {
    const std::size_t got = read_some(in.get(), buffer.data(), buffer.size(), source.path);
    if (got == 0) break;
    checksum.add(std::span<const std::uint8_t>(buffer.data(), got));
    write_all(out.get(), std::string_view(reinterpret_cast<const char*>(buffer.data()), got), "Cannot write", target);
    copied.size += got;
  }
  // Comes before the cache is dropped, since pages not yet written to the disk would stay in
  // memory despite the advice.
  sync_descriptor(out.get(), target);
  // Drop the cached pages, so that the reading back comes from the disk where the system allows.
  ::posix_fadvise(out.get(), 0, 0, POSIX_FADV_DONTNEED);
  if (out.close_now() != 0) throw_file_error("Cannot write", target, errno);
  copied.checksum = checksum.value();

  // Opened afresh, so that both files are read from their start again; the original is then moved
  // to where the copied part begins.
  Descriptor original(open_for_reading(source.path));
  Descriptor copy(open_for_reading(target));
  if (original.get() < 0) throw_file_error("Cannot read", source.path, errno);
  if (copy.get() < 0) throw_file_error("Cannot read back", target, errno);
  skip_to(original.get(), from, source.path);
  std::vector<std::uint8_t> other(kChunk);
  std::uint64_t compared = 0;
  for (;;) {
    const std::size_t a = read_some(original.get(), buffer.data(), buffer.size(), source.path);
    const std::size_t b = read_some(copy.get(), other.data(), other.size(), target);
    // Differing counts mean that one file ended earlier, for instance because the original grew
    // after it was copied. At the end of both, `a` is 0 and the comparison passes.
    if (a != b || std::memcmp(buffer.data(), other.data(), a) != 0) {
      // `compared` counts whole chunks from the start of the copied part, so a difference at byte
      // 1500000 is reported as after byte 1048576.
      throw RuntimeError("The copy " + target.string() + " read back differs from " + source.path.string() +
                         " after byte " + std::to_string(compared) + ".");
    }
    if (a == 0) break;
    compared += a;
  }
  // The loop has shown that the two files are equal now; this also ties them to the number of
  // bytes counted while copying, which is the size that goes into the list.
  if (compared != copied.size) {
    throw RuntimeError(source.path.string() + " changed while it was copied.");
  }
  return copied;
}


// Two digits with a leading zero, 7 becoming "07". Only the last two digits are kept, so the year
// is not passed through here.
std::string two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

// Padded to the eight digits that parse_hex8 insists on: 255 becomes "000000ff".
std::string hex8(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

bool parse_hex8(const std::string& text, std::uint32_t& value) {
  if (text.size() != 8) return false;
  char* end = nullptr;
  value = static_cast<std::uint32_t>(std::strtoul(text.c_str(), &end, 16));
  // The number must use up the whole text: "12ab34zz" has the right length but stops after six
  // characters and is refused. `value` is overwritten even then, so it counts only when the result
  // is true.
  return end == text.c_str() + text.size();
}

// Adds up to `length` bytes from where `fd` stands to `checksum`; the count read.
std::uint64_t add_bytes(int fd, std::uint64_t length, BatchChecksum& checksum, const std::filesystem::path& path) {
  std::vector<std::uint8_t> buffer(kChunk);
  std::uint64_t done = 0;
  while (done < length) {
    // The last read is cut to what is still wanted, so no byte past `length` enters the checksum
    // and `fd` is left exactly behind the bytes added. write_kept_and_tail needs that for its
    // second call.
    const std::size_t got =
        read_some(fd, buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), length - done)), path);
    // The file is shorter than `length`; the caller learns it from the smaller count.
    if (got == 0) break;
    checksum.add(std::span<const std::uint8_t>(buffer.data(), got));
    done += got;
  }
  return done;
}

}  // namespace

// Looks for the office's name, not the stored one with ".tail". The pointer leads into `files` and
// is good only until that vector changes.
const CopiedFile* CopyList::find(std::string_view name) const {
  for (const CopiedFile& file : files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

std::string copy_list_text(const CopyList& list) {
  std::string text = std::string(kListHeader) + "\n";
  text += "taken " + list.taken + "\n";
  text += "reason " + list.reason + "\n";
  for (const CopiedFile& file : list.files) {
    if (file.present && file.after_kept) {
      // A line such as "after LXENTRY.DAT 1000 0a1b2c3d 250 000000ff": kept size and its checksum,
      // then size and checksum of the tail. parse_copy_list reads the fields in this order and
      // splits them at blanks, so a name here must hold none.
      text += "after " + file.name + " " + std::to_string(file.kept_size) + " " + hex8(file.kept_checksum) + " " +
              std::to_string(file.size) + " " + hex8(file.checksum) + "\n";
    } else if (file.present) {
      text += "file " + file.name + " " + std::to_string(file.size) + " " + hex8(file.checksum) + "\n";
    } else {
      text += "none " + file.name + "\n";
    }
  }
  return text + "end\n";
}

std::optional<CopyList> parse_copy_list(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  if (!std::getline(lines, line) || line != kListHeader) return std::nullopt;
  CopyList list;
  bool ended = false;
  while (std::getline(lines, line)) {
    if (line == "end") {
      ended = true;
      break;
    }
    // Only the first blank divides the line, so the rest may hold blanks itself, as the date and
    // time after "taken" do.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string key = line.substr(0, blank);
    const std::string rest = line.substr(blank + 1);
    if (key == "taken") {
      list.taken = rest;
    } else if (key == "reason") {
      list.reason = rest;
    } else if (key == "none") {
      list.files.push_back({rest, false, 0, 0});
    } else if (key == "file" || key == "after") {
      std::istringstream fields(rest);
      CopiedFile file;
      file.after_kept = key == "after";
      std::string checksum;
      std::string kept_checksum;
      if (!(fields >> file.name)) return std::nullopt;
      if (file.after_kept && !(fields >> file.kept_size >> kept_checksum && parse_hex8(kept_checksum, file.kept_checksum)))
        return std::nullopt;
      if (!(fields >> file.size >> checksum) || !parse_hex8(checksum, file.checksum)) return std::nullopt;
      list.files.push_back(std::move(file));
    } else {
      // An unknown key makes the whole list unreadable, so a new kind of line in copy_list_text
      // needs its branch here too.
      return std::nullopt;
    }
  }
  // A list without its last line was cut short.
  if (!ended) return std::nullopt;
  return list;
}

CopiedFile fingerprint(const std::string& name, const std::filesystem::path& path) {
  CopiedFile file{name, true, 0, 0};
  Descriptor in(open_for_reading(path));
  if (in.get() < 0) {
    // A missing file is a result and not an error; check_copy_folder turns it into a problem of
    // its own. A link in the file's place fails with another error and throws.
    if (errno == ENOENT) return {name, false, 0, 0};
    throw_file_error("Cannot read", path, errno);
  }
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) throw_file_error("Cannot read", path, errno);
  if (!S_ISREG(status.st_mode)) throw RuntimeError(path.string() + " is not an ordinary file.");
  std::vector<std::uint8_t> buffer(kChunk);
  BatchChecksum checksum;
  for (;;) {
    const std::size_t got = read_some(in.get(), buffer.data(), buffer.size(), path);
    if (got == 0) break;
    checksum.add(std::span<const std::uint8_t>(buffer.data(), got));
    file.size += got;
  }
  file.checksum = checksum.value();
  return file;
}

Beginning beginning_of(const std::filesystem::path& path, std::uint64_t length) {
  Descriptor in(open_for_reading(path));
  if (in.get() < 0) {
    if (errno == ENOENT) return {};
    throw_file_error("Cannot read", path, errno);
  }
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) throw_file_error("Cannot read", path, errno);
  if (!S_ISREG(status.st_mode)) throw RuntimeError(path.string() + " is not an ordinary file.");
  BatchChecksum checksum;
  // The count read is not needed: the size returned is that of the whole file, and a caller sees
  // from it whether `length` bytes were there.
  add_bytes(in.get(), length, checksum, path);
  return {static_cast<std::uint64_t>(status.st_size), checksum.value()};
}

void write_kept_and_tail(const std::filesystem::path& target, const std::filesystem::path& office_file,
                         const CopiedFile& listed, const std::filesystem::path& tail) {
  {
    // The inner block closes the target before it is read back. A kept size of 1000 and a tail of
    // 250 bytes make a target of 1250. On failure the target is not removed here.
    Descriptor out(files::make_new(target));
    std::vector<std::uint8_t> buffer(kChunk);
    const auto append = [&](const std::filesystem::path& from, std::uint64_t length) {
      if (length == 0) return;  // an office without the file keeps nothing of it
      Descriptor in(open_for_reading(from));
      if (in.get() < 0) throw_file_error("Cannot read", from, errno);
      std::uint64_t done = 0;
      while (done < length) {
        const std::size_t got = read_some(
            in.get(), buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), length - done)), from);
        // A source that ends early is not reported at this point; the target comes out too short
        // and the counts below show it.
        if (got == 0) break;
        write_all(out.get(), std::string_view(reinterpret_cast<const char*>(buffer.data()), got), "Cannot write", target);
        done += got;
      }
    };
    append(office_file, listed.kept_size);
    append(tail, listed.size);
    sync_descriptor(out.get(), target);
    ::posix_fadvise(out.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (out.close_now() != 0) throw_file_error("Cannot write", target, errno);
  }
  // Read back: the kept bytes and the tail, each against its checksum.
  Descriptor back(open_for_reading(target));
  if (back.get() < 0) throw_file_error("Cannot read back", target, errno);
  BatchChecksum kept;
  BatchChecksum after;
  const std::uint64_t kept_read = add_bytes(back.get(), listed.kept_size, kept, target);
  // One byte more than listed is asked for, so that a target that is too long shows: with a tail
  // of 250 bytes, reading 251 is a mismatch.
  const std::uint64_t after_read = add_bytes(back.get(), listed.size + 1, after, target);
  if (kept_read != listed.kept_size || kept.value() != listed.kept_checksum || after_read != listed.size ||
      after.value() != listed.checksum) {
    throw RuntimeError("The file " + target.string() + " read back differs from what was to be restored.");
  }
}

CopyList make_copy_folder(const std::filesystem::path& folder, std::span<const CopySource> sources,
                          std::string taken, std::string reason) {
  // Stands outside the try: if the folder cannot be made, for instance because it exists already,
  // the removal below must not touch what is there.
  files::make_folder(folder);
  CopyList list{std::move(taken), std::move(reason), {}};
  try {
    for (const CopySource& source : sources) {
      std::error_code unknown;
      // symlink_status looks at the entry itself, so a link that leads nowhere still counts as
      // there. copy_one then refuses it, where following it would have listed the file as absent.
      if (!std::filesystem::exists(std::filesystem::symlink_status(source.path, unknown))) {
        list.files.push_back({source.name, false, 0, 0});
        continue;
      }
      list.files.push_back(copy_one(source, folder));
    }
    files::write_new_file(folder / kCopyListName, copy_list_text(list));
    // The folder first, for the entries of the copies and the list, then its parent, for the entry
    // of the new folder itself.
    sync_folder(folder);
    sync_folder(folder.parent_path());
  } catch (...) {
    // A half-made copy is of no use and would only fill the disk further.
    std::error_code ignored;
    // Takes an error code so that a failing removal does not replace the exception that says what
    // went wrong.
    std::filesystem::remove_all(folder, ignored);
    throw;
  }
  return list;
}

CopyCheck check_copy_folder(const std::filesystem::path& folder) {
  CopyCheck check;
  const std::filesystem::path list_path = folder / kCopyListName;
  std::error_code unknown;
  // The entry itself is examined, so a link to a folder is refused as well.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, unknown))) {
    check.problems.push_back(folder.string() + " is not a folder.");
    return check;
  }
  if (!std::filesystem::is_regular_file(list_path, unknown)) {
    check.problems.push_back(std::string(kCopyListName) +
                             " is missing: the copy was never finished, or this is not a snapshot or backup.");
    return check;
  }
  std::string text;
  {
    Descriptor in(open_for_reading(list_path));
    if (in.get() < 0) {
      check.problems.push_back("Cannot read " + list_path.string() + ": " + file_error_reason(errno));
      return check;
    }
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
      const std::size_t got = read_some(in.get(), buffer.data(), buffer.size(), list_path);
      // Keeps a huge file under the list's name from filling the memory. Sixteen reads of 4096
      // bytes make exactly 65536, which still passes, so at most a seventeenth is added.
      if (got == 0 || text.size() > 65536) break;
      text.append(reinterpret_cast<const char*>(buffer.data()), got);
    }
  }
  check.list = parse_copy_list(text);
  if (!check.list) {
    check.problems.push_back(std::string(kCopyListName) + " is damaged or cut short.");
    return check;
  }
  // Works from the list alone: a file in the folder that is not listed goes unmentioned. For a
  // file stored as a tail only the tail is checked here, not the kept bytes in the office's own
  // file.
  for (const CopiedFile& listed : check.list->files) {
    const std::filesystem::path path = folder / listed.stored_name();
    if (!listed.present) continue;
    CopiedFile found;
    // One unreadable file becomes a problem in the result, and the remaining files are still
    // checked.
    try {
      found = fingerprint(listed.stored_name(), path);
    } catch (const std::exception& error) {
      check.problems.push_back(error.what());
      continue;
    }
    if (!found.present) {
      check.problems.push_back(listed.stored_name() + " is missing from the copy.");
    } else if (found.size != listed.size) {
      check.problems.push_back(listed.stored_name() + " is " + std::to_string(found.size) + " bytes, but " +
                               std::to_string(listed.size) + " were copied.");
    } else if (found.checksum != listed.checksum) {
      check.problems.push_back(listed.stored_name() + " has changed since it was copied (its checksum differs).");
    }
  }
  return check;
}

// Year first and fixed two-digit parts after it, so that the names of four-digit years sort by
// time as plain text. The cast drops any fraction of a second.
std::string stamp_of(const ClockReading& now) {
  return std::to_string(now.year) + two(now.month) + two(now.day) + "-" + two(now.hour) + two(now.minute) +
         two(static_cast<int>(now.second));
}

std::string taken_text(const ClockReading& now) {
  return std::to_string(now.year) + "-" + two(now.month) + "-" + two(now.day) + " " + two(now.hour) + ":" +
         two(now.minute) + ":" + two(static_cast<int>(now.second));
}

std::filesystem::path unused_folder(const std::filesystem::path& parent, const std::string& base) {
  std::error_code unknown;
  std::filesystem::path candidate = parent / base;
  // Only looks and reserves nothing, so the folder has to be made before the name is asked for
  // again. A link that leads nowhere also counts as a taken name.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, unknown)); ++n) {
    candidate = parent / (base + "-" + std::to_string(n));
  }
  return candidate;
}

void sync_folder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) throw_file_error("Cannot open the folder", folder, errno);
  // Some file systems cannot sync a folder (EINVAL); the files themselves are on the disk.
  while (::fsync(fd.get()) != 0) {
    if (errno == EINTR) continue;
    // EROFS is accepted too: on a read-only file system there are no new entries that could be
    // waiting.
    if (errno == EINVAL || errno == EROFS) break;
    throw_file_error("Cannot write the folder", folder, errno);
  }
}

}  // namespace lx::data
