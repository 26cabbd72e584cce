// Analysis geometry: the factory rows, the corners of a polygon in the order added, and
// the cell mask of a detection area (stored copy, reuse of the held block, refused
// input, a failed allocation, copies that own their bytes).

#include "Domain/Records/AnalysisGeometryRecords.h"
#include "Domain/Records/ByteAllocationFails.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

using factory_rows::row;
using factory_rows::unlisted;

namespace {

const std::vector<uint8_t> kMaskFour = {0x01, 0x00, 0xFF, 0x10};
const std::vector<uint8_t> kMaskSix = {9, 8, 7, 6, 5, 4};

bool maskHolds(const DetectionAreaV2& area, const std::vector<uint8_t>& bytes)
{
    return area.getDataLength() == static_cast<int32_t>(bytes.size()) && area.getData() != nullptr &&
           std::memcmp(area.getData(), bytes.data(), bytes.size()) == 0;
}

void expectMaskEmpty(const DetectionAreaV2& area)
{
    EXPECT_EQ(area.getData(), nullptr);
    EXPECT_EQ(area.getDataLength(), 0);
}

} // namespace

TEST(AnalysisGeometryRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<LineCross>(165, "LineCross"),
        row<DetectionAreaV2>(96, "DetectionAreaV2"),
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

TEST(AnalysisGeometryRecords, MaskStoresACopyAndReusesABlockOfTheSameLength)
{
    DetectionAreaV2 area;
    expectMaskEmpty(area);
    EXPECT_EQ(area.getWidthCellNumber(), 0);
    EXPECT_EQ(area.getHighCellNumber(), 0);

    std::vector<uint8_t> source = kMaskFour;
    ASSERT_EQ(area.setData(source.data(), 4), 0);
    source[0] = 0x77;  // the record holds a copy
    EXPECT_TRUE(maskHolds(area, kMaskFour));

    const uint8_t* block = area.getData();
    const std::vector<uint8_t> other = {4, 3, 2, 1};
    ASSERT_EQ(area.setData(other.data(), 4), 0);
    EXPECT_EQ(area.getData(), block);
    EXPECT_TRUE(maskHolds(area, other));

    ASSERT_EQ(area.setData(kMaskSix.data(), 6), 0);
    EXPECT_TRUE(maskHolds(area, kMaskSix));

    ASSERT_EQ(area.setData(kMaskFour.data(), 0), 0);  // an empty mask
    expectMaskEmpty(area);
}

TEST(AnalysisGeometryRecords, MaskTakesBytesFromItsOwnBlock)
{
    DetectionAreaV2 area;
    ASSERT_EQ(area.setData(kMaskSix.data(), 6), 0);
    ASSERT_EQ(area.setData(area.getData() + 2, 3), 0);  // a new block, filled before the old goes
    EXPECT_TRUE(maskHolds(area, {7, 6, 5}));
    ASSERT_EQ(area.setData(area.getData(), 3), 0);  // the same block and length
    EXPECT_TRUE(maskHolds(area, {7, 6, 5}));
}

TEST(AnalysisGeometryRecords, MaskRefusesWhatCannotBeStored)
{
    struct Case {
        const char* what;
        const uint8_t* bytes;
        int32_t length;
    };
    const Case cases[] = {
        {"null source", nullptr, 4},
        {"null source, length 0", nullptr, 0},
        {"negative length", kMaskSix.data(), -1},
        {"lowest length", kMaskSix.data(), INT32_MIN},
        {"length beyond the largest body", kMaskSix.data(), DetectionAreaV2::kMaxDataLength + 1},
        {"largest int", kMaskSix.data(), INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetectionAreaV2 empty;
        EXPECT_EQ(empty.setData(c.bytes, c.length), -4);
        expectMaskEmpty(empty);

        DetectionAreaV2 filled;
        ASSERT_EQ(filled.setData(kMaskFour.data(), 4), 0);
        const uint8_t* block = filled.getData();
        EXPECT_EQ(filled.setData(c.bytes, c.length), -4);
        EXPECT_EQ(filled.getData(), block);
        EXPECT_TRUE(maskHolds(filled, kMaskFour));
    }
}

// The record never claims more bytes than it holds: a failed allocation leaves it empty.
TEST(AnalysisGeometryRecords, FailedAllocationLeavesAnEmptyMask)
{
    DetectionAreaV2 area;
    ASSERT_EQ(area.setData(kMaskFour.data(), 4), 0);
    {
        ByteAllocationFails fails;
        EXPECT_EQ(area.setData(kMaskSix.data(), 6), -4);
        expectMaskEmpty(area);

        DetectionAreaV2 fresh;
        EXPECT_EQ(fresh.setData(kMaskFour.data(), 4), -4);
        expectMaskEmpty(fresh);
    }
    ASSERT_EQ(area.setData(kMaskFour.data(), 4), 0);
    EXPECT_TRUE(maskHolds(area, kMaskFour));

    // A copy whose block cannot be obtained is empty, not a mask without bytes.
    ByteAllocationFails fails;
    const DetectionAreaV2 copy(area);
    expectMaskEmpty(copy);
}

TEST(AnalysisGeometryRecords, CopiesOwnTheirMask)
{
    DetectionAreaV2 area;
    area.setWidthCellNumber(22);
    area.setHighCellNumber(18);
    ASSERT_EQ(area.setData(kMaskFour.data(), 4), 0);

    DetectionAreaV2 copy(area);
    EXPECT_EQ(copy.getDomainType(), 96);
    EXPECT_EQ(copy.getWidthCellNumber(), 22);
    EXPECT_EQ(copy.getHighCellNumber(), 18);
    EXPECT_TRUE(maskHolds(copy, kMaskFour));
    EXPECT_NE(copy.getData(), area.getData());

    const std::vector<uint8_t> changed = {0, 0, 0, 0};
    ASSERT_EQ(copy.setData(changed.data(), 4), 0);
    EXPECT_TRUE(maskHolds(area, kMaskFour));

    DetectionAreaV2 assigned;
    ASSERT_EQ(assigned.setData(kMaskSix.data(), 6), 0);
    assigned = area;
    EXPECT_TRUE(maskHolds(assigned, kMaskFour));
    EXPECT_NE(assigned.getData(), area.getData());

    const DetectionAreaV2& same = assigned;
    assigned = same;
    EXPECT_TRUE(maskHolds(assigned, kMaskFour));

    const DetectionAreaV2 empty;
    assigned = empty;  // releases the target's mask
    expectMaskEmpty(assigned);
    EXPECT_EQ(assigned.getWidthCellNumber(), 0);
}
