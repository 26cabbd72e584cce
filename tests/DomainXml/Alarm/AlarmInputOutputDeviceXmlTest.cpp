// The alarm inputs and outputs: their elements, the output frequency's six decimals, the
// one-byte states and the single "Id" of an input number.

#include "DomainXml/Alarm/AlarmInputOutputDeviceXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"

using namespace mapper_kit;

// Writes and reads the alarm input and output records, alone and as a list of input numbers.
// Default records fix the exact text of every attribute, and later reads start from filled records
// so that a reset can be seen. The status cases show how numbers too large for one byte are
// reduced.
TEST(AlarmInputOutputDeviceXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<AlarmInDeviceXml>(AlarmInDevice(), "AlarmInDevice")),
              R"(<AlarmInDevice AlarmInId="0" AlarmInName="" AlarmInValidLevel="0" />)");
    EXPECT_EQ(flat(written<AlarmInDeviceInfoXml>(AlarmInDeviceInfo(), "AlarmInDeviceInfo")),
              R"(<AlarmInDeviceInfo AlarmInId="0" AlarmInName="" />)");
    EXPECT_EQ(flat(written<AlarmInStatisticXml>(AlarmInStatistic(), "AlarmInStatistic")),
              R"(<AlarmInStatistic AlarmInId="0" AlarmInStatus="0" LastAlarmTime="0" />)");
    EXPECT_EQ(flat(written<AlarmOutDeviceXml>(AlarmOutDevice(), "AlarmOutDevice")),
              R"(<AlarmOutDevice AlarmOutId="0" AlarmOutName="" AlarmValidSignal="0" AlarmMode="0")"
              R"( AlarmOutFrequency="0.000000" AlarmTime="0" ActivatedStartTime="0" ActivatedEndTime="0" />)");
    EXPECT_EQ(flat(written<AlarmOutDeviceInfoXml>(AlarmOutDeviceInfo(), "AlarmOutDeviceInfo")),
              R"(<AlarmOutDeviceInfo AlarmOutId="0" AlarmOutName="" />)");
    EXPECT_EQ(flat(written<AlarmOutStatisticXml>(AlarmOutStatistic(), "AlarmOutStatistic")),
              R"(<AlarmOutStatistic AlarmOutId="0" AlarmOutStatus="0" LastAlarmTime="0" />)");
    EXPECT_EQ(flat(written<AlarmInIdXml>(AlarmInId(), "AlarmInId")), R"(<AlarmInId Id="0" />)");
}

TEST(AlarmInputOutputDeviceXmlTest, FrequencyAndStatesKeepTheirKinds)
{
    AlarmOutDevice device;
    device.setAlarmOutFrequency(2.5f);
    // The text is kept because it is used twice: searched for the six decimals, then read back to
    // complete the round trip.
    const std::string text = flat(written<AlarmOutDeviceXml>(device, "D"));
    EXPECT_NE(text.find(R"(AlarmOutFrequency="2.500000")"), std::string::npos) << text;
    AlarmOutDevice back;
    back.setAlarmOutName("siren");
    ASSERT_TRUE(read<AlarmOutDeviceXml>(text, back));
    EXPECT_EQ(back.getAlarmOutFrequency(), 2.5f);
    EXPECT_EQ(back.getAlarmOutName(), "");
    // The record still holds 2.5 from the previous read, so an element without attributes must
    // bring the frequency back to 0.
    ASSERT_TRUE(read<AlarmOutDeviceXml>("<D />", back));
    EXPECT_EQ(back.getAlarmOutFrequency(), 0.0f);

    struct Case {
        const char* text;
        uint8_t status;
    };
    // A status keeps the low eight bits of the number read: 300 - 256 = 44, 256 becomes 0 and -1
    // becomes 255. Nothing is clamped or refused; each read still succeeds.
    for (const Case& c : {Case{"1", 1}, Case{"300", 44}, Case{"256", 0}, Case{"-1", 255}}) {
        AlarmOutStatistic out;
        // The raw string ends just after the opening quote of the attribute, so the pieces join to
        // text such as <S AlarmOutStatus="300" />.
        ASSERT_TRUE(read<AlarmOutStatisticXml>(std::string(R"(<S AlarmOutStatus=")") + c.text + "\" />", out));
        EXPECT_EQ(out.getAlarmOutStatus(), c.status) << c.text;
        AlarmInStatistic in;
        ASSERT_TRUE(read<AlarmInStatisticXml>(std::string(R"(<S AlarmInStatus=")") + c.text + "\" />", in));
        EXPECT_EQ(in.getAlarmInStatus(), c.status) << c.text;
    }
    AlarmOutStatistic out;
    // 200 lies above 127, so a status printed as a signed byte would come out as -56, and one
    // printed as a character would not be digits at all.
    out.setAlarmOutStatus(200);
    EXPECT_NE(flat(written<AlarmOutStatisticXml>(out, "S")).find(R"(AlarmOutStatus="200")"), std::string::npos);

    AlarmInDevice in;
    ASSERT_TRUE(read<AlarmInDeviceXml>(R"(<I AlarmInId="4" AlarmInValidLevel="1" />)", in));
    EXPECT_EQ(in.getAlarmInId(), 4);
    EXPECT_EQ(in.getAlarmInName(), "");
    EXPECT_EQ(in.getAlarmInValidLevel(), 1);
}

TEST(AlarmInputOutputDeviceXmlTest, InputNumberTravelsAsId)
{
    AlarmInId id;
    id.setId(7);
    EXPECT_EQ(flat(written<AlarmInIdXml>(id, "AlarmInId")), R"(<AlarmInId Id="7" />)");
    DomainVectorContainer<AlarmInId> list;
    // The second element is a default record, which shows that an id of 0 is written like any
    // other and not skipped.
    list.elements = {id, AlarmInId()};
    EXPECT_EQ(flat(writtenAny<AlarmInIdXml>(list, "AlarmInIdList")),
              R"(<AlarmInIdList><AlarmInId Id="7" /><AlarmInId Id="0" /></AlarmInIdList>)");
    // The list still holds two elements from the write above, so reading an element without
    // children has to clear it.
    ASSERT_TRUE(readAny<AlarmInIdXml>("<AlarmInIdList />", list));
    EXPECT_TRUE(list.elements.empty());
}
