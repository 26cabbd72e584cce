// Display and overlay records: table rows (the blind-area record under its V2 element
// name), the recorder's access ports and nested overlays kept whole through a copy.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

// Three independent tests run from the factories down to single fields. The first makes records by
// name and looks inside those that hold other records. The second sets port numbers at the top of
// the 16-bit range and reads them from a copy. The third builds nested lists from the inside out,
// then sends the outer record through both assignment and copy construction, so that the two paths
// must give equal results.
TEST(DisplayOverlayRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<DeviceOSDInfo>(109, "DeviceOSDInfo",
                           [](const DeviceOSDInfo& r) { return r.getOSDPrintTime().getDomainType() == 218; }),
        row<OSDPrintTime>(218, "OSDPrintTime"),
        row<VideoOSDInfo>(382, "VideoOSDInfo"),
        row<VideoOSDFont>(380, "VideoOSDFont"),
        row<CashRegistersParam>(66, "CashRegistersParam",
                                [](const CashRegistersParam& r) { return r.getExternInterface().getDomainType() == 131; }),
        row<BlindAbilityConfigure>(50, "BlindAbilityConfigure"),
        row<BlindAreaInfo>(52, "BlindAreaInfoV2",
                           [](const BlindAreaInfo& r) {
                               // The nested records must answer with their own numbers, 53 and
                               // 247, and not with the 52 of the record around them.
                               return r.getBlindAreaParam().getDomainType() == 53 &&
                                      r.getPTZPointParam().getDomainType() == 247;
                           }),
        row<MosaicParam>(187, "MosaicParam"),
        row<BitrateType>(48, "BitrateType"),
        row<DisplayParam>(128, "DisplayParam"),
        row<VideoOutAbility>(384, "VideoOutAbility"),
        row<VideoDisplayConfigure>(374, "VideoDisplayConfigure"),
        row<VideoDisplayDeviceInfo>(373, "VideoDisplayDeviceInfo"),
        row<MonitorType>(186, "MonitorType"),
        row<WindowModeInfo>(400, "WindowModeInfo"),
        row<DecoderRequestInfo>(93, "DecoderRequestInfo"),
        row<VirtualChannelInfo>(391, "VirtualChannelInfo"),
        row<VideoDeviceAccessParam>(372, "VideoDeviceAccessParam"),
        row<CycleGroup>(87, "CycleGroup"),
        row<CyclePictureParam>(88, "CyclePictureParam"),
        row<CycleCameraGroupRelation>(86, "CycleCameraGroupRelation"),
    });
}

TEST(DisplayOverlayRecords, RecorderAccessPorts)
{
    // Stream settings keep their frame rate as a double, so the integer type is pinned here at
    // compile time; switching it would stop the build.
    static_assert(std::is_same<decltype(DisplayParam().getFrameRate()), int32_t>::value, "a whole number here");
    const VideoDeviceAccessParam fresh;
    // Gathering the texts in one list lets a single loop check that they start empty.
    const std::vector<std::string> texts = {fresh.getDeviceID(), fresh.getDeviceName(), fresh.getDeviceIP(),
                                            fresh.getUserID(),   fresh.getPassword(),   fresh.getRouterAddr()};
    for (const std::string& text : texts)
        EXPECT_EQ(text, "");
    EXPECT_FALSE(fresh.getRouterMappingEnableFlag());

    VideoDeviceAccessParam access;
    // 65535 is the largest unsigned 16-bit value. Kept in a signed 16-bit field, it would
    // typically come back as -1.
    access.setDevicePort(65535);
    access.setRouterMappingControlPort(65535);
    access.setRouterMappingTCPAVPort(65535);
    access.setRouterMappingRTSPPort(65535);
    access.setRouterMappingRTPPort(65535);
    access.setRouterMappingRTCPPort(65535);
    const VideoDeviceAccessParam copy(access);
    EXPECT_EQ(copy.getDomainType(), 372);
    // The ports are widened to int before the comparison, so a value that had turned negative
    // stays visible as such.
    const std::vector<int> ports = {copy.getDevicePort(),           copy.getRouterMappingControlPort(),
                                    copy.getRouterMappingTCPAVPort(), copy.getRouterMappingRTSPPort(),
                                    copy.getRouterMappingRTPPort(),   copy.getRouterMappingRTCPPort()};
    for (int port : ports)
        EXPECT_EQ(port, 65535);
}

TEST(DisplayOverlayRecords, OverlaysCopiedWhole)
{
    // The item keeps its defaults, since the checks below need only its number, 215, and the count
    // of two.
    OSDInfo item;
    VideoOSDInfo camera;
    camera.setCameraId(4);
    camera.setOSDInfoList({item, item});
    OSDPrintTime time;
    time.setOSDType(2);
    DeviceOSDInfo device;
    device.setOSDPrintTime(time);
    device.setVideoOSDInfoList({camera});

    DeviceOSDInfo target;
    // The target starts with two cameras, so the single one expected later proves that assignment
    // replaces the list; appending would give three.
    target.setVideoOSDInfoList({VideoOSDInfo(), VideoOSDInfo()});
    target = device;
    DeviceOSDInfo copy(device);
    // Pointers let one set of checks run over the assigned record and the copy-constructed one.
    for (const DeviceOSDInfo* made : {&target, &copy}) {
        EXPECT_EQ(made->getDomainType(), 109);
        EXPECT_EQ(made->getOSDPrintTime().getDomainType(), 218);
        EXPECT_EQ(made->getOSDPrintTime().getOSDType(), 2);
        // The size is asserted before indexing, because reading entry 0 of an empty vector is
        // undefined.
        ASSERT_EQ(made->getVideoOSDInfoList().size(), 1u);
        const VideoOSDInfo& copied = made->getVideoOSDInfoList()[0];
        EXPECT_EQ(copied.getDomainType(), 382);
        EXPECT_EQ(copied.getCameraId(), 4);
        ASSERT_EQ(copied.getOSDInfoList().size(), 2u);
        // Looking at the second entry shows that the copy goes past the start of the inner list.
        EXPECT_EQ(copied.getOSDInfoList()[1].getDomainType(), 215);
    }

    VideoDisplayConfigure display;
    display.setVideoDisplayDeviceInfoList({VideoDisplayDeviceInfo()});
    display.setVideoOutSwitchFlag(true);
    const VideoDisplayConfigure displayCopy(display);
    EXPECT_TRUE(displayCopy.getVideoOutSwitchFlag());
    // With at(0), an empty list throws and fails the test, where plain indexing would read out of
    // range.
    EXPECT_EQ(displayCopy.getVideoDisplayDeviceInfoList().at(0).getDomainType(), 373);
}
