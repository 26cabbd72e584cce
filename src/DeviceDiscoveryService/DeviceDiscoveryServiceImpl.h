#pragma once
// The multicast search. On every local Ethernet adapter two UDP transports are joined to the
// group on that adapter: the search socket, bound to the adapter's first IPv4 address and the
// group port, sends the search command to the group every searchPeriod seconds; the answer
// socket, bound to the group port + 1 on any address, receives the devices' answers, both those
// sent to the group and those sent to the adapter's own address. The device summary of every
// answer goes to the discovery listener.
//
// Answers sent to the group arrive once on each adapter they reach: an answer socket takes only
// the group's datagrams that came in by its own adapter's interface. Answers sent to an address
// reach one answer socket and are taken when the address is one of a searched adapter's.
//
// Results are 0 or the codes of DiscoveryResult.h and TransferResult.h.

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

    // Codes of DiscoveryResult.h: kAlreadyRunning; the code of openTransfers; kThreadNotStarted
    // when the thread fails to start.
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

    // Opens the search and answer transports of every adapter: 0, kIncomplete when not
    // configured, or the first failing adapter's code.
    int openTransfers();
    enum TransferRole { kSearchTransfer, kAnswerTransfer };
    // A datagram transport for the adapter, joined to the group on the adapter's interface. A
    // search transport is bound to the adapter's first IPv4 address and the address's port and
    // sends its multicast by that adapter; an answer transport is bound to the port on any
    // address and told to report where each datagram arrived. 0, kNoCreator, kOpenFailed,
    // kNoTransport, the transport's open code, kNoIPv4Address, kBindFailed, kJoinFailed.
    int openTransfer(const InetAddr& address, SafePointer<ITransfer>& out, const std::string& adapterName,
                     TransferRole role = kSearchTransfer);
    void closeTransfers();

    // One pass of the service thread: kEndThread without answer sockets, else 0.
    int runRecordTransfer();

    // The encoded search request: the 24-byte header and the empty "Parameters" body.
    bool buildSearchRequest(ByteBuffer& bytes);
    // Sends the search request on every search socket: 0, or kRequestNotEncoded.
    int sendSearchRequest();
    // Where a datagram arrived: the address it was sent to and the interface it came in by.
    struct Arrival
    {
        std::string destination;          // empty when the system did not say
        unsigned int interfaceIndex = 0;  // 0 when the system did not say
    };
    // One datagram from an answer transport, waiting at most 1,000 ms: 0 with its bytes, its
    // sender and where it arrived; kNoSocket (no transport or socket), kNoTransport (no
    // buffer), kReadFailed, kReadTimeout, kNotAnAnswer (longer than an answer can be).
    int receiveDiscoveryMessage(const SafePointer<ITransfer>& transfer, ByteBuffer& datagram, InetAddr& sender,
                                Arrival& arrival);
    // Hands the answer's device summary to the listener: 0, or the refusal of summaryOfCommand.
    int handleDiscoveryReply(const SafePointer<CommandParam>& command, const InetAddr& sender);

    // The device summary that one answer datagram from sender carries, judged on the bytes
    // alone: 0 with the summary in out (untouched otherwise); kNotAnAnswer when the bytes are
    // not one whole device command or are longer than an answer can be; kIncomplete as
    // summaryOfCommand.
    static int parseDiscoveryAnswer(const uint8_t* bytes, size_t length, const InetAddr& sender,
                                    DeviceSummaryInfo& out);
    // The first DeviceSummaryInfo among the command's body records: 0 with it in out;
    // kIncomplete for an empty command, none, or a summary naming another address than its
    // sender's.
    static int summaryOfCommand(const SafePointer<CommandParam>& command, const InetAddr& sender,
                                DeviceSummaryInfo& out);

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
        InetAddr interfaceAddress;        // the adapter address the group was joined on
        unsigned int interfaceIndex = 0;  // the adapter's interface; 0 when unknown
        std::string group;                // the group it joined
    };

    void leaveGroup(const OpenTransfer& entry);
    // Whether a datagram that arrived on the adapter's answer socket answers this search: sent
    // to the group by way of that adapter, or to an address of a searched adapter.
    bool answersThisSearch(const OpenTransfer& entry, const Arrival& arrival) const;
    // Hands the summary to the listener: 0, or kIncomplete without a listener.
    int deliver(const DeviceSummaryInfo& summary);

    std::shared_ptr<IDiscoveryClock> clock;
    VLMutex lock;
    RecordTransferThread recordTransferThread;
    SafePointer<GThread> thread;
    SafePointer<ICommandProtocolParser> commandParser;
    SafePointer<IDeviceDiscoveryListener> discoveryListener;
    SocketReadSelect readSelect;
    std::map<SocketHandle, OpenTransfer> answerTransfers;
    std::map<SocketHandle, OpenTransfer> searchTransfers;
    std::vector<std::string> searchedAddresses; // every IPv4 address of the searched adapters
    std::vector<std::string> adapterNames;
    InetAddr groupAddress;
    std::atomic<int> searchPeriod{kDefaultSearchPeriodSeconds};
    std::atomic<int> readWaitMs{kDefaultReadWaitMs};
    int64_t lastSearchTimeMs = 0;
};
