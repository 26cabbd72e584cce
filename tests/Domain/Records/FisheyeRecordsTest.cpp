// Fisheye records: table rows, the preset name that holds at most 33 characters, and
// whole-value copies of the ability tree.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/FisheyeRecords.h"

#include <string>
#include <type_traits>

using factory_rows::row;

// Fisheye classes are first made through the factories, then their field types, text limit and
// copying are tested on records built directly. The preset test keeps one record through a series
// of accepted and refused names, so each refusal is judged against the last name that was
// accepted. The ability test fills the innermost mode first and works outwards before it assigns
// the whole tree.
TEST(FisheyeRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<VideoRect>(4500, "VideoRect"),
        row<FisheyeDewarpMode>(4501, "FisheyeDewarpMode"),
        row<FisheyeDewarpModeParam>(4502, "FisheyeDewarpModeParam"),
        row<FisheyeMountAbility>(4503, "FisheyeMountAbility"),
        row<FisheyeMountParam>(4504, "FisheyeMountParam"),
        row<FisheyePTZPreset>(4505, "FisheyePTZPreset"),
        row<FisheyeRegionDewarp>(4506, "FisheyeRegionDewarp"),
        row<FisheyeVideoAbility>(4507, "FisheyeVideoAbility"),
        row<FisheyeVideoLayout>(4508, "FisheyeVideoLayout"),
        row<RegionDewarp>(4509, "RegionDewarp"),
        row<FisheyeAbility>(4510, "FisheyeAbility"),
    });
}

TEST(FisheyeRecords, RectangleEdgesAreDoubles)
{
    // Two of the edges stand for the type of the coordinates; a narrower type would stop the
    // build.
    static_assert(std::is_same<decltype(VideoRect().getStartX()), double>::value, "");
    static_assert(std::is_same<decltype(VideoRect().getHeight()), double>::value, "");
    static_assert(std::is_same<decltype(FisheyeMountAbility().getFisheyeMountTypeList()), const std::vector<int32_t>&>::value,
                  "mount kinds are plain numbers");
    const VideoRect rect;
    EXPECT_EQ(rect.getId(), 0);
    EXPECT_EQ(rect.getWidth(), 0.0);
}

TEST(FisheyeRecords, PresetNameTakesAtMost33Characters)
{
    // The two names sit on either side of the limit and use different letters, so a 34-character
    // name cut to 33 could not pass for the one stored earlier.
    const std::string fits(33, 'p');
    const std::string tooLong(34, 'q');

    FisheyePTZPreset preset;
    EXPECT_STREQ(preset.getPresetName(), "");
    EXPECT_TRUE(preset.setPresetName(fits.c_str()));
    // The right side is a std::string, so the comparison is by text and not by pointer.
    EXPECT_EQ(preset.getPresetName(), fits);
    // A name that is too long is refused, not shortened, and the next line shows the old one still
    // in place.
    EXPECT_FALSE(preset.setPresetName(tooLong.c_str()));
    EXPECT_EQ(preset.getPresetName(), fits);
    // Null is refused in the same way and does not clear the name.
    EXPECT_FALSE(preset.setPresetName(nullptr));
    EXPECT_EQ(preset.getPresetName(), fits);

    preset.setPresetId(7);
    const FisheyePTZPreset copy(preset);
    EXPECT_EQ(copy.getDomainType(), 4505);
    EXPECT_EQ(copy.getPresetId(), 7);
    EXPECT_EQ(copy.getPresetName(), fits);
    FisheyePTZPreset assigned;
    // An earlier name in the target shows that assignment overwrites text already held.
    assigned.setPresetName("old");
    assigned = preset;
    EXPECT_EQ(assigned.getPresetName(), fits);
}

TEST(FisheyeRecords, AbilityCopiesItsMountAndEveryVideoMode)
{
    FisheyeDewarpMode mode;
    mode.setDewarpMode(3);
    mode.setMoveable(true);
    FisheyeVideoAbility video;
    video.setFisheyeVideoMode(1);
    video.setDewarpModeList({mode, mode});
    FisheyeMountAbility mount;
    mount.setFisheyeMountTypeList({1, 2, 3});
    FisheyeAbility ability;
    ability.setFisheyeSupportFlag(true);
    ability.setFishMountAbility(mount);
    ability.setFisheyeVideoAbilityList({video});

    FisheyeAbility copy;
    copy = ability;
    // The alias brings about a self-assignment without writing the same name on both sides. The
    // checks that follow therefore also cover the state after it.
    const FisheyeAbility& self = copy;
    copy = self; // assigning a record to itself leaves it unchanged
    EXPECT_EQ(copy.getDomainType(), 4510);
    EXPECT_TRUE(copy.getFisheyeSupportFlag());
    EXPECT_EQ(copy.getFishMountAbility().getDomainType(), 4503);
    EXPECT_EQ(copy.getFishMountAbility().getFisheyeMountTypeList(), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(copy.getFisheyeVideoAbilityList().size(), 1u);
    const FisheyeVideoAbility& copiedVideo = copy.getFisheyeVideoAbilityList()[0];
    EXPECT_EQ(copiedVideo.getDomainType(), 4507);
    // Both modes must arrive; the second is then read to show that its number, value and flag came
    // along.
    ASSERT_EQ(copiedVideo.getDewarpModeList().size(), 2u);
    EXPECT_EQ(copiedVideo.getDewarpModeList()[1].getDomainType(), 4501);
    EXPECT_EQ(copiedVideo.getDewarpModeList()[1].getDewarpMode(), 3);
    EXPECT_TRUE(copiedVideo.getDewarpModeList()[1].getMoveable());
}
