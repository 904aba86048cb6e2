// Memory routines and the little-endian byte-array writers.
#include "parser/MemUtils.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace flowsizer {
namespace {

TEST(DeleteBytes, MovesTheTailDownWithinTheUsedBytes) {
    std::vector<std::uint8_t> block = {1, 2, 3, 4, 5, 9};
    // The block stays six bytes long: 4 and 5 move from offsets 3 and 4 to 1 and 2, their old
    // copies remain behind them, and the 9 beyond the five used bytes is untouched.
    EXPECT_TRUE(DeleteBytes(block, 1, 2, 5));
    EXPECT_EQ(block, (std::vector<std::uint8_t>{1, 4, 5, 4, 5, 9}));
    const auto before = block;
    // Refused are a negative offset, a range ending at 4 + 2 = 6 when five bytes are used, and a
    // used count of 7 in a block of six.
    EXPECT_FALSE(DeleteBytes(block, -1, 1, 5));
    EXPECT_FALSE(DeleteBytes(block, 4, 2, 5));
    EXPECT_FALSE(DeleteBytes(block, 0, 1, 7));
    EXPECT_EQ(block, before);
}

TEST(InsertBytes, NeedsRoomAndAnOffsetWithinTheUsedBytes) {
    std::vector<std::uint8_t> block = {1, 2, 3, 0, 0};
    const std::vector<std::uint8_t> source = {8, 9};
    EXPECT_TRUE(InsertBytes(block, source, 1, 3));
    EXPECT_EQ(block, (std::vector<std::uint8_t>{1, 8, 9, 2, 3}));
    const auto before = block;
    EXPECT_FALSE(InsertBytes(block, source, 4, 3));
    // Four used bytes plus two new ones need six, but the block holds five and is not enlarged.
    EXPECT_FALSE(InsertBytes(block, source, 0, 4));
    EXPECT_EQ(block, before);
}

TEST(ByteWriters, AppendLittleEndianAndReturnTheirOffsets) {
    TByteDynArray a;
    EXPECT_EQ(WriteInteger(a, -2), 0u);
    EXPECT_EQ(WriteDouble(a, 2.0), 4u);
    EXPECT_EQ(WriteText(a, "ab"), 12u);
    EXPECT_EQ(AppendBytes(a, std::vector<std::uint8_t>{7}), 14u);
    EXPECT_EQ(a, (TByteDynArray{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x40, 'a', 'b', 7}));
}

TEST(InsertInteger, GrowsByFourBytesAtAnyOffsetUpToTheEnd) {
    TByteDynArray a = {1, 2};
    EXPECT_TRUE(InsertInteger(a, 1, 0x04030201));
    EXPECT_EQ(a, (TByteDynArray{1, 1, 2, 3, 4, 2}));
    // Offset 6 equals the size, so the four bytes are appended; offset 11 in an array of ten is
    // refused.
    EXPECT_TRUE(InsertInteger(a, 6, -1));
    EXPECT_EQ(a.size(), 10u);
    EXPECT_FALSE(InsertInteger(a, 11, 0));
    EXPECT_FALSE(InsertInteger(a, -1, 0));
    EXPECT_EQ(a.size(), 10u);
}

TEST(ToScriptInteger, RaisesBeyondThirtyTwoBits) {
    EXPECT_EQ(ToScriptInteger(40), 40);
    // 2^31 is one more than 2147483647, the largest signed 32-bit value.
    EXPECT_THROW(ToScriptInteger(std::size_t{1} << 31), EIntOverflow);
}

} // namespace
} // namespace flowsizer
