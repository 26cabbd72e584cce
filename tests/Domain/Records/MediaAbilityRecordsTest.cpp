// Media ability records: only the four tree heads and the region-of-interest level have
// rows; the trees below them are copied whole, each nested record keeping its number.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/MediaAbilityRecords.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Starts with which media classes the factories know, then follows the trees below them by direct
// construction. One test reads the numbers in an untouched tree, the next fills a tree and sends
// it through assignment and copying, and the last does the same for smaller encoder, resolution
// and audio records. Nested records are reached through the getters of their holders, so a wrong
// number or a lost entry shows at the level where it arises.
TEST(MediaAbilityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AVAbilityConfig>(1850, "AVAbilityConfig"),
        row<UserVideoConfig>(1873, "UserVideoConfig"),
        row<VideoEncoderAbilityConfig>(1865, "VideoEncoderAbilityConfig"),
        row<VideoResolutionAbilityConfig>(1862, "VideoResolutionAbilityConfig"),
        row<ROILevelQP>(1858, "ROILevelQP"),
    });
    // These classes are parts of larger records or stand alone without a row. They must report
    // their numbers when built directly, while lookup by number and creation by name both fail.
    factory_rows::expectUnlisted({
        unlisted<AVAbility>(1851, "AVAbility"),
        unlisted<UserVideoParam>(58, "UserVideoParam"),
        unlisted<VideoEncoderAbilityParam>(1866, "VideoEncoderAbilityParam"),
        unlisted<VideoResolutionAbilityParam>(1863, "VideoResolutionAbilityParam"),
        unlisted<AudioInTypeAbility>(1811, "AudioInTypeAbility"),
        unlisted<AudioOutTypeAbility>(1812, "AudioOutTypeAbility"),
        unlisted<AudioInterphoneConfigure>(1813, "AudioInterphoneConfigure"),
    });
}

TEST(MediaAbilityRecords, DefaultTreesCarryTheirOwnNumbers)
{
    // Nothing is set, so the numbers read below come from default construction alone.
    const AVAbility ability;
    EXPECT_EQ(ability.getUserVideoParam().getDomainType(), 58);
    EXPECT_EQ(ability.getVideoOutAbility().getDomainType(), 384);
    EXPECT_EQ(ability.getROIAbility().getDomainType(), 293);
    EXPECT_TRUE(ability.getAudioEncodeTypeParamList().empty());
    EXPECT_TRUE(ability.getSVCStreamAbilityList().empty());

    // The reference looks into the ability above, which lives to the end of the test.
    const UserVideoParam& user = ability.getUserVideoParam();
    // Each pair puts the number found beside the number expected, and one loop compares them. The
    // video system member, for example, must give 1852 and not the 58 of its holder.
    const std::vector<std::pair<int, int>> nested = {
        {user.getVideoSystemParam().getDomainType(), 1852},
        {user.getSnapShotConfig().getDomainType(), 320},
        {user.getVideoDisplayConfigure().getDomainType(), 374},
        {user.getBlindAbilityConfigure().getDomainType(), 50},
        {user.getMotionDetectionAbilityConfigure().getDomainType(), 189},
        {user.getOSDUserParam().getDomainType(), 5072},
    };
    for (const auto& n : nested)
        EXPECT_EQ(n.first, n.second);
}

// The tree is filled from the leaves up: stream, region and snapshot go into the user settings,
// these into the ability, and the ability twice into the config.
TEST(MediaAbilityRecords, CopyingAConfigCopiesWholeTrees)
{
    StreamConfigure stream;
    stream.setStreamName("sub");
    // The region stays at its defaults, as only its number, 295, is read at the end.
    ROIInfoParam region;
    ROIConfigure regions;
    regions.setStreamID(1);
    regions.setROIInfoParamList({region});
    SnapShotConfig snapshot;
    snapshot.setSnapShotStreamId(2);
    UserVideoParam user;
    user.setCameraId(7);
    user.setSnapShotConfig(snapshot);
    user.setStreamConfigureList({stream});
    user.setROIConfigureList({regions});
    AVAbility ability;
    ability.setCameraId(7);
    ability.setUserVideoParam(user);
    AVAbilityConfig config;
    config.setAVAbilityList({ability, ability});

    AVAbilityConfig target;
    // The target begins with three abilities and must end with two, which shows that the old list
    // is replaced and its surplus entry dropped.
    target.setAVAbilityList({AVAbility(), AVAbility(), AVAbility()});
    target = config;
    AVAbilityConfig copy(config);
    // The assigned and the copied config go through the same checks, so neither path may lose a
    // level.
    for (const AVAbilityConfig* made : {&target, &copy}) {
        EXPECT_EQ(made->getDomainType(), 1850);
        // A wrong count stops the test here, before the first entry is read.
        ASSERT_EQ(made->getAVAbilityList().size(), 2u);
        const AVAbility& first = made->getAVAbilityList()[0];
        EXPECT_EQ(first.getDomainType(), 1851);
        const UserVideoParam& copied = first.getUserVideoParam();
        EXPECT_EQ(copied.getDomainType(), 58);
        EXPECT_EQ(copied.getCameraId(), 7);
        // The snapshot stream, 2, differs from the camera number, 7, so the two cannot stand in
        // for each other.
        EXPECT_EQ(copied.getSnapShotConfig().getSnapShotStreamId(), 2);
        ASSERT_EQ(copied.getStreamConfigureList().size(), 1u);
        EXPECT_EQ(copied.getStreamConfigureList()[0].getDomainType(), 339);
        EXPECT_EQ(copied.getStreamConfigureList()[0].getStreamName(), "sub");
        ASSERT_EQ(copied.getROIConfigureList().size(), 1u);
        // This is the deepest point of the tree: config, ability, user settings, region group,
        // region.
        EXPECT_EQ(copied.getROIConfigureList()[0].getROIInfoParamList().at(0).getDomainType(), 295);
    }
}

TEST(MediaAbilityRecords, EncoderAndAudioAbilities)
{
    // The level list holds bare integers and not records; a change of its element type would stop
    // the build.
    static_assert(std::is_same<decltype(VideoEncoderAbilityParam().getEncodeLevelList()),
                               const std::vector<int32_t>&>::value,
                  "plain numbers");
    VideoEncoderParamItem range;
    // The bit rate kinds are kept as one text, commas included, and must come back character for
    // character.
    range.setBitRateTypeList("0,1");
    VideoEncoderAbilityParam coder;
    coder.setVideoEncodeTotleAbility(16);
    coder.setVideoEncoderParamItemList({range});
    VideoEncoderAbilityConfig encoders;
    encoders.setVideoEncoderAbilityParamList({coder});
    const VideoEncoderAbilityConfig copy(encoders);
    // A missing entry makes at(0) throw, so the test fails there and the reference is not bound to
    // an element that does not exist.
    const VideoEncoderAbilityParam& copied = copy.getVideoEncoderAbilityParamList().at(0);
    EXPECT_EQ(copied.getDomainType(), 1866);
    EXPECT_EQ(copied.getVideoEncodeTotleAbility(), 16);
    EXPECT_EQ(copied.getVideoEncoderParamItemList().at(0).getDomainType(), 1867);
    EXPECT_EQ(copied.getVideoEncoderParamItemList().at(0).getBitRateTypeList(), "0,1");

    VideoResolutionAbilityParam resolution;
    // Default items are enough here, since the checks look only at the numbers found at the ends
    // of the two lists.
    resolution.setVideoResolutionAbilityParamItemList({VideoResolutionAbilityParamItem()});
    VideoResolutionAbilityConfig resolutions;
    resolutions.setVideoSystemList({VideoSystem()});
    resolutions.setVideoResolutionAbilityParamList({resolution});
    const VideoResolutionAbilityConfig resolutionsCopy(resolutions);
    EXPECT_EQ(resolutionsCopy.getVideoSystemList().at(0).getDomainType(), 390);
    // The chain goes from the config through its first parameter record to that record's first
    // item, which must carry 1864.
    EXPECT_EQ(resolutionsCopy.getVideoResolutionAbilityParamList()
                  .at(0)
                  .getVideoResolutionAbilityParamItemList()
                  .at(0)
                  .getDomainType(),
              1864);

    const AudioInterphoneConfigure fresh;
    // The OR is false only when both flags start off.
    EXPECT_FALSE(fresh.getSupportFlag() || fresh.getDoubleAudioFlag());
    EXPECT_EQ(fresh.getChannelId() + fresh.getSpareValue(), 0);
    AudioInterphoneConfigure intercom;
    // A value other than the default is needed, because a copy that skipped the field would
    // otherwise look right.
    intercom.setSpareValue(9);
    AudioInterphoneConfigure assigned;
    assigned = intercom;
    // The copy constructor is tried on a temporary and assignment on the next line, so both must
    // carry the 9.
    EXPECT_EQ(AudioInterphoneConfigure(intercom).getSpareValue(), 9);
    EXPECT_EQ(assigned.getSpareValue(), 9);

    AudioInTypeAbility in;
    in.setAudioInTypeList({AudioInType()});
    AudioOutTypeAbility out;
    out.setAudioOutTypeList({AudioOutType()});
    // The list entries keep their own numbers, 37 and 38, inside the copied abilities.
    EXPECT_EQ(AudioInTypeAbility(in).getAudioInTypeList().at(0).getDomainType(), 37);
    EXPECT_EQ(AudioOutTypeAbility(out).getAudioOutTypeList().at(0).getDomainType(), 38);
}
