// Byte buffer records: the stored copy, reuse of the held block, refused input, a failed
// allocation, copies that own their bytes, and no factory entry.

#include "Domain/Records/ByteBufferRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Bytes count up from `first`, so calls with different starts give contents that can be told
// apart: 40 bytes from 200 run from 200 to 239. The cast would wrap past 255.
std::vector<uint8_t> byteBufferBytes(std::size_t n, uint8_t first = 1)
{
    std::vector<uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

// The length is compared first, so memcmp runs only when both sides have the same number of bytes.
// A record with null data never matches, not even against an empty vector.
bool byteBufferHolds(const ByteBlockRecord& record, const std::vector<uint8_t>& bytes)
{
    return record.getLength() == static_cast<int32_t>(bytes.size()) && record.getData() != nullptr &&
           std::memcmp(record.getData(), bytes.data(), bytes.size()) == 0;
}

// Makes every allocation fail while it lives.
class ByteBufferAllocationFails {
public:
    // setAllocator hands back the allocator it replaces, which is kept for the destructor. The
    // setting belongs to the class, not to one record, so every record that allocates through it
    // is affected.
    ByteBufferAllocationFails() : m_previous(ByteBlockRecord::setAllocator([](std::size_t) -> uint8_t* { return nullptr; })) {}
    // Without this restore, later tests in the same process would still get null from each
    // allocation.
    ~ByteBufferAllocationFails() { ByteBlockRecord::setAllocator(m_previous); }

private:
    ByteBlockRecord::Allocator m_previous;
};

} // namespace

// The fixture holds nothing; it exists so that each typed test below runs once per listed class,
// with that class as TypeParam.
template <class T>
class ByteBufferRecords : public testing::Test {};

using ByteBufferClasses = testing::Types<DataBuffer, ComData>;
// The trailing comma passes an empty variadic argument, which keeps pedantic compilers quiet about
// a missing one.
TYPED_TEST_SUITE(ByteBufferRecords, ByteBufferClasses, );

TYPED_TEST(ByteBufferRecords, StartsEmptyWithItsNumber)
{
    const TypeParam record;
    EXPECT_EQ(record.getDomainType(), TypeParam::kDomainType);
    EXPECT_EQ(record.getLength(), 0);
    EXPECT_EQ(record.getData(), nullptr);
}

TYPED_TEST(ByteBufferRecords, RefusesWhatCannotBeStored)
{
    const std::vector<uint8_t> five = byteBufferBytes(5);
    // Only 16 bytes stand behind the oversized lengths below, so the record must refuse by length
    // before it reads anything.
    const std::vector<uint8_t> big = byteBufferBytes(16);
    struct Case {
        const char* what;
        const uint8_t* bytes;
        int32_t length;
    };
    const Case cases[] = {
        {"null source", nullptr, 4},
        {"length 0", big.data(), 0},
        {"negative length", big.data(), -1},
        {"lowest length", big.data(), INT32_MIN},
        {"length beyond the largest body", big.data(), ByteBlockRecord::kMaxLength + 1},
        {"largest int", big.data(), INT32_MAX},
    };
    // Each case runs against an empty and a filled record, because a refusal must leave either one
    // exactly as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam empty;
        EXPECT_FALSE(empty.setData(c.bytes, c.length));
        EXPECT_EQ(empty.getLength(), 0);
        EXPECT_EQ(empty.getData(), nullptr);

        TypeParam filled;
        ASSERT_TRUE(filled.setData(five.data(), 5));
        EXPECT_FALSE(filled.setData(c.bytes, c.length));
        EXPECT_TRUE(byteBufferHolds(filled, five));
    }
}

TYPED_TEST(ByteBufferRecords, ReusesTheBlockWhileTheBytesFitTheLastLength)
{
    TypeParam record;
    const std::vector<uint8_t> hundred = byteBufferBytes(100);
    ASSERT_TRUE(record.setData(hundred.data(), 100));
    const uint8_t* block = record.getData();

    const std::vector<uint8_t> forty = byteBufferBytes(40, 200);
    // 40 bytes fit the last length of 100, so the bytes are written into the same block and the
    // pointer does not move.
    ASSERT_TRUE(record.setData(forty.data(), 40));
    EXPECT_EQ(record.getData(), block);
    EXPECT_TRUE(byteBufferHolds(record, forty));

    // Only the length 40 is remembered: 60 bytes need a block of their own.
    const std::vector<uint8_t> sixty = byteBufferBytes(60, 7);
    // The pointer is not compared here, since a new block may happen to land at the address of a
    // freed one.
    ASSERT_TRUE(record.setData(sixty.data(), 60));
    EXPECT_TRUE(byteBufferHolds(record, sixty));
}

TYPED_TEST(ByteBufferRecords, StoresFromItsOwnBlock)
{
    TypeParam record;
    const std::vector<uint8_t> eight = byteBufferBytes(8);
    ASSERT_TRUE(record.setData(eight.data(), 8));
    // Source and target overlap: 6 bytes from offset 2 fit the held 8, so bytes 2 to 7 move onto 0
    // to 5 of the same block. The result must be 3 to 8, which needs a copy that tolerates
    // overlap.
    ASSERT_TRUE(record.setData(record.getData() + 2, 6));
    EXPECT_TRUE(byteBufferHolds(record, std::vector<uint8_t>(eight.begin() + 2, eight.end())));
    ASSERT_TRUE(record.setData(record.getData(), record.getLength()));
    EXPECT_TRUE(byteBufferHolds(record, std::vector<uint8_t>(eight.begin() + 2, eight.end())));
}

TYPED_TEST(ByteBufferRecords, FailedAllocationLeavesAnEmptyRecord)
{
    const std::vector<uint8_t> four = byteBufferBytes(4);
    const std::vector<uint8_t> nine = byteBufferBytes(9);
    TypeParam empty;
    TypeParam filled;
    ASSERT_TRUE(filled.setData(four.data(), 4));
    {
        // The guard lives only in this inner block, so the stores after it allocate normally
        // again.
        ByteBufferAllocationFails failing;
        EXPECT_TRUE(filled.setData(nine.data(), 3)) << "bytes that fit the held block need no allocation";
        EXPECT_FALSE(empty.setData(nine.data(), 9));
        // The last length is now 3, so 9 bytes need a new block. Unlike refused input, this
        // failure costs the record its old bytes: it ends empty instead of keeping the three.
        EXPECT_FALSE(filled.setData(nine.data(), 9));
    }
    for (const TypeParam* record : {&empty, &filled}) {
        EXPECT_EQ(record->getLength(), 0);
        EXPECT_EQ(record->getData(), nullptr);
    }
    EXPECT_TRUE(filled.setData(four.data(), 4));
    EXPECT_TRUE(byteBufferHolds(filled, four));
}

TYPED_TEST(ByteBufferRecords, CopiesAndAssignmentsOwnTheirBytes)
{
    const std::vector<uint8_t> five = byteBufferBytes(5);
    const TypeParam empty;
    const TypeParam emptyCopy(empty);
    EXPECT_EQ(emptyCopy.getDomainType(), TypeParam::kDomainType);
    EXPECT_EQ(emptyCopy.getLength(), 0);
    EXPECT_EQ(emptyCopy.getData(), nullptr);

    // The source lives on the heap so that it can be destroyed before its copies are read. A copy
    // sharing its block would then point at freed memory.
    std::unique_ptr<TypeParam> source(new TypeParam());
    ASSERT_TRUE(source->setData(five.data(), 5));
    const TypeParam copy(*source);
    TypeParam assigned;
    assigned = *source;
    EXPECT_NE(copy.getData(), source->getData());
    source.reset();
    EXPECT_TRUE(byteBufferHolds(copy, five));
    EXPECT_TRUE(byteBufferHolds(assigned, five));

    // An empty source leaves the target as it was; so does the target itself.
    assigned = empty;
    EXPECT_TRUE(byteBufferHolds(assigned, five));
    // Going through a reference makes this a real self-assignment without tripping compiler
    // warnings; an assignment that released its block before copying would lose the five bytes.
    TypeParam& self = assigned;
    assigned = self;
    EXPECT_TRUE(byteBufferHolds(assigned, five));
    EXPECT_EQ(assigned.getDomainType(), TypeParam::kDomainType);
}

// A plain TEST runs once and names both classes itself, where a typed test would repeat the check
// per class.
TEST(ByteBufferRecordsFactory, NeitherClassHasAnEntry)
{
    factory_rows::expectUnlisted({
        factory_rows::unlisted<DataBuffer>(416, "DataBuffer"),
        factory_rows::unlisted<ComData>(80, "ComData"),
    });
}
