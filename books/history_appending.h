#pragma once
// Appending to the posting history (books/posting_history.h), each block on
// the disk before the posting goes on, and once only when a stopped posting
// is resumed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lx::data {

// Appends a block that begins with a "; batch" line and waits until it is on
// the disk. When the history already ends with that block, or with the start
// of it (a stopped posting's append), only what is missing is written; a
// history whose last line was cut or edited gets the block after a clean
// line. Failures throw lx::RuntimeError naming the file.
void append_history_block(const std::filesystem::path& data_directory, std::string_view block);

// The same appends for one run, the history kept open between them: after
// the first, a history still the length this writer left it ends with its
// own last block, and is not read back again.
class PostingHistoryWriter {
 public:
  explicit PostingHistoryWriter(std::filesystem::path data_directory);
  ~PostingHistoryWriter();
  PostingHistoryWriter(const PostingHistoryWriter&) = delete;
  PostingHistoryWriter& operator=(const PostingHistoryWriter&) = delete;

  void append(std::string_view block);

 private:
  void open();

  std::filesystem::path data_directory_;
  std::filesystem::path path_;
  int descriptor_ = -1;
  bool created_ = false;
  std::optional<std::uint64_t> length_written_;  // the history's length after this writer's last append
  std::string last_block_;                       // the block the history ends with then
};

}  // namespace lx::data
