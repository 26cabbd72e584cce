// Recorder layout, monitor and partition records: table rows (with the sub-window
// decoding ability a layout's decoding ability lists) and the decoding tree.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/LayoutMonitorRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Layout and monitor classes go through the factory check, while the partition class must stay
// unknown to it. The second test builds a decoding tree three lists and records deep, from the
// resolution outwards, and reads it back through a copy of the outermost record.
TEST(LayoutMonitorRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<LiveVideoLayout>(166, "LiveVideoLayout"),
        row<LayoutWindow>(163, "LayoutWindow"),
        row<LiveVideoChannel>(162, "LiveVideoChannel"),
        row<LastPlayLayout>(5050, "LastPlayLayout"),
        row<MonitorParam>(184, "MonitorParam"),
        row<MonitorID>(5048, "MonitorID"),
        row<LayoutAbility>(159, "LayoutAbility"),
        row<LayoutModel>(161, "LayoutModel"),
        row<DecodingAbility>(94, "DecodingAbility"),
        row<LayoutDecodingAbility>(160, "LayoutDecodingAbility"),
        row<MonitorAbility>(183, "MonitorAbility"),
        row<MonitorResolution>(185, "MonitorResolution"),
        row<SubWinDecodingAbility>(344, "SubWinDecodingAbility"),
    });
    // The class still carries 5003 when built directly, but asking the factories for it by number
    // or name must give nothing.
    factory_rows::expectUnlisted({unlisted<PartionalDevice>(5003, "PartionalDevice")});
}

TEST(LayoutMonitorRecords, DecodingTreeIsCopiedWhole)
{
    VideoResolution largest;
    // The width lies at the bottom of the tree, so finding 1920 in the copy shows that the levels
    // above it were carried over too.
    largest.setVideoWidth(1920);
    SubWinDecodingAbility subWindows;
    subWindows.setMaxVideoResolution(largest);
    subWindows.setSubWinList({1, 2, 4});
    LayoutDecodingAbility layout;
    layout.setSubWinDecodingAbilityList({subWindows});
    DecodingAbility decoding;
    decoding.setLayoutDecodingAbilityList({layout});

    const DecodingAbility copy(decoding);
    // Each list is asserted to hold one entry before entry 0 is read.
    ASSERT_EQ(copy.getLayoutDecodingAbilityList().size(), 1u);
    const auto& windows = copy.getLayoutDecodingAbilityList()[0].getSubWinDecodingAbilityList();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].getDomainType(), 344);
    // The resolution keeps its own number, 386, inside a record numbered 344.
    EXPECT_EQ(windows[0].getMaxVideoResolution().getDomainType(), 386);
    EXPECT_EQ(windows[0].getMaxVideoResolution().getVideoWidth(), 1920);
    EXPECT_EQ(windows[0].getSubWinList(), (std::vector<int32_t>{1, 2, 4}));
}
