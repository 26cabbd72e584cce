// Analysis geometry records: the factory rows, the corners of a polygon in the order
// added, a calibration entry's segment, and the detection grid's mask bytes, stored as
// copies, reused at the same length, refused when unsafe, emptied by a failed allocation,
// owned by copies.

#include "Domain/Records/AnalysisGeometryRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <cstdint>
#include <cstring>
#include <vector>

using factory_rows::row;
using factory_rows::unlisted;

namespace {

std::vector<uint8_t> detectionMaskBytes(std::size_t n, uint8_t first = 1)
{
    std::vector<uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

bool detectionMaskHolds(const DetectionAreaV2& area, const std::vector<uint8_t>& bytes)
{
    return area.getDataLength() == static_cast<int32_t>(bytes.size()) && area.getData() != nullptr &&
           std::memcmp(area.getData(), bytes.data(), bytes.size()) == 0;
}

// Makes every allocation of a mask fail while it lives.
class DetectionMaskAllocationFails {
public:
    DetectionMaskAllocationFails()
        : m_previous(DetectionAreaV2::setAllocator([](std::size_t) -> uint8_t* { return nullptr; }))
    {
    }
    ~DetectionMaskAllocationFails() { DetectionAreaV2::setAllocator(m_previous); }

private:
    DetectionAreaV2::Allocator m_previous;
};

} // namespace

TEST(AnalysisGeometryRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<LineCross>(165, "LineCross"),
        row<DetectionAreaV2>(96, "DetectionAreaV2",
                             [](const DetectionAreaV2& r) { return r.getData() == nullptr && r.getDataLength() == 0; }),
    });
    factory_rows::expectUnlisted({
        unlisted<PolygonArea>(2036, "PolygonArea"),
        unlisted<PixelToRealSize>(2035, "PixelToRealSize"),
    });
}

TEST(AnalysisGeometryRecords, PolygonKeepsTheCornersInTheOrderAdded)
{
    PolygonArea polygon;
    EXPECT_TRUE(polygon.getPoints().empty());
    polygon.addPoint(1.5f, 2.5f);
    ASSERT_EQ(polygon.getPoints().size(), 1u);
    EXPECT_EQ(polygon.getPoints()[0].getXval(), 1.5f);
    EXPECT_EQ(polygon.getPoints()[0].getYval(), 2.5f);

    polygon.addPoint(-3.0f, 0.25f);
    polygon.addPoint(1.5f, 2.5f);  // a repeated corner is a corner of its own
    const PolygonArea copy(polygon);
    polygon.addPoint(7.0f, 7.0f);
    ASSERT_EQ(copy.getPoints().size(), 3u);
    EXPECT_EQ(copy.getPoints()[1].getXval(), -3.0f);
    EXPECT_EQ(copy.getPoints()[1].getYval(), 0.25f);
    EXPECT_EQ(copy.getPoints()[2].getXval(), 1.5f);
    EXPECT_EQ(copy.getDomainType(), 2036);
}

TEST(AnalysisGeometryRecords, CalibrationEntryCopiesItsSegment)
{
    PixelToRealSize entry;
    EXPECT_EQ(entry.getDomainType(), 2035);
    LineCross segment;
    segment.setLineCrossStartX(0.5f);
    segment.setLineCrossEndY(480.0f);
    entry.setSegment(segment);
    entry.setRealSize(170);
    entry.setSegmentLayType(2);

    const PixelToRealSize copy(entry);
    EXPECT_EQ(copy.getDomainType(), 2035);
    EXPECT_EQ(copy.getSegment().getDomainType(), 165);
    EXPECT_EQ(copy.getSegment().getLineCrossStartX(), 0.5f);
    EXPECT_EQ(copy.getSegment().getLineCrossEndY(), 480.0f);
    EXPECT_EQ(copy.getRealSize(), 170);
    EXPECT_EQ(copy.getSegmentLayType(), 2);
}

TEST(AnalysisGeometryRecords, MaskIsACopyReusedAtTheSameLength)
{
    DetectionAreaV2 area;
    std::vector<uint8_t> four = detectionMaskBytes(4);
    ASSERT_EQ(area.setData(four.data(), 4), 0);
    four[0] = 99;  // the record holds its own copy
    EXPECT_EQ(area.getData()[0], 1);

    const uint8_t* held = area.getData();
    const std::vector<uint8_t> other = detectionMaskBytes(4, 50);
    ASSERT_EQ(area.setData(other.data(), 4), 0);
    EXPECT_EQ(area.getData(), held);
    EXPECT_TRUE(detectionMaskHolds(area, other));

    const std::vector<uint8_t> six = detectionMaskBytes(6, 10);
    ASSERT_EQ(area.setData(six.data(), 6), 0);
    EXPECT_TRUE(detectionMaskHolds(area, six));

    // The record's own bytes as the source, at the same length.
    ASSERT_EQ(area.setData(area.getData(), 6), 0);
    EXPECT_TRUE(detectionMaskHolds(area, six));
    // And at a shorter one: a new block is filled before the old one goes.
    ASSERT_EQ(area.setData(area.getData() + 2, 3), 0);
    EXPECT_TRUE(detectionMaskHolds(area, {12, 13, 14}));

    // Length 0 leaves an empty mask.
    ASSERT_EQ(area.setData(six.data(), 0), 0);
    EXPECT_EQ(area.getDataLength(), 0);
    EXPECT_EQ(area.getData(), nullptr);
}

TEST(AnalysisGeometryRecords, UnsafeInputIsRefusedAndChangesNothing)
{
    const std::vector<uint8_t> four = detectionMaskBytes(4);
    struct Case {
        const char* what;
        const uint8_t* data;
        int32_t length;
    } cases[] = {
        {"null source", nullptr, 4},
        {"null source, length 0", nullptr, 0},
        {"negative length", four.data(), -1},
        {"absurd length", four.data(), DetectionAreaV2::kMaxDataLength + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetectionAreaV2 area;
        ASSERT_EQ(area.setData(four.data(), 4), 0);
        EXPECT_EQ(area.setData(c.data, c.length), -4);
        EXPECT_TRUE(detectionMaskHolds(area, four));
    }
}

TEST(AnalysisGeometryRecords, FailedAllocationLeavesAnEmptyMask)
{
    DetectionAreaV2 area;
    const std::vector<uint8_t> four = detectionMaskBytes(4);
    const std::vector<uint8_t> eight = detectionMaskBytes(8);
    ASSERT_EQ(area.setData(four.data(), 4), 0);
    DetectionAreaV2 source;
    ASSERT_EQ(source.setData(four.data(), 4), 0);
    {
        DetectionMaskAllocationFails fails;
        EXPECT_EQ(area.setData(eight.data(), 8), -4);
        // Never a length larger than the bytes held.
        EXPECT_EQ(area.getData(), nullptr);
        EXPECT_EQ(area.getDataLength(), 0);

        // A copy that cannot get its block is empty too.
        const DetectionAreaV2 copy(source);
        EXPECT_EQ(copy.getData(), nullptr);
        EXPECT_EQ(copy.getDataLength(), 0);
    }
    // The next store obtains a new block.
    EXPECT_EQ(area.setData(four.data(), 4), 0);
    EXPECT_TRUE(detectionMaskHolds(area, four));
}

TEST(AnalysisGeometryRecords, CopiesOwnTheirBytes)
{
    DetectionAreaV2 area;
    area.setWidthCellNumber(22);
    area.setHighCellNumber(18);
    const std::vector<uint8_t> four = detectionMaskBytes(4);
    ASSERT_EQ(area.setData(four.data(), 4), 0);

    DetectionAreaV2 copy(area);
    EXPECT_EQ(copy.getDomainType(), 96);
    EXPECT_EQ(copy.getWidthCellNumber(), 22);
    EXPECT_EQ(copy.getHighCellNumber(), 18);
    EXPECT_TRUE(detectionMaskHolds(copy, four));
    EXPECT_NE(copy.getData(), area.getData());
    const std::vector<uint8_t> other = detectionMaskBytes(4, 40);
    copy.setData(other.data(), 4);
    EXPECT_TRUE(detectionMaskHolds(area, four));

    DetectionAreaV2 assigned;
    assigned = area;
    EXPECT_TRUE(detectionMaskHolds(assigned, four));
    const DetectionAreaV2& same = assigned;
    assigned = same;
    EXPECT_TRUE(detectionMaskHolds(assigned, four));

    // A record without a mask assigned to one with a mask empties it.
    assigned = DetectionAreaV2();
    EXPECT_EQ(assigned.getData(), nullptr);
    EXPECT_EQ(assigned.getDataLength(), 0);
    EXPECT_EQ(assigned.getWidthCellNumber(), 0);
    EXPECT_EQ(assigned.getDomainType(), 96);
}
