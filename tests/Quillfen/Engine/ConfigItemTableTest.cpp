/*
 * Checks the item table through its free functions: an item number leads to a name and to a
 * handler, and numbers outside the table lead to an empty name and a null handler. The later tests
 * cover the 512-number limit on item lists, both directly and through a ConfigThread that frames
 * the chosen items, and the splitting of text. Each test builds its own data, so their order does
 * not matter.
 */
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/ConfigThread.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ConfigItemTable, NamesOfTheFortyItems)
{
    const char* const names[] = {
        "FILE_OUTLINE", "FILE_END_FLAG", "PPPOE", "DeviceTime", "MTU", "PTZKeyboard", "PTZ", "NTP", "DDNS",
        "AVStream", "TimeZone", "DeviceName", "SystemLanguage", "DeviceSecurity", "RS485Device",
        "CMSRegisterInfo", "Disk", "RecordPolicy", "IOAlarmEvent", "DiskAlarmEvent", "NetworkAlarmEvent",
        "SMTPAction", "IOAlarmOutAction", "CameraDevice", "Loudhailer", "SVCStream", "ROI", "BlindArea",
        "VideoOutSwitch", "MotionDetectEvent", "OSD", "Sensor", "NVRTimeReboot", "ToneArm", "ChannelAccess",
        "ShareLiveVideoLayout", "RS232", "VoiceDenoise", "UPNP", "IPFilter",
    };
    for (uint16_t i = 0; i < 40; ++i)
        EXPECT_EQ(getConfigItemName(i), names[i]) << i;
    for (uint16_t i : {40, 41, 512, 65535})
        EXPECT_EQ(getConfigItemName(i), "") << i;
}

TEST(ConfigItemTable, HandlersOfTheFramingItems)
{
    // The factory returns a raw pointer, which the unique_ptr takes over and deletes.
    std::unique_ptr<QuickConfigHandler> outline(createQuickConfigHandler(0));
    EXPECT_NE(dynamic_cast<QuickConfigFileOutlineHandler*>(outline.get()), nullptr);
    std::unique_ptr<QuickConfigHandler> end(createQuickConfigHandler(1));
    EXPECT_NE(dynamic_cast<QuickConfigFileEndFlagHandler*>(end.get()), nullptr);
    // 65536 matters because cut to 16 bits it would become 0 and yield the outline handler.
    for (int i : {-1, 40, 512, 65536})
        EXPECT_EQ(createQuickConfigHandler(i), nullptr) << i;
    EXPECT_TRUE(restartsDeviceAfterImport(13));
    EXPECT_TRUE(restartsDeviceAfterImport(15));
    EXPECT_FALSE(restartsDeviceAfterImport(14));
}

TEST(ConfigItemTable, ItemListsHoldAtMost512Numbers)
{
    std::vector<uint16_t> chosen(600);
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = static_cast<uint16_t>(i);
    std::vector<uint16_t> items;
    appendItemNumbers(items, chosen);
    // Of the 600 numbers offered, 0 to 511 are kept. The assertion stops the test here on a wrong
    // size, before back() could meet an empty list.
    ASSERT_EQ(items.size(), 512u);
    EXPECT_EQ(items.back(), 511);
    EXPECT_TRUE(containsItemNumber(items, 0));
    EXPECT_FALSE(containsItemNumber(items, 512));

    // A run's items: the outline first, the end flag last, while there is room for it.
    ConfigThread worker;
    worker.setItems({3, 7});
    EXPECT_EQ(worker.getItems(), (std::vector<uint16_t>{0, 3, 7, 1}));
    // 510 chosen items plus outline and end flag make exactly 512, so the end flag still fits.
    worker.setItems(std::vector<uint16_t>(510, 5));
    EXPECT_EQ(worker.getItems().size(), 512u);
    EXPECT_EQ(worker.getItems().back(), 1);
    // With 511, the outline and the chosen items already fill the list, so it ends in a chosen 5.
    worker.setItems(std::vector<uint16_t>(511, 5));
    EXPECT_EQ(worker.getItems().size(), 512u);
    EXPECT_EQ(worker.getItems().back(), 5);
    EXPECT_EQ(worker.getItems().front(), 0);
}

TEST(ConfigItemTable, SplitTextKeepsEmptyPieces)
{
    // Empty text adds no piece, while a separator at either end adds an empty one.
    const struct {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"1::2", "::", {"1", "2"}},
    };
    for (const auto& c : cases) {
        // The piece already present must survive, since splitText appends to the list.
        std::vector<std::string> pieces{"kept"};
        splitText(c.text, c.separator, pieces);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

} // namespace
