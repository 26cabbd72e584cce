// Video, audio and stream parameter records: table rows, the kinds the device fixes
// (16-bit audio fields, a text resolution list, status bytes by reference) and nested
// settings that keep their own numbers through copy and assignment.

#include "Domain/Records/DeviceWorkState.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/MediaParamRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Covers stream, video and audio parameters in three stages. The factories make the records, and
// those with nested settings are asked for the numbers inside them. Compile-time checks then pin
// field types, and values at the top of their ranges show that the storage is wide enough. Last,
// nested records and lists go through copying, replacement by a shorter list, and self-assignment.
TEST(MediaParamRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<StreamConfigure>(339, "StreamConfigure"),
        row<VideoEncodeQuality>(375, "VideoEncodeQuality"),
        row<AudioEncodeQuality>(33, "AudioEncodeQuality"),
        row<AudioInfo>(36, "AudioInfo"),
        row<EncodeQuality>(129, "EncodeQuality",
                           [](const EncodeQuality& r) {
                               // Both halves of the quality record must exist from the start and
                               // keep their own numbers, 375 and 33, inside a record numbered 129.
                               return r.getVideoEncodeQuality().getDomainType() == 375 &&
                                      r.getAudioEncodeQuality().getDomainType() == 33;
                           }),
        row<DeviceVideoEncodeQuality>(121, "DeviceVideoEncodeQuality"),
        row<StreamEncodeAbility>(340, "StreamEncodeAbility"),
        row<DeviceAVStreamParam>(99, "DeviceAVStreamParam"),
        row<VideoStreamRequestInfo>(388, "VideoStreamRequestInfo"),
        row<VideoStreamParamReq>(1104, "VideoStreamParamReq"),
        row<VideoStreamResponseInfo>(389, "VideoStreamResponseInfo",
                                     [](const VideoStreamResponseInfo& r) {
                                         // Address and stream settings are checked on the record
                                         // the factory made, so a member built with a wrong number
                                         // fails the row of its holder.
                                         return r.getInetAddr().getDomainType() == 144 &&
                                                r.getAVStreamParam().getDomainType() == 46;
                                     }),
        row<DataChannelRequesInfo>(89, "DataChannelRequesInfo"),
        row<InterPhoneRequestInfo>(146, "InterPhoneRequestInfo"),
        row<StreamlInfo>(341, "StreamlInfo"),
        row<VideoInfo>(378, "VideoInfo"),
        row<VideoQuality>(385, "VideoQuality"),
        row<ImageFormat>(143, "ImageFormat"),
        row<DeviceImageFormat>(104, "DeviceImageFormat"),
        row<Resolution>(290, "Resolution"),
        row<SourceResolution>(333, "SourceResolution",
                              [](const SourceResolution& r) {
                                  // The video system must answer 390 and the resolution 386,
                                  // although their holder is 333.
                                  return r.getVideoSystem().getDomainType() == 390 &&
                                         r.getVideoResolution().getDomainType() == 386;
                              }),
        row<SourceResolutionAbility>(334, "SourceResolutionAbility"),
        row<CameraVideoSystem>(119, "CameraVideoSystem",
                               [](const CameraVideoSystem& r) {
                                   return r.getVideoSystemParam().getDomainType() == 1852;
                               }),
        row<ROIConfigure>(294, "ROIConfigure"),
        row<DeviceROIInfoParam>(115, "DeviceROIInfoParam",
                                [](const DeviceROIInfoParam& r) { return r.getCameraInfo().getDomainType() == 63; }),
        row<IRPowerItem>(151, "IRPowerItem"),
        row<IRPowerParamV2>(152, "IRPowerParamV2"),
        row<AudioAbility>(31, "AudioAbility"),
        row<ScanRegistersParam>(303, "ScanRegistersParam",
                                [](const ScanRegistersParam& r) { return r.getExternInterface().getDomainType() == 131; }),
        row<SpecialCustom>(336, "SpecialCustom"),
        row<VideoChannelStatistic>(371, "VideoChannelStatistic"),
    });
    // The item exists only as an entry of the stream ability's list; it has a number but cannot be
    // made by name.
    factory_rows::expectUnlisted({unlisted<StreamEncodeAbilityItem>(1856, "StreamEncodeAbilityItem")});
}

TEST(MediaParamRecords, KindsTheDeviceFixes)
{
    // A double keeps fractional rates such as the 12.5 frames used for video quality below.
    static_assert(std::is_same<decltype(StreamConfigure().getFrameRate()), double>::value, "a double");
    static_assert(std::is_same<decltype(StreamEncodeAbilityItem().getResolutionId()), const std::string&>::value,
                  "the resolutions as one text");
    static_assert(std::is_same<decltype(AudioAbility().getAudioInTypeList()), const std::vector<int32_t>&>::value,
                  "plain numbers");
    // is_base_of is also true for a class compared with itself, so this rules out an alias as well
    // as inheritance in either direction.
    static_assert(!std::is_base_of<AudioInfo, AudioEncodeQuality>::value &&
                      !std::is_base_of<AudioEncodeQuality, AudioInfo>::value,
                  "two classes with the same fields");
    // decltype shows the reference in the return type, so returning the byte by value would stop
    // the build.
    static_assert(std::is_same<decltype(VideoChannelStatistic().getRecordStatus()), const uint8_t&>::value,
                  "the status bytes are handed out by reference");

    AudioEncodeQuality audio;
    // 65535 fills an unsigned 16-bit field completely; a signed one would typically hand back -1
    // and pull the sum below down.
    audio.setFormatTag(65535);
    audio.setChannels(65535);
    audio.setBlockAlign(65535);
    audio.setBitsPerSample(65535);
    audio.setCBSize(65535);
    VideoInfo video;
    video.setPlanes(65535);
    video.setBitCount(65535);
    // The fields are widened to int before they are added, so the sum reaches 327675 without
    // wrapping at 16 bits.
    EXPECT_EQ(audio.getFormatTag() + audio.getChannels() + audio.getBlockAlign() + audio.getBitsPerSample() +
                  audio.getCBSize(),
              5 * 65535);
    EXPECT_EQ(video.getPlanes() + video.getBitCount(), 2 * 65535);

    VideoChannelStatistic channel;
    const uint8_t full = 255;
    channel.setRecordStatus(full);
    channel.setCaptureStatus(full);
    channel.setSignalStatus(full);
    channel.setHardwareStatus(full);
    channel.setBitRate(4096);
    const VideoChannelStatistic copy(channel);
    // Bytes are promoted to int in the addition, so four times 255 gives 1020 and does not wrap at
    // 256.
    EXPECT_EQ(copy.getRecordStatus() + copy.getCaptureStatus() + copy.getSignalStatus() + copy.getHardwareStatus(),
              4 * 255);
    // 4096 does not fit in a byte, which shows that the bit rate is stored wider than the status
    // fields beside it.
    EXPECT_EQ(copy.getBitRate(), 4096);
}

TEST(MediaParamRecords, NestedSettingsKeepTheirNumbers)
{
    EncodeQuality quality;
    quality.setCameraId(3);
    VideoEncodeQuality videoQuality;
    // The half frame would be lost in a whole-number field, so it proves the rate stays a double
    // through the copy.
    videoQuality.setFrameRate(12.5);
    quality.setVideoEncodeQuality(videoQuality);
    AudioEncodeQuality audioQuality;
    audioQuality.setSamplesPerSec(8000);
    quality.setAudioEncodeQuality(audioQuality);

    const EncodeQuality copy(quality);
    EXPECT_EQ(copy.getDomainType(), 129);
    EXPECT_EQ(copy.getVideoEncodeQuality().getDomainType(), 375);
    EXPECT_EQ(copy.getAudioEncodeQuality().getDomainType(), 33);
    EXPECT_DOUBLE_EQ(copy.getVideoEncodeQuality().getFrameRate(), 12.5);
    EXPECT_EQ(copy.getAudioEncodeQuality().getSamplesPerSec(), 8000);

    StreamEncodeAbilityItem item;
    // The text includes a letter, so it survives only if it is kept as text and not parsed into
    // numbers.
    item.setResolutionId("1,2,x");
    StreamEncodeAbility ability;
    // Two items go in first, so the assignment below has to shrink the list to one; an append
    // would leave three.
    ability.setStreamEncodeAbilityItemList({item, item});
    StreamEncodeAbility shorter;
    shorter.setStreamId(2);
    shorter.setStreamEncodeAbilityItemList({item});
    ability = shorter;
    EXPECT_EQ(ability.getDomainType(), 340);
    EXPECT_EQ(ability.getStreamId(), 2);
    // The count is asserted before entry 0 is read for its number and text.
    ASSERT_EQ(ability.getStreamEncodeAbilityItemList().size(), 1u);
    EXPECT_EQ(ability.getStreamEncodeAbilityItemList()[0].getDomainType(), 1856);
    EXPECT_EQ(ability.getStreamEncodeAbilityItemList()[0].getResolutionId(), "1,2,x");

    StreamConfigure stream;
    stream.setStreamName("main");
    // The alias makes the next line a self-assignment. An assignment that cleared its target
    // before reading the source would lose the name "main".
    const StreamConfigure& same = stream;
    stream = same;
    EXPECT_EQ(stream.getStreamName(), "main");
    EXPECT_EQ(stream.getDomainType(), 339);
}
