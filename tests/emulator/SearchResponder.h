#pragma once
// Devices answering the multicast search on the loopback interface: joins the search group on
// 127.0.0.1, records every datagram that reaches the group port, and lets each configured
// device answer from its own loopback address to the searcher's port + 1 (the answer socket
// next to the search socket): by unicast to the searcher's address, or, when asked, to the
// group. It sends only to 127.0.0.0/8, and to the group only by way of the loopback interface.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace emu {

struct SearchAnswerDevice {
    std::string address = "127.0.0.2"; // the source of its answers
    std::string deviceId = "EMU0000001";
    int deviceType = 1;
    std::string deviceName = "Emulated device";
    uint16_t devicePort = 0;           // the TCP port it names (its session port)
    std::string macAddr = "00:11:22:33:44:55";
    std::string productModel = "EMU-IPC-1";
    std::string softwareVersion = "V1.0.0";
    std::string hardwareVersion = "H1.0";
    // The address it names in its answer; empty: its own address.
    std::string claimedAddress;
};

struct SearchDatagram {
    std::string bytes;
    std::string senderAddress;
    uint16_t senderPort = 0;
};

class SearchResponder {
public:
    SearchResponder(std::string group, uint16_t groupPort);
    ~SearchResponder();
    SearchResponder(const SearchResponder&) = delete;
    SearchResponder& operator=(const SearchResponder&) = delete;

    bool start();
    void stop();

    void setDevices(const std::vector<SearchAnswerDevice>& devices);
    void setAnswering(bool answering);
    // On: the devices answer to the group (group address, searcher's port + 1) instead of to
    // the searcher's address.
    void setAnswerToGroup(bool toGroup);

    std::vector<SearchDatagram> received() const;
    size_t receivedCount() const;
    bool waitForCount(size_t n, int timeoutMs) const;

    // The answer datagram that a device sends.
    static std::string answerBytes(const SearchAnswerDevice& device);
    // Sends raw bytes from a loopback address to a loopback address and port.
    static bool sendFrom(const std::string& fromAddress, const std::string& toAddress, uint16_t toPort,
                         const std::string& bytes);
    // Sends raw bytes from a loopback address to an IPv4 multicast group and port, out of the
    // loopback interface only.
    static bool sendToGroupFrom(const std::string& fromAddress, const std::string& group, uint16_t toPort,
                                const std::string& bytes);

private:
    void loop();

    std::string m_group;
    uint16_t m_groupPort;
    int m_fd = -1;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<SearchAnswerDevice> m_devices;
    std::vector<SearchDatagram> m_received;
    bool m_answering = true;
    bool m_answerToGroup = false;
};

} // namespace emu
