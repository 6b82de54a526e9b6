// The CRC-32 that names a batch and marks the snapshot copies: stored in
// journals and copy lists, so it must stay the zip files' CRC-32 whichever way
// the bytes are fed.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "records/batch_identity.h"

namespace lx::data {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(BatchChecksum, IsTheZipCrc32FedWholeOrInPieces) {
  EXPECT_EQ(crc32_of(bytes_of("123456789")), 0xCBF43926U);
  EXPECT_EQ(crc32_of({}), 0U);

  BatchChecksum pieces;
  for (std::string_view piece : {"1234", "", "5", "6789", ""}) pieces.add(bytes_of(piece));
  EXPECT_EQ(pieces.value(), 0xCBF43926U);
}

}  // namespace
}  // namespace lx::data
