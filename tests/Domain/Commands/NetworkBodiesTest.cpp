// Network bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/NetworkBodies.h"

using namespace bodytest;

// Checks host network, address, port and broadcast bodies. The table holds their numbers and
// default elements. HostNetwork has body number 816 but decodes to 410, the parameter record with
// the same element name. The tests cover that switch, 16-bit port conversion and how a broadcast
// response treats missing child elements.
BODY_SHAPE_TESTS(NetworkBodies,
                 shape<EtHostNetwork>(816, "HostNetwork",
                                      R"(<HostNetwork NetId="0" DHCP="false" LocalIp="" LocalSubnetMask="" Gateway="")"
                                      R"( PrimaryDNSIp="" SpareDNSIp="" IPProtoVer="0"/>)",
                                      -1, 410),
                 shape<EtAddressReq>(819, "AddressReq", R"(<AddressReq AddressType="0" IPProtoVer="0" LinkType="0"/>)"),
                 shape<EtWebServerPort>(1052, "WebServerPort", R"(<WebServerPort WebServerPort="0"/>)"),
                 shape<EtBroadcastResp>(1062, "BroadcastResp",
                                        R"(<BroadcastResp><HostNetwork/><DeviceSummaryInfo/></BroadcastResp>)", 1),
                 shape<EtAdapterType>(1096, "AdapterType", R"(<AdapterType Type="0"/>)"),
                 shape<EtIPProtoVer>(1097, "IPProtoVer", R"(<IPProtoVer IPProtoVer="0"/>)"));

TEST(NetworkBodies, HostNetworkWrittenAsCommandBodyDecodesIntoParameterRecord)
{
    EtHostNetwork host;
    host.setNetId(1);
    host.setDHCP(true);
    host.setLocalIp("127.0.0.1");
    const std::string element = written(host);
    EXPECT_EQ(element, canon(R"(<HostNetwork NetId="1" DHCP="true" LocalIp="127.0.0.1" LocalSubnetMask="" Gateway="")"
                             R"( PrimaryDNSIp="" SpareDNSIp="" IPProtoVer="0"/>)"));
    // The text was written from the command body, yet decoding by name yields the record type 410.
    std::unique_ptr<BaseDomain> body = decode(element);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getDomainType(), 410);

    // The list form follows the same rule: items named EtHostNetwork still end up in a container
    // whose element type is 410.
    std::unique_ptr<BaseDomain> list =
        decode(R"(<HostNetworkList><EtHostNetwork NetId="1"/><EtHostNetwork NetId="2"/></HostNetworkList>)");
    auto* container = dynamic_cast<DomainContainer*>(list.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getElementType(), 410);
}

TEST(NetworkBodies, WebServerPortIsSixteenBitsUnsigned)
{
    struct Case {
        const char* text;
        uint16_t expected;
    };
    // Text is reduced to 16 bits without an error: 65536 wraps to 0 and -1 becomes 65535, while
    // 8080 passes through unchanged.
    const Case cases[] = {{"65535", 65535}, {"65536", 0}, {"-1", 65535}, {"8080", 8080}};
    for (const Case& c : cases) {
        EtWebServerPort port;
        ASSERT_TRUE(readWith(std::string("<WebServerPort WebServerPort=\"") + c.text + "\"/>", port));
        EXPECT_EQ(port.getWebServerPort(), c.expected) << c.text;
    }
    EtWebServerPort port;
    // The top value checks the writing side, where a signed 16-bit conversion would give -1.
    port.setWebServerPort(65535);
    EXPECT_EQ(written(port), canon(R"(<WebServerPort WebServerPort="65535"/>)"));
}

TEST(NetworkBodies, BroadcastResponseKeepsMembersWhoseChildIsMissing)
{
    HostNetwork host;
    host.setLocalIp("127.0.0.5");
    EtBroadcastResp response;
    response.setHostNetwork(host);
    // An empty response is read successfully and leaves the host network that was set before.
    ASSERT_TRUE(readWith(R"(<BroadcastResp/>)", response));
    EXPECT_EQ(response.getHostNetwork().getLocalIp(), "127.0.0.5");

    // A present sibling makes no difference; only a HostNetwork child can replace the host
    // network, as the next read shows with 127.0.0.6.
    ASSERT_TRUE(readWith(R"(<BroadcastResp><DeviceSummaryInfo/></BroadcastResp>)", response));
    EXPECT_EQ(response.getHostNetwork().getLocalIp(), "127.0.0.5");

    ASSERT_TRUE(readWith(R"(<BroadcastResp><HostNetwork LocalIp="127.0.0.6"/></BroadcastResp>)", response));
    EXPECT_EQ(response.getHostNetwork().getLocalIp(), "127.0.0.6");
}

TEST(NetworkBodies, BroadcastHostNetworkChildCarriesWorkingType)
{
    EtBroadcastResp response;
    // The nested element is the parameter record, so it carries WorkingType, which the command
    // body's own HostNetwork element lacks. The table cannot show this, because it compares the
    // response only to depth 1.
    const std::string child = childOf(written(response), "HostNetwork");
    EXPECT_NE(child.find("WorkingType=\"0\""), std::string::npos) << child;
}
