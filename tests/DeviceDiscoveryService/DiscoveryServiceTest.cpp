/*
 * Drives the device search over real UDP sockets on the loopback interface and checks what is
 * sent, what is accepted and what is reported. The fixture joins the service to a clock moved by
 * hand, a group port picked per test and an emulated responder. A search goes out to the group
 * port, answers come back to the port one above it, and accepted ones land in a recording listener
 * that the tests wait on. All settings are made before start, and the responder has to be
 * listening by then, or the first search is lost. Where a test expects nothing to happen, it
 * sleeps briefly in real time, since there is no event to wait for.
 */
#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevicesManagement/DiscoveryTestSupport.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/SearchResponder.h"
#include "platform/NetInterfaces.h"

namespace {

// How long a test waits for something that should happen; generous, because a loaded machine
// under a sanitizer can be slow, and every wait ends as soon as the thing has happened.
const int kWaitMs = 20000;

// Reports are collected in a RecordedItems, and the test blocks on its count instead of guessing
// how long an answer takes. found() returns its vector by value, so a test can sort or index its
// own list.
class RecordingDiscoveryListener : public IDeviceDiscoveryListener
{
public:
    void onDeviceFound(const DeviceSummaryInfo& summary) override { m_found.add(summary); }
    std::vector<DeviceSummaryInfo> found() { return m_found.items(); }
    bool waitForCount(size_t n, int timeoutMs) { return m_found.waitForCount(n, timeoutMs); }

private:
    RecordedItems<DeviceSummaryInfo> m_found;
};

// The fixed port 30001 and the name derived from the identifier ("A" gives "dev-A") are what the
// summary checks expect back. Fields not set here keep the emulator's defaults.
emu::SearchAnswerDevice answerDevice(const std::string& address, const std::string& id, int type)
{
    emu::SearchAnswerDevice device;
    device.address = address;
    device.deviceId = id;
    device.deviceType = type;
    device.deviceName = "dev-" + id;
    device.devicePort = 30001;
    return device;
}

// The search service on the loopback interface (the only adapter it sees) with a group port
// of its own, a clock the test moves, and emulated devices answering the search.
class DiscoveryServiceFixture : public ::testing::Test
{
protected:
    // The initializers run in the order the members are declared, so the port exists before the
    // responder that uses it and the clock before the service. The group set in the body must
    // match the responder's group and port, or no search would reach it.
    DiscoveryServiceFixture()
        : table({qf::platform::loopbackAdapter()}), useTable(table), clock(std::make_shared<ManualDiscoveryClock>()),
          groupPort(freeUdpPortPair()), responder("234.5.6.7", groupPort), service(clock),
          listener(new RecordingDiscoveryListener)
    {
        InetAddr group;
        group.setIP("234.5.6.7");
        group.setPORT(groupPort);
        group.setIPProtoVer(1);
        service.setGroupAddress(group);
        service.setAdapterNames({"lo"});
        // The raw pointer stays in the fixture only for reading results; the SafePointer handed
        // over here is what holds the listener, so no test deletes it.
        service.setDiscoveryListener(SafePointer<IDeviceDiscoveryListener>(listener));
        // A pass with nothing to read lasts about this long, so a short wait lets the service
        // notice soon that a test has moved the clock.
        service.setReadWaitMs(50);
    }

    // The first search leaves at start and the next one only after the clock is moved, so a
    // responder that came up late would wait in vain.
    void SetUp() override { ASSERT_TRUE(responder.start()); }
    // Runs after a failed assertion too, and also when a test has already stopped the service or
    // never started it, so stop has to accept all these states.
    void TearDown() override { service.stop(); }

    // Answers arrive one port above the group port, for example 40001 for a group port of 40000,
    // which is why the fixture asks for a free pair of ports. The sum is an int, hence the cast.
    uint16_t answerPort() const { return static_cast<uint16_t>(groupPort + 1); }

    // Declaration order matters: useTable is built from table, and the responder and the service
    // from the members above them. Destruction runs the other way, so the service is gone before
    // the interface table is.
    qf::platform::StaticNetInterfaces table;
    qf::platform::ScopedNetInterfaces useTable;
    std::shared_ptr<ManualDiscoveryClock> clock;
    uint16_t groupPort;
    emu::SearchResponder responder;
    DeviceDiscoveryServiceImpl service;
    RecordingDiscoveryListener* listener;
};

TEST_F(DiscoveryServiceFixture, SendsTheExactSearchDatagramFromTheSearchSocket)
{
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));
    const emu::SearchDatagram datagram = responder.received()[0];

    const unsigned char head[] = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x77, 0x4B,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x43, 0x00, 0x00, 0x7E, 0x23};
    // The comparison is byte for byte, so the line ends count: carriage return and line feed after
    // the declaration, a lone line feed at the end.
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\" />\n";
    ASSERT_EQ(67u, body.size());
    // The head contains zero bytes, so its length is given explicitly; a string built from the
    // pointer alone would end at the first of them.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head), sizeof head) + body, datagram.bytes);
    EXPECT_EQ("127.0.0.1", datagram.senderAddress);
    // The search leaves from the same port number it is sent to, so the search socket must be
    // bound to the group port and not to one picked by the system.
    EXPECT_EQ(groupPort, datagram.senderPort);
}

TEST_F(DiscoveryServiceFixture, SearchesAtStartAndThenEveryTenSeconds)
{
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));
    // One millisecond short of the interval: 9999 must not trigger a search, while the single
    // millisecond added below makes 10000 and must.
    clock->advance(9999);
    // Real time for about four read waits of 50 ms, so the service has had its chance to send too
    // early.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(1u, responder.receivedCount());
    clock->advance(1);
    EXPECT_TRUE(responder.waitForCount(2, kWaitMs));
    // The wait above ends at the second datagram; this pause would let a surplus third one show
    // up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(2u, responder.receivedCount());
}

TEST_F(DiscoveryServiceFixture, AnswersReachTheListenerWithTheirSummary)
{
    responder.setDevices({answerDevice("127.0.0.2", "A", 1), answerDevice("127.0.0.3", "B", 5)});
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(listener->waitForCount(2, kWaitMs));
    std::vector<DeviceSummaryInfo> found = listener->found();
    // The two answers may arrive in either order; sorting by identifier puts A at index 0 and B at
    // index 1.
    std::sort(found.begin(), found.end(),
              [](const DeviceSummaryInfo& a, const DeviceSummaryInfo& b) { return a.getDeviceId() < b.getDeviceId(); });
    EXPECT_EQ("A", found[0].getDeviceId());
    EXPECT_EQ(1, found[0].getDeviceType());
    EXPECT_EQ("127.0.0.2", found[0].getDeviceIP());
    EXPECT_EQ(30001, found[0].getDevicePort());
    EXPECT_EQ("dev-A", found[0].getDeviceName());
    // The hardware address, model and versions are not set by answerDevice, so these values come
    // from the emulator's defaults and change with them.
    EXPECT_EQ("00:11:22:33:44:55", found[0].getMACAddr());
    EXPECT_EQ("EMU-IPC-1", found[0].getProductModel());
    EXPECT_EQ("V1.0.0", found[0].getSoftWareInfo());
    EXPECT_EQ("H1.0", found[0].getHardWareInfo());
    EXPECT_EQ("B", found[1].getDeviceId());
    EXPECT_EQ(5, found[1].getDeviceType());

    // Every search is answered again, and every answer is reported.
    clock->advance(10000);
    // The count runs on from the first search: two reports then and two more now make 4.
    EXPECT_TRUE(listener->waitForCount(4, kWaitMs));
}

// Devices may answer to the group as well as to the searching adapter: both arrive, once each.
TEST_F(DiscoveryServiceFixture, AnswersToTheGroupAndToTheAdapterAreEachReportedOnce)
{
    responder.setAnswerToGroup(true);
    responder.setDevices({answerDevice("127.0.0.2", "BY-GROUP", 1)});
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(listener->waitForCount(1, kWaitMs));
    // From here on only the datagrams sent by hand below can raise the count, which makes an exact
    // comparison possible.
    responder.setAnswering(false);

    struct Case
    {
        const char* id;
        bool toGroup;
    };
    // The group case comes again after the unicast one, so a service that stopped hearing the
    // group after a direct answer would be caught.
    const Case cases[] = {{"GROUP", true}, {"UNICAST", false}, {"GROUP-AGAIN", true}};
    size_t expected = 1;
    for (const Case& c : cases)
    {
        const std::string bytes = emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", c.id, 1));
        ASSERT_TRUE(c.toGroup ? emu::SearchResponder::sendToGroupFrom("127.0.0.4", "234.5.6.7", answerPort(), bytes)
                              : emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(), bytes))
            << c.id;
        ++expected;
        ASSERT_TRUE(listener->waitForCount(expected, kWaitMs)) << c.id;
        // waitForCount returns as soon as the expected number is there; a second report of the
        // same datagram would come in during this pause and break the equality below. The expected
        // count goes 2, 3, 4 over the three cases.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ASSERT_EQ(expected, listener->found().size()) << c.id;
        EXPECT_EQ(c.id, listener->found().back().getDeviceId());
    }
    EXPECT_EQ("BY-GROUP", listener->found().front().getDeviceId());
}

// The answer socket listens on every address of the machine; it keeps only what answers the
// search: the group, and the addresses of the searched adapters.
TEST_F(DiscoveryServiceFixture, DatagramsAddressedElsewhereAreIgnored)
{
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));
    // A complete, valid answer: only its destination is wrong, so nothing but the destination
    // check can keep it from the listener.
    const std::string stray = emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "STRAY", 1));
    // The target is another address of the loopback network. The datagram still reaches this
    // machine, but it is not the address of the searched adapter.
    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.9", answerPort(), stray));
    // This second listener proves that the stray group datagram really was delivered on this
    // machine; without it, silence could just mean that it was never received. On Linux a socket
    // bound to any address may also get datagrams for groups that other sockets have joined.
    emu::SearchResponder otherGroup("234.5.6.8", answerPort()); // a listener of another group
    ASSERT_TRUE(otherGroup.start());
    ASSERT_TRUE(emu::SearchResponder::sendToGroupFrom("127.0.0.4", "234.5.6.8", answerPort(), stray));
    ASSERT_TRUE(otherGroup.waitForCount(1, kWaitMs));

    // A proper answer sent last shows that the service still listens; being the only entry, it
    // also shows that neither stray was reported.
    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(),
                                               emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "OURS", 1))));
    ASSERT_TRUE(listener->waitForCount(1, kWaitMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_EQ(1u, listener->found().size());
    EXPECT_EQ("OURS", listener->found()[0].getDeviceId());
}

TEST_F(DiscoveryServiceFixture, AnswerNamingAnotherHostIsDropped)
{
    emu::SearchAnswerDevice liar = answerDevice("127.0.0.2", "LIAR", 1);
    // The content now names a different host than the one the answer is sent for, and the service
    // must refuse it although everything else is valid.
    liar.claimedAddress = "127.0.0.9";
    responder.setDevices({liar, answerDevice("127.0.0.3", "TRUE", 1)});
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(listener->waitForCount(1, kWaitMs));
    // The true answer may come in first, so the count is checked only after the false one has had
    // time to arrive as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(1u, listener->found().size());
    EXPECT_EQ("TRUE", listener->found()[0].getDeviceId());
}

TEST_F(DiscoveryServiceFixture, MalformedDatagramIsDroppedAndTheAdapterKeepsListening)
{
    ASSERT_EQ(0, service.start());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));
    const std::string noCommand = "this is no device command";
    std::string badBody = emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "BAD", 1));
    badBody.resize(badBody.size() - 20); // body shorter than its header announces
    // The third datagram is empty, which UDP allows. A read of zero bytes must therefore not be
    // taken for a closed connection.
    for (const std::string& bytes : {noCommand, badBody, std::string()})
        ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(), bytes));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(listener->found().empty());
    // One adapter means one answer socket, and it must still be in the set being read after all
    // three bad datagrams.
    EXPECT_EQ(1u, service.getReadableSocketCount());

    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(),
                                               emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "GOOD", 1))));
    ASSERT_TRUE(listener->waitForCount(1, kWaitMs));
    EXPECT_EQ("GOOD", listener->found()[0].getDeviceId());
}

// A clock that stands at one moment, counts how often it is read and sleeps for real.
class CountingClock : public IDiscoveryClock
{
public:
    // The time never moves, so the interval never runs out and a service on this clock searches
    // only at start. What matters is the number of reads, which tells how often the service goes
    // round its loop.
    int64_t nowMilliseconds() override
    {
        ++reads;
        return 1000000;
    }
    // The sleep has to be real: if it returned at once, a loop that correctly waits through the
    // clock would look like one that spins.
    void sleepMilliseconds(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    // Atomic because the service's thread counts while the test thread reads the value.
    std::atomic<long> reads{0};
};

// The descriptor of this process's UDP socket bound to the port on any address; -1 when none.
int boundUdpSocket(uint16_t port)
{
    // Tries descriptor numbers one by one; a number that is not open, or not a socket, makes
    // getsockopt fail and is passed over. A socket numbered 1024 or higher would not be found.
    for (int fd = 0; fd < 1024; ++fd)
    {
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // The family is checked before the address fields are used, and these are converted from
        // network byte order. Asking for the any address tells the answer socket from one bound to
        // a particular address on the same port.
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_DGRAM &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port && ntohl(local.sin_addr.s_addr) == INADDR_ANY)
            return fd;
    }
    return -1;
}

TEST_F(DiscoveryServiceFixture, GoneAnswerSocketDoesNotSetTheThreadSpinning)
{
    std::shared_ptr<CountingClock> counting = std::make_shared<CountingClock>();
    // A service of its own is needed because the clock is given at construction; the fixture's
    // service is not started in this test.
    DeviceDiscoveryServiceImpl watched(counting);
    InetAddr group;
    group.setIP("234.5.6.7");
    group.setPORT(groupPort);
    group.setIPProtoVer(1);
    watched.setGroupAddress(group);
    watched.setAdapterNames({"lo"});
    watched.setDiscoveryListener(SafePointer<IDeviceDiscoveryListener>(new RecordingDiscoveryListener));
    watched.setReadWaitMs(50);
    ASSERT_EQ(0, watched.start());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));

    // The answer socket stops being a socket, as when its adapter goes away: it leaves the set.
    const int answer = boundUdpSocket(answerPort());
    ASSERT_GE(answer, 0);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(nothing, 0);
    // dup2 closes the socket and puts /dev/null under the same number in one step, so no other
    // open can take the number in between. The service keeps a descriptor that is open but no
    // longer a socket.
    ASSERT_EQ(answer, dup2(nothing, answer));
    // Only the spare descriptor is closed; the copy under the socket's number stays open.
    close(nothing);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    // The service gives no signal when it drops the socket, so the count is polled, with the usual
    // limit on the whole wait.
    while (watched.getReadableSocketCount() != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(0u, watched.getReadableSocketCount());

    // With nothing to wait on, each pass still takes its wait (50 ms), not a turn at full speed.
    const long before = counting->reads.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // 300 ms at 50 ms a pass is about six passes, so 100 leaves room for several clock reads in
    // each and for a slow machine, while a loop without a wait would go far beyond it.
    EXPECT_LT(counting->reads.load() - before, 100);
    EXPECT_TRUE(watched.isRunning());
    // TearDown stops only the fixture's service, so this one is stopped here.
    watched.stop();
}

TEST_F(DiscoveryServiceFixture, AnswerWithoutSummaryIsIgnored)
{
    ASSERT_EQ(0, service.start());
    // A well-formed message whose body holds no summary. There is no need to wait for the search
    // first, because the answer socket is open once start has returned 0.
    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(),
                                               emu::buildMessage(30540, 0, 0, emu::xmlBody(""))));
    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(),
                                               emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "AFTER", 4))));
    ASSERT_TRUE(listener->waitForCount(1, kWaitMs));
    EXPECT_EQ("AFTER", listener->found()[0].getDeviceId());
    EXPECT_EQ(1u, listener->found().size());
}

TEST_F(DiscoveryServiceFixture, StartTwiceStopAndRestart)
{
    ASSERT_EQ(0, service.start());
    // The second start is refused with -11 and must leave the running search alone: the counts
    // below stay at one socket of each kind instead of doubling.
    EXPECT_EQ(-11, service.start());
    EXPECT_EQ(1u, service.getSearchSocketCount());
    EXPECT_EQ(1u, service.getAnswerSocketCount());
    ASSERT_TRUE(responder.waitForCount(1, kWaitMs));

    service.stop();
    EXPECT_FALSE(service.isRunning());
    EXPECT_EQ(0u, service.getSearchSocketCount());
    EXPECT_EQ(0u, service.getAnswerSocketCount());
    EXPECT_EQ(0u, service.getReadableSocketCount());

    // A restarted search asks at once and hears answers again.
    responder.setDevices({answerDevice("127.0.0.2", "A", 1)});
    ASSERT_EQ(0, service.start());
    // The responder counts across the restart: one search before stop and one after. The clock has
    // not moved, so the second comes from the new start and not from the interval.
    EXPECT_TRUE(responder.waitForCount(2, kWaitMs));
    EXPECT_TRUE(listener->waitForCount(1, kWaitMs));
}

TEST_F(DiscoveryServiceFixture, TwoAdaptersSendEachSearchTwice)
{
    qf::platform::NetAdapter second = qf::platform::loopbackAdapter();
    second.name = "lo-second";
    qf::platform::StaticNetInterfaces two({qf::platform::loopbackAdapter(), second});
    // Replaces the fixture's table for this test, so the service finds both names when it starts.
    qf::platform::ScopedNetInterfaces useTwo(two);
    service.setAdapterNames({"lo", "lo-second"});
    ASSERT_EQ(0, service.start());
    EXPECT_EQ(2u, service.getSearchSocketCount());
    EXPECT_EQ(2u, service.getAnswerSocketCount());
    EXPECT_TRUE(responder.waitForCount(2, kWaitMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // One search from each of the two search sockets; a third would mean that an adapter sent
    // twice.
    EXPECT_EQ(2u, responder.receivedCount());

    // Both adapters are the loopback interface here: an answer to the group reaches each of
    // them once; an answer to their address reaches one answer socket and is reported once.
    ASSERT_TRUE(emu::SearchResponder::sendToGroupFrom(
        "127.0.0.4", "234.5.6.7", answerPort(), emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "G", 1))));
    ASSERT_TRUE(listener->waitForCount(2, kWaitMs));
    // Sent only after both reports of G are in, which fixes the order G, G, U that the last check
    // compares.
    ASSERT_TRUE(emu::SearchResponder::sendFrom("127.0.0.4", "127.0.0.1", answerPort(),
                                               emu::SearchResponder::answerBytes(answerDevice("127.0.0.4", "U", 1))));
    ASSERT_TRUE(listener->waitForCount(3, kWaitMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    std::vector<std::string> ids;
    for (const DeviceSummaryInfo& summary : listener->found())
        ids.push_back(summary.getDeviceId());
    EXPECT_EQ((std::vector<std::string>{"G", "G", "U"}), ids);
}

TEST_F(DiscoveryServiceFixture, RefusesToStartWithoutConfiguration)
{
    DeviceDiscoveryServiceImpl bare(clock);
    EXPECT_EQ(-661, bare.start()); // no adapter, no listener
    bare.setAdapterNames({"lo"});
    EXPECT_EQ(-661, bare.start()); // still no listener
    EXPECT_FALSE(bare.isRunning());

    service.setAdapterNames({"no-such-adapter"});
    // Here a listener and a name are set but the table has no such adapter, which gives -214
    // instead of the -661 for missing settings.
    EXPECT_EQ(-214, service.start());
    EXPECT_FALSE(service.isRunning());
}

TEST_F(DiscoveryServiceFixture, AdapterAddressThatCannotBeBoundFailsTheStart)
{
    // The second adapter names an address this machine does not have: binding fails.
    qf::platform::NetAdapter foreign = qf::platform::loopbackAdapter();
    foreign.name = "foreign";
    foreign.loopback = false;
    foreign.ipv4 = {"192.0.2.1"};
    qf::platform::StaticNetInterfaces two({qf::platform::loopbackAdapter(), foreign});
    qf::platform::ScopedNetInterfaces useTwo(two);
    service.setAdapterNames({"lo", "foreign"});
    // Adapters are opened in the order of their names: "lo" succeeds and then "foreign" fails,
    // which gives the start its error.
    EXPECT_EQ(-203, service.start());
    EXPECT_FALSE(service.isRunning());
    // The adapter before the failing one stays open until stop.
    EXPECT_EQ(1u, service.getSearchSocketCount());
    EXPECT_EQ(1u, service.getAnswerSocketCount());
    service.stop();
    EXPECT_EQ(0u, service.getSearchSocketCount());
    EXPECT_EQ(0u, service.getAnswerSocketCount());
    // No search went out even though the first adapter's sockets were open, so sending must not
    // begin until every adapter is ready.
    EXPECT_EQ(0u, responder.receivedCount());
}

TEST_F(DiscoveryServiceFixture, UnreadableAdapterTableGivesNoAddress)
{
    // The table does contain "lo"; the false makes reading it fail, so the refusals below come
    // from the failed read and not from a missing name.
    qf::platform::StaticNetInterfaces broken({qf::platform::loopbackAdapter()}, false);
    qf::platform::ScopedNetInterfaces useBroken(broken);
    std::vector<std::string> addresses;
    EXPECT_FALSE(DeviceDiscoveryServiceImpl::getAdapterAddresses("lo", addresses));
    EXPECT_TRUE(addresses.empty());
    // The caller gets the same -214 as for an unknown adapter, so the code alone does not tell the
    // two cases apart.
    EXPECT_EQ(-214, service.start());
}

// The answer datagram on its own: bytes and sender in, the device summary or a refusal out.
TEST(ParseDiscoveryAnswer, TakesTheSummaryOfAWholeAnswerFromItsOwnDevice)
{
    InetAddr sender;
    sender.setIP("127.0.0.2");
    // Deliberately not the 30001 that the summary carries: the sender's address has to match the
    // answer, its port does not.
    sender.setPORT(40000);
    sender.setIPProtoVer(1);
    const std::string answer = emu::SearchResponder::answerBytes(answerDevice("127.0.0.2", "A", 4));

    DeviceSummaryInfo summary;
    ASSERT_EQ(0, DeviceDiscoveryServiceImpl::parseDiscoveryAnswer(reinterpret_cast<const uint8_t*>(answer.data()),
                                                                  answer.size(), sender, summary));
    EXPECT_EQ("A", summary.getDeviceId());
    EXPECT_EQ(4, summary.getDeviceType());
    EXPECT_EQ("127.0.0.2", summary.getDeviceIP());
    EXPECT_EQ(30001, summary.getDevicePort());
    EXPECT_EQ("EMU-IPC-1", summary.getProductModel());

    emu::SearchAnswerDevice liar = answerDevice("127.0.0.2", "LIAR", 1);
    liar.claimedAddress = "127.0.0.9";
    std::string oversized = answer;
    // One byte over the limit, padded behind a valid answer, so only the length can be the reason
    // to refuse it.
    oversized.resize(DeviceDiscoveryServiceImpl::kAnswerBufferSize + 1, ' ');
    struct Case
    {
        const char* what;
        std::string bytes;
        int expected;
    };
    // The two codes separate the stages: -404 when the bytes are not one whole command, -661 when
    // the command is whole but its summary is missing or names another host than the sender.
    const Case refused[] = {
        {"empty", "", -404},
        {"no command", "this is no device command", -404},
        {"head only", answer.substr(0, 24), -404},
        {"short body", answer.substr(0, answer.size() - 10), -404},
        {"longer than an answer", oversized, -404},
        {"no summary", emu::buildMessage(30540, 0, 0, emu::xmlBody("")), -661},
        {"another host named", emu::SearchResponder::answerBytes(liar), -661},
    };
    for (const Case& c : refused)
    {
        DeviceSummaryInfo untouched;
        // Filled beforehand to show that a refusal leaves the caller's summary as it was.
        untouched.setDeviceId("KEEP");
        EXPECT_EQ(c.expected, DeviceDiscoveryServiceImpl::parseDiscoveryAnswer(
                                  reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), sender, untouched))
            << c.what;
        EXPECT_EQ("KEEP", untouched.getDeviceId()) << c.what;
    }
    DeviceSummaryInfo none;
    // A null pointer with a length of 10 must be refused before a byte is read.
    EXPECT_EQ(-404, DeviceDiscoveryServiceImpl::parseDiscoveryAnswer(nullptr, 10, sender, none));
}

TEST_F(DiscoveryServiceFixture, HandleReplyNeedsASummary)
{
    // A null command and a command without a summary are both refused with the same code.
    EXPECT_EQ(-661, service.handleDiscoveryReply(SafePointer<CommandParam>(), InetAddr()));
    SafePointer<CommandParam> empty(new SDKCommandParam);
    EXPECT_EQ(-661, service.handleDiscoveryReply(empty, InetAddr()));
}

} // namespace
