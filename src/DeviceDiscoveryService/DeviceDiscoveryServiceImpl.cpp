#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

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
    int type = 0;
    socklen_t length = sizeof type;
    return getsockopt(handle, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_DGRAM;
}

unsigned int interfaceIndexOf(const std::string& adapterName)
{
    return if_nametoindex(adapterName.c_str());
}

} // namespace

DeviceDiscoveryServiceImpl::DeviceDiscoveryServiceImpl(std::shared_ptr<IDiscoveryClock> clock)
    : clock(clock ? std::move(clock) : systemDiscoveryClock()),
      recordTransferThread(this),
      thread(new GThread(bind_funcobj0<int, RecordTransferThread>(&RecordTransferThread::run, &recordTransferThread),
                         "DeviceDiscoveryServiceImpl", threadNoop, threadNoop)),
      commandParser(SafePointer<ICommandProtocolParser>(new SDKCommandParser))
{
    registerTransferFactories();
    groupAddress.setIP(kIPv4Group);
    groupAddress.setPORT(31001);
    groupAddress.setIPProtoVer(1);
}

DeviceDiscoveryServiceImpl::~DeviceDiscoveryServiceImpl()
{
    stop();
}

void DeviceDiscoveryServiceImpl::setAdapterNames(const std::vector<std::string>& names)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    adapterNames = names;
}

void DeviceDiscoveryServiceImpl::setGroupAddress(const InetAddr& group)
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    groupAddress = group;
}

void DeviceDiscoveryServiceImpl::setDiscoveryListener(const SafePointer<IDeviceDiscoveryListener>& listener)
{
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
    if (thread->isRunning())
        return -11;
    const int result = openTransfers();
    if (result != 0)
        return result;
    // A new search asks at once, however recently the previous one did.
    lastSearchTimeMs = 0;
    return thread->start() ? 0 : -12;
}

void DeviceDiscoveryServiceImpl::stop()
{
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
    return static_cast<size_t>(readSelect.getCount());
}

bool DeviceDiscoveryServiceImpl::getAdapterAddresses(const std::string& adapterName, std::vector<std::string>& out)
{
    std::vector<qf::platform::NetAdapter> adapters;
    if (!qf::platform::netInterfaces().listAdapters(adapters))
        return false;
    for (const qf::platform::NetAdapter& adapter : adapters)
    {
        if (!adapter.ethernet || adapter.name != adapterName)
            continue;
        out.insert(out.end(), adapter.ipv4.begin(), adapter.ipv4.end());
        return !out.empty();
    }
    return false;
}

int DeviceDiscoveryServiceImpl::openTransfers()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    if (adapterNames.empty() || (groupAddress.getIP().empty() && groupAddress.getPORT() == 0) || !discoveryListener)
        return -661;

    InetAddr searchAddress = groupAddress;
    InetAddr answerAddress = groupAddress;
    answerAddress.setPORT(static_cast<uint16_t>(groupAddress.getPORT() + 1));

    for (const std::string& adapterName : adapterNames)
    {
        SafePointer<ITransfer> search;
        int result = openTransfer(searchAddress, search, adapterName);
        if (result != 0)
            return result;
        SafePointer<ITransfer> answer;
        result = openTransfer(answerAddress, answer, adapterName);
        if (result != 0)
        {
            search->close();
            return result;
        }
        std::vector<std::string> addresses;
        getAdapterAddresses(adapterName, addresses);
        InetAddr interfaceAddress;
        interfaceAddress.setIP(addresses.empty() ? std::string() : addresses.front());
        interfaceAddress.setPORT(static_cast<uint16_t>(interfaceIndexOf(adapterName)));
        interfaceAddress.setIPProtoVer(groupAddress.getIPProtoVer());

        const SocketHandle searchHandle = search->getSocket()->getHandle();
        searchTransfers[searchHandle] = OpenTransfer{search, interfaceAddress};
        const SocketHandle answerHandle = answer->getSocket()->getHandle();
        readSelect.addSocket(answerHandle);
        answerTransfers[answerHandle] = OpenTransfer{answer, interfaceAddress};
    }
    return 0;
}

int DeviceDiscoveryServiceImpl::openTransfer(const InetAddr& address, SafePointer<ITransfer>& out,
                                             const std::string& adapterName)
{
    TransferCreator* factory = TransferFactoryMap::instance().getFactory(kDatagramTransfer);
    if (factory == nullptr)
        return -217;
    try
    {
        ITransfer* created = factory->create(address.getIPProtoVer());
        if (created == nullptr)
            return -2;
        out = SafePointer<ITransfer>(created);
    }
    catch (...)
    {
        return -202;
    }

    int result = out->open();
    if (result != 0)
        return result;
    out->setReuseAddress(true);
    const SocketHandle handle = out->getSocket()->getHandle();

    if (address.getIPProtoVer() == 1)
    {
        std::vector<std::string> addresses;
        if (!getAdapterAddresses(adapterName, addresses))
            return -214;
        sockaddr_in local;
        memset(&local, 0, sizeof local);
        local.sin_family = AF_INET;
        local.sin_port = htons(address.getPORT());
        if (inet_pton(AF_INET, addresses.front().c_str(), &local.sin_addr) != 1 ||
            bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        {
            debugPrint("DeviceDiscoveryServiceImpl", 1, "DeviceDiscoveryServiceImpl::openTransfer bind() error iiiiiiiiiiii \n");
            return -203;
        }
        // Binding to an address does not choose the interface a multicast leaves by: name it.
        if (setsockopt(handle, IPPROTO_IP, IP_MULTICAST_IF, &local.sin_addr, sizeof local.sin_addr) != 0)
            return -215;
        ip_mreq membership;
        memset(&membership, 0, sizeof membership);
        if (inet_pton(AF_INET, address.getIP().c_str(), &membership.imr_multiaddr) != 1)
            return -215;
        membership.imr_interface = local.sin_addr;
        if (setsockopt(handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0)
            return -215;
    }
    else if (address.getIPProtoVer() == 2)
    {
        addrinfo hints;
        memset(&hints, 0, sizeof hints);
        hints.ai_family = AF_INET6;
        hints.ai_socktype = SOCK_DGRAM;
        hints.ai_flags = AI_PASSIVE;
        addrinfo* wildcard = nullptr;
        const std::string port = std::to_string(address.getPORT());
        if (getaddrinfo(nullptr, port.c_str(), &hints, &wildcard) != 0 || wildcard == nullptr)
            return -203;
        const int bound = bind(handle, wildcard->ai_addr, wildcard->ai_addrlen);
        freeaddrinfo(wildcard);
        if (bound != 0)
            return -203;
        ipv6_mreq membership;
        memset(&membership, 0, sizeof membership);
        if (inet_pton(AF_INET6, address.getIP().c_str(), &membership.ipv6mr_multiaddr) != 1)
            return -215;
        membership.ipv6mr_interface = interfaceIndexOf(adapterName);
        if (membership.ipv6mr_interface != 0)
            setsockopt(handle, IPPROTO_IPV6, IPV6_MULTICAST_IF, &membership.ipv6mr_interface,
                       sizeof membership.ipv6mr_interface);
        if (setsockopt(handle, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) != 0)
            return -215;
    }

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
        membership.ipv6mr_interface = entry.interfaceAddress.getPORT();
        setsockopt(handle, IPPROTO_IPV6, IPV6_LEAVE_GROUP, &membership, sizeof membership);
        return;
    }
    ip_mreq membership;
    memset(&membership, 0, sizeof membership);
    inet_pton(AF_INET, kIPv4Group, &membership.imr_multiaddr);
    if (inet_pton(AF_INET, entry.interfaceAddress.getIP().c_str(), &membership.imr_interface) != 1)
        membership.imr_interface.s_addr = htonl(INADDR_ANY);
    setsockopt(handle, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership);
}

void DeviceDiscoveryServiceImpl::closeTransfers()
{
    VLMutexGuard guard(lock, __FILE__, __LINE__);
    for (auto* transfers : {&answerTransfers, &searchTransfers})
    {
        for (auto& entry : *transfers)
        {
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
        return -401;
    InetAddr group;
    {
        VLMutexGuard guard(lock, __FILE__, __LINE__);
        group = groupAddress;
    }
    for (auto& entry : searchTransfers)
        entry.second.transfer->send(request, group, kSendTimeoutMs);
    return 0;
}

int DeviceDiscoveryServiceImpl::receiveDiscoveryMessage(const SafePointer<ITransfer>& transfer,
                                                        SafePointer<CommandParam>& out, InetAddr& sender)
{
    if (!transfer)
        return -4;
    ByteBuffer datagram;
    const int result = transfer->receive(datagram, kReceiveTimeoutMs, sender);
    if (result != 0)
        return result;
    SafePointer<CommandParam> command;
    if (!commandParser->parseCommand(datagram, command))
        return -404;
    out = command;
    return 0;
}

int DeviceDiscoveryServiceImpl::handleDiscoveryReply(const SafePointer<CommandParam>& command, const InetAddr& sender)
{
    if (!command)
        return -661;
    const SDKCommandParam* parsed = dynamic_cast<const SDKCommandParam*>(command.get());
    if (parsed == nullptr)
        return -661;
    for (const SafePointer<BaseDomain>& record : parsed->getBodies())
    {
        if (record->getDomainType() != DeviceSummaryInfo::kDomainType)
            continue;
        const DeviceSummaryInfo summary = static_cast<const DeviceSummaryInfo&>(*record);
        // Only the device itself speaks for its address: an answer naming another host would
        // make the login probe send the user's credentials wherever the sender chose.
        if (!sameHost(summary.getDeviceIP(), sender.getIP()))
            return -661;
        SafePointer<IDeviceDiscoveryListener> listener;
        {
            VLMutexGuard guard(lock, __FILE__, __LINE__);
            if (!discoveryListener)
                return -661;
            listener = discoveryListener;
        }
        listener->onDeviceFound(summary);
        return 0;
    }
    return -661;
}

int DeviceDiscoveryServiceImpl::runRecordTransfer()
{
    if (answerTransfers.empty())
        return -1;

    const int64_t now = clock->nowMilliseconds();
    if (static_cast<int64_t>(searchPeriod.load()) * 1000 <= now - lastSearchTimeMs)
    {
        // The period runs from the moment the search was due, read once: a clock read after
        // the send would let a slow send push every later search back.
        sendSearchRequest();
        lastSearchTimeMs = now;
    }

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
        auto found = answerTransfers.find(handle);
        if (found == answerTransfers.end())
            continue;
        SafePointer<CommandParam> command;
        InetAddr sender;
        const int result = receiveDiscoveryMessage(found->second.transfer, command, sender);
        if (result == -213 || result == -404 || (result == -212 && socketStillUsable(handle)))
        {
            // A time-out, or one datagram that is no device command: drop it, keep listening.
            continue;
        }
        if (result != 0)
        {
            readSelect.removeSocket(handle);
            continue;
        }
        const int handled = handleDiscoveryReply(command, sender);
        debugPrint("DeviceDiscoveryServiceImpl", 3, "RecordTransferThread::run handleCommand, nRet = %d\n", handled);
    }
    return 0;
}
