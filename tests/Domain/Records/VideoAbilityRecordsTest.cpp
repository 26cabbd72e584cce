// Video ability records: table rows (with the region-of-interest level that the ability
// lists), the records nested per channel, and the encoder records of a base stream.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/VideoAbilityRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Ties the video ability records to their numbers and names, then checks the deep nesting from an
// ability down to a single encoder item. Several of the nested records are expected to be
// unlisted, so the second test builds them directly and reaches them again through the lists of a
// copied ability.
TEST(VideoAbilityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<VideoAbility>(369, "VideoAbility"),
        row<ROIAbility>(293, "ROIAbility"),
        row<BaseStream>(1870, "BaseStream"),
        row<VideoResolution>(386, "VideoResolution"),
        row<ROILevelQP>(1858, "ROILevelQP"),
    });
    factory_rows::expectUnlisted({
        unlisted<VideoAbilityParam>(1874, "VideoAbilityParam"),
        unlisted<SVCStreamAbility>(1859, "SVCStreamAbility"),
        unlisted<VideoResolutionAbilityParamItem>(1864, "VideoResolutionAbilityParamItem"),
        unlisted<VideoEncoderParam>(1872, "VideoEncoderParam"),
        unlisted<VideoEncoderParamItem>(1867, "VideoEncoderParamItem"),
    });
}

TEST(VideoAbilityRecords, ChannelAbilitiesNestTheirOwnRecords)
{
    // The static checks separate look-alike fields: a source stream id held as text, and a bit
    // rate list that is one string and not a vector.
    static_assert(std::is_same<decltype(SVCStreamAbility().getSourceStreamId()), const std::string&>::value,
                  "a text, unlike the number of SVCStreamParam");
    static_assert(std::is_same<decltype(VideoEncoderParamItem().getBitRateTypeList()), const std::string&>::value,
                  "one text, not parsed");
    const VideoAbilityParam channel;
    EXPECT_EQ(channel.getROIAbility().getDomainType(), 293);
    EXPECT_FALSE(channel.getROIAbility().getSupport());
    EXPECT_TRUE(channel.getROIAbility().getROILevelQPList().empty());

    // The records are filled from the innermost outwards. Each pair of braces copies its element,
    // so changing range after it was put into the encoder would not reach the ability.
    VideoEncoderParamItem range;
    range.setHight(1080);
    VideoEncoderParam encoder;
    encoder.setEncodeLevelList({1, 2});
    encoder.setVideoEncoderParamItem({range});
    BaseStream stream;
    stream.setVideoEncoderParamList({encoder});
    VideoAbilityParam filled;
    filled.setBaseStreamList({stream});
    VideoAbility ability;
    ability.setVideoAbilityParamList({filled});

    const VideoAbility copy(ability);
    // The path crosses three lists, and at() throws on an empty one, so a lost level fails the
    // test instead of reading past the end.
    const VideoEncoderParam& copied =
        copy.getVideoAbilityParamList().at(0).getBaseStreamList().at(0).getVideoEncoderParamList().at(0);
    EXPECT_EQ(copied.getDomainType(), 1872);
    EXPECT_EQ(copied.getEncodeLevelList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(copied.getVideoEncoderParamItem().at(0).getDomainType(), 1867);
    EXPECT_EQ(copied.getVideoEncoderParamItem().at(0).getHight(), 1080);
}
