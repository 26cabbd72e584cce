/*
 * Holds four binary body layouts to exact bytes. What the writers produce is compared with literal
 * byte lists, and the readers are given literal bytes too, so a mistake made alike on both sides
 * can't cancel itself out. Bodies cut short of the length they announce must be refused.
 */
#include "communication/BinaryBodyLayouts.h"
#include "communication/ByteBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const ByteBuffer& b) { return Bytes(b.getReadPointer(), b.getReadPointer() + b.getLength()); }

TEST(BinaryBodyLayouts, PtzOperationGoldenBytesAndBack)
{
    PtzOperationLayout in;
    in.cameraId = 2;
    in.operation = "UP";
    ByteBuffer out;
    ASSERT_TRUE(writePtzOperationLayout(in, out));
    // In order: code 0, camera 2, length 2 with "UP", and length 0 for the empty name, each number
    // in four bytes with the highest first.
    const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 'U', 'P', 0, 0, 0, 0};
    EXPECT_EQ(bytesOf(out), expected);

    PtzOperationLayout back;
    ASSERT_TRUE(readPtzOperationLayout(expected.data(), static_cast<uint32_t>(expected.size()), back));
    EXPECT_EQ(back.cameraId, 2);
    EXPECT_EQ(back.operation, "UP");
    EXPECT_EQ(back.name, "");
    EXPECT_EQ(back.code, 0);
}

TEST(BinaryBodyLayouts, PtzTextCutAtZeroAndLengthsChecked)
{
    // The operation announces three bytes, 'A', 0, 'B'. Its text ends at the zero, yet the reader
    // must step over all three or it would take the name's length from the wrong place.
    Bytes body = {0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 3, 'A', 0, 'B', 0, 0, 0, 1, 'N'};
    PtzOperationLayout v;
    ASSERT_TRUE(readPtzOperationLayout(body.data(), static_cast<uint32_t>(body.size()), v));
    EXPECT_EQ(v.code, 1);
    EXPECT_EQ(v.operation, "A");
    EXPECT_EQ(v.name, "N");
    // A first length of 0xFFFFFFFF must not wrap the bounds check.
    Bytes huge = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'x'};
    EXPECT_FALSE(readPtzOperationLayout(huge.data(), static_cast<uint32_t>(huge.size()), v));
    // Now the name announces one byte and none is left.
    body.pop_back();
    EXPECT_FALSE(readPtzOperationLayout(body.data(), static_cast<uint32_t>(body.size()), v));
}

TEST(BinaryBodyLayouts, FileReadData)
{
    FileReadDataLayout in;
    in.flag = 1;
    ByteBuffer out;
    ASSERT_TRUE(writeFileReadDataLayout(in, out));
    // The data's length comes first, then the one-byte flag and the code; the data itself would
    // follow at the end.
    const Bytes expected = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(bytesOf(out), expected);
    FileReadDataLayout back;
    ASSERT_TRUE(readFileReadDataLayout(expected.data(), 9, back));
    EXPECT_EQ(back.flag, 1);
    EXPECT_TRUE(back.data.empty());

    const Bytes withCode = {0, 0, 0, 2, 0, 0, 0, 0, 5, 0xAB, 0xCD};
    ASSERT_TRUE(readFileReadDataLayout(withCode.data(), 11, back));
    EXPECT_EQ(back.code, 5);
    EXPECT_EQ(back.data, (Bytes{0xAB, 0xCD}));
    // Ten bytes hold only one of the two announced data bytes.
    EXPECT_FALSE(readFileReadDataLayout(withCode.data(), 10, back));
}

TEST(BinaryBodyLayouts, Snapshot)
{
    SnapshotLayout in;
    ByteBuffer out;
    EXPECT_FALSE(writeSnapshotLayout(in, out)); // no picture bytes
    in.picture = {1, 2, 3};
    in.code = -1;
    ASSERT_TRUE(writeSnapshotLayout(in, out));
    // The code -1 is written as four 0xFF bytes, between the length and the picture.
    EXPECT_EQ(bytesOf(out), (Bytes{0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}));

    // Announces 1000 picture bytes but carries 500.
    Bytes shortBody(8 + 500, 0);
    // 0x03E8 is 1000; the eight bytes in front of the 500 are the length and the code.
    shortBody[2] = 0x03;
    shortBody[3] = 0xE8;
    SnapshotLayout back;
    EXPECT_FALSE(readSnapshotLayout(shortBody.data(), static_cast<uint32_t>(shortBody.size()), back));
    const Bytes empty = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(readSnapshotLayout(empty.data(), 8, back));
}

TEST(BinaryBodyLayouts, ComWrite)
{
    ComWriteLayout in;
    in.data = {0x10, 0x20, 0x30};
    in.value1 = 7;
    in.value2 = 8;
    ByteBuffer out;
    ASSERT_TRUE(writeComWriteLayout(in, out));
    // Both values stand behind the data, so their place depends on its length: with three bytes,
    // value1 starts at offset 4 + 3 = 7.
    const Bytes expected = {0, 0, 0, 3, 0x10, 0x20, 0x30, 0, 0, 0, 7, 0, 0, 0, 8};
    EXPECT_EQ(bytesOf(out), expected);
    ComWriteLayout back;
    ASSERT_TRUE(readComWriteLayout(expected.data(), 15, back));
    EXPECT_EQ(back.data, in.data);
    EXPECT_EQ(back.value1, 7);
    EXPECT_EQ(back.value2, 8);
    // One byte less cuts value2 short, although the data is complete.
    EXPECT_FALSE(readComWriteLayout(expected.data(), 14, back));
    in.data.clear();
    // Empty data is refused even though both values are still set.
    EXPECT_FALSE(writeComWriteLayout(in, out));
}

} // namespace
