/*
 * Pins down the XML form of the basic device, network and user records, and how leniently they are
 * read. Default records are compared with their exact text; the other tests fill a record first
 * and then parse a sparse node into it, which shows what is overwritten and what is kept. In these
 * reads a missing scalar attribute resets its field and the parse still succeeds, while a missing
 * single child record leaves the held one in place. Lists go through the same mapper calls as
 * single records, wrapped in DomainVectorContainer, and a record of the wrong class is refused.
 */
#include "DomainXml/CoreDomainXml.h"

#include <gtest/gtest.h>

#include "DomainXml/MapperTestKit.h"

using namespace mapper_kit;

TEST(CoreDomainXmlTest, DefaultRecordsPrintExactly)
{
    // Empty strings, zeros and false flags are written out, not skipped. The comparison is on
    // whole text, so renaming or reordering an attribute in a mapper breaks these checks.
    EXPECT_EQ((written<InetAddrXml>(InetAddr(), "InetAddr")), "<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n");
    EXPECT_EQ((written<UserParamXml>(UserParam(), "UserParam")),
              "<UserParam UserName=\"\" Password=\"\" Desc=\"\" />\n");
    EXPECT_EQ((written<VersionXml>(Version(), "Version")), "<Version HardwareVer=\"\" SoftwareVer=\"\" />\n");
    EXPECT_EQ((written<ChannelInfoXml>(ChannelInfo(), "ChannelInfo")),
              "<ChannelInfo LocalChannelID=\"0\" State=\"0\" ChannelName=\"\" DeviceID=\"\" DeviceType=\"0\" />\n");
    // The nested address has the attributes of InetAddr but takes its tag, DeviceAddr, from its
    // role in the parent.
    EXPECT_EQ((written<DeviceInfoExXml>(DeviceInfoEx(), "DeviceInfoEx")),
              "<DeviceInfoEx UserID=\"\" Password=\"\" DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\" "
              "RouterMappingEnableFlag=\"false\" RouterAddr=\"\" RouterMappingControlPort=\"0\" "
              "RouterMappingTCPAVPort=\"0\" RouterMappingRTSPPort=\"0\" RouterMappingRTPPort=\"0\" "
              "RouterMappingRTCPPort=\"0\">\n"
              "\t<DeviceAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
              "</DeviceInfoEx>\n");
    // An empty channel list still leaves a ChannelInfoList element, placed after Version.
    EXPECT_EQ((written<DeviceBaseInfoXml>(DeviceBaseInfo(), "DeviceBaseInfo")),
              "<DeviceBaseInfo DeviceId=\"\" UUID=\"\" DeviceName=\"\" DeviceType=\"0\" DeviceIP=\"\" "
              "DevicePort=\"0\" IPProtoVer=\"0\" UserID=\"\" Password=\"\" ManufacturerId=\"\" "
              "ManufacturerName=\"\" ProductModel=\"\" ProductDescription=\"\" HardwareModel=\"\" "
              "HardwareDescription=\"\" MACAddress=\"\" BarCode=\"\" ProductionTime=\"\" CameraNum=\"0\" "
              "AlarmInNum=\"0\" AlarmOutNum=\"0\" RS485Num=\"0\" State=\"0\">\n"
              "\t<Version HardwareVer=\"\" SoftwareVer=\"\" />\n"
              "\t<ChannelInfoList />\n"
              "</DeviceBaseInfo>\n");
    EXPECT_EQ((written<DeviceSummaryInfoXml>(DeviceSummaryInfo(), "DeviceSummaryInfo")),
              "<DeviceSummaryInfo DeviceId=\"\" DeviceType=\"0\" DeviceName=\"\" DeviceIP=\"\" DevicePort=\"0\" "
              "MACAddr=\"\" ManufacturerName=\"\" ManufacturerId=\"\" ProductModel=\"\" SN=\"\" SoftWareInfo=\"\" "
              "HardWareInfo=\"\" />\n");
    EXPECT_EQ((written<HostNetworkXml>(HostNetwork(), "HostNetwork")),
              "<HostNetwork NetId=\"0\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"\" LocalSubnetMask=\"\" "
              "Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"0\" />\n");
    EXPECT_EQ((written<HardwareCapabilityXml>(HardwareCapability(), "HardwareCapability")),
              "<HardwareCapability ChannelNum=\"0\" AudioInNum=\"0\" SoundChannelType=\"0\" AudioOutNum=\"0\" "
              "AlarmInNum=\"0\" AlarmOutNum=\"0\" RS485Num=\"0\" RS232Num=\"0\" WireNetworkNum=\"0\" USBNum=\"0\" "
              "SDNum=\"0\" HardDiskNum=\"0\" WiFiEnable=\"false\" POEEnable=\"false\" IREnable=\"false\" "
              "PIREnable=\"false\" BNCEnable=\"false\" InternalPTZEnable=\"false\" />\n");
}

TEST(CoreDomainXmlTest, PortsWrapToSixteenBits)
{
    InetAddr a;
    // The largest 16-bit port must print as 65535; a signed 16-bit conversion would give -1.
    a.setPORT(65535);
    EXPECT_EQ((written<InetAddrXml>(a, "A")), "<A IP=\"\" PORT=\"65535\" IPProtoVer=\"0\" />\n");
    // A port text and the value expected once it is cut to 16 bits.
    struct Case {
        const char* text;
        uint16_t port;
    };
    // Out-of-range ports are not rejected; they wrap modulo 65536. 70000 - 65536 gives 4464, -1
    // gives 65535 and 65536 gives 0. The same texts run through three mappers, which must agree.
    for (const Case& c : {Case{"70000", 4464}, Case{"-1", 65535}, Case{"65536", 0}, Case{"8000", 8000}}) {
        InetAddr r;
        // A value other than zero is needed here, or the check on the missing IPProtoVer would
        // pass without the mapper doing anything.
        r.setIPProtoVer(2);
        NodePtr n = node("A");
        n->setProperty("IP", "h");
        n->setProperty("PORT", c.text);
        ASSERT_TRUE(InetAddrXml().parseDomainXmlNode(n, r));
        EXPECT_EQ(r.getPORT(), c.port) << c.text;
        EXPECT_EQ(r.getIPProtoVer(), 0);  // missing: zero, replacing what was held
        DeviceSummaryInfo s;
        NodePtr m = node("S");
        m->setProperty("DevicePort", c.text);
        DeviceSummaryInfoXml().parseDomainXmlNode(m, s);
        EXPECT_EQ(s.getDevicePort(), c.port) << c.text;
        DeviceBaseInfo d;
        NodePtr k = node("D");
        k->setProperty("DevicePort", c.text);
        DeviceBaseInfoXml().parseDomainXmlNode(k, d);
        EXPECT_EQ(d.getDevicePort(), c.port) << c.text;
    }
}

TEST(CoreDomainXmlTest, DeviceInfoExChildAndFlags)
{
    DeviceInfoEx d;
    // Address and user are filled in beforehand because the text below has neither: one is a child
    // element, the other an attribute, and they are treated differently.
    InetAddr kept;
    kept.setIP("192.168.1.10");
    d.setDeviceAddr(kept);
    d.setUserID("admin");
    ASSERT_TRUE(DeviceInfoExXml().parseDomainXmlNode(
        parse("<D DeviceID=\"x\" RouterMappingEnableFlag=\"TRUE\" RouterMappingRTCPPort=\"70000\"/>"), d));
    EXPECT_EQ(d.getDeviceAddr().getIP(), "192.168.1.10");  // no child: kept
    EXPECT_EQ(d.getUserID(), "");                           // missing: emptied
    EXPECT_EQ(d.getDeviceID(), "x");
    EXPECT_TRUE(d.getRouterMappingEnableFlag());
    EXPECT_EQ(d.getRouterMappingRTCPPort(), 4464);
    // Apart from TRUE above, neither of these counts as true. The flag is still on from that read
    // when "1" is tried, so this case also shows that it is switched off and not merely left.
    for (const char* text : {"1", "yes"}) {
        NodePtr n = node("D");
        n->setProperty("RouterMappingEnableFlag", text);
        DeviceInfoExXml().parseDomainXmlNode(n, d);
        EXPECT_FALSE(d.getRouterMappingEnableFlag()) << text;
    }

    // Two default records are enough to show that the list writes an element per record, named
    // after the record's class.
    DomainVectorContainer<DeviceInfoEx> list(std::vector<DeviceInfoEx>(2));
    NodePtr n = node("DeviceInfoExList");
    // The list is passed as its base class, so the mapper has to tell a list from a single record
    // by itself.
    ASSERT_TRUE(DeviceInfoExXml().createDomainXmlNode(static_cast<const BaseDomain&>(list), n));
    std::vector<NodePtr> items;
    n->getChildNodesByName("DeviceInfoEx", items);
    ASSERT_EQ(items.size(), 2u);
    NodePtr child;
    // Looking at the second item shows that list items are written in full, with their child
    // elements, and not just as attributes.
    EXPECT_TRUE(items[1]->getChildNode("DeviceAddr", child));
}

TEST(CoreDomainXmlTest, DeviceBaseInfoOrderStateAndChildren)
{
    DeviceBaseInfo d;
    d.setDeviceId("id");
    d.setUUID("u");
    d.setDeviceName("n");
    NodePtr n = node("D");
    DeviceBaseInfoXml().createDomainXmlNode(d, n);
    const std::string text = print(n);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // It fixes the order of the first four attributes.
    EXPECT_EQ(text.rfind("<D DeviceId=\"id\" UUID=\"u\" DeviceName=\"n\" DeviceType=\"0\"", 0), 0u);

    // State is held in 64 bits but written as a signed 32-bit number, so what comes back can
    // differ from what was set.
    struct Case {
        int64_t state;
        const char* text;
        int64_t back;
    };
    // The low 32 bits decide. With bit 32 and the value 4 set, 4 is left; 0xffffffff becomes -1;
    // 0x80000000 becomes the smallest 32-bit number, -2147483648. A state outside the signed
    // 32-bit range does not survive a round trip.
    const Case cases[] = {
        {4, "4", 4},
        {(int64_t(1) << 32) | 4, "4", 4},
        {0xffffffffLL, "-1", -1},
        {0x80000000LL, "-2147483648", -2147483648LL},
    };
    // Writing and reading use the same node, so the value read back comes from the very text that
    // was just checked.
    for (const Case& c : cases) {
        DeviceBaseInfo s;
        s.setState(c.state);
        NodePtr e = node("D");
        DeviceBaseInfoXml().createDomainXmlNode(s, e);
        std::string written;
        e->getProperty("State", written);
        EXPECT_EQ(written, c.text);
        DeviceBaseInfo r;
        DeviceBaseInfoXml().parseDomainXmlNode(e, r);
        EXPECT_EQ(r.getState(), c.back);
    }

    // Only "DeviceId": every other text emptied, numbers zeroed, channels emptied,
    // versions kept.
    DeviceBaseInfo r;
    // The fields filled here are absent from the text parsed next. The version is a child record
    // and survives; the channels are a list child and are emptied.
    Version v;
    v.setSoftwareVer("2.0");
    r.setVersion(v);
    r.setProductModel("M");
    r.setCameraNum(4);
    r.setState(4);
    r.setChannelInfoList(std::vector<ChannelInfo>(2));
    ASSERT_TRUE(DeviceBaseInfoXml().parseDomainXmlNode(parse("<D DeviceId=\"x\"/>"), r));
    EXPECT_EQ(r.getDeviceId(), "x");
    EXPECT_EQ(r.getProductModel(), "");
    EXPECT_EQ(r.getCameraNum(), 0);
    EXPECT_EQ(r.getState(), 0);
    EXPECT_TRUE(r.getChannelInfoList().empty());
    EXPECT_EQ(r.getVersion().getSoftwareVer(), "2.0");

    // Items are taken by position, whatever their tag: ChannelInfo, Channel and X give three
    // channels.
    ASSERT_TRUE(DeviceBaseInfoXml().parseDomainXmlNode(
        parse("<D><ChannelInfoList><ChannelInfo LocalChannelID=\"1\"/><Channel DeviceId=\"a\"/><X/></ChannelInfoList>"
              "</D>"),
        r));
    ASSERT_EQ(r.getChannelInfoList().size(), 3u);
    EXPECT_EQ(r.getChannelInfoList()[0].getLocalChannelID(), 1);
    EXPECT_EQ(r.getChannelInfoList()[1].getDeviceID(), "");  // "DeviceId" is not this mapper's key

    // The list form again, this time for a record with two kinds of children: a nested record and
    // a nested list.
    DomainVectorContainer<DeviceBaseInfo> list(std::vector<DeviceBaseInfo>(2));
    NodePtr l = node("DeviceBaseInfoList");
    ASSERT_TRUE(DeviceBaseInfoXml().createDomainXmlNode(static_cast<const BaseDomain&>(list), l));
    std::vector<NodePtr> items;
    l->getChildNodesByName("DeviceBaseInfo", items);
    ASSERT_EQ(items.size(), 2u);
    // One child is looked up in each item, so between them both items and both kinds of children
    // are covered.
    NodePtr child;
    EXPECT_TRUE(items[0]->getChildNode("Version", child));
    EXPECT_TRUE(items[1]->getChildNode("ChannelInfoList", child));
}

TEST(CoreDomainXmlTest, HostNetworkReading)
{
    HostNetwork h;
    // Gateway and DHCP start with values that the sparse text does not mention, to show that they
    // are reset.
    h.setGateway("10.0.0.1");
    h.setDHCP(true);
    ASSERT_TRUE(HostNetworkXml().parseDomainXmlNode(parse("<H LocalIp=\"10.0.0.2\"/>"), h));
    EXPECT_EQ(h.getGateway(), "");
    EXPECT_FALSE(h.getDHCP());
    EXPECT_EQ(h.getLocalIp(), "10.0.0.2");
    // The order matters: TRUE switches the flag on first, so the false expected for "1" is a real
    // change.
    for (const auto& c : {std::make_pair("TRUE", true), std::make_pair("1", false)}) {
        NodePtr n = node("H");
        n->setProperty("DHCP", c.first);
        HostNetworkXml().parseDomainXmlNode(n, h);
        EXPECT_EQ(h.getDHCP(), c.second) << c.first;
    }
}

TEST(CoreDomainXmlTest, HardwareCapabilityPrintsMissingAttributes)
{
    // The 3 is there to be overwritten: a missing number ends up as 0, not as the old value.
    HardwareCapability h;
    h.setSDNum(3);
    // Has to exist before the parse so that the lines printed there are captured.
    MapperLines lines;
    // The bare node lacks the twelve numbers and the six flags, giving eighteen lines in reading
    // order. Reading goes on after a missing attribute and still returns true. Numbers are
    // reported under the mapper's name, flags under getProperty.
    ASSERT_TRUE(HardwareCapabilityXml().parseDomainXmlNode(node("HardwareCapability"), h));
    EXPECT_EQ(lines.take(),
              "HardwareCapabilityXml::parseDomainXmlNode get ChannelNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get AudioInNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get SoundChannelType failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get AudioOutNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get AlarmInNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get AlarmOutNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get RS485Num failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get RS232Num failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get WireNetworkNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get USBNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get SDNum failed \n"
              "HardwareCapabilityXml::parseDomainXmlNode get HardDiskNum failed \n"
              "getProperty get WiFiEnable failed \n"
              "getProperty get POEEnable failed \n"
              "getProperty get IREnable failed \n"
              "getProperty get PIREnable failed \n"
              "getProperty get BNCEnable failed \n"
              "getProperty get InternalPTZEnable failed \n");
    EXPECT_EQ(h.getSDNum(), 0);

    // Only "SDNum" missing: exactly one line; "yes" and "4x" read without a line.
    HardwareCapability full;
    // Supplies valid text for the attributes copied below, so that the second read has a single
    // gap.
    full.setChannelNum(4);
    NodePtr n = node("HardwareCapability");
    HardwareCapabilityXml().createDomainXmlNode(full, n);
    NodePtr reduced = node("HardwareCapability");
    // SDNum and WiFiEnable are left out of the copy. WiFiEnable is added afterwards with an odd
    // value, which leaves SDNum as the one missing key.
    for (const char* key : {"ChannelNum", "AudioInNum", "SoundChannelType", "AudioOutNum", "AlarmInNum",
                            "AlarmOutNum", "RS485Num", "RS232Num", "WireNetworkNum", "USBNum", "HardDiskNum",
                            "POEEnable", "IREnable", "PIREnable", "BNCEnable", "InternalPTZEnable"}) {
        std::string text;
        n->getProperty(key, text);
        reduced->setProperty(key, text);
    }
    // Leading digits are enough: "4x" reads as 4.
    reduced->setProperty("ChannelNum", "4x");
    reduced->setProperty("WiFiEnable", "yes");
    HardwareCapability r;
    // Both start away from the expected result, so the 0 and the false below must come from the
    // read.
    r.setSDNum(9);
    r.setWiFiEnable(true);
    MapperLines moreLines;
    ASSERT_TRUE(HardwareCapabilityXml().parseDomainXmlNode(reduced, r));
    EXPECT_EQ(moreLines.take(), "HardwareCapabilityXml::parseDomainXmlNode get SDNum failed \n");
    EXPECT_EQ(r.getSDNum(), 0);
    EXPECT_EQ(r.getChannelNum(), 4);
    EXPECT_FALSE(r.getWiFiEnable());
}

TEST(CoreDomainXmlTest, WrongClassIsRefused)
{
    // A mapper paired with a record of a class it does not handle.
    struct Case {
        IDomainXml* mapper;
        const BaseDomain* record;
    };
    InetAddr inet;
    HostNetwork host;
    ChannelInfo channel;
    DeviceInfoEx info;
    UserParamXml userXml;
    HardwareCapabilityXml capabilityXml;
    VersionXml versionXml;
    DeviceBaseInfoXml baseXml;
    // The calls go through the base types, so the mismatch compiles and has to be caught at run
    // time.
    for (const Case& c : {Case{&userXml, &inet}, Case{&capabilityXml, &host}, Case{&versionXml, &channel},
                          Case{&baseXml, &info}}) {
        NodePtr n = node("E");
        EXPECT_FALSE(c.mapper->createDomainXmlNode(*c.record, n));
        // The cast is allowed because the records are ordinary non-const locals; the pointer in
        // Case merely adds const.
        EXPECT_FALSE(c.mapper->parseDomainXmlNode(n, const_cast<BaseDomain&>(*c.record)));
        // The refused write must not have left anything on the node, not even some of the
        // attributes.
        EXPECT_EQ(print(n), "<E />\n");
    }
}

TEST(CoreDomainXmlTest, VersionListsAndSummaryEquality)
{
    // An empty list is a valid input: writing succeeds and adds no children.
    DomainVectorContainer<Version> versions;
    NodePtr n = node("VersionList");
    EXPECT_TRUE(VersionXml().createDomainXmlNode(static_cast<const BaseDomain&>(versions), n));
    EXPECT_EQ(print(n), "<VersionList />\n");
    // The two records are there to be removed. Reading a list element without children must clear
    // the container, not leave it as it was.
    versions.elements.resize(2);
    EXPECT_TRUE(VersionXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(versions)));
    EXPECT_TRUE(versions.elements.empty());

    // Copies compare equal, and one letter in a different case is enough to make them differ:
    // "abc" against "aBc".
    DeviceSummaryInfo a;
    a.setSN("abc");
    a.setProductModel("IPC");
    DeviceSummaryInfo b(a);
    EXPECT_TRUE(a == b);
    b.setSN("aBc");
    EXPECT_FALSE(a == b);

    // Filled first so that the read below has something to reset; its text carries DeviceId and
    // nothing else.
    DeviceSummaryInfo s;
    s.setProductModel("IPC");
    s.setDeviceType(5);
    ASSERT_TRUE(DeviceSummaryInfoXml().parseDomainXmlNode(parse("<S DeviceId=\"d\"/>"), s));
    EXPECT_EQ(s.getProductModel(), "");
    EXPECT_EQ(s.getDeviceType(), 0);
}
