/*
 * Checks how device state, service flags and response records pass to XML and back. Default
 * records fix the exact layout, then reads into prefilled records show what is reset, what is kept
 * and how numbers and flags are converted. In the work state a missing statistic record stays as
 * it was, while a missing list becomes empty. The list form of the response entries is checked on
 * its own.
 */
#include "DomainXml/Device/DeviceStateStatisticsXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DeviceStateStatisticsXmlTest, DefaultRecordsPrintExactly)
{
    // The percentage is a float and prints with six decimals, while the status beside it prints as
    // a plain integer. The four lists are written even when empty.
    EXPECT_EQ(written<DeviceWorkStateXml>(DeviceWorkState(), "DeviceWorkState"),
              "<DeviceWorkState>\n"
              "\t<CpuStatistic CpuPercent=\"0.000000\" CpuStatus=\"0\" />\n"
              "\t<MemStatistic MemTotalSize=\"0\" MemFreeSize=\"0\" />\n"
              "\t<DiskStatisticList />\n"
              "\t<VideoChannelStatisticList />\n"
              "\t<AlarmInStatisticList />\n"
              "\t<AlarmOutStatisticList />\n"
              "</DeviceWorkState>\n");
    EXPECT_EQ(written<SystemServiceInfoXml>(SystemServiceInfo(), "SystemServiceInfo"),
              "<SystemServiceInfo FTPEnableFlag=\"false\" TelnetEnableFlag=\"false\" WebLanguageID=\"0\" />\n");
    EXPECT_EQ(written<ConfigChangeFlagXml>(ConfigChangeFlag(), "ConfigChangeFlag"),
              "<ConfigChangeFlag AlarmInputChangeFlag=\"0\" CameraMaskChangeFlag=\"0\" MotionDetectChangeFlag=\"0\" />\n");
    EXPECT_EQ(written<ResponseXml>(Response(), "Response"),
              "<Response RequestId=\"0\" SucceedFlag=\"0\" ErrorNo=\"0\" />\n");
}

TEST(DeviceStateStatisticsXmlTest, WorkStateKeepsItsStatisticsAndEmptiesItsLists)
{
    // Holds one nested record and one list with two items, so that a single read of an empty
    // element shows both rules side by side. 12.5 has an exact float form, so rounding plays no
    // part.
    DeviceWorkState state;
    CpuStatistic cpu;
    cpu.setCpuPercent(12.5f);
    state.setCpuStatistic(cpu);
    state.setDiskStatisticList(std::vector<DiskStatistic>(2));
    ASSERT_TRUE(readSilent<DeviceWorkStateXml>("<DeviceWorkState />", state));
    EXPECT_FLOAT_EQ(state.getCpuStatistic().getCpuPercent(), 12.5f);
    EXPECT_TRUE(state.getDiskStatisticList().empty());
    // The list was emptied by the read before, so the two records come from this text alone; X and
    // Y show that the item tags are not looked at.
    ASSERT_TRUE(readSilent<DeviceWorkStateXml>("<W><DiskStatisticList><X /><Y /></DiskStatisticList></W>", state));
    EXPECT_EQ(state.getDiskStatisticList().size(), 2u);

    struct Case {
        const char* text;
        uint8_t status;
    };
    // The status is kept in eight bits and values out of range wrap instead of failing: 300 - 256
    // = 44, and -1 becomes 255.
    for (const Case& c : {Case{"300", 44}, Case{"-1", 255}}) {
        CpuStatistic record;
        ASSERT_TRUE(readSilent<CpuStatisticXml>(std::string("<C CpuStatus=\"") + c.text + "\" />", record));
        EXPECT_EQ(record.getCpuStatus(), c.status) << c.text;
    }
    // Above 127 on purpose: the byte has to print as the number 200, neither as a character nor as
    // a negative value.
    cpu.setCpuStatus(200);
    EXPECT_NE(written<CpuStatisticXml>(cpu, "C").find("CpuStatus=\"200\""), std::string::npos);
}

TEST(DeviceStateStatisticsXmlTest, ScalarsAreReadLeniently)
{
    struct Case {
        const char* attribute;
        bool on;
    };
    // Letter case is ignored, so "TRUE" switches the flag on, but "1" does not count as true, and
    // a missing attribute reads as false.
    for (const Case& c : {Case{" FTPEnableFlag=\"TRUE\"", true}, Case{" FTPEnableFlag=\"1\"", false}, Case{"", false}}) {
        SystemServiceInfo info;
        // Starts from the opposite of the expected value, so a reader that left the flag alone
        // would fail in each case.
        info.setFTPEnableFlag(!c.on);
        ASSERT_TRUE(readSilent<SystemServiceInfoXml>(std::string("<S") + c.attribute + " />", info));
        EXPECT_EQ(info.getFTPEnableFlag(), c.on) << c.attribute;
    }
    // Both numbers are set before an element without attributes is read, which shows that they go
    // back to 0 and do not keep the earlier answer's values.
    Response response;
    response.setRequestId(4);
    response.setErrorNo(2);
    ASSERT_TRUE(readSilent<ResponseXml>("<Response />", response));
    EXPECT_EQ(response.getRequestId(), 0);
    EXPECT_EQ(response.getErrorNo(), 0);
}

TEST(DeviceStateStatisticsXmlTest, ResponseInfoListForm)
{
    std::vector<ResponseInfo> infos(2);
    // Only the second entry gets an address, so the expected text also fixes the order. The outer
    // tag is the one passed in, while each item is written as ResponseInfo.
    infos[1].setIP("10.0.0.1");
    EXPECT_EQ(writtenList<ResponseInfoXml>(infos, "ResponseInfoList"),
              "<ResponseInfoList>\n"
              "\t<ResponseInfo SequenceId=\"0\" Port=\"0\" IP=\"\" />\n"
              "\t<ResponseInfo SequenceId=\"0\" Port=\"0\" IP=\"10.0.0.1\" />\n"
              "</ResponseInfoList>\n");
}

TEST(DeviceStateStatisticsXmlTest, Registered)
{
    expectFamilyRegistered(registerDeviceStateStatisticsXml, 4);
}
