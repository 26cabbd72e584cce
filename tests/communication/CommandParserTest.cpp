#include "communication/BinaryBodyParsers.h"
#include "communication/ByteBuffer.h"
#include "communication/CommandParser.h"
#include "Domain/Commands/ResultBodies.h"
#include "Domain/Commands/SessionBodies.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/UserParam.h"
#include "DomainXml/DomainXmlNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

std::string textOf(const ByteBuffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.getReadPointer()), static_cast<size_t>(b.getLength()));
}

void fill(ByteBuffer& b, const std::string& bytes)
{
    ASSERT_TRUE(b.allocate(static_cast<int>(bytes.size()) + 1));
    ASSERT_TRUE(b.append(bytes.data(), static_cast<int>(bytes.size())));
}

std::string xmlBodyOf(const DomainList& records)
{
    SDKNormalXmlBodyParser parser;
    ByteBuffer out;
    EXPECT_TRUE(parser.createCommandBody(records, out));
    return textOf(out);
}

template <class T>
SafePointer<BaseDomain> record(const T& value)
{
    return SafePointer<BaseDomain>(new T(value));
}

SafePointer<BaseDomain> result(int code)
{
    EtResult r;
    r.setCode(code);
    return record(r);
}

SafePointer<BaseDomain> sessionId(int id)
{
    EtSessionId s;
    s.setSessionId(id);
    return record(s);
}

// A whole message: a 24-byte head and the given body bytes.
std::string message(int32_t command, const std::string& body, uint16_t protocol = 1, int bodyLengthDelta = 0)
{
    SDKCommandHeadInfo head;
    head.protocol = protocol;
    head.commandId = command;
    head.bodyLength = static_cast<uint32_t>(static_cast<int>(body.size()) + bodyLengthDelta);
    ByteBuffer h;
    encodeCommandHead(head, h);
    return textOf(h) + body;
}

TEST(XmlBody, EmptyListIsTheDeclarationAndAnEmptyRoot)
{
    const std::string body = xmlBodyOf({});
    EXPECT_EQ(body, kDeclaration + "<Parameters Version=\"1\" />\n");
    EXPECT_EQ(body.size(), 67u);
    ByteBuffer in;
    fill(in, body);
    DomainList out;
    SDKNormalXmlBodyParser parser;
    EXPECT_TRUE(parser.parseCommandBody(in, out));
    EXPECT_TRUE(out.empty());
}

TEST(XmlBody, ResultIsWrittenUnderItsTagName)
{
    EXPECT_EQ(xmlBodyOf({result(0)}),
              kDeclaration + "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n</Parameters>\n");
    DomainVectorContainer<EtResult> list;
    list.elements.resize(2);
    list.elements[1].setCode(2);
    const std::string body = xmlBodyOf({record(list)});
    EXPECT_NE(body.find("\t<ResultList>\n\t\t<EtResult Code=\"0\" />\n\t\t<EtResult Code=\"2\" />\n\t</ResultList>\n"),
              std::string::npos)
        << body;
}

TEST(XmlBody, RecordsWithoutElementNameAreLeftOut)
{
    const std::string body = xmlBodyOf({sessionId(1), record(EtFileDataPack()), sessionId(2)});
    EXPECT_EQ(body, kDeclaration +
                        "<Parameters Version=\"1\">\n\t<SessionId SessionId=\"1\" />\n\t<SessionId SessionId=\"2\" />\n"
                        "</Parameters>\n");
}

TEST(XmlBody, ReadingSkipsUnknownElementsAndAnyRootName)
{
    ByteBuffer in;
    fill(in, kDeclaration + "<Other Version=\"1\"><Nope A=\"1\"/><Result Code=\"-17\"/><Nada/></Other>");
    DomainList out;
    SDKNormalXmlBodyParser parser;
    ASSERT_TRUE(parser.parseCommandBody(in, out));
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0]->getDomainType(), 801);
    EXPECT_EQ(dynamic_cast<EtResult&>(*out[0]).getCode(), -17);

    for (const char* bad : {"", "not xml at all", "<a><b></a>"}) {
        ByteBuffer b;
        if (*bad != 0)
            fill(b, bad);
        DomainList none;
        EXPECT_FALSE(parser.parseCommandBody(b, none)) << bad;
    }
}

// Every record read from a body holds a counted pointer while the reply is in use; a body of
// more records than any command carries is refused, and unknown elements, which make no record,
// do not count. Either way the reading holds no counted pointer per element of the body: a body
// of more elements than the process-wide pool has counters (20,096) reads without raising. A body
// of more nodes and attributes than any reply holds is refused before it is parsed: here the
// declaration, "Parameters" with its "Version", one "Result" with its "Code", and the unknown
// elements.
TEST(XmlBody, BodiesOfManyElementsAreBoundedWithoutUsingUpThePool)
{
    const int limit = SDKNormalXmlBodyParser::kMaxBodyRecords;
    const int nodes = static_cast<int>(DomainXmlNode::kMaxNodes);
    struct Case {
        int results;
        int unknown;
        bool read;
    };
    const Case cases[] = {{limit, 0, true},          {limit + 1, 0, false},         {1, 21000, true},
                          {21000, 0, false},         {1, nodes - 5, true},          {1, nodes - 4, false}};
    for (const Case& c : cases) {
        std::string body = kDeclaration + "<Parameters Version=\"1\">";
        for (int i = 0; i < c.unknown; ++i)
            body += "<Nope/>";
        for (int i = 0; i < c.results; ++i)
            body += "<Result Code=\"1\"/>";
        body += "</Parameters>";
        ByteBuffer in;
        fill(in, body);
        DomainList out;
        SDKNormalXmlBodyParser parser;
        bool read = !c.read;
        EXPECT_NO_THROW(read = parser.parseCommandBody(in, out)) << c.results << " " << c.unknown;
        EXPECT_EQ(read, c.read) << c.results << " " << c.unknown;
        if (c.read) {
            EXPECT_EQ(out.size(), static_cast<size_t>(c.results));
        }
    }
}

TEST(XmlBody, UserParamRoundTrip)
{
    UserParam u;
    u.setUserName("bWFu");
    u.setPassword("cHc=");
    ByteBuffer in;
    fill(in, xmlBodyOf({record(u)}));
    DomainList out;
    SDKNormalXmlBodyParser parser;
    ASSERT_TRUE(parser.parseCommandBody(in, out));
    ASSERT_EQ(out.size(), 1u);
    const auto& back = dynamic_cast<UserParam&>(*out[0]);
    EXPECT_EQ(std::string(back.getUserName()), "bWFu");
    EXPECT_EQ(std::string(back.getPassword()), "cHc=");
}

// A body whose text ends in a UTF-8 lead byte, handed over in place: the bytes after it in
// memory would complete it, and are never read.
TEST(XmlBody, BodyEndingInALeadByteIsReadNoFurther)
{
    const std::string bodies[] = {
        std::string("\xEF\xBB\xBF<a>\xC2"),
        kDeclaration + "<Parameters Version=\"1\"><Result Code=\"0\"/>\xE3\x81",
        kDeclaration + "<Parameters Version=\"1\"><Result Code=\"\xF0",
    };
    for (const std::string& body : bodies) {
        const std::string memory = body + "</a>\"/></Parameters>";
        ByteBuffer in;
        in.refer(reinterpret_cast<const uint8_t*>(memory.data()), static_cast<int>(body.size()));
        DomainList out;
        SDKNormalXmlBodyParser parser;
        EXPECT_FALSE(parser.parseCommandBody(in, out)) << testing::PrintToString(body);
        EXPECT_TRUE(out.empty());
    }
}

DeviceSummaryInfo summaryWithTexts(const std::string& text)
{
    DeviceSummaryInfo s;
    s.setDeviceId(text);
    s.setDeviceType(7);
    s.setDeviceName(text + text);
    s.setDeviceIP("192.0.2.1");
    s.setDevicePort(65535);
    s.setMACAddr(text);
    s.setManufacturerName("M");
    s.setManufacturerId(text);
    s.setProductModel(text);
    s.setSN("");
    s.setSoftWareInfo(text);
    s.setHardWareInfo(text);
    return s;
}

DeviceSummaryInfo readSummary(const std::string& body)
{
    ByteBuffer in;
    in.refer(reinterpret_cast<const uint8_t*>(body.data()), static_cast<int>(body.size()));
    DomainList out;
    SDKNormalXmlBodyParser parser;
    EXPECT_TRUE(parser.parseCommandBody(in, out)) << testing::PrintToString(body);
    for (const SafePointer<BaseDomain>& r : out) {
        if (const auto* s = dynamic_cast<const DeviceSummaryInfo*>(r.get()))
            return *s;
    }
    ADD_FAILURE() << "no DeviceSummaryInfo in " << testing::PrintToString(body);
    return DeviceSummaryInfo();
}

// Every body the tool writes reads back, with its own parser, to the records it was written
// from; also when those records came from a body in another encoding.
TEST(XmlBody, WrittenBodiesReadBackToTheirRecords)
{
    const std::string texts[] = {
        "plain",
        " blanks \t\r\n around ",
        "\"quoted\" 'both' <tags> & &amp; &#x41; ]]>",
        "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80 \xEF\xBB\xBF\xEF\xBF\xBF",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const DeviceSummaryInfo written = summaryWithTexts(text);
        EXPECT_EQ(readSummary(xmlBodyOf({record(written), result(0)})), written);
    }

    // Bodies from devices that write other encodings: their texts are read as UTF-8 and go
    // back out as UTF-8, and the body written from them reads back to the same record.
    struct Device {
        const char* what;
        std::string body;
        std::string name; // as read
    };
    const std::string replacement = "\xEF\xBF\xBD";
    const Device devices[] = {
        // The second byte of the GBK character before the quote is a UTF-8 lead byte: written
        // back as it came, it would swallow the quote and run the attributes together.
        {"GBK", "<?xml version=\"1.0\" encoding=\"GBK\"?><Parameters Version=\"1\">"
                "<DeviceSummaryInfo DeviceName=\"\xD6\xD0\xB0\xE1\" DeviceIP=\"192.0.2.9\"/></Parameters>",
         "\xE4\xB8\xAD\xE6\x90\xAC"},
        {"Latin-1", "<?xml version='1.0' encoding='ISO-8859-1'?><Parameters><DeviceSummaryInfo DeviceName=\"caf\xE9\" "
                    "DeviceIP=\"192.0.2.9\"/></Parameters>",
         "caf\xC3\xA9"},
        {"no declaration", "<Parameters><DeviceSummaryInfo DeviceName=\"caf\xE9\" DeviceIP=\"192.0.2.9\"/></Parameters>",
         "caf" + replacement},
        {"ill-formed UTF-8", kDeclaration + "<Parameters><DeviceSummaryInfo DeviceName=\"\xC2\" DeviceIP=\"192.0.2.9\"/>"
                                            "</Parameters>",
         replacement},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.what);
        const DeviceSummaryInfo read = readSummary(d.body);
        EXPECT_EQ(read.getDeviceName(), d.name);
        EXPECT_EQ(read.getDeviceIP(), "192.0.2.9");
        EXPECT_EQ(readSummary(xmlBodyOf({record(read)})), read);
    }
}

// A record holding bytes that are not UTF-8 (from a source other than an XML body) cannot be
// written so that it reads back: no body is made.
TEST(XmlBody, RecordsThatAreNotUtf8AreNotWritten)
{
    SDKNormalXmlBodyParser parser;
    ByteBuffer out;
    EXPECT_FALSE(parser.createCommandBody({record(summaryWithTexts("caf\xE9"))}, out));
    EXPECT_EQ(out.getLength(), 0);
}

TEST(BodyParserChoice, ByCommandNumber)
{
    struct Case {
        int32_t command;
        const std::type_info& type;
    };
    const Case cases[] = {{14006, typeid(PTZOperationBodyParser)},
                          {15020, typeid(FileReadDataCommandBodyParser)},
                          {31026, typeid(RemoteSnapshotRespBodyParser)},
                          {32743, typeid(RemoteSnapshotRespBodyParser)},
                          {33019, typeid(COMWriteDataCommandBodyParser)},
                          {14005, typeid(SDKNormalXmlBodyParser)},
                          {14007, typeid(SDKNormalXmlBodyParser)},
                          {11001, typeid(SDKNormalXmlBodyParser)}};
    for (const Case& c : cases) {
        std::unique_ptr<ICommandBodyParser> p(createCommandBodyParser(c.command));
        ASSERT_TRUE(p);
        const ICommandBodyParser& parser = *p;
        EXPECT_EQ(typeid(parser), c.type) << c.command;
    }
}

TEST(SDKCommandParser, EncodesWithProtocolOneAndTheRealBodyLength)
{
    auto* cmd = new SDKCommandParam();
    cmd->head.protocol = 7;
    cmd->head.bodyLength = 999;
    cmd->head.commandId = 11007;
    cmd->head.sessionId = 42;
    cmd->head.sequence = 5;
    cmd->bodies.push_back(sessionId(42));
    SafePointer<CommandParam> command(cmd);
    SDKCommandParser parser;
    ByteBuffer out;
    ASSERT_TRUE(parser.createCommand(command, out));
    SDKCommandHeadInfo head;
    ASSERT_TRUE(decodeCommandHead(out.getReadPointer(), out.getLength(), head));
    EXPECT_EQ(head.protocol, 1);
    EXPECT_EQ(head.bodyLength, static_cast<uint32_t>(out.getLength() - 24));
    EXPECT_EQ(head.commandId, 11007);
    EXPECT_EQ(head.sessionId, 42);
    EXPECT_EQ(head.sequence, 5);
    EXPECT_EQ(cmd->head.protocol, 7); // the command itself is unchanged

    SafePointer<CommandParam> back;
    ASSERT_TRUE(parser.parseCommand(out, back));
    auto* parsed = dynamic_cast<SDKCommandParam*>(back.get());
    ASSERT_NE(parsed, nullptr);
    ASSERT_EQ(parsed->bodies.size(), 1u);
    EXPECT_EQ(dynamic_cast<EtSessionId&>(*parsed->bodies[0]).getSessionId(), 42);
}

TEST(SDKCommandParser, RefusesOtherCommandKinds)
{
    SDKCommandParser sdk;
    BinCommandParser bin;
    ByteBuffer out;
    EXPECT_FALSE(sdk.createCommand(SafePointer<CommandParam>(new BinCommandParam()), out));
    EXPECT_FALSE(bin.createCommand(SafePointer<CommandParam>(new SDKCommandParam()), out));
    EXPECT_FALSE(sdk.createCommand(SafePointer<CommandParam>(), out));
    EXPECT_FALSE(bin.createCommand(SafePointer<CommandParam>(), out));
    EXPECT_EQ(createCommandProtocolParser(2), nullptr);
    std::unique_ptr<ICommandProtocolParser> one(createCommandProtocolParser(1));
    std::unique_ptr<ICommandProtocolParser> three(createCommandProtocolParser(3));
    EXPECT_NE(dynamic_cast<SDKCommandParser*>(one.get()), nullptr);
    EXPECT_NE(dynamic_cast<BinCommandParser*>(three.get()), nullptr);
}

TEST(SDKCommandParser, BodyLengthAgainstTheBytesPresent)
{
    const std::string body = kDeclaration + "<Parameters Version=\"1\"><Result Code=\"3\"/></Parameters>";
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    ByteBuffer shortMsg;
    fill(shortMsg, message(10000, body, 1, 40)); // declares 40 bytes more than it carries
    EXPECT_FALSE(parser.parseCommand(shortMsg, out));
    EXPECT_TRUE(out.isNull());

    ByteBuffer longMsg;
    fill(longMsg, message(10000, body, 1, 0) + std::string(30, 'x'));
    ASSERT_TRUE(parser.parseCommand(longMsg, out));

    // Protocol 3 in the head is not looked at.
    ByteBuffer p3;
    fill(p3, message(10000, body, 3));
    EXPECT_TRUE(parser.parseCommand(p3, out));

    // An empty XML body fails the parse; so does a length that wraps in 32-bit arithmetic.
    ByteBuffer empty;
    fill(empty, message(10000, ""));
    EXPECT_FALSE(parser.parseCommand(empty, out));
    ByteBuffer wrap;
    fill(wrap, message(10000, body, 1, -static_cast<int>(body.size()) - 1)); // 0xFFFFFFFF
    EXPECT_FALSE(parser.parseCommand(wrap, out));
}

TEST(BinCommandParser, RoundTripAndShortBodies)
{
    auto* cmd = new BinCommandParam();
    cmd->head.commandId = 500;
    cmd->value = 0x01020304;
    const uint8_t data[3] = {9, 8, 7};
    cmd->setData(data, 3);
    SafePointer<CommandParam> command(cmd);
    BinCommandParser parser;
    ByteBuffer out;
    ASSERT_TRUE(parser.createCommand(command, out));
    EXPECT_EQ(textOf(out).substr(24), std::string("\x01\x02\x03\x04\x09\x08\x07", 7));
    EXPECT_EQ(out.getReadPointer()[3], 3); // protocol 3

    SafePointer<CommandParam> back;
    ASSERT_TRUE(parser.parseCommand(out, back));
    auto* parsed = dynamic_cast<BinCommandParam*>(back.get());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->value, 0x01020304u);
    EXPECT_EQ(parsed->dataLength, 3);

    ByteBuffer four, three;
    fill(four, message(500, std::string("\0\0\0\x05", 4), 3));
    ASSERT_TRUE(parser.parseCommand(four, back));
    EXPECT_EQ(dynamic_cast<BinCommandParam&>(*back).dataLength, 0);
    EXPECT_EQ(dynamic_cast<BinCommandParam&>(*back).value, 5u);
    fill(three, message(500, std::string("\0\0\0", 3), 3));
    EXPECT_FALSE(parser.parseCommand(three, back));

    // A data length set past the array it counts is refused, not read beyond the array.
    auto* overlong = new BinCommandParam();
    overlong->dataLength = BinCommandParam::kInitialData + 1;
    ByteBuffer refused;
    EXPECT_FALSE(parser.createCommand(SafePointer<CommandParam>(overlong), refused));
}

TEST(BinCommandParam, DataGrowsAndNeverShrinks)
{
    BinCommandParam p;
    EXPECT_EQ(p.value, 0xFFFFFFFFu);
    std::vector<uint8_t> big(2000, 1), small(100, 2);
    p.setData(big.data(), 2000);
    EXPECT_EQ(p.dataLength, 2000);
    p.setData(small.data(), 100);
    EXPECT_EQ(p.dataLength, 100);
    EXPECT_GE(p.data.size(), 2000u);
}

TEST(SequenceNumber, WrapsAndIsDistinctAcrossThreads)
{
    const uint16_t first = nextSequenceNumber();
    for (int i = 0; i < 65535; ++i)
        nextSequenceNumber();
    EXPECT_EQ(nextSequenceNumber(), first);

    std::vector<std::vector<uint16_t>> got(4);
    std::vector<std::thread> threads;
    for (auto& g : got)
        threads.emplace_back([&g] {
            for (int i = 0; i < 10000; ++i)
                g.push_back(nextSequenceNumber());
        });
    for (auto& t : threads)
        t.join();
    std::set<uint16_t> all;
    for (const auto& g : got)
        all.insert(g.begin(), g.end());
    EXPECT_EQ(all.size(), 40000u);
}

} // namespace
