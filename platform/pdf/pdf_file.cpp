#include "platform/pdf/pdf_file.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace lx::terminal {
namespace {

// The header, its second line binary so that no program takes the file for text.
constexpr std::string_view kHeader = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";

std::string xref_entry(off_t offset) {
  char entry[24];
  std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
  return entry;
}

}  // namespace

// One deflate stream for every stream of the file, reset for each: setting
// one up costs more than compressing a page.
class PdfFile::Compressor {
 public:
  Compressor() {
    // The fastest level: a page of type still shrinks four to five times,
    // and drawing keeps up with printing.
    ready_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK;
  }
  ~Compressor() {
    if (ready_) deflateEnd(&stream_);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  // `data` compressed; whole, or nothing when zlib cannot (out of memory).
  std::string_view compressed(std::string_view data) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) return {};
    out_.resize(deflateBound(&stream_, static_cast<uLong>(data.size())));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
    stream_.avail_out = static_cast<uInt>(out_.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return {};
    return std::string_view(out_).substr(0, out_.size() - stream_.avail_out);
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
  std::string out_;
};

PdfFile::PdfFile(int fd) : fd_(fd), compressor_(std::make_unique<Compressor>()) {}

PdfFile::~PdfFile() = default;

int PdfFile::reserve() { return next_number_++; }

void PdfFile::put(int number, std::string_view body) {
  if (committed_ == 0 && pending_.empty()) pending_ = kHeader;
  offsets_.emplace_back(number, committed_ + static_cast<off_t>(pending_.size()));
  pending_ += std::to_string(number) + " 0 obj\n";
  pending_ += body;
  pending_ += "\nendobj\n";
}

void PdfFile::put_stream(int number, std::string_view data, std::string_view dictionary) {
  const std::string_view packed = compressor_->compressed(data);
  const bool flate = !packed.empty();  // else stored as it is
  const std::string_view kept = flate ? packed : data;
  std::string body = "<< /Length " + std::to_string(kept.size()) + (flate ? " /Filter /FlateDecode" : "");
  if (!dictionary.empty()) body += " " + std::string(dictionary);
  body += " >>\nstream\n";
  body += kept;
  body += "\nendstream";
  put(number, body);
}

std::optional<std::string> PdfFile::commit(std::string_view trailer) {
  std::sort(offsets_.begin(), offsets_.end());
  const off_t xref = committed_ + static_cast<off_t>(pending_.size());
  pending_ += "xref\n";
  if (last_xref_ < 0) pending_ += "0 1\n0000000000 65535 f \n";
  // Runs of consecutive numbers, one subsection each.
  for (std::size_t first = 0; first < offsets_.size();) {
    std::size_t end = first + 1;
    while (end < offsets_.size() && offsets_[end].first == offsets_[end - 1].first + 1) ++end;
    pending_ += std::to_string(offsets_[first].first) + " " + std::to_string(end - first) + "\n";
    for (std::size_t i = first; i < end; ++i) pending_ += xref_entry(offsets_[i].second);
    first = end;
  }
  pending_ += "trailer\n<< /Size " + std::to_string(next_number_) + " " + std::string(trailer);
  if (last_xref_ >= 0) pending_ += " /Prev " + std::to_string(last_xref_);
  pending_ += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

  std::string_view left = pending_;
  off_t at = committed_;
  int error = 0;
  while (!left.empty()) {
    const ssize_t written = ::pwrite(fd_, left.data(), left.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : ENOSPC;
      break;
    }
    left.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  pending_.clear();
  offsets_.clear();
  if (error != 0) {
    // Back to the last whole update; the objects put are gone with it.
    const std::string reason = std::strerror(error);
    if (::ftruncate(fd_, committed_) != 0) return reason + "; the part written could not be taken back";
    return reason;
  }
  committed_ = at;
  last_xref_ = xref;
  return std::nullopt;
}

}  // namespace lx::terminal
