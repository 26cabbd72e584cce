/*
 * Checks the mappers of clock, time zone and time server records in both directions. The typed
 * helpers cover the exact text of default records and the way numbers are cut to the width of
 * their field. Flags written as words are kept apart from flags written as numbers, and a zone
 * list is replaced by whatever the text holds, even by nothing. The last checks hand a mapper a
 * plain base record, where the mapper itself has to find out whether the type suits it.
 */
#include "DomainXml/Device/TimeTimeZoneXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(TimeTimeZoneXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<TimeStructXml>(TimeStruct(), "TimeStruct"),
              "<TimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
              "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n");
    EXPECT_EQ(written<DeviceTimeXml>(DeviceTime(), "DeviceTime"),
              "<DeviceTime Year=\"0\" Month=\"0\" Day=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" />\n");
    EXPECT_EQ(written<DeviceDateTimeXml>(DeviceDateTime(), "DeviceDateTime"),
              "<DeviceDateTime DeviceId=\"\" TimeZone=\"0\" DataFormat=\"0\" TimeFormat=\"0\" DTSOpenFlag=\"0\" "
              "BeginXun=\"0\" BeginMonth=\"0\" BeginWeekly=\"0\" BeginWeekDays=\"0\" BeginTime=\"\" EndXun=\"0\" "
              "EndMonth=\"0\" EndWeekly=\"0\" EndWeekDays=\"0\" EndTime=\"\" />\n");
    // The switch is a true or false word here, while the device date record above writes its own
    // as a number. The begin and end times differ as well: numbers here, texts there.
    EXPECT_EQ(written<TimeZoneParamXml>(TimeZoneParam(), "TimeZoneParam"),
              "<TimeZoneParam TimeZone=\"0\" DSTOpenFlag=\"false\" DSTOffset=\"0\" BeginMonth=\"0\" BeginWeekly=\"0\" "
              "BeginWeekDays=\"0\" BeginTime=\"0\" EndMonth=\"0\" EndWeekly=\"0\" EndWeekDays=\"0\" EndTime=\"0\" />\n");
    EXPECT_EQ(written<TimeZoneTypeXml>(TimeZoneType(), "TimeZoneType"),
              "<TimeZoneType TimeZoneID=\"0\" TimeZoneName=\"\" STDTimeZoneAbbreviation=\"\" "
              "DSTTimeZoneAbbreviation=\"\" />\n");
    // With no zones the list element is still written, so the root keeps a child instead of
    // closing at once.
    EXPECT_EQ(written<TimeZoneAbilityXml>(TimeZoneAbility(), "TimeZoneAbility"),
              "<TimeZoneAbility>\n\t<TimeZoneTypeList />\n</TimeZoneAbility>\n");
    EXPECT_EQ(written<NTPParamXml>(NTPParam(), "NTPParam"),
              "<NTPParam NTPEnableFlag=\"false\" NTPIp=\"\" NTPPort=\"0\" NTPRunTime=\"0\" IPProtoVer=\"0\" />\n");
    EXPECT_EQ(written<TimeOutXml>(TimeOut(), "TimeOut"), "<TimeOut Value=\"0\" />\n");
}

TEST(TimeTimeZoneXmlTest, NarrowFieldsKeepTheirLowBits)
{
    TimeStruct time;
    time.setHour(5);
    time.setMilliseconds(9);
    // Year and Second hold 16 bits. 70000 - 65536 gives 4464, and -1 becomes 65535 because all
    // bits are set. Hour and Milliseconds are not in the text, so the preset 5 and 9 fall to 0.
    ASSERT_TRUE(readSilent<TimeStructXml>("<TimeStruct Year=\"70000\" Second=\"-1\" />", time));
    EXPECT_EQ(time.getYear(), 4464);
    EXPECT_EQ(time.getSecond(), 65535);
    EXPECT_EQ(time.getHour(), 0);
    EXPECT_EQ(time.getMilliseconds(), 0);
    // Writing prints the stored values, so 70000 and -1 do not come back: a read followed by a
    // write can change the text.
    EXPECT_EQ(written<TimeStructXml>(time, "T"),
              "<T TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"4464\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" Hour=\"0\" "
              "Minute=\"0\" Second=\"65535\" Milliseconds=\"0\" />\n");

    DeviceDateTime date;
    // This flag is an unsigned 8-bit number, so -1 is kept as 255 and not as a plain yes or no.
    ASSERT_TRUE(readSilent<DeviceDateTimeXml>("<D DTSOpenFlag=\"-1\" BeginTime=\"02:00\" />", date));
    EXPECT_EQ(date.getDTSOpenFlag(), 255);
    EXPECT_EQ(date.getBeginTime(), "02:00");
    // C++ streams print an 8-bit integer as a raw character unless it is widened first, so the
    // check below looks for the digit 1.
    date.setDTSOpenFlag(1);
    date.setTimeZone(8);
    EXPECT_NE(written<DeviceDateTimeXml>(date, "D").find("DTSOpenFlag=\"1\""), std::string::npos);
    ASSERT_TRUE(readSilent<DeviceDateTimeXml>("<D />", date));
    EXPECT_EQ(date.getTimeZone(), 0);
    EXPECT_EQ(date.getBeginTime(), "");

    NTPParam ntp;
    ntp.setNTPPort(65535);
    EXPECT_NE(written<NTPParamXml>(ntp, "NTPParam").find("NTPPort=\"65535\""), std::string::npos);
}

TEST(TimeTimeZoneXmlTest, DaylightSwitchIsAFlagInTheTimeZone)
{
    TimeZoneParam zone;
    zone.setDSTOpenFlag(true);
    EXPECT_NE(written<TimeZoneParamXml>(zone, "TimeZoneParam").find("DSTOpenFlag=\"true\""), std::string::npos);
    struct Case {
        const char* text;
        bool on;
    };
    // The word is accepted in capitals, while "1" and "yes" read as false without failing the
    // read.
    for (const Case& c : {Case{"TRUE", true}, Case{"1", false}, Case{"yes", false}}) {
        TimeZoneParam record;
        // The flag starts as the opposite of the expected result, so a reader that left it alone
        // would fail in all three cases.
        record.setDSTOpenFlag(!c.on);
        ASSERT_TRUE(readSilent<TimeZoneParamXml>(std::string("<Z DSTOpenFlag=\"") + c.text + "\" />", record));
        EXPECT_EQ(record.getDSTOpenFlag(), c.on) << c.text;
    }
}

TEST(TimeTimeZoneXmlTest, ZoneListIsReplacedByWhatIsRead)
{
    TimeZoneAbility ability;
    ability.setTimeZoneTypeList(std::vector<TimeZoneType>(3));
    // The position found must equal the length of the opening text, which proves that the list
    // directly follows the root's opening tag and has a zone as its first child. A failed search
    // returns npos, which cannot equal that length.
    EXPECT_EQ(written<TimeZoneAbilityXml>(ability, "TimeZoneAbility").find("<TimeZoneTypeList>\n"
                                                                           "\t\t<TimeZoneType TimeZoneID=\"0\""),
              std::string("<TimeZoneAbility>\n\t").size());
    // Three zones are held at this point. A missing list element empties the list, so a caller
    // cannot rely on old zones surviving a read.
    ASSERT_TRUE(readSilent<TimeZoneAbilityXml>("<TimeZoneAbility />", ability));
    EXPECT_TRUE(ability.getTimeZoneTypeList().empty());
    // The tags X, Y and Z are not compared, and children without attributes still become zones, so
    // "CET" lands at index 1 of 3.
    ASSERT_TRUE(readSilent<TimeZoneAbilityXml>("<A><TimeZoneTypeList><X /><Y TimeZoneName=\"CET\" /><Z /></TimeZoneTypeList></A>",
                                         ability));
    ASSERT_EQ(ability.getTimeZoneTypeList().size(), 3u);
    EXPECT_EQ(ability.getTimeZoneTypeList()[1].getTimeZoneName(), "CET");
}

TEST(TimeTimeZoneXmlTest, ListFormAndTypeCheck)
{
    std::vector<DeviceTime> times(2);
    times[1].setYear(2024);
    // This text is fed back into the reader. The blank first entry must survive the trip, or 2024
    // would not be found at index 1.
    const std::string text = writtenList<DeviceTimeXml>(times, "DeviceTimeList");
    DomainVectorContainer<DeviceTime> list;
    ASSERT_TRUE(readAny<DeviceTimeXml>(text, list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[1].getYear(), 2024);
    // The list still holds two entries from the read before, so an empty result shows that a read
    // replaces entries and does not append.
    ASSERT_TRUE(readAny<DeviceTimeXml>("<DeviceTimeList />", list));
    EXPECT_TRUE(list.elements.empty());

    NTPParam ntp;
    ntp.setNTPIp("pool");
    NodePtr n = mapper_kit::parse("<TimeZoneParam TimeZone=\"1\" />");
    // The mapper handles TimeZoneParam but is given an NTPParam. After the cast to the base type
    // the mismatch can only be noticed at run time, and the mapper has to answer false before it
    // touches the record.
    EXPECT_FALSE(TimeZoneParamXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(ntp)));
    EXPECT_EQ(ntp.getNTPIp(), "pool");
}

TEST(TimeTimeZoneXmlTest, Registered)
{
    // Keep this number in step with the register function of the family.
    expectFamilyRegistered(registerTimeTimeZoneXml, 7);
}
