/*
 * Runs a background thread that takes datagrams from a multicast socket, stores each one and
 * answers it once per configured device. The thread does not look at the content: whatever arrives
 * is recorded, and answered while answering is on. Tests steer it from their own threads through
 * the setters and read back what came in; one mutex guards the device list, the two switches and
 * the record. The static senders open a fresh socket for each datagram, so they also work without
 * a started responder. Stopping ends the thread first and closes the socket after it.
 */
#include "emulator/SearchResponder.h"

#include "emulator/DeviceEmulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace emu {

namespace {

bool isMulticastGroup(const std::string& address)
{
    in_addr a;
    return inet_pton(AF_INET, address.c_str(), &a) == 1 && IN_MULTICAST(ntohl(a.s_addr));
}

// A datagram socket bound to a loopback address (any port); -1 on failure.
int socketFrom(const std::string& fromAddress)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    // The result is not looked at here: both callers have put the address through
    // isLoopbackAddress first. Port 0 in the zeroed structure lets the system choose a source
    // port.
    inet_pton(AF_INET, fromAddress.c_str(), &from.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Takes over the descriptor and closes it whether or not the send worked, so callers must not use
// it again. True only when the whole datagram was accepted.
bool sendAndClose(int fd, const std::string& toAddress, uint16_t toPort, const std::string& bytes)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(toPort);
    inet_pton(AF_INET, toAddress.c_str(), &to.sin_addr);
    const bool sent = sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
                      static_cast<ssize_t>(bytes.size());
    close(fd);
    return sent;
}

// Brings its own leading space, so calls can be chained straight after the element name: SN with
// an empty value gives a space and then SN="".
std::string attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

} // namespace

SearchResponder::SearchResponder(std::string group, uint16_t groupPort)
    : m_group(std::move(group)), m_groupPort(groupPort)
{
}

// The thread works on this object's members, so it has to be joined before they are destroyed.
SearchResponder::~SearchResponder() { stop(); }

bool SearchResponder::start()
{
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    int on = 1;
    // Must come before bind; it lets other sockets that set it too share the group port on this
    // host.
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(m_groupPort);
    // Bound to the group address itself, so that on Linux datagrams sent to the same port at
    // another address are not delivered here.
    inet_pton(AF_INET, m_group.c_str(), &local.sin_addr);
    ip_mreq membership{};
    inet_pton(AF_INET, m_group.c_str(), &membership.imr_multiaddr);
    inet_pton(AF_INET, "127.0.0.1", &membership.imr_interface);
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        close(m_fd);
        m_fd = -1;
        return false;
    }
    // Set before the thread starts, since loop ends as soon as it finds the flag false.
    m_running = true;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void SearchResponder::stop()
{
    // The exchange lets one caller through; a second stop, or one without a successful start,
    // returns at once.
    if (!m_running.exchange(false))
        return;
    // Joining before the close keeps the loop from polling a closed descriptor. The wait is short
    // because the loop checks the flag at least every 20 ms when idle.
    if (m_thread.joinable())
        m_thread.join();
    close(m_fd);
    m_fd = -1;
}

void SearchResponder::setDevices(const std::vector<SearchAnswerDevice>& devices)
{
    // The loop copies the list under the same lock, so a change counts from the next datagram it
    // records and leaves a round of answers under way as it is.
    std::lock_guard<std::mutex> guard(m_lock);
    m_devices = devices;
}

void SearchResponder::setAnswering(bool answering)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_answering = answering;
}

void SearchResponder::setAnswerToGroup(bool toGroup)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_answerToGroup = toGroup;
}

std::vector<SearchDatagram> SearchResponder::received() const
{
    // Returns a copy made under the lock, since the thread may append to the record at any moment.
    std::lock_guard<std::mutex> guard(m_lock);
    return m_received;
}

size_t SearchResponder::receivedCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_received.size();
}

bool SearchResponder::waitForCount(size_t n, int timeoutMs) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (receivedCount() >= n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look after the deadline catches a datagram that came during the final sleep, and
    // gives a time-out of 0 one check.
    return receivedCount() >= n;
}

std::string SearchResponder::answerBytes(const SearchAnswerDevice& device)
{
    const std::string named = device.claimedAddress.empty() ? device.address : device.claimedAddress;
    const std::string element = "\t<DeviceSummaryInfo" + attribute("DeviceId", device.deviceId) +
                                attribute("DeviceType", std::to_string(device.deviceType)) +
                                attribute("DeviceName", device.deviceName) + attribute("DeviceIP", named) +
                                attribute("DevicePort", std::to_string(device.devicePort)) +
                                attribute("MACAddr", device.macAddr) + attribute("ManufacturerName", "") +
                                attribute("ManufacturerId", "") + attribute("ProductModel", device.productModel) +
                                attribute("SN", "") + attribute("SoftWareInfo", device.softwareVersion) +
                                attribute("HardWareInfo", device.hardwareVersion) + " />\n";
    return buildMessage(30540, 0, 0, xmlBody(element));
}

bool SearchResponder::sendFrom(const std::string& fromAddress, const std::string& toAddress, uint16_t toPort,
                               const std::string& bytes)
{
    if (!isLoopbackAddress(fromAddress) || !isLoopbackAddress(toAddress))
        return false;
    const int fd = socketFrom(fromAddress);
    return fd >= 0 && sendAndClose(fd, toAddress, toPort, bytes);
}

bool SearchResponder::sendToGroupFrom(const std::string& fromAddress, const std::string& group, uint16_t toPort,
                                      const std::string& bytes)
{
    if (!isLoopbackAddress(fromAddress) || !isMulticastGroup(group))
        return false;
    const int fd = socketFrom(fromAddress);
    if (fd < 0)
        return false;
    // Out of the loopback interface only, and never past this host.
    in_addr loopback{};
    inet_pton(AF_INET, "127.0.0.1", &loopback);
    const unsigned char hops = 1;
    const unsigned char loop = 1;
    // The interface option picks where the datagram leaves, a TTL of 1 keeps routers from passing
    // it on, and the loop option lets group members on this host receive it. If one cannot be set,
    // nothing is sent.
    if (setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof loopback) != 0 ||
        setsockopt(fd, IPPROTO_IP, IP_MULTICAST_TTL, &hops, sizeof hops) != 0 ||
        setsockopt(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop) != 0) {
        close(fd);
        return false;
    }
    return sendAndClose(fd, group, toPort, bytes);
}

void SearchResponder::loop()
{
    // Larger than any UDP payload over IPv4 (at most 65507 bytes), so no datagram is cut short.
    std::vector<char> buffer(65536);
    while (m_running) {
        pollfd p{m_fd, POLLIN, 0};
        // The 20 ms limit is what lets the loop notice a stop when no traffic arrives.
        if (poll(&p, 1, 20) <= 0)
            continue;
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t n = recvfrom(m_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (n < 0)
            continue;
        SearchDatagram datagram;
        // Copied by length, so zero bytes inside survive and an empty datagram is recorded as an
        // empty string.
        datagram.bytes.assign(buffer.data(), static_cast<size_t>(n));
        char text[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &sender.sin_addr, text, sizeof text);
        datagram.senderAddress = text;
        datagram.senderPort = ntohs(sender.sin_port);

        std::vector<SearchAnswerDevice> devices;
        bool answering = false;
        bool toGroup = false;
        {
            // Everything needed is copied in one locked block; the sends run after it, so setters
            // and readers do not wait for the network.
            std::lock_guard<std::mutex> guard(m_lock);
            m_received.push_back(datagram);
            devices = m_devices;
            answering = m_answering;
            toGroup = m_answerToGroup;
        }
        if (!answering)
            continue;
        // A search sent from port 40000 is answered to port 40001.
        const uint16_t answerPort = static_cast<uint16_t>(datagram.senderPort + 1);
        // Send results are ignored, so a device whose answer fails does not keep the others from
        // answering.
        for (const SearchAnswerDevice& device : devices) {
            if (toGroup)
                sendToGroupFrom(device.address, m_group, answerPort, answerBytes(device));
            else
                sendFrom(device.address, datagram.senderAddress, answerPort, answerBytes(device));
        }
    }
}

} // namespace emu
