#pragma once
// The multicast search. On every local Ethernet adapter two UDP transports are bound to the
// adapter's first IPv4 address and joined to the group: the search socket (group port) sends
// the search command to the group every searchPeriod seconds, the answer socket (group port
// + 1) receives the devices' answers. The device summary of every answer goes to the
// discovery listener.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeviceDiscoveryService/DiscoveryClock.h"
#include "DeviceDiscoveryService/IDeviceDiscoveryListener.h"
#include "Domain/InetAddr.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "VLSocket/SocketHandle.h"
#include "VLSocket/SocketReadSelect.h"
#include "VLThread/GThread.h"
#include "communication/Transfer.h"
#include "communication/ByteBuffer.h"
#include "communication/CommandParser.h"

class DeviceDiscoveryServiceImpl
{
public:
    static const int kSearchCommand = 30539;
    static const int kAnswerBufferSize = 5600;
    static const int kReceiveBufferSize = 1048576;
    static const int kSendTimeoutMs = 3000;
    static const int kReceiveTimeoutMs = 1000;
    static const int kDefaultReadWaitMs = 2000;
    static const int kDefaultSearchPeriodSeconds = 10;

    explicit DeviceDiscoveryServiceImpl(std::shared_ptr<IDiscoveryClock> clock = systemDiscoveryClock());
    ~DeviceDiscoveryServiceImpl();

    DeviceDiscoveryServiceImpl(const DeviceDiscoveryServiceImpl&) = delete;
    DeviceDiscoveryServiceImpl& operator=(const DeviceDiscoveryServiceImpl&) = delete;

    // -11 already running; the code of openTransfers; -12 when the thread fails to start.
    int start();
    // Ends the thread, then closes every transport; the service can be started again.
    void stop();
    bool isRunning();

    // Set by the owner before start.
    void setAdapterNames(const std::vector<std::string>& names);
    void setGroupAddress(const InetAddr& group);
    void setDiscoveryListener(const SafePointer<IDeviceDiscoveryListener>& listener);
    // Seconds between two search requests (10).
    void setSearchPeriod(int seconds) { searchPeriod = seconds; }
    // How long one pass waits for answers (2,000 ms); a shorter wait makes stop quicker.
    void setReadWaitMs(int milliseconds) { readWaitMs = milliseconds; }

    // Opens the search and answer transports of every adapter: 0, -661 when not configured,
    // or the first failing adapter's code.
    int openTransfers();
    // Binds a datagram transport to the adapter's first IPv4 address and the address's port,
    // points its outgoing multicast at that adapter and joins the group: 0, -217, -202, -2,
    // the transport's open code, -214 (no IPv4 address), -203 (bind), -215 (join).
    int openTransfer(const InetAddr& address, SafePointer<ITransfer>& out, const std::string& adapterName);
    void closeTransfers();

    // One pass of the service thread: -1 (ends the thread) without answer sockets, else 0.
    int runRecordTransfer();

    // The encoded search request: the 24-byte header and the empty "Parameters" body.
    bool buildSearchRequest(ByteBuffer& bytes);
    // Sends the search request on every search socket: 0, or -401 when it cannot be encoded.
    int sendSearchRequest();
    // One answer from the transport: 0 with the parsed command and its sender; -404 when the
    // datagram is not a valid command, or the transport's code.
    int receiveDiscoveryMessage(const SafePointer<ITransfer>& transfer, SafePointer<CommandParam>& out,
                                InetAddr& sender);
    // Hands the answer's device summary to the listener: 0; -661 without a summary, or when
    // the summary names another address than the one the answer came from.
    int handleDiscoveryReply(const SafePointer<CommandParam>& command, const InetAddr& sender);

    // The IPv4 addresses of the Ethernet adapter of that name, in the system's order.
    static bool getAdapterAddresses(const std::string& adapterName, std::vector<std::string>& out);

    size_t getAnswerSocketCount();
    size_t getSearchSocketCount();
    size_t getReadableSocketCount();

private:
    // The thread body, as the service's thread runs it.
    class RecordTransferThread
    {
    public:
        explicit RecordTransferThread(DeviceDiscoveryServiceImpl* owner) : owner(owner) {}
        int run() { return owner->runRecordTransfer(); }

    private:
        DeviceDiscoveryServiceImpl* owner;
    };

    struct OpenTransfer
    {
        SafePointer<ITransfer> transfer;
        InetAddr interfaceAddress; // the adapter address the group was joined on
    };

    void leaveGroup(const OpenTransfer& entry);

    std::shared_ptr<IDiscoveryClock> clock;
    VLMutex lock;
    RecordTransferThread recordTransferThread;
    SafePointer<GThread> thread;
    SafePointer<ICommandProtocolParser> commandParser;
    SafePointer<IDeviceDiscoveryListener> discoveryListener;
    SocketReadSelect readSelect;
    std::map<SocketHandle, OpenTransfer> answerTransfers;
    std::map<SocketHandle, OpenTransfer> searchTransfers;
    std::vector<std::string> adapterNames;
    InetAddr groupAddress;
    std::atomic<int> searchPeriod{kDefaultSearchPeriodSeconds};
    std::atomic<int> readWaitMs{kDefaultReadWaitMs};
    int64_t lastSearchTimeMs = 0;
};
