/*
 * Places the posting history in the data directory under its fixed name.
 */
#include "books/posting_history.h"

#include "records/data_directory.h"

namespace lx::data {

std::filesystem::path posting_history_path(const std::filesystem::path& data_directory) {
  return data_file_path(data_directory, kPostingHistoryName);
}

}  // namespace lx::data
