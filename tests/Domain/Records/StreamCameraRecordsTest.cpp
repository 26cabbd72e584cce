// Stream and camera records: their table rows, the frequency list of plain numbers, and
// copies that own their stream lists.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/StreamCameraRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Ties the stream and camera records to their type numbers and element names, then checks that a
// channel's two stream lists belong to the copy that holds them. The copy is made while the lists
// are filled, and the source is changed afterwards, so the result shows whether anything is
// shared.
TEST(StreamCameraRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AVStreamParam>(46, "AVStreamParam"),
        row<SVCStreamParam>(346, "SVCStreamParam"),
        row<CameraSVCStreamParam>(420, "CameraSVCStreamParam"),
        row<ChannelStreamParam>(5007, "ChannelStreamParam"),
        row<StreamId>(5084, "StreamId"),
        row<CameraDevice>(59, "CameraDevice"),
        row<CameraInfo>(63, "CameraInfo"),
        row<VideoSystem>(390, "VideoSystem"),
        row<VideoSystemParam>(1852, "VideoSystemParam"),
    });
    factory_rows::expectUnlisted({unlisted<VideoCaptureParam>(1969, "VideoCaptureParam")});
    // decltype does not evaluate its operand, so no VideoSystem is built here and the reference to
    // a temporary's list never dangles.
    static_assert(std::is_same<decltype(VideoSystem().getVideoFrequencyList()), const std::vector<int32_t>&>::value,
                  "frequencies are plain numbers");
}

TEST(StreamCameraRecords, CopiesOwnTheirStreamLists)
{
    SVCStreamParam svc;
    svc.setSVCStreamID(2);
    AVStreamParam av;
    av.setStreamId(1);
    ChannelStreamParam channel;
    channel.setAVStreamParamVec({av});
    channel.setSVCStreamParamVec({svc, svc});
    ChannelStreamParam copy(channel);
    // Emptying the source after the copy is the actual proof of ownership: a shared list would now
    // hold 0 entries instead of 2.
    channel.setSVCStreamParamVec({});
    ASSERT_EQ(copy.getSVCStreamParamVec().size(), 2u);
    EXPECT_EQ(copy.getSVCStreamParamVec()[0].getDomainType(), 346);
    EXPECT_EQ(copy.getSVCStreamParamVec()[0].getSVCStreamID(), 2);
    ASSERT_EQ(copy.getAVStreamParamVec().size(), 1u);
    EXPECT_EQ(copy.getAVStreamParamVec()[0].getDomainType(), 46);
}
