// Machine information, devices found by a search, the detection service and its search
// settings, time synchronisation and the timed reboot.

#include "DomainXml/Recorder/DeviceDetectionXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Keeps the order in which the mapper prints the attributes. Tests that drop one name rely on its
// place in the reading order: SN comes after BarCode and before ProductionTime.
const char* const kMachineAttributes[] = {
    "DeviceType", "ManufacturerId", "ManufacturerName", "ProductModel", "ProductDescription",
    "HardwareModel", "HardwareCode", "HardwareDescription", "ProgramDir", "LogDir",
    "MACAddress1", "MACAddress2", "BarCode", "SN", "ProductionTime"};

// A machine element with every attribute but the one named (none for an empty name); the
// type reads "5", every text its own name.
std::string machineElement(const std::string& without)
{
    std::string text = "<MachineInfo";
    for (const char* name : kMachineAttributes) {
        // A name that isn't in the table matches nothing either, so a misspelt argument would
        // quietly yield a complete element.
        if (without == name)
            continue;
        // Gives DeviceType="5" but BarCode="BarCode", so a text stored in the wrong field is
        // recognised by its content. The type needs digits because it is read as a number.
        text += std::string(" ") + name + "=\"" + (std::string(name) == "DeviceType" ? "5" : name) + "\"";
    }
    return text + " />";
}

// Its values are ones machineElement never produces, type 1 against 5 and "old-sn" against "SN",
// so a check can tell a field that was read from one that was left alone.
MachineInfo oldMachine()
{
    MachineInfo machine;
    machine.setDeviceType(1);
    machine.setSN("old-sn");
    machine.setProductionTime("old-time");
    machine.setBarCode("old-code");
    return machine;
}

} // namespace

// Pins the text of four new records. The two that hold lists, the search settings and the timed
// reboot, are checked further down beside their reading rules.
TEST(DeviceDetectionXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<MachineInfoXml>(MachineInfo(), "MachineInfo"),
              "<MachineInfo DeviceType=\"0\" ManufacturerId=\"\" ManufacturerName=\"\" ProductModel=\"\" "
              "ProductDescription=\"\" HardwareModel=\"\" HardwareCode=\"\" HardwareDescription=\"\" ProgramDir=\"\" "
              "LogDir=\"\" MACAddress1=\"\" MACAddress2=\"\" BarCode=\"\" SN=\"\" ProductionTime=\"\" />\n");
    EXPECT_EQ(written<SearchDeviceInfoExXml>(SearchDeviceInfoEx(), "SearchDeviceInfoEx"),
              "<SearchDeviceInfoEx MACAddress=\"\" DeviceId=\"\" DeviceName=\"\" DeviceIP=\"\" DevicePort=\"0\" "
              "CameraNum=\"0\" ProtocolType=\"0\" DeviceType=\"0\" RouteNetWorkCardName=\"\" />\n");
    EXPECT_EQ(written<DetectServiceCtrlParamXml>(DetectServiceCtrlParam(), "DetectServiceCtrlParam"),
              "<DetectServiceCtrlParam DetectServiceMode=\"0\" ActionType=\"0\" />\n");
    EXPECT_EQ(written<DeviceTimeSyncParamXml>(DeviceTimeSyncParam(), "DeviceTimeSyncParam"),
              "<DeviceTimeSyncParam EnableFlag=\"false\" />\n");
}

// Unlike the other records here, this one refuses an element with an attribute missing. The blocks
// each have their own machine and line capture, so they don't affect one another.
TEST(DeviceDetectionXmlTest, MachineInfoNeedsEveryAttribute)
{
    {
        mapper_kit::MapperLines lines;
        MachineInfo machine = oldMachine();
        ASSERT_TRUE(read<MachineInfoXml>(machineElement(""), machine));
        EXPECT_EQ(lines.take(), "");
        EXPECT_EQ(machine.getDeviceType(), 5);
        EXPECT_EQ(machine.getProductionTime(), "ProductionTime");
    }
    {
        mapper_kit::MapperLines lines;
        MachineInfo machine = oldMachine();
        // The fields are filled in order until the missing one. Type and bar code are already new
        // when SN fails, while SN and ProductionTime behind it stay old. A false result therefore
        // doesn't mean an untouched record.
        EXPECT_FALSE(read<MachineInfoXml>(machineElement("SN"), machine));
        EXPECT_EQ(lines.take(), "MachineInfoXml::parseDomainXmlNode get SN failed \n");
        EXPECT_EQ(machine.getDeviceType(), 5);
        EXPECT_EQ(machine.getBarCode(), "BarCode");
        EXPECT_EQ(machine.getSN(), "old-sn");
        EXPECT_EQ(machine.getProductionTime(), "old-time");
    }
    {
        mapper_kit::MapperLines lines;
        MachineInfo machine = oldMachine();
        // Everything is missing, yet there is one line, for DeviceType: reading ends at the first
        // gap. Nothing was stored before it, so the type stays 1.
        EXPECT_FALSE(read<MachineInfoXml>("<MachineInfo />", machine));
        EXPECT_EQ(lines.take(), "MachineInfoXml::parseDomainXmlNode get DeviceType failed \n");
        EXPECT_EQ(machine.getDeviceType(), 1);
    }
    {
        // A type without digits is present: 0, and no failure.
        std::string text = machineElement("");
        // 14 is the length of DeviceType="5" with its quotes, so exactly that attribute is swapped
        // and the rest of the element stays complete.
        text.replace(text.find("DeviceType=\"5\""), 14, "DeviceType=\"x\"");
        MachineInfo machine = oldMachine();
        ASSERT_TRUE(read<MachineInfoXml>(text, machine));
        EXPECT_EQ(machine.getDeviceType(), 0);
    }
}

// The middle of three machines lacks its last attribute. One line is reported, and the container
// keeps its single old machine: the good first element isn't added and the old content isn't
// cleared.
TEST(DeviceDetectionXmlTest, AMachineListFailsAsAWhole)
{
    // Starts with one machine so that a partly replaced or emptied list can be told from an
    // untouched one.
    DomainVectorContainer<MachineInfo> machines(std::vector<MachineInfo>{oldMachine()});
    mapper_kit::MapperLines lines;
    EXPECT_FALSE(MachineInfoXml().parseDomainXmlNode(
        mapper_kit::parse("<MachineInfoList>" + machineElement("") + machineElement("ProductionTime") +
                        machineElement("") + "</MachineInfoList>"),
        static_cast<BaseDomain&>(machines)));
    EXPECT_EQ(lines.take(), "MachineInfoXml::parseDomainXmlNode get ProductionTime failed \n");
    ASSERT_EQ(machines.elements.size(), 1u);
    EXPECT_EQ(machines.elements[0].getSN(), "old-sn");
}

// Texts that are too long are dropped whole, not cut to fit, and the read still returns true. A
// caller learns of it only by looking at the field.
TEST(DeviceDetectionXmlTest, SearchTextsAreStoredOnlyWhenTheyFit)
{
    struct Case {
        const char* attribute;
        std::size_t length;
        bool stored;
        // A pointer to the getter lets each row name the field it checks, so one loop serves
        // several attributes.
        const char* (SearchDeviceInfoEx::*get)() const;
    };
    // DeviceId and MACAddress are tried on both sides of their limits: 128 and 20 characters are
    // stored, 129 and 21 are not. The other rows try one side each: 33 is too long for a name,
    // while 48 for an address and 32 for a card name still fit.
    const Case cases[] = {
        {"DeviceId", 128, true, &SearchDeviceInfoEx::getDeviceId},
        {"DeviceId", 129, false, &SearchDeviceInfoEx::getDeviceId},
        {"MACAddress", 20, true, &SearchDeviceInfoEx::getMACAddress},
        {"MACAddress", 21, false, &SearchDeviceInfoEx::getMACAddress},
        {"DeviceName", 33, false, &SearchDeviceInfoEx::getDeviceName},
        {"DeviceIP", 48, true, &SearchDeviceInfoEx::getDeviceIP},
        {"RouteNetWorkCardName", 32, true, &SearchDeviceInfoEx::getRouteNetWorkCardName},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'a');
        // A new record for each row, so a refused text shows as an empty field and not as the text
        // of the row before.
        SearchDeviceInfoEx found;
        ASSERT_TRUE(read<SearchDeviceInfoExXml>(std::string("<S ") + c.attribute + "=\"" + text + "\" />", found));
        EXPECT_EQ((found.*c.get)(), c.stored ? text : std::string()) << c.attribute << " " << c.length;
    }

    // A refused text leaves the earlier value, here "old". That differs from an absent attribute,
    // which clears the field, as the empty element in the next test shows.
    SearchDeviceInfoEx found;
    found.setDeviceName("old");
    ASSERT_TRUE(read<SearchDeviceInfoExXml>("<S DeviceName=\"" + std::string(40, 'n') + "\" />", found));
    // Both sides are character pointers; EXPECT_EQ would compare the addresses and not the text.
    EXPECT_STREQ(found.getDeviceName(), "old");
}

TEST(DeviceDetectionXmlTest, SearchNumbersAndEmptyElement)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Port and camera count both keep sixteen bits, so 70000 becomes 70000 - 65536 = 4464 and -1
    // becomes 65535, without the read failing.
    const Case cases[] = {{"70000", 4464}, {"-1", 65535}, {"554", 554}};
    for (const Case& c : cases) {
        SearchDeviceInfoEx found;
        ASSERT_TRUE(read<SearchDeviceInfoExXml>(std::string("<S DevicePort=\"") + c.text + "\" CameraNum=\"" +
                                                        c.text + "\" />",
                                                    found));
        EXPECT_EQ(found.getDevicePort(), c.expected) << c.text;
        EXPECT_EQ(found.getCameraNum(), c.expected) << c.text;
    }

    const char* const full =
        "<SearchDeviceInfoEx MACAddress=\"00:11:22:33:44:55\" DeviceId=\"dev-1\" DeviceName=\"Gate\" "
        "DeviceIP=\"127.0.0.5\" DevicePort=\"65535\" CameraNum=\"4\" ProtocolType=\"1\" DeviceType=\"2\" "
        "RouteNetWorkCardName=\"eth0\" />\n";
    SearchDeviceInfoEx found;
    ASSERT_TRUE(read<SearchDeviceInfoExXml>(full, found));
    EXPECT_EQ(written<SearchDeviceInfoExXml>(found, "SearchDeviceInfoEx"), full);
    // The record is still full from the read above. Matching a new record means the absent texts
    // were emptied and the absent numbers, such as port 65535, set to 0.
    ASSERT_TRUE(read<SearchDeviceInfoExXml>("<SearchDeviceInfoEx />", found));
    EXPECT_EQ(written<SearchDeviceInfoExXml>(found, "SearchDeviceInfoEx"),
              written<SearchDeviceInfoExXml>(SearchDeviceInfoEx(), "SearchDeviceInfoEx"));
}

// Covers the two records with child lists: how they print when empty, how a missing list is read,
// and how the nested reboot times survive both directions.
TEST(DeviceDetectionXmlTest, SearchSettingsAndTimedReboot)
{
    EXPECT_EQ(written<DeviceDetectSearchParamXml>(DeviceDetectSearchParam(), "DeviceDetectSearchParam"),
              "<DeviceDetectSearchParam UseBroadcastDetectMode=\"false\" UseIPRangesDetectMode=\"false\" "
              "NetworkCardName=\"\">\n"
              "\t<PeerscanParamList />\n"
              "</DeviceDetectSearchParam>\n");
    EXPECT_EQ(written<NVRTimeRebootParamXml>(NVRTimeRebootParam(), "NVRTimeRebootParam"),
              "<NVRTimeRebootParam EnableTimeReboot=\"false\">\n\t<WeekList />\n</NVRTimeRebootParam>\n");

    // A missing list and an empty one must have the same effect: the two entries set beforehand
    // are gone. The flags show that capitals are accepted for "true" while "yes" counts as false.
    for (const char* list : {"", "<PeerscanParamList />"}) {
        DeviceDetectSearchParam search;
        search.setPeerscanParamList(std::vector<PeerscanParam>(2));
        ASSERT_TRUE(read<DeviceDetectSearchParamXml>(
            std::string("<DeviceDetectSearchParam UseBroadcastDetectMode=\"TRUE\" UseIPRangesDetectMode=\"yes\">") + list +
                "</DeviceDetectSearchParam>",
            search));
        EXPECT_TRUE(search.getPeerscanParamList().empty()) << list;
        EXPECT_TRUE(search.getUseBroadcastDetectMode());
        EXPECT_FALSE(search.getUseIPRangesDetectMode());
    }

    // The NVRTimeReboot item's payload: the element forms on its root "NVRTimeRebootParam".
    const char* const payload =
        "<NVRTimeRebootParam EnableTimeReboot=\"true\">\n"
        "\t<WeekList>\n"
        "\t\t<RebootWeekTime Week=\"3\">\n"
        "\t\t\t<TimeList>\n"
        "\t\t\t\t<Time Time=\"3600\" />\n"
        "\t\t\t\t<Time Time=\"7200\" />\n"
        "\t\t\t</TimeList>\n"
        "\t\t</RebootWeekTime>\n"
        "\t</WeekList>\n"
        "</NVRTimeRebootParam>\n";
    NVRTimeRebootParam reboot;
    ASSERT_TRUE(read<NVRTimeRebootParamXml>(payload, reboot));
    ASSERT_EQ(reboot.getWeekList().size(), 1u);
    // The extra parentheses are needed, since the macro would otherwise split its arguments at the
    // comma inside the braces. The times must also keep their order.
    EXPECT_EQ(reboot.getWeekList()[0].getTimeList(), (std::vector<int32_t>{3600, 7200}));
    EXPECT_EQ(written<NVRTimeRebootParamXml>(reboot, "NVRTimeRebootParam"), payload);
    // The tag is not checked, so a foreign element counts as an empty one: the read succeeds, the
    // switch goes from true to false and the week list is emptied.
    ASSERT_TRUE(read<NVRTimeRebootParamXml>("<Other />", reboot));
    EXPECT_FALSE(reboot.getEnableTimeReboot());
    EXPECT_TRUE(reboot.getWeekList().empty());
}

TEST(DeviceDetectionXmlTest, SwitchesAreTrueOnlyForTheWordTrue)
{
    // The empty string is a marker for this loop: it makes an element without the attribute, not
    // one with an empty value.
    for (const char* flag : {"TRUE", "yes", ""}) {
        DeviceTimeSyncParam sync;
        // Starting from true makes "yes" and the absent attribute prove that false is really
        // stored.
        sync.setEnableFlag(true);
        const std::string text = *flag == '\0' ? std::string("<D />") : std::string("<D EnableFlag=\"") + flag + "\" />";
        ASSERT_TRUE(read<DeviceTimeSyncParamXml>(text, sync));
        EXPECT_EQ(sync.getEnableFlag(), std::string(flag) == "TRUE") << text;
    }
}

TEST(DeviceDetectionXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5018, "SearchDeviceInfoEx", "SearchDeviceInfoExList", "SearchDeviceInfoEx"},
        {5008, "DetectServiceCtrlParam", "DetectServiceCtrlParamList", "DetectServiceCtrlParam"},
        {5009, "DeviceDetectSearchParam", "DeviceDetectSearchParamList", "DeviceDetectSearchParam"},
        {5051, "DeviceTimeSyncParam", "DeviceTimeSyncParamList", "DeviceTimeSyncParam"},
        {5027, "NVRTimeRebootParam", "NVRTimeRebootParamList", "NVRTimeRebootParam"},
    });
    // MachineInfo is checked apart from the table, by the class the factory makes for 5089. The
    // cast gives null for a missing mapper as well as for one of another class, so both fail here.
    std::unique_ptr<IDomainXml> machine(DomainXmlFactory::createDomainXml(5089));
    EXPECT_TRUE(dynamic_cast<MachineInfoXml*>(machine.get()) != nullptr);
}

// Goes through the registered family as a whole, in addition to the chosen values above.
TEST(DeviceDetectionXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerDeviceDetectionXml));
}
