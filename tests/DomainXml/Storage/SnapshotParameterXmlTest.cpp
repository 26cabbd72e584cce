/*
 * Checks the XML of snapshot settings: parameters, trigger parameters, storage servers and the
 * stream choice. After the default texts, one test covers the list of alarm inputs, whose items
 * are bare numbers and not records. Its reader behaves differently from the record lists, because
 * the old list stays until a usable item is found. The last test covers flags, the server list and
 * the nested resolution.
 */
#include "DomainXml/Storage/SnapshotParameterXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroSnapshotParameter;

namespace {

// Shared by the default text and the alarm input test, so a change to the written attributes or
// their order needs editing only here.
const char* const kTriggerAttributes =
    "CameraId=\"0\" Quality=\"0\" PicNumber=\"0\" TriggerDelay=\"0\" SnapshotInterval=\"0\" Gain=\"0\" "
    "ShutterTime=\"0\" ExposalDelay=\"0\" SparkFlag=\"false\" SparkState=\"0\" SparkIOId=\"0\" "
    "SparkReloadTime=\"0\" SparkDuration=\"0\" SparkType=\"0\" SparkDelay=\"0\"";

} // namespace

TEST(SnapshotParameterXmlTest, DefaultElements)
{
    expectDefaults({
        {"SnapshotParameter", zeroSnapshotParameter(0)},
        {"SnapshotParam",
         "<SnapshotParam ChannelId=\"0\" SnapshotEnableFlag=\"false\" ImageFormatId=\"0\" Quality=\"0\" "
         "ShootTimes=\"0\" PhotoFormat=\"0\" />\n"},
        {"SnapshotTriggerParameter",
         std::string("<SnapshotTriggerParameter ") + kTriggerAttributes +
             ">\n\t<AlarmInIdList />\n</SnapshotTriggerParameter>\n"},
        {"SnapshotParamEX", "<SnapshotParamEX>\n\t<SnapshotStorageParamList />\n</SnapshotParamEX>\n"},
        {"SnapshotStorageParam", "<SnapshotStorageParam ServerType=\"0\" ServerAddress=\"\" />\n"},
        {"SnapShotConfig", "<SnapShotConfig SnapShotStreamId=\"0\" />\n"},
    });
}

TEST(SnapshotParameterXmlTest, AlarmInputsArePlainNumbers)
{
    SnapshotTriggerParameter trigger;
    trigger.setAlarmInIdList({3, 7});
    // Each number becomes an element that carries it in an attribute of the same name, in list
    // order.
    EXPECT_EQ(written<SnapshotTriggerParameterXml>(trigger, "T"),
              std::string("<T ") + kTriggerAttributes +
                  ">\n\t<AlarmInIdList>\n\t\t<AlarmInId AlarmInId=\"3\" />\n\t\t<AlarmInId AlarmInId=\"7\" />\n"
                  "\t</AlarmInIdList>\n</T>\n");

    struct Case {
        const char* text;
        std::vector<int32_t> list;
    };
    // The numbers already held by trigger, which are expected back whenever the element offers no
    // usable item.
    const std::vector<int32_t> kept = {3, 7};
    // An item counts only if it is tagged AlarmInId and has the attribute. The first three cases
    // have no such item, so 3 and 7 stay. In the fourth the bare item is skipped and {5} replaces
    // the list. In the fifth "x1" is not a number but still counts as 0, and Other is skipped,
    // which leaves {0}.
    for (const Case& c : {
             Case{"<T />", kept},
             Case{"<T><AlarmInIdList /></T>", kept},
             Case{"<T><AlarmInIdList><Other AlarmInId=\"1\" /></AlarmInIdList></T>", kept},
             Case{"<T><AlarmInIdList><AlarmInId /><AlarmInId AlarmInId=\"5\" /></AlarmInIdList></T>", {5}},
             Case{"<T><AlarmInIdList><AlarmInId AlarmInId=\"x1\" /><Other AlarmInId=\"2\" /></AlarmInIdList></T>",
                  {0}},
         })
        EXPECT_EQ(readFrom<SnapshotTriggerParameterXml>(c.text, trigger).getAlarmInIdList(), c.list) << c.text;
}

TEST(SnapshotParameterXmlTest, FlagsAndNestedRecords)
{
    // Flags compare without regard to letter case, but "on" is not a word for true.
    EXPECT_TRUE(readFrom<SnapshotTriggerParameterXml>("<T SparkFlag=\"TRUE\" />").getSparkFlag());
    EXPECT_FALSE(readFrom<SnapshotParamXml>("<P SnapshotEnableFlag=\"on\" />").getSnapshotEnableFlag());
    EXPECT_TRUE(readFrom<SnapshotParamXml>("<P SnapshotEnableFlag=\"True\" />").getSnapshotEnableFlag());

    SnapshotParamEX ex;
    ex.setSnapshotStorageParamList({SnapshotStorageParam()});
    // A list of records, unlike the alarm inputs, is emptied when its element is missing.
    EXPECT_TRUE(readFrom<SnapshotParamEXXml>("<E />", ex).getSnapshotStorageParamList().empty());
    // The item's tag Server differs from the type name and is accepted all the same.
    const SnapshotParamEX servers = readFrom<SnapshotParamEXXml>(
        "<E><SnapshotStorageParamList><Server ServerType=\"2\" ServerAddress=\"ftp\" /></SnapshotStorageParamList></E>");
    ASSERT_EQ(servers.getSnapshotStorageParamList().size(), 1u);
    EXPECT_EQ(servers.getSnapshotStorageParamList()[0].getServerAddress(), "ftp");

    SnapshotParameter parameter;
    VideoResolution size;
    size.setVideoWidth(1920);
    parameter.setVideoResolution(size);
    // The attributes are taken from the element, while the resolution stays at width 1920 because
    // its child is missing.
    const SnapshotParameter kept = readFrom<SnapshotParameterXml>("<S Duration=\"5\" ShootTimes=\"2\" />", parameter);
    EXPECT_EQ(kept.getVideoResolution().getVideoWidth(), 1920);
    EXPECT_EQ(kept.getDuration(), 5);
    EXPECT_EQ(kept.getShootTimes(), 2);
}
