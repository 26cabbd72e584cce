/*
 * Round-trips command bodies through their binary parsers: records are put in a list, written to a
 * ByteBuffer, read back into a second list and compared through casts to their concrete types.
 * Where the layout matters, the written bytes or their number are compared too, which pins field
 * order and width as well as values. The last tests leave the parsers and check how a DataBuffer
 * takes, refuses and keeps its bytes.
 */
#include "communication/BinaryBodyParsers.h"
#include "communication/ByteBuffer.h"
#include "Domain/Commands/ResultBodies.h"
#include "Domain/Commands/SerialPtzBodies.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <string>

namespace {

// Passes the length explicitly because bodies hold zero bytes, which would end a C string early.
std::string textOf(const ByteBuffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.getReadPointer()), static_cast<size_t>(b.getLength()));
}

// Copies the value to the heap and gives that copy to the SafePointer, so the caller's local stays
// independent of the list.
template <class T>
SafePointer<BaseDomain> record(const T& value)
{
    return SafePointer<BaseDomain>(new T(value));
}

TEST(PTZOperationBodyParser, WritesWithoutResultAndReadsBackBothRecords)
{
    EtPTZOperation op;
    op.setCameraId(2);
    op.setPTZOperation("UP");
    PTZOperationBodyParser parser;
    ByteBuffer body;
    ASSERT_TRUE(parser.createCommandBody({record(op)}, body));
    // Bytes 4 to 7 hold camera id 2 and bytes 8 to 11 the text length 2, both high byte first; the
    // two letters follow without a terminator. With four zero bytes at each end that makes 18.
    EXPECT_EQ(textOf(body), std::string("\0\0\0\0\0\0\0\x02\0\0\0\x02UP\0\0\0\0", 18));

    DomainList out;
    ASSERT_TRUE(parser.parseCommandBody(body, out));
    ASSERT_EQ(out.size(), 2u);
    const auto& back = dynamic_cast<EtPTZOperation&>(*out[0]);
    EXPECT_EQ(back.getCameraId(), 2);
    EXPECT_EQ(std::string(back.getPTZOperation()), "UP");
    EXPECT_EQ(std::string(back.getName()), "");
    EXPECT_EQ(dynamic_cast<EtResult&>(*out[1]).getCode(), 0);
    EXPECT_FALSE(parser.createCommandBody({}, body));
}

TEST(FileReadDataCommandBodyParser, EmptyDataPackAndResultCode)
{
    EtFileDataPack pack;
    pack.setFlag(1);
    FileReadDataCommandBodyParser parser;
    ByteBuffer body;
    EXPECT_FALSE(parser.createCommandBody({record(pack)}, body)); // no EtResult
    ASSERT_TRUE(parser.createCommandBody({record(pack), record(EtResult())}, body));
    // An empty pack still writes a four-byte length of 0, then the flag byte 1, then the result
    // code: 4 + 1 + 4 = 9.
    EXPECT_EQ(textOf(body), std::string("\0\0\0\0\x01\0\0\0\0", 9));

    DomainList out;
    ASSERT_TRUE(parser.parseCommandBody(body, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(dynamic_cast<EtFileDataPack&>(*out[0]).getFlag(), 1);
    EXPECT_EQ(dynamic_cast<EtFileDataPack&>(*out[0]).getData().getLength(), 0);

    ByteBuffer coded;
    const std::string five("\0\0\0\0\0\0\0\0\x05", 9);
    ASSERT_TRUE(coded.allocate(9));
    ASSERT_TRUE(coded.append(five.data(), 9));
    DomainList out5;
    ASSERT_TRUE(parser.parseCommandBody(coded, out5));
    EXPECT_EQ(dynamic_cast<EtResult&>(*out5[1]).getCode(), 5);
}

TEST(RemoteSnapshotRespBodyParser, NeedsAtLeastOnePictureByte)
{
    RemoteSnapshotRespBodyParser parser;
    ByteBuffer body;
    EXPECT_FALSE(parser.createCommandBody({record(DataBuffer()), record(EtResult())}, body));
    DataBuffer picture;
    const uint8_t bytes[2] = {0xFF, 0xD8};
    ASSERT_TRUE(picture.setData(bytes, 2));
    ASSERT_TRUE(parser.createCommandBody({record(picture), record(EtResult())}, body));
    DomainList out;
    ASSERT_TRUE(parser.parseCommandBody(body, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->getDomainType(), 416);
    EXPECT_EQ(dynamic_cast<DataBuffer&>(*out[0]).getLength(), 2);
}

TEST(COMWriteDataCommandBodyParser, CarriesNoResult)
{
    EtCOMWriteData write;
    const uint8_t bytes[3] = {1, 2, 3};
    ASSERT_TRUE(write.getData().setData(bytes, 3));
    write.setValue1(7);
    write.setValue2(8);
    COMWriteDataCommandBodyParser parser;
    ByteBuffer body;
    ASSERT_TRUE(parser.createCommandBody({record(write)}, body));
    EXPECT_EQ(body.getLength(), 15);
    DomainList out;
    ASSERT_TRUE(parser.parseCommandBody(body, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(dynamic_cast<EtCOMWriteData&>(*out[0]).getValue2(), 8);
}

TEST(DataBuffer, AssigningAnEmptyBufferKeepsTheTarget)
{
    DataBuffer a, empty;
    const uint8_t bytes[2] = {4, 5};
    ASSERT_TRUE(a.setData(bytes, 2));
    EXPECT_FALSE(a.setData(nullptr, 2));
    EXPECT_FALSE(a.setData(bytes, 0));
    // An empty source does not clear the target, so assignment cannot be used to empty a
    // DataBuffer.
    a = empty;
    EXPECT_EQ(a.getLength(), 2);
    EXPECT_EQ(a.getDomainType(), 416);
    EXPECT_EQ(ComData().getDomainType(), 80);
}

TEST(DataBuffer, AdoptTakesTheBytesWithoutCopying)
{
    DataBuffer a;
    std::vector<uint8_t> none;
    EXPECT_FALSE(a.adopt(std::move(none)));
    EXPECT_EQ(a.getData(), nullptr);
    std::vector<uint8_t> bytes = {7, 8, 9};
    // Taken before the move, because the vector gives up its storage there; the equal address
    // afterwards shows that nothing was copied.
    const uint8_t* where = bytes.data();
    ASSERT_TRUE(a.adopt(std::move(bytes)));
    EXPECT_EQ(a.getLength(), 3);
    EXPECT_EQ(a.getData(), where);
    const uint8_t one[1] = {1};
    ASSERT_TRUE(a.setData(one, 1)); // later bytes still go into the same storage
    EXPECT_EQ(a.getLength(), 1);
    EXPECT_EQ(a.getData()[0], 1);
}

} // namespace
