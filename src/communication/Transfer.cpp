/*
 * Moves commands over stream or datagram sockets behind one interface, and creates such transports
 * by kind through a registry of creators. A stream receive reads the header, learns the body
 * length from it and then takes the body piece by piece; when the place in the byte stream is
 * lost, the connection is closed. A datagram receive takes one packet as it comes. Transports own
 * their socket, and calls that need one answer an error code or false while there is none.
 * openTransfer ties it together: find the creator, create, open, connect, hand over.
 */
#include "communication/Transfer.h"

#include "communication/ByteBuffer.h"
#include "Domain/DeviceInfoEx.h"
#include "VLSocket/NetSocket.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

using namespace TransferResult;

// ---- BaseTransfer --------------------------------------------------------------------------

BaseTransfer::~BaseTransfer() { close(); }

// The base refuses a head parser; StreamTransfer, which has to find where commands end, overrides
// this.
bool BaseTransfer::setHeadParser(const SafePointer<ICommandHeadParser>&) { return false; }

int BaseTransfer::openSocket(int socketType)
{
    const int addressType = m_ipVersion == 2 ? NetSocket::kIPv6 : NetSocket::kIPv4;
    // The new socket replaces m_socket only after it has opened, so a failed open leaves the
    // present one in place.
    std::unique_ptr<NetSocket> socket(new NetSocket(addressType, socketType));
    if (!socket->open())
        return kOpenFailed;
    m_socket = std::move(socket);
    return 0;
}

// Can be called repeatedly: without a socket there is nothing to do and the answer is still 0.
int BaseTransfer::close()
{
    if (m_socket) {
        m_socket->close();
        m_socket.reset();
    }
    return 0;
}

int BaseTransfer::setReuseAddress(bool on)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->setReuseAddress(on) ? 0 : kReuseFailed;
}

int BaseTransfer::bindAnyPort(const std::string& localIp)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->bindAnyPort(localIp.c_str()) ? 0 : kBindFailed;
}

int BaseTransfer::bind(const InetAddr& local)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->bindAddr(local) ? 0 : kBindFailed;
}

bool BaseTransfer::getLocalAddress(InetAddr& out) { return m_socket && m_socket->getLocalAddress(out); }

// Takes ownership of the socket; one held before is destroyed.
void BaseTransfer::setSocket(NetSocket* socket) { m_socket.reset(socket); }

int BaseTransfer::connect(const InetAddr& address, int timeoutMs)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->connectAddrTimed(address, timeoutMs) ? 0 : kConnectFailed;
}

int BaseTransfer::connectUntimed(const InetAddr& address)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->connectAddr(address) ? 0 : kConnectFailed;
}

// Broadcast and multicast are refused here and overridden by DatagramTransfer.
bool BaseTransfer::setBroadcast(bool) { return false; }
bool BaseTransfer::joinGroup(const InetAddr&) { return false; }
bool BaseTransfer::openMulticast(const InetAddr&) { return false; }

// Goes by the socket held, not by the version the transport was built with: without a socket the
// answer is 1, even for a transport built for version 2.
int BaseTransfer::getIPVersion()
{
    return m_socket && m_socket->getAddressType() == NetSocket::kIPv6 ? 2 : 1;
}

bool BaseTransfer::setReceiveBufferSize(int bytes) { return m_socket && m_socket->setReceiveBufferSize(bytes); }

bool BaseTransfer::setSendBufferSize(int bytes) { return m_socket && m_socket->setSendBufferSize(bytes); }

// ---- StreamTransfer ------------------------------------------------------------------------

namespace {

// The socket as the stream transport's byte source.
class SocketByteSource : public IByteSource {
public:
    // Binds to the transport's unique_ptr itself and not to the socket inside it, so the source
    // follows each later open, close or setSocket. A read needs a socket to be present, which
    // byteSource checks.
    explicit SocketByteSource(const std::unique_ptr<NetSocket>& socket) : m_socket(socket) {}

    int readTimed(uint8_t* into, int count, int timeoutMs) override
    {
        const int n = m_socket->recvTimed(reinterpret_cast<char*>(into), count, timeoutMs, false);
        // Translates the socket's result codes into those of IByteSource; what is neither a
        // positive count nor a time-out becomes a failure.
        return n > 0 ? n : n == SocketResult::kTimedOut ? kTimedOut : kFailed;
    }

    int readPlain(uint8_t* into, int count) override
    {
        const int n = m_socket->recv(reinterpret_cast<char*>(into), count);
        return n > 0 ? n : n == SocketResult::kWouldBlock ? kWouldBlock : kFailed;
    }

private:
    const std::unique_ptr<NetSocket>& m_socket;
};

} // namespace

// The time-out of one receive: every read of the head and the body waits only for what is
// left of it. Once it has run out, no further read is made (the first read of a receive may
// still take what is already there).
class StreamTransfer::ReadClock {
public:
    using Clock = std::chrono::steady_clock;

    static ReadClock timed(int timeoutMs) { return ReadClock(true, timeoutMs); }
    static ReadClock plain() { return ReadClock(false, -1); }

    // Tells readSome which read to use, and with it which of time-out and would-block is an
    // expected answer.
    bool isTimed() const { return m_timed; }
    // The wait for the next read; false when the time-out has run out.
    bool nextWait(int& waitMs)
    {
        // A negative time-out has no deadline: it goes unchanged to each read.
        if (m_timeoutMs < 0) {
            waitMs = m_timeoutMs;
            return true;
        }
        // Rounded up, so that 0.4 ms left still gives a wait of 1 ms and not 0. With a time-out of
        // 100 ms of which the head used 60, the body's first read waits 40.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        // With a time-out of 0 the first call answers a wait of 0 and the second answers false.
        if (left <= 0 && m_reads > 0)
            return false;
        ++m_reads;
        waitMs = left > 0 ? static_cast<int>(left) : 0;
        return true;
    }

private:
    // The deadline is fixed once, at construction, so the clock has to be made when the receive
    // starts. Zero and negative time-outs put it at the present moment.
    ReadClock(bool timed, int timeoutMs)
        : m_timed(timed), m_timeoutMs(timeoutMs), m_deadline(Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0))
    {
    }

    bool m_timed;
    int m_timeoutMs;
    Clock::time_point m_deadline;
    int m_reads = 0;
};

// The base class part is built first, so m_socket exists when the source takes its reference to
// it.
StreamTransfer::StreamTransfer(int ipVersion) : BaseTransfer(ipVersion), m_socketSource(new SocketByteSource(m_socket))
{
    std::memset(m_headBuffer, 0, sizeof m_headBuffer);
}

StreamTransfer::~StreamTransfer() = default;

// A null parser is refused and the one in use stays.
bool StreamTransfer::setHeadParser(const SafePointer<ICommandHeadParser>& parser)
{
    if (parser.isNull())
        return false;
    m_headParser = parser;
    return true;
}

void StreamTransfer::setByteSource(std::shared_ptr<IByteSource> source) { m_source = std::move(source); }

// A source set from outside goes before the socket and works without one. The null answer lets the
// callers report kNoSocket.
IByteSource* StreamTransfer::byteSource()
{
    if (m_source)
        return m_source.get();
    return m_socket ? m_socketSource.get() : nullptr;
}

int StreamTransfer::open() { return openSocket(NetSocket::kStream); }

int StreamTransfer::close()
{
    // A source set from outside is dropped along with the socket, so byteSource finds nothing to
    // read from after a close.
    m_source.reset();
    return BaseTransfer::close();
}

// The address is unused, as the stream is already connected to its peer.
int StreamTransfer::send(const ByteBuffer& data, const InetAddr&, int timeoutMs)
{
    if (!m_socket)
        return kNoSocket;
    const int sent = m_socket->sendTimed(reinterpret_cast<const char*>(data.getReadPointer()), data.getLength(), timeoutMs);
    if (sent == SocketResult::kTimedOut)
        return kSendTimeout;
    // A partly sent message counts as failed, because the peer could not tell where the next
    // command begins.
    return sent == data.getLength() ? 0 : kSendFailed;
}

int StreamTransfer::sendNonBlocking(const ByteBuffer& data, const InetAddr&)
{
    if (!m_socket)
        return kNoSocket;
    const int sent = m_socket->sendNonBlocking(reinterpret_cast<const char*>(data.getReadPointer()), data.getLength(), true);
    if (sent == SocketResult::kTimedOut)
        return kSendTimeout;
    return sent == data.getLength() ? 0 : kSendFailed;
}

// Makes one read, which may bring fewer bytes than asked for; readHead and readBody loop until
// they have enough. The answer is a positive count or an error code.
int StreamTransfer::readSome(uint8_t* into, int count, ReadClock& clock)
{
    IByteSource* source = byteSource();
    if (source == nullptr)
        return kNoSocket;
    int n;
    if (clock.isTimed()) {
        int waitMs = 0;
        if (!clock.nextWait(waitMs))
            return kReadTimeout;
        n = source->readTimed(into, count, waitMs);
    } else {
        n = source->readPlain(into, count);
    }
    // The upper bound matters because callers advance their write position by n: a source claiming
    // more than was asked for would push it past the buffer.
    if (n > 0 && n <= count)
        return n;
    if (n == IByteSource::kTimedOut && clock.isTimed())
        return kReadTimeout;
    if (n == IByteSource::kWouldBlock && !clock.isTimed())
        return kWouldBlock;
    return kReadFailed;
}

// Forgets the collected head bytes so that the next read starts a new header. m_head, the parsed
// object, is kept, since receiveCommand still uses it.
void StreamTransfer::resetHead()
{
    std::memset(m_headBuffer, 0, sizeof m_headBuffer);
    m_headReceived = 0;
    m_headComplete = false;
}

// Progress lives in members, so a head interrupted by a time-out is continued by the next receive:
// if 10 of 24 bytes had arrived, that call asks for the other 14 and stores them from offset 10.
int StreamTransfer::readHead(ReadClock& clock)
{
    if (m_headParser.isNull())
        return kReadFailed;
    if (byteSource() == nullptr)
        return kNoSocket;
    const int headLength = m_headParser->getHeadLength();
    // The parser names the length, so it is held against the fixed buffer before anything is read
    // into it.
    if (headLength <= 0 || headLength > kHeadBufferSize)
        return kReadFailed;
    while (m_headReceived < static_cast<uint32_t>(headLength)) {
        const int n = readSome(m_headBuffer + m_headReceived, headLength - static_cast<int>(m_headReceived), clock);
        if (n < 0)
            return n;
        m_headReceived += static_cast<uint32_t>(n);
    }
    if (!m_headParser->parseCommandHead(m_headBuffer, static_cast<int>(m_headReceived), m_head))
        return kBadHead;
    return 0;
}

// Appends the body behind the head already in out. The buffer grows with the bytes that really
// arrive and not with the announced length, so a large announcement alone does not claim the
// memory.
int StreamTransfer::readBody(ByteBuffer& out, int headLength, uint32_t bodyLength, ReadClock& clock)
{
    uint32_t got = 0;
    while (got < bodyLength) {
        const uint32_t room = static_cast<uint32_t>(out.getCapacity() - headLength) - got;
        if (room == 0) {
            // Full: at most double what has arrived, never beyond the announced length.
            const uint32_t larger = got < bodyLength - got ? 2 * got : bodyLength;
            if (!out.grow(headLength + static_cast<int>(larger))) {
                out.setLength(headLength + static_cast<int>(got));
                return kNoTransport;
            }
            continue;
        }
        // Never asks for more than the rest of this body; further bytes belong to the next command
        // and must stay on the connection.
        const uint32_t want = room < bodyLength - got ? room : bodyLength - got;
        const int n = readSome(out.data() + headLength + got, static_cast<int>(want), clock);
        if (n < 0) {
            out.setLength(headLength + static_cast<int>(got));
            return n;
        }
        got += static_cast<uint32_t>(n);
        // Kept current after each read, so that out covers the head and just the body bytes that
        // have arrived if a later read fails.
        out.setLength(headLength + static_cast<int>(got));
    }
    return 0;
}

// Reads one command into out as head and body together: a body of 100 bytes behind a 24-byte head
// gives a length of 124. A time-out in the head leaves the connection open for another try, while
// an error in the body closes it.
int StreamTransfer::receiveCommand(ByteBuffer& out, ReadClock& clock)
{
    if (!m_headComplete) {
        const int r = readHead(clock);
        if (r == kBadHead) {
            // The bytes on the connection no longer begin a command: nothing after them can be
            // read in step.
            resetHead();
            close();
        }
        if (r != 0)
            return r;
        m_headComplete = true;
    }
    // The interface hands back the base type, and the body length is known to SDKCommandHeadInfo
    // alone; another head type ends in the refusal below.
    const auto* head = dynamic_cast<const SDKCommandHeadInfo*>(m_head.get());
    const int headLength = m_headParser->getHeadLength();
    const uint32_t bodyLength = head != nullptr ? head->getBodyLength() : 0;
    // Room for the head and the first piece of the body; the rest is taken as it arrives.
    const uint32_t firstPiece = bodyLength < kFirstBodyPiece ? bodyLength : kFirstBodyPiece;
    // The order counts: the limits are checked before the sum is narrowed to int for the
    // allocation, and the head bytes are copied into out before resetHead wipes them.
    if (head == nullptr || bodyLength > kMaxBodyLength || static_cast<long long>(headLength) + bodyLength > INT_MAX ||
        !out.allocate(headLength + static_cast<int>(firstPiece)) || !out.append(m_headBuffer, headLength)) {
        // The body cannot be taken, so the connection cannot be read in step any more.
        resetHead();
        close();
        return kNoTransport;
    }
    resetHead();
    const int r = readBody(out, headLength, bodyLength, clock);
    if (r != 0) {
        // Part of the body is still on its way: the connection is out of step.
        close();
        return r;
    }
    return 0;
}

int StreamTransfer::receive(ByteBuffer& out, int timeoutMs, InetAddr& from)
{
    // One clock serves the whole command, so head and body share the time-out.
    ReadClock clock = ReadClock::timed(timeoutMs);
    const int r = receiveCommand(out, clock);
    // The sender is filled in on success only; a failed body has closed the socket by now.
    if (r == 0)
        from = getPeerAddress();
    return r;
}

// After kWouldBlock within the head, another call carries on where this one stopped. Within the
// body the same answer closes the connection.
int StreamTransfer::receiveUntimed(ByteBuffer& out)
{
    ReadClock clock = ReadClock::plain();
    return receiveCommand(out, clock);
}

int StreamTransfer::listen(int backlog)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->listen(backlog) ? 0 : kListenFailed;
}

int StreamTransfer::accept(ITransfer& target, int timeoutMs)
{
    if (!m_socket)
        return kNoSocket;
    const int addressType = m_ipVersion == 2 ? NetSocket::kIPv6 : NetSocket::kIPv4;
    // Held by the unique_ptr until the target takes it, so the error returns below free it.
    std::unique_ptr<NetSocket> accepted(new NetSocket(addressType, NetSocket::kStream));
    const int r = m_socket->acceptInto(*accepted, timeoutMs);
    if (r == SocketResult::kError)
        return kAcceptFailed;
    if (r == SocketResult::kTimedOut)
        return kAcceptTimeout;
    target.setSocket(accepted.release());
    return 0;
}

InetAddr StreamTransfer::getPeerAddress() { return m_socket ? m_socket->getPeerAddress() : InetAddr(); }

void StreamTransfer::initSSL()
{
    if (m_socket)
        m_socket->getSSLCtxManager();
}

void StreamTransfer::closeSSL()
{
    if (m_socket)
        m_socket->closeSSL();
}

bool StreamTransfer::startSSLClient() { return m_socket && m_socket->startSSLClient(); }

bool StreamTransfer::startSSLServer(int timeoutMs) { return m_socket && m_socket->startSSLServer(timeoutMs); }

// ---- DatagramTransfer ----------------------------------------------------------------------

int DatagramTransfer::open() { return openSocket(NetSocket::kDatagram); }

// The peer is named with each datagram, so no connect is needed first; the time-out is not used.
int DatagramTransfer::send(const ByteBuffer& data, const InetAddr& peer, int)
{
    if (!m_socket)
        return kNoSocket;
    const int sent = m_socket->sendToAddr(reinterpret_cast<const char*>(data.getReadPointer()), data.getLength(), peer);
    if (sent == SocketResult::kError)
        return kSendFailed;
    if (sent == SocketResult::kTimedOut)
        return kSendTimeout;
    return 0;
}

int DatagramTransfer::receive(ByteBuffer& out, int timeoutMs, InetAddr& from)
{
    if (!m_socket)
        return kNoSocket;
    // Room for kDatagramSize bytes is made before the read, because a datagram is taken in one
    // piece and cannot be continued by a second read.
    if (!out.allocate(kDatagramSize))
        return kNoTransport;
    InetAddr source;
    const int n = m_socket->recvFromAddrTimed(reinterpret_cast<char*>(out.data()), out.getCapacity(), source, timeoutMs);
    if (n == SocketResult::kTimedOut)
        return kReadTimeout;
    if (n < 0)
        return kReadFailed;
    // Cuts the length to what arrived. A count of 0 is accepted as an empty message. The sender
    // goes both to the caller and into m_peer.
    out.setLength(n);
    from = source;
    m_peer = source;
    return 0;
}

// Connecting a datagram socket just fixes its peer address without a handshake, so there is
// nothing to wait for and the time-out is ignored.
int DatagramTransfer::connect(const InetAddr& address, int)
{
    if (!m_socket)
        return kNoSocket;
    return m_socket->connectAddr(address) ? 0 : kConnectFailed;
}

bool DatagramTransfer::setBroadcast(bool on) { return m_socket && m_socket->setBroadcast(on); }

bool DatagramTransfer::joinGroup(const InetAddr& group) { return m_socket && m_socket->joinMulticastGroup(group); }

bool DatagramTransfer::openMulticast(const InetAddr& group) { return m_socket && m_socket->openMulticast(group); }

// ---- TransferFactoryMap and the registrars -------------------------------------------------

TransferFactoryMap& TransferFactoryMap::instance()
{
    static TransferFactoryMap map;
    return map;
}

// The map owns the creator from here on, as unregisterFactory deletes it; it must therefore come
// from new.
void TransferFactoryMap::registerFactory(int kind, TransferCreator* creator)
{
    VLMutexGuard guard(m_lock, "communication\\TransferFactoryMap", 17);
    m_creators[kind] = creator;
}

// Pointers that getFactory gave out for this kind are invalid afterwards. An unknown kind is
// ignored.
void TransferFactoryMap::unregisterFactory(int kind)
{
    VLMutexGuard guard(m_lock, "communication\\TransferFactoryMap", 27);
    auto it = m_creators.find(kind);
    if (it == m_creators.end())
        return;
    delete it->second;
    m_creators.erase(it);
}

// The lock covers the lookup and not the use of the creator, which stays the map's property.
TransferCreator* TransferFactoryMap::getFactory(int kind)
{
    VLMutexGuard guard(m_lock, "communication\\TransferFactoryMap", 35);
    auto it = m_creators.find(kind);
    return it == m_creators.end() ? nullptr : it->second;
}

namespace {

template <class Transport>
class Creator : public TransferCreator {
public:
    ITransfer* create(int ipVersion) override { return new Transport(ipVersion); }
};

// Registers its creator on first use and takes it back at exit.
class TransferRegistrar {
public:
    TransferRegistrar(int kind, TransferCreator* creator) : m_kind(kind), m_creator(creator)
    {
        TransferFactoryMap::instance().registerFactory(kind, creator);
        // Set after the registration has returned, so the destructor takes back only what was
        // really registered.
        m_registered = true;
    }
    virtual ~TransferRegistrar()
    {
        // An exception leaving a destructor would end the program, so none gets out.
        try {
            if (m_registered)
                TransferFactoryMap::instance().unregisterFactory(m_kind);
        } catch (...) {
        }
        // Cleared and not deleted: unregisterFactory has already deleted the creator.
        m_creator = nullptr;
    }
    TransferCreator* getCreator() const { return m_creator; }

private:
    int m_kind;
    TransferCreator* m_creator;
    bool m_registered = false;
};

} // namespace

TransferCreator* datagramTransferCreator()
{
    TransferFactoryMap::instance(); // the map is made first, so it outlives the registrar
    // A local static is initialised once, even when several threads arrive together, so later
    // calls return the same creator.
    static TransferRegistrar registrar(TransferFactoryMap::kDatagram, new Creator<DatagramTransfer>());
    return registrar.getCreator();
}

TransferCreator* streamTransferCreator()
{
    // Statics are destroyed in reverse order of construction, so the map has to exist before this
    // registrar as well.
    TransferFactoryMap::instance();
    static TransferRegistrar registrar(TransferFactoryMap::kStream, new Creator<StreamTransfer>());
    return registrar.getCreator();
}

// Has to run before openTransfer, which answers kNoCreator for a kind that is not registered.
void registerTransferFactories()
{
    datagramTransferCreator();
    streamTransferCreator();
}

int openTransfer(const DeviceInfoEx& device, int kind, ITransfer*& out, int timeoutMs)
{
    TransferCreator* creator = TransferFactoryMap::instance().getFactory(kind);
    if (creator == nullptr)
        return kNoCreator;
    // The unique_ptr destroys the transport on each early return. The IP version comes from the
    // device's own address, while the connection goes to its connect address.
    std::unique_ptr<ITransfer> transfer(creator->create(device.getDeviceAddr().getIPProtoVer()));
    if (!transfer)
        return kNoTransport;
    // Open comes first because connect needs the socket it creates.
    int r = transfer->open();
    if (r != 0)
        return r;
    r = transfer->connect(device.getConnectAddr(), timeoutMs);
    if (r != 0)
        return r;
    // From here the caller owns the transport; on failure out is not touched.
    out = transfer.release();
    return 0;
}

int openTransfer(const DeviceInfoEx& device, int kind, SafePointer<ITransfer>& out, int timeoutMs)
{
    ITransfer* transfer = nullptr;
    const int r = openTransfer(device, kind, transfer, timeoutMs);
    if (r == 0)
        out = SafePointer<ITransfer>(transfer);
    return r;
}
