#include "books/history_appending.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "records/data_directory.h"
#include "records/disk_sync.h"
#include "records/file_error.h"
#include "platform/cp437.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "books/posting_history.h"

namespace lx::data {
namespace {

// From the start of the last line of `text` that is a "; batch" line to the
// end; empty when there is none. `begins_a_line`: the text's first byte
// starts a line (it is the start of the file or follows a line end).
std::string_view from_last_batch_line(std::string_view text, bool begins_a_line) {
  for (std::size_t end = text.size(); end > 0;) {
    const void* found = ::memrchr(text.data(), '\n', end);
    if (found == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (text.substr(at + 1).starts_with(kBatchMark)) return text.substr(at + 1);
    end = at;
  }
  return begins_a_line && text.starts_with(kBatchMark) ? text : std::string_view();
}

// From the start of the last "; batch" line to the end, when it lies in the
// last `longest` bytes (a tail any longer cannot be the start of a block of
// that length); empty otherwise.
std::string history_tail(int descriptor, const std::filesystem::path& path, std::uint64_t size,
                         std::uint64_t longest) {
  // One byte more, for the end of the line before it.
  const std::uint64_t length = std::min(size, longest + 1);
  std::string bytes(length, '\0');
  std::size_t got = 0;
  while (got < length) {
    const ssize_t n = ::pread(descriptor, bytes.data() + got, length - got, static_cast<off_t>(size - length + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw_file_error("Cannot read the posting history", path, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return std::string(from_last_batch_line(bytes, length == size));
}

}  // namespace

void append_history_block(const std::filesystem::path& data_directory, std::string_view block) {
  PostingHistoryWriter(data_directory).append(block);
}

PostingHistoryWriter::PostingHistoryWriter(std::filesystem::path data_directory)
    : data_directory_(std::move(data_directory)) {}

PostingHistoryWriter::~PostingHistoryWriter() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void PostingHistoryWriter::open() {
  path_ = posting_history_path(data_directory_);
  std::error_code unknown;
  created_ = !std::filesystem::exists(path_, unknown);
  descriptor_ = files::open_to_write(path_, O_APPEND);
}

void PostingHistoryWriter::append(std::string_view block) {
  if (descriptor_ < 0) open();
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) throw_file_error("Cannot read the posting history", path_, errno);
  if (!S_ISREG(status.st_mode)) {
    throw RuntimeError("The posting history " + path_.string() + " is not an ordinary file");
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);

  // The history this writer left it ends with its last block: what the
  // disk would give back is known without reading it.
  const bool known_end = size > 0 && length_written_ == size && last_block_.starts_with(kBatchMark);
  std::string_view missing = block;
  std::string after_a_cut_line;
  if (size > 0) {
    std::string tail_read;
    if (!known_end) tail_read = history_tail(descriptor_, path_, size, block.size());
    const std::string_view tail = known_end ? from_last_batch_line(last_block_, true) : std::string_view(tail_read);
    if (!tail.empty() && block.starts_with(tail)) {
      missing = block.substr(tail.size());
    } else {
      char last = '\n';
      if (known_end) {
        last = last_block_.back();
      } else if (::pread(descriptor_, &last, 1, static_cast<off_t>(size - 1)) != 1) {
        throw_file_error("Cannot read the posting history", path_, errno);
      }
      // A last line cut short or edited without its end: the block starts on a line of its own.
      if (last != '\n') {
        after_a_cut_line = "\n" + std::string(block);
        missing = after_a_cut_line;
      }
    }
  }
  // Unknown until the write is whole and on the disk: a failed one leaves the tail to be read again.
  length_written_.reset();
  try {
    write_all(descriptor_, missing, "Cannot write the posting history", path_);
  } catch (const RuntimeError&) {
    // A block the disk took only part of (full, or the file-size limit) is
    // taken back: the history ends with whole lines, as before this append.
    if (::ftruncate(descriptor_, static_cast<off_t>(size)) == 0) ::fsync(descriptor_);
    throw;
  }
  while (::fsync(descriptor_) != 0) {
    if (errno != EINTR) throw_file_error("Cannot write the posting history", path_, errno);
  }
  if (created_) {
    try_sync_folder(data_directory_);
    created_ = false;
  }
  length_written_ = size + missing.size();
  // The history now ends with the whole block, whatever part of it this write added.
  last_block_.assign(block);
}

}  // namespace lx::data
