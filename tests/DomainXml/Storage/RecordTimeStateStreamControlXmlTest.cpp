/*
 * Checks the XML of record time segments, record states and the stream control and response
 * records. Besides default texts and sparse elements read over filled records, it reads and writes
 * lists through DomainVectorContainer. Such a list goes through the same mapper object as a single
 * record, with one child element per item. The last test also settles how text that is not a clean
 * number is read.
 */
#include "DomainXml/Storage/RecordTimeStateStreamControlXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(RecordTimeStateStreamControlXmlTest, DefaultElements)
{
    expectDefaults({
        {"RecordTimeSegment",
         "<RecordTimeSegment RecordDataLength=\"0\" Lock=\"false\" AlarmRecord=\"false\" VideoEncoderType=\"0\">\n" +
             zeroTime("RecordBeginTime") + zeroTime("RecordEndTime") + "</RecordTimeSegment>\n"},
        {"RecordState", "<RecordState DeviceId=\"\" ChannelId=\"0\" State=\"0\" />\n"},
        {"RecordStreamCtrlInfo",
         "<RecordStreamCtrlInfo Paramer1=\"0\" Paramer2=\"0\" ManagerId=\"0\" CtrlType=\"0\">\n"
         "\t<PlayExceptionList />\n</RecordStreamCtrlInfo>\n"},
        {"RecordStreamResponseInfo",
         "<RecordStreamResponseInfo ConsumerId=\"0\" ManagerId=\"0\">\n"
         "\t<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n</RecordStreamResponseInfo>\n"},
    });
}

TEST(RecordTimeStateStreamControlXmlTest, SegmentTimesAreChildrenOnly)
{
    RecordTimeSegment start;
    TimeStruct moment;
    moment.setDay(9);
    start.setRecordBeginTime(moment);
    start.setLock(true);
    start.setRecordDataLength(8);
    // The begin time is looked for among the child elements, so the attribute of that name changes
    // nothing and day 9 stays. Lock and the data length are real attributes; they are missing here
    // and fall back to false and 0.
    const RecordTimeSegment kept = readFrom<RecordTimeSegmentXml>("<S RecordBeginTime=\"100\" />", start);
    EXPECT_EQ(kept.getRecordBeginTime().getDay(), 9) << "an attribute of that name is not the time";
    EXPECT_FALSE(kept.getLock());
    EXPECT_EQ(kept.getRecordDataLength(), 0);

    // Now the begin time has a child, which gives an hour but no day. The day 9 from start is not
    // carried over.
    const RecordTimeSegment times = readFrom<RecordTimeSegmentXml>(
        "<S><RecordBeginTime Hour=\"1\" /><RecordEndTime Hour=\"2\" /></S>", start);
    EXPECT_EQ(times.getRecordBeginTime().getHour(), 1);
    EXPECT_EQ(times.getRecordBeginTime().getDay(), 0) << "the child replaces the whole time";
    EXPECT_EQ(times.getRecordEndTime().getHour(), 2);
    EXPECT_FALSE(times.getAlarmRecord());
    EXPECT_EQ(times.getVideoEncoderType(), 0);
}

TEST(RecordTimeStateStreamControlXmlTest, StreamControlAndResponseChildren)
{
    RecordStreamCtrlInfo control;
    control.setPlayExceptionList({PlayException()});
    // A missing list and an empty one have the same effect: the exception already in control is
    // removed.
    for (const char* text : {"<C />", "<C><PlayExceptionList /></C>"})
        EXPECT_TRUE(readFrom<RecordStreamCtrlInfoXml>(text, control).getPlayExceptionList().empty()) << text;
    // The item is tagged X and is still read as a play exception. Paramer2 is -5 to show that the
    // sign is kept.
    const RecordStreamCtrlInfo readBack = readFrom<RecordStreamCtrlInfoXml>(
        "<C Paramer1=\"4\" Paramer2=\"-5\"><PlayExceptionList><X ConsumerId=\"1\" ErrorNO=\"2\" />"
        "</PlayExceptionList></C>");
    EXPECT_EQ(readBack.getParamer1(), 4);
    EXPECT_EQ(readBack.getParamer2(), -5);
    ASSERT_EQ(readBack.getPlayExceptionList().size(), 1u);
    EXPECT_EQ(readBack.getPlayExceptionList()[0].getErrorNO(), 2);

    RecordStreamResponseInfo response;
    InetAddr addr;
    addr.setIP("10.0.0.1");
    addr.setPORT(80);
    response.setInetAddr(addr);
    // The InetAddr child is missing, so the address set beforehand stays when a single record is
    // read over it.
    EXPECT_EQ(readFrom<RecordStreamResponseInfoXml>("<R ManagerId=\"3\" />", response).getInetAddr().getIP(),
              "10.0.0.1");
    // Items of a list have no earlier record to fall back on. An item without the child therefore
    // has an empty IP and port 0, unlike the single record above.
    DomainVectorContainer<RecordStreamResponseInfo> items;
    ASSERT_TRUE(
        RecordStreamResponseInfoXml().parseDomainXmlNode(mapper_kit::parse("<L><R ConsumerId=\"1\" /></L>"), items));
    ASSERT_EQ(items.elements.size(), 1u);
    EXPECT_EQ(items.elements[0].getInetAddr().getIP(), "") << "a list item starts from a default address";
    EXPECT_EQ(items.elements[0].getInetAddr().getPORT(), 0);
}

TEST(RecordTimeStateStreamControlXmlTest, StateListsAndNumbers)
{
    DomainVectorContainer<RecordState> empty;
    NodePtr n = mapper_kit::node("RecordStateList");
    // The cast picks the overload that takes a BaseDomain. Through it the container is written as
    // a list, and with no items the node stays without children.
    ASSERT_TRUE(RecordStateXml().createDomainXmlNode(static_cast<const BaseDomain&>(empty), n));
    EXPECT_EQ(mapper_kit::print(n), "<RecordStateList />\n");

    DomainVectorContainer<RecordState> list;
    // The three tags differ, yet all become states. The text "x" has no leading digits and gives
    // 0; " 7z" gives 7, since the leading space is skipped and reading stops at the z. Neither
    // makes the parse fail.
    ASSERT_TRUE(RecordStateXml().parseDomainXmlNode(
        mapper_kit::parse("<L><RecordState ChannelId=\"1\" /><A State=\"x\" /><B State=\" 7z\" /></L>"), list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[0].getChannelId(), 1);
    EXPECT_EQ(list.elements[1].getState(), 0) << "a state that is not a number";
    EXPECT_EQ(list.elements[2].getState(), 7);
}
