/*
 * Runs the TCP connect test against real listeners on the loopback interface. Addresses are added
 * first, test() then tries them within the given milliseconds and returns how many are reachable,
 * and getReachable() lists those.
 */
#include "DevicesManagement/ConnectTester.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DevicesManagement/DiscoveryTestSupport.h"

namespace {

InetAddr addressOf(const std::string& ip, uint16_t port)
{
    InetAddr address;
    address.setIP(ip);
    address.setPORT(port);
    address.setIPProtoVer(1);
    return address;
}

TEST(ConnectTester, FindsListeningAddressesAndNotClosedOnes)
{
    TcpListener open1("127.0.0.1");
    TcpListener open2("127.0.0.1");
    // Picked while both listeners are open, so it cannot be one of their ports.
    const uint16_t closed = unusedTcpPort("127.0.0.1");

    ConnectTester tester;
    ASSERT_TRUE(tester.addAddress(addressOf("127.0.0.1", closed)));
    ASSERT_TRUE(tester.addAddress(addressOf("127.0.0.1", open1.port())));
    ASSERT_TRUE(tester.addAddress(addressOf("127.0.0.1", open2.port())));
    EXPECT_EQ(2, tester.test(500));

    // Reachable entries keep their port, so two services on one host stay apart.
    std::vector<uint16_t> ports;
    for (const InetAddr& address : tester.getReachable())
        ports.push_back(address.getPORT());
    EXPECT_NE(std::find(ports.begin(), ports.end(), open1.port()), ports.end());
    EXPECT_NE(std::find(ports.begin(), ports.end(), open2.port()), ports.end());
}

TEST(ConnectTester, UnresolvableTextCountsAsUnreachable)
{
    ConnectTester tester;
    // Adding does not check the text; an address that cannot be used only shows in the result.
    ASSERT_TRUE(tester.addAddress(addressOf("not-an-address", 80)));
    EXPECT_EQ(0, tester.test(100));
}

TEST(ConnectTester, EmptyTesterAnswersWhatItFoundBefore)
{
    ConnectTester fresh;
    EXPECT_EQ(0, fresh.test(10));

    TcpListener open("127.0.0.1");
    ConnectTester tester;
    ASSERT_TRUE(tester.addAddress(addressOf("127.0.0.1", open.port())));
    EXPECT_EQ(1, tester.test(500));
    tester.clear();
    // clear() takes away the addresses but not the earlier result, so a test with nothing to try
    // still answers 1.
    EXPECT_EQ(1, tester.test(10));
}

TEST(ConnectTester, MoreThanOneChunkOfSockets)
{
    TcpListener open("127.0.0.1");
    const uint16_t closed = unusedTcpPort("127.0.0.1");
    ConnectTester tester;
    // The open port falls on i = 0, 10, 20, 30, 40, 50 and 60, so 7 of 70 entries are reachable.
    // Repeated addresses are not merged; each entry counts.
    for (int i = 0; i < 70; ++i)
        ASSERT_TRUE(tester.addAddress(addressOf("127.0.0.1", i % 10 == 0 ? open.port() : closed)));
    EXPECT_EQ(7, tester.test(500));
}

} // namespace
