/*
 * Runs a periodic multicast search on a service thread. start opens a pair of sockets per adapter
 * and registers the answer sockets for reading; each pass of runRecordTransfer sends the request
 * when due, waits for readable sockets and takes one datagram from each through the arrival check,
 * parsing and delivery to the listener. The setters and the opening and closing of sockets hold
 * lock, while a pass walks the transfer maps without it, so stop must end the thread before
 * anything is closed. The adapters, the group and the listener have to be in place before start.
 */
#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"
#include "DeviceDiscoveryService/DiscoveryResult.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "Domain/DeviceSummaryInfo.h"
#include "Technic/DebugPrint.h"
#include "VLSocket/NetSocket.h"
#include "platform/NetInterfaces.h"

namespace {

const int kDatagramTransfer = 1;
const char* const kIPv4Group = "234.5.6.7";
const char* const kIPv6Group = "ff12::1";

// The same IPv4 or IPv6 address, whatever way the texts write it.
bool sameHost(const std::string& a, const std::string& b)
{
    in_addr a4, b4;
    if (inet_pton(AF_INET, a.c_str(), &a4) == 1 && inet_pton(AF_INET, b.c_str(), &b4) == 1)
        return a4.s_addr == b4.s_addr;
    in6_addr a6, b6;
    if (inet_pton(AF_INET6, a.c_str(), &a6) == 1 && inet_pton(AF_INET6, b.c_str(), &b6) == 1)
        return memcmp(&a6, &b6, sizeof a6) == 0;
    return a == b;
}

// Whether the socket itself still works. A failed read on a datagram socket is most often about
// one datagram (an empty one, or an error reported for an earlier send) and not the socket.
bool socketStillUsable(SocketHandle handle)
{
    // Asking for the type takes no datagram off the queue, and it fails on a handle that is closed
    // or is not a socket.
    int type = 0;
    socklen_t length = sizeof type;
    return getsockopt(handle, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_DGRAM;
}

// The Ethernet adapter of that name in the adapter table.
bool findEthernetAdapter(const std::string& adapterName, qf::platform::NetAdapter& out)
{
    std::vector<qf::platform::NetAdapter> adapters;
    // An unreadable adapter table and an unknown name both give false, and out is then left as the
    // caller had it.
    if (!qf::platform::netInterfaces().listAdapters(adapters))
        return false;
    for (const qf::platform::NetAdapter& adapter : adapters)
    {
        if (adapter.ethernet && adapter.name == adapterName)
        {
            out = adapter;
            return true;
        }
    }
    return false;
}

unsigned int interfaceIndexOf(const qf::platform::NetAdapter& adapter)
{
    // No interface has index 0, so 0 in the table means unknown and the name is looked up instead.
    // if_nametoindex also gives 0 when it fails, so callers must still expect 0.
    return adapter.index != 0 ? adapter.index : if_nametoindex(adapter.name.c_str());
}

// The address text of a socket address; empty for another family.
std::string addressText(const sockaddr_storage& address, uint16_t& port)
{
    // For another family port is not written, so the caller has to initialise it.
    char text[INET6_ADDRSTRLEN] = {0};
    if (address.ss_family == AF_INET)
    {
        const sockaddr_in& v4 = reinterpret_cast<const sockaddr_in&>(address);
        port = ntohs(v4.sin_port);
        return inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text) != nullptr ? text : "";
    }
    if (address.ss_family == AF_INET6)
    {
        const sockaddr_in6& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        port = ntohs(v6.sin6_port);
        return inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text) != nullptr ? text : "";
    }
    return std::string();
}

bool isMulticast(const std::string& address)
{
    in_addr v4;
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return IN_MULTICAST(ntohl(v4.s_addr));
    in6_addr v6;
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_MULTICAST(&v6);
}

} // namespace

// A null clock is replaced by the system clock. The thread's function object holds the address of
// recordTransferThread, so that member must stay declared before thread: it is then built earlier
// and destroyed later.
DeviceDiscoveryServiceImpl::DeviceDiscoveryServiceImpl(std::shared_ptr<IDiscoveryClock> clock)
    : clock(clock ? std::move(clock) : systemDiscoveryClock()),
      recordTransferThread(this),
      thread(new GThread(bind_funcobj0<int, RecordTransferThread>(&RecordTransferThread::run, &recordTransferThread),
                         "DeviceDiscoveryServiceImpl", threadNoop, threadNoop)),
      commandParser(SafePointer<ICommandProtocolParser>(new SDKCommandParser))
{
    // openTransfer looks its creator up in TransferFactoryMap, so the registration has to come
    // before the first start.
    registerTransferFactories();
    groupAddress.setIP(kIPv4Group);
    groupAddress.setPORT(31001);
    groupAddress.setIPProtoVer(1);
}

DeviceDiscoveryServiceImpl::~DeviceDiscoveryServiceImpl()
{
    // The thread works on this object's members and must have ended before they are destroyed.
    stop();
}

void DeviceDiscoveryServiceImpl::setAdapterNames(const std::vector<std::string>& names)
{
    // The names are read when the transfers are opened; sockets already open keep their adapters.
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    adapterNames = names;
}

void DeviceDiscoveryServiceImpl::setGroupAddress(const InetAddr& group)
{
    // sendSearchRequest reads this address at every send, but sockets join a group only when they
    // are opened. Changed during a search, it would move the requests and not the memberships.
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    groupAddress = group;
}

void DeviceDiscoveryServiceImpl::setDiscoveryListener(const SafePointer<IDeviceDiscoveryListener>& listener)
{
    // An empty pointer leaves the earlier listener in place, so this call cannot detach one.
    if (!listener)
        return;
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    discoveryListener = listener;
}

bool DeviceDiscoveryServiceImpl::isRunning()
{
    return thread->isRunning();
}

int DeviceDiscoveryServiceImpl::start()
{
    // Checked before openTransfers, which would otherwise reset searchedAddresses and open further
    // sockets under the running thread.
    if (thread->isRunning())
        return DiscoveryResult::kAlreadyRunning;
    const int result = openTransfers();
    if (result != 0)
        return result;
    // A new search asks at once, however recently the previous one did.
    lastSearchTimeMs = 0;
    return thread->start() ? 0 : DiscoveryResult::kThreadNotStarted;
}

void DeviceDiscoveryServiceImpl::stop()
{
    // The order matters: a pass still running would use maps and transports that closeTransfers is
    // clearing.
    thread->stop();
    closeTransfers();
}

size_t DeviceDiscoveryServiceImpl::getAnswerSocketCount()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    return answerTransfers.size();
}

size_t DeviceDiscoveryServiceImpl::getSearchSocketCount()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    return searchTransfers.size();
}

size_t DeviceDiscoveryServiceImpl::getReadableSocketCount()
{
    // Can be lower than getAnswerSocketCount: a socket whose read failed leaves the readiness set
    // but stays in answerTransfers.
    return static_cast<size_t>(readSelect.getCount());
}

bool DeviceDiscoveryServiceImpl::getAdapterAddresses(const std::string& adapterName, std::vector<std::string>& out)
{
    qf::platform::NetAdapter adapter;
    if (!findEthernetAdapter(adapterName, adapter))
        return false;
    out.insert(out.end(), adapter.ipv4.begin(), adapter.ipv4.end());
    return !out.empty();
}

int DeviceDiscoveryServiceImpl::openTransfers()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    // The group counts as missing only when its address is empty and its port is 0 as well.
    if (adapterNames.empty() || (groupAddress.getIP().empty() && groupAddress.getPORT() == 0) || !discoveryListener)
        return DiscoveryResult::kIncomplete;

    InetAddr searchAddress = groupAddress;
    InetAddr answerAddress = groupAddress;
    // With the default group port 31001, requests go to 31001 and answers are received on 31002.
    answerAddress.setPORT(static_cast<uint16_t>(groupAddress.getPORT() + 1));

    searchedAddresses.clear();
    for (const std::string& adapterName : adapterNames)
    {
        SafePointer<ITransfer> search;
        int result = openTransfer(searchAddress, search, adapterName, kSearchTransfer);
        if (result != 0)
            return result;
        SafePointer<ITransfer> answer;
        result = openTransfer(answerAddress, answer, adapterName, kAnswerTransfer);
        if (result != 0)
        {
            // This socket is not in searchTransfers yet, so closeTransfers would not find it.
            search->close();
            return result;
        }
        qf::platform::NetAdapter adapter;
        findEthernetAdapter(adapterName, adapter);
        // The lookup may fail for an IPv6 group, where openTransfer does not insist on the adapter
        // table. The name is set again so that interfaceIndexOf can still ask the system for the
        // index.
        adapter.name = adapterName;
        OpenTransfer entry;
        entry.interfaceAddress.setIP(adapter.ipv4.empty() ? std::string() : adapter.ipv4.front());
        entry.interfaceAddress.setIPProtoVer(groupAddress.getIPProtoVer());
        entry.interfaceIndex = interfaceIndexOf(adapter);
        // Kept with the socket because answersThisSearch compares a datagram's destination with
        // the group joined here.
        entry.group = groupAddress.getIP();
        searchedAddresses.insert(searchedAddresses.end(), adapter.ipv4.begin(), adapter.ipv4.end());

        entry.transfer = search;
        // Both maps are keyed by socket handle: checkSocket reports a handle, and the pass finds
        // the transport by it. Only the answer handle is added to readSelect, as the search socket
        // is used just for sending.
        searchTransfers[search->getSocket()->getHandle()] = entry;
        entry.transfer = answer;
        const SocketHandle answerHandle = answer->getSocket()->getHandle();
        readSelect.addSocket(answerHandle);
        answerTransfers[answerHandle] = entry;
    }
    return 0;
}

int DeviceDiscoveryServiceImpl::openTransfer(const InetAddr& address, SafePointer<ITransfer>& out,
                                             const std::string& adapterName, TransferRole role)
{
    TransferCreator* factory = TransferFactoryMap::instance().getFactory(kDatagramTransfer);
    if (factory == nullptr)
        return TransferResult::kNoCreator;
    // An exception from the creator stops here and becomes a code, so that start reports it like
    // the other failures.
    try
    {
        ITransfer* created = factory->create(address.getIPProtoVer());
        if (created == nullptr)
            return TransferResult::kNoTransport;
        out = SafePointer<ITransfer>(created);
    }
    catch (...)
    {
        return TransferResult::kOpenFailed;
    }

    int result = out->open();
    if (result != 0)
        return result;
    // Has to precede bind: the answer sockets of all adapters bind to the same port on any
    // address, and without address reuse the second adapter's bind would fail.
    out->setReuseAddress(true);
    const SocketHandle handle = out->getSocket()->getHandle();

    qf::platform::NetAdapter adapter;
    const bool adapterFound = findEthernetAdapter(adapterName, adapter);
    if (address.getIPProtoVer() == 1)
    {
        // IPv4 needs an adapter address for both roles: the search socket binds to it and sends
        // from it, and each role's group membership names it.
        if (!adapterFound || adapter.ipv4.empty())
            return DiscoveryResult::kNoIPv4Address;
        in_addr adapterAddress;
        const bool addressValid = inet_pton(AF_INET, adapter.ipv4.front().c_str(), &adapterAddress) == 1;
        sockaddr_in local;
        memset(&local, 0, sizeof local);
        local.sin_family = AF_INET;
        local.sin_port = htons(address.getPORT());
        // A socket bound to a unicast address never receives what is sent to the group: the
        // answer socket is bound to the port on any address and sorts its datagrams by where
        // they arrived (answersThisSearch).
        if (role == kSearchTransfer)
            local.sin_addr = adapterAddress;
        else
            local.sin_addr.s_addr = htonl(INADDR_ANY);
        if (!addressValid || bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        {
            debugPrint("DeviceDiscoveryServiceImpl", 1, "DeviceDiscoveryServiceImpl::openTransfer bind() error iiiiiiiiiiii \n");
            return TransferResult::kBindFailed;
        }
        if (role == kSearchTransfer)
        {
            // Binding to an address does not choose the interface a multicast leaves by: name it.
            if (setsockopt(handle, IPPROTO_IP, IP_MULTICAST_IF, &adapterAddress, sizeof adapterAddress) != 0)
                return DiscoveryResult::kJoinFailed;
        }
        else
        {
            // Only the groups this socket joined itself, and the arrival of every datagram.
            const int off = 0;
            const int on = 1;
            // Linux otherwise also delivers datagrams of groups that other sockets on the machine
            // joined. A failure here is tolerated because answersThisSearch checks the group and
            // the interface again; that check needs IP_PKTINFO, so failing to set the latter ends
            // the opening.
            setsockopt(handle, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
            if (setsockopt(handle, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0)
                return DiscoveryResult::kJoinFailed;
        }
        ip_mreqn membership;
        memset(&membership, 0, sizeof membership);
        if (inet_pton(AF_INET, address.getIP().c_str(), &membership.imr_multiaddr) != 1)
            return DiscoveryResult::kJoinFailed;
        membership.imr_address = adapterAddress;
        // When the index is not 0, Linux picks the interface by it and disregards imr_address; the
        // address decides only when the index is unknown.
        membership.imr_ifindex = static_cast<int>(interfaceIndexOf(adapter));
        if (setsockopt(handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0)
            return DiscoveryResult::kJoinFailed;
    }
    else if (address.getIPProtoVer() == 2)
    {
        // A null host with AI_PASSIVE yields the IPv6 wildcard address, so here both roles bind to
        // the port on any address, unlike the IPv4 search socket.
        addrinfo hints;
        memset(&hints, 0, sizeof hints);
        hints.ai_family = AF_INET6;
        hints.ai_socktype = SOCK_DGRAM;
        hints.ai_flags = AI_PASSIVE;
        addrinfo* wildcard = nullptr;
        const std::string port = std::to_string(address.getPORT());
        if (getaddrinfo(nullptr, port.c_str(), &hints, &wildcard) != 0 || wildcard == nullptr)
            return TransferResult::kBindFailed;
        const int bound = bind(handle, wildcard->ai_addr, wildcard->ai_addrlen);
        // Released before the bind result is tested, so that both outcomes free the list.
        freeaddrinfo(wildcard);
        if (bound != 0)
            return TransferResult::kBindFailed;
        ipv6_mreq membership;
        memset(&membership, 0, sizeof membership);
        if (inet_pton(AF_INET6, address.getIP().c_str(), &membership.ipv6mr_multiaddr) != 1)
            return DiscoveryResult::kJoinFailed;
        // An adapter absent from the table is no error for IPv6; its name is resolved directly. If
        // that gives 0 too, the system chooses the interface for the join and for outgoing
        // multicast.
        membership.ipv6mr_interface = adapterFound ? interfaceIndexOf(adapter) : if_nametoindex(adapterName.c_str());
        if (role == kAnswerTransfer)
        {
            // The result is not checked: without the arrival information the destination stays
            // empty, and answersThisSearch accepts such a datagram.
            const int on = 1;
            setsockopt(handle, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof on);
        }
        if (membership.ipv6mr_interface != 0)
            setsockopt(handle, IPPROTO_IPV6, IPV6_MULTICAST_IF, &membership.ipv6mr_interface,
                       sizeof membership.ipv6mr_interface);
        if (setsockopt(handle, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) != 0)
            return DiscoveryResult::kJoinFailed;
    }

    // A pass takes one datagram per ready socket, so a burst of answers waits in this buffer.
    // 1,048,576 bytes correspond to about 187 answers of the full 5,600 bytes, before the system's
    // own overhead.
    out->setReceiveBufferSize(kReceiveBufferSize);
    return 0;
}

void DeviceDiscoveryServiceImpl::leaveGroup(const OpenTransfer& entry)
{
    NetSocket* socket = entry.transfer->getSocket();
    if (socket == nullptr)
        return;
    const SocketHandle handle = socket->getHandle();
    if (entry.interfaceAddress.getIPProtoVer() == 2)
    {
        ipv6_mreq membership;
        memset(&membership, 0, sizeof membership);
        inet_pton(AF_INET6, kIPv6Group, &membership.ipv6mr_multiaddr);
        membership.ipv6mr_interface = entry.interfaceIndex;
        setsockopt(handle, IPPROTO_IPV6, IPV6_LEAVE_GROUP, &membership, sizeof membership);
        return;
    }
    ip_mreqn membership;
    memset(&membership, 0, sizeof membership);
    inet_pton(AF_INET, kIPv4Group, &membership.imr_multiaddr);
    if (inet_pton(AF_INET, entry.interfaceAddress.getIP().c_str(), &membership.imr_address) != 1)
        membership.imr_address.s_addr = htonl(INADDR_ANY);
    // The index stored at opening still names the interface joined, even if the adapter has lost
    // its address since.
    membership.imr_ifindex = static_cast<int>(entry.interfaceIndex);
    // The result is not needed: closeTransfers closes the socket next, and closing ends its
    // memberships too.
    setsockopt(handle, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership);
}

void DeviceDiscoveryServiceImpl::closeTransfers()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    for (auto* transfers : {&answerTransfers, &searchTransfers})
    {
        for (auto& entry : *transfers)
        {
            // The handle leaves the readiness set before close, since the system may give a closed
            // number to another socket. Leaving the group also comes before close because it needs
            // the open socket.
            readSelect.removeSocket(entry.first);
            leaveGroup(entry.second);
            entry.second.transfer->close();
        }
        transfers->clear();
    }
    readSelect.clear();
}

bool DeviceDiscoveryServiceImpl::buildSearchRequest(ByteBuffer& bytes)
{
    // command holds the object from here on; the plain pointer serves only to fill in the header.
    SDKCommandParam* param = new SDKCommandParam;
    SafePointer<CommandParam> command(param);
    param->head.setProtocol(1);
    param->head.setCommandId(kSearchCommand);
    param->head.setSessionId(0);
    param->head.setSequence(0);
    param->head.setFirstFlag(false);
    param->head.setSecondFlag(false);
    return commandParser->createCommand(command, bytes);
}

int DeviceDiscoveryServiceImpl::sendSearchRequest()
{
    ByteBuffer request;
    if (!buildSearchRequest(request))
        return DiscoveryResult::kRequestNotEncoded;
    InetAddr group;
    {
        // The group is copied so that lock is not held during the sends, each of which is given up
        // to 3,000 ms.
        VLMutexGuard guard(lock, __FILE__, __LINE__);
        group = groupAddress;
    }
    // A failed send is passed over so that the remaining adapters are still asked. The 0 returned
    // therefore means that the request was encoded, not that it went out.
    for (auto& entry : searchTransfers)
        entry.second.transfer->send(request, group, kSendTimeoutMs);
    return 0;
}

int DeviceDiscoveryServiceImpl::receiveDiscoveryMessage(const SafePointer<ITransfer>& transfer, ByteBuffer& datagram,
                                                        InetAddr& sender, Arrival& arrival)
{
    NetSocket* socket = transfer ? transfer->getSocket() : nullptr;
    const SocketHandle handle = socket != nullptr ? socket->getHandle() : kInvalidSocketHandle;
    if (handle == kInvalidSocketHandle)
        return TransferResult::kNoSocket;
    // One byte more than an answer may hold tells a longer datagram apart.
    if (!datagram.allocate(kAnswerBufferSize + 1))
        return TransferResult::kNoTransport;
    // The pass calls this for a socket already reported readable, so the wait normally ends at
    // once. It bounds the case where the datagram has gone meanwhile, for instance dropped for a
    // bad checksum. A signal restarts the full wait.
    pollfd waiting{handle, POLLIN, 0};
    int ready;
    do
        ready = poll(&waiting, 1, kReceiveTimeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return TransferResult::kReadTimeout;
    // POLLNVAL means the handle is not open. POLLERR is let through, because the recvmsg below
    // fetches and reports the pending error.
    if (ready < 0 || (waiting.revents & POLLNVAL) != 0)
        return TransferResult::kReadFailed;

    sockaddr_storage from;
    memset(&from, 0, sizeof from);
    iovec part{datagram.data(), static_cast<size_t>(datagram.getCapacity())};
    // Room for the arrival record of either family, aligned for the headers that CMSG_FIRSTHDR and
    // CMSG_NXTHDR walk. In a smaller buffer the system would cut the record off.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo)) + CMSG_SPACE(sizeof(in6_pktinfo))];
    msghdr message;
    memset(&message, 0, sizeof message);
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t received;
    // Does not block: a datagram that vanished after poll gives EAGAIN, which is reported as a
    // time-out.
    do
        received = recvmsg(handle, &message, MSG_DONTWAIT);
    while (received < 0 && errno == EINTR);
    if (received < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? TransferResult::kReadTimeout : TransferResult::kReadFailed;
    // 5,600 bytes pass and 5,601 are refused. The datagram is already off the queue, so the next
    // read gets the following one.
    if (received > kAnswerBufferSize || (message.msg_flags & MSG_TRUNC) != 0)
        return DiscoveryResult::kNotAnAnswer;
    // An empty datagram gets through here with length 0; parseDiscoveryAnswer refuses it later.
    datagram.setLength(static_cast<int>(received));

    uint16_t port = 0;
    // addressText also fills port, so it has to run before setPORT.
    sender.setIP(addressText(from, port));
    sender.setPORT(port);
    sender.setIPProtoVer(from.ss_family == AF_INET6 ? 2 : 1);

    // Cleared first so that a datagram without an arrival record cannot keep the values of an
    // earlier one.
    arrival = Arrival();
    for (cmsghdr* item = CMSG_FIRSTHDR(&message); item != nullptr; item = CMSG_NXTHDR(&message, item))
    {
        char text[INET6_ADDRSTRLEN] = {0};
        if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_PKTINFO)
        {
            in_pktinfo info;
            // Copied out because CMSG_DATA need not be aligned for the structure.
            memcpy(&info, CMSG_DATA(item), sizeof info);
            arrival.interfaceIndex = static_cast<unsigned int>(info.ipi_ifindex);
            if (inet_ntop(AF_INET, &info.ipi_addr, text, sizeof text) != nullptr)
                arrival.destination = text;
        }
        else if (item->cmsg_level == IPPROTO_IPV6 && item->cmsg_type == IPV6_PKTINFO)
        {
            in6_pktinfo info;
            memcpy(&info, CMSG_DATA(item), sizeof info);
            arrival.interfaceIndex = info.ipi6_ifindex;
            if (inet_ntop(AF_INET6, &info.ipi6_addr, text, sizeof text) != nullptr)
                arrival.destination = text;
        }
    }
    return 0;
}

bool DeviceDiscoveryServiceImpl::answersThisSearch(const OpenTransfer& entry, const Arrival& arrival) const
{
    // Example with adapters of index 2 and 3: a group answer that came in by interface 3 is
    // refused by the socket of adapter 2 and taken by that of adapter 3. An entry whose own index
    // is 0 cannot make this distinction and takes the group's datagrams from every interface.
    if (arrival.destination.empty())
        return true; // the system did not say where it arrived
    if (isMulticast(arrival.destination))
    {
        // Sent to the group: taken by the socket of the adapter it came in by, so that each
        // adapter it reaches reports it once.
        return sameHost(arrival.destination, entry.group) &&
               (entry.interfaceIndex == 0 || arrival.interfaceIndex == entry.interfaceIndex);
    }
    // searchedAddresses holds IPv4 addresses only, so there is nothing to compare an IPv6
    // destination with.
    if (entry.interfaceAddress.getIPProtoVer() == 2)
        return true;
    // Sent to an address: it reaches one answer socket, whichever adapter's it is.
    for (const std::string& address : searchedAddresses)
    {
        if (sameHost(address, arrival.destination))
            return true;
    }
    // Reached by a datagram to an address of an adapter outside the search, or to a subnet
    // broadcast such as 192.168.1.255.
    return false;
}

int DeviceDiscoveryServiceImpl::summaryOfCommand(const SafePointer<CommandParam>& command, const InetAddr& sender,
                                                 DeviceSummaryInfo& out)
{
    // An empty pointer and a command of another class both end as null and are refused alike.
    const SDKCommandParam* parsed = command ? dynamic_cast<const SDKCommandParam*>(command.get()) : nullptr;
    if (parsed == nullptr)
        return DiscoveryResult::kIncomplete;
    for (const SafePointer<BaseDomain>& record : parsed->getBodies())
    {
        // The type code is compared first; the cast then guards against a record whose code and
        // class disagree.
        const DeviceSummaryInfo* summary =
            record->getDomainType() == DeviceSummaryInfo::kDomainType ? dynamic_cast<const DeviceSummaryInfo*>(record.get())
                                                                      : nullptr;
        if (summary == nullptr)
            continue;
        // Only the device itself speaks for its address: an answer naming another host would
        // make the login probe send the user's credentials wherever the sender chose.
        if (!sameHost(summary->getDeviceIP(), sender.getIP()))
            return DiscoveryResult::kIncomplete;
        // Written only after the address check, which keeps out untouched on every refusal. The
        // first summary decides: later ones in the same command are not looked at.
        out = *summary;
        return 0;
    }
    return DiscoveryResult::kIncomplete;
}

int DeviceDiscoveryServiceImpl::parseDiscoveryAnswer(const uint8_t* bytes, size_t length, const InetAddr& sender,
                                                     DeviceSummaryInfo& out)
{
    // The upper bound also makes the casts to int below lossless.
    if (bytes == nullptr || length == 0 || length > static_cast<size_t>(kAnswerBufferSize))
        return DiscoveryResult::kNotAnAnswer;
    ByteBuffer message;
    if (!message.allocate(static_cast<int>(length)) || !message.append(bytes, static_cast<int>(length)))
        return DiscoveryResult::kNotAnAnswer;
    // A parser of its own, since this function is static and cannot reach commandParser.
    SDKCommandParser parser;
    SafePointer<CommandParam> command;
    if (!parser.parseCommand(message, command))
        return DiscoveryResult::kNotAnAnswer;
    return summaryOfCommand(command, sender, out);
}

int DeviceDiscoveryServiceImpl::deliver(const DeviceSummaryInfo& summary)
{
    // The listener is taken under lock but called after its release, so a slow callback does not
    // hold up the setters or the counters.
    SafePointer<IDeviceDiscoveryListener> listener;
    {
        VLMutexGuard guard(lock, __FILE__, __LINE__);
        if (!discoveryListener)
            return DiscoveryResult::kIncomplete;
        listener = discoveryListener;
    }
    listener->onDeviceFound(summary);
    return 0;
}

int DeviceDiscoveryServiceImpl::handleDiscoveryReply(const SafePointer<CommandParam>& command, const InetAddr& sender)
{
    DeviceSummaryInfo summary;
    const int result = summaryOfCommand(command, sender, summary);
    return result != 0 ? result : deliver(summary);
}

int DeviceDiscoveryServiceImpl::runRecordTransfer()
{
    // Sockets dropped after a failed read stay in this map, so the thread ends here only once the
    // map itself has been emptied or was never filled.
    if (answerTransfers.empty())
        return DiscoveryResult::kEndThread;

    const int64_t now = clock->nowMilliseconds();
    // With a period of 10 and a last search at 500,000 ms, the next is due when the clock reads
    // 510,000. After start the last time is 0, so the first request goes out at once if the clock
    // already reads at least 10,000.
    if (static_cast<int64_t>(searchPeriod.load()) * 1000 <= now - lastSearchTimeMs)
    {
        // The period runs from the moment the search was due, read once: a clock read after
        // the send would let a slow send push every later search back.
        sendSearchRequest();
        lastSearchTimeMs = now;
    }

    // The wait also limits how late a due search can be: with 2,000 ms, an idle pass returns in
    // time for the next one to check the period again.
    const int count = readSelect.nextReady(readWaitMs);
    if (count <= 0)
    {
        // Every answer socket has left the readiness set (its adapter went down, say): there is
        // nothing to wait on, so pause as long as a wait would instead of running round at once.
        if (count < 0 && readSelect.getCount() == 0)
            clock->sleepMilliseconds(readWaitMs);
        return 0;
    }
    for (int slot = 0; slot < count; ++slot)
    {
        int state = 0;
        const SocketHandle handle = readSelect.checkSocket(slot, state);
        if (state == 0)
        {
            debugPrint("DeviceDiscoveryServiceImpl", 2, "socket have no data\n");
            continue;
        }
        if (state != 2)
            continue;
        // A handle without an entry has no transport to read from, so it is skipped.
        auto found = answerTransfers.find(handle);
        if (found == answerTransfers.end())
            continue;
        ByteBuffer datagram;
        InetAddr sender;
        Arrival arrival;
        // One datagram per ready socket and pass; the rest stay queued for the next pass, so a
        // busy adapter cannot keep the others waiting.
        const int result = receiveDiscoveryMessage(found->second.transfer, datagram, sender, arrival);
        if (result == TransferResult::kReadTimeout || result == DiscoveryResult::kNotAnAnswer ||
            (result == TransferResult::kReadFailed && socketStillUsable(handle)))
        {
            // A time-out, or one datagram too long to be an answer: drop it, keep listening.
            continue;
        }
        if (result != 0)
        {
            // Only the readiness entry goes, which stops the broken socket from being reported
            // again. The transport stays in answerTransfers until closeTransfers leaves the group
            // and closes it.
            readSelect.removeSocket(handle);
            continue;
        }
        if (!answersThisSearch(found->second, arrival))
            continue;
        DeviceSummaryInfo summary;
        // A refused answer only leaves its code in the debug output; the socket goes on listening.
        int handled = parseDiscoveryAnswer(datagram.getReadPointer(), static_cast<size_t>(datagram.getLength()),
                                           sender, summary);
        if (handled == 0)
            handled = deliver(summary);
        debugPrint("DeviceDiscoveryServiceImpl", 3, "RecordTransferThread::run handleCommand, nRet = %d\n", handled);
    }
    return 0;
}
