#pragma once
// A PDF file that is whole after every update: each update appends its
// objects, a cross-reference section for them and a trailer pointing back
// to the one before (the file format's incremental update), in one write.
// A write that fails (a full disk, a file-size limit) is taken back, so the
// file ends with the last whole update and every reader still opens it; a
// kill between updates leaves it whole too.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lx::terminal {

class PdfFile {
 public:
  // Writes to `fd`, an empty file open for writing (not owned).
  explicit PdfFile(int fd);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // A new object's number, for objects that refer to each other.
  int reserve();
  // An object of the next update, new or replacing an earlier one.
  void put(int number, std::string_view body);
  // A stream object, its data compressed; `dictionary` holds any more entries.
  void put_stream(int number, std::string_view data, std::string_view dictionary = {});
  // Writes the update with these trailer entries ("/Root 1 0 R ..."). Empty
  // when written, else why not (the file is then as it was before).
  std::optional<std::string> commit(std::string_view trailer);

 private:
  int fd_;
  int next_number_ = 1;
  off_t committed_ = 0;      // the file's length after the last update
  off_t last_xref_ = -1;     // where the last update's cross-reference section starts
  std::string pending_;      // the update being put together
  std::vector<std::pair<int, off_t>> offsets_;  // of the objects in it
  class Compressor;
  std::unique_ptr<Compressor> compressor_;
};

}  // namespace lx::terminal
