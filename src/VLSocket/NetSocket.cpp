/*
 * Carries stream and datagram traffic over one system socket, plain or through OpenSSL. Each
 * public call turns the system's answer into a bool, a byte count or a SocketResult code, and
 * failures worth keeping go through reportSocketError into m_failureCode, which open() resets. A
 * stream socket is opened, then connected or accepted, and only then may startSSLClient or
 * startSSLServer put SSL on top. From that point m_sslRunning sends the stream data calls down the
 * SSL path on a non-blocking handle, until closeSSL returns the socket to plain blocking use.
 */
#include "VLSocket/NetSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "Technic/WaitCancel.h"
#include "VLSocket/PollWait.h"
#include "VLSocket/SSLCtxManager.h"

namespace {

// Keep-alive: idle time before the first probe and time between probes.
constexpr int kKeepAliveSeconds = 3;
// sendAll gives each send this long.
constexpr int kSendAllTimeoutMs = 300;
// sendNonBlocking gives up after this many readiness polls.
constexpr int kMaxSendPolls = 100;
// The SSL loops: pause between tries, bytes per call, tries without a positive time-out.
constexpr int kSSLRetryPauseMs = 100;
constexpr int kSSLPieceSize = 1024;
constexpr int kSSLDefaultTries = 30;

// POSIX allows the two codes to differ, so both are tested.
bool isWouldBlock(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK;
}

// Errors that leave a stream socket usable: ENOENT, EPIPE, EADDRINUSE and ECONNRESET
// (2, 32, 98 and 104).
bool isIgnoredError(int code)
{
    return code == ENOENT || code == EPIPE || code == EADDRINUSE || code == ECONNRESET;
}

// The first result of one getaddrinfo look-up, freed with the object.
class AddressList {
public:
    AddressList() = default;
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;
    ~AddressList()
    {
        if (m_list != nullptr)
            freeaddrinfo(m_list);
    }

    // Call this once per object: a second look-up would overwrite m_list without freeing the first
    // list. The accessors below may be used only after it has answered true, as they read m_list
    // unchecked.
    bool lookUp(const char* node, uint16_t port, int family, int socketType, int flags)
    {
        addrinfo hints;
        std::memset(&hints, 0, sizeof hints);
        // The family and type narrow the results to what the socket can use, so taking the first
        // one is enough.
        hints.ai_family = family;
        hints.ai_socktype = socketType;
        hints.ai_flags = flags;
        char service[16];
        std::snprintf(service, sizeof service, "%d", static_cast<int>(port));
        return getaddrinfo(node, service, &hints, &m_list) == 0 && m_list != nullptr;
    }
    const sockaddr* address() const { return m_list->ai_addr; }
    socklen_t length() const { return m_list->ai_addrlen; }
    int family() const { return m_list->ai_family; }

private:
    addrinfo* m_list = nullptr;
};

// The numeric host and port of an address; the host is formed in a buffer of the system's
// largest host size, so long texts (IPv6 with an interface suffix) are never cut.
bool numericName(const sockaddr* address, socklen_t length, std::string& host, uint16_t& port)
{
    char hostText[NI_MAXHOST];
    char serviceText[NI_MAXSERV];
    // The numeric flags keep this from asking a name server, so it does not wait on the network.
    if (getnameinfo(address, length, hostText, sizeof hostText, serviceText, sizeof serviceText,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return false;
    host = hostText;
    port = static_cast<uint16_t>(std::strtoul(serviceText, nullptr, 10));
    return true;
}

// Sends once, repeating only when a signal interrupted the call before anything was sent.
// MSG_NOSIGNAL turns a write to a closed connection into EPIPE instead of SIGPIPE. The answer may
// be less than length, and errno is still that of the send when it is negative.
ssize_t sendRaw(SocketHandle handle, const char* data, int length)
{
    ssize_t sent;
    do {
        sent = ::send(handle, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

ssize_t sendToRaw(SocketHandle handle, const char* data, int length, const sockaddr* address,
                  socklen_t addressLength)
{
    ssize_t sent;
    do {
        sent = ::sendto(handle, data, static_cast<size_t>(length), MSG_NOSIGNAL, address,
                        addressLength);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

ssize_t recvRaw(SocketHandle handle, char* buffer, int size)
{
    ssize_t received;
    do {
        received = ::recv(handle, buffer, static_cast<size_t>(size), 0);
    } while (received < 0 && errno == EINTR);
    return received;
}

// The SSL library writes to the socket itself, without MSG_NOSIGNAL. While an SSL call runs,
// SIGPIPE is held back for the calling thread, and one raised by that call is taken away
// before the thread's signal mask is restored, so a peer that resets the connection gives an
// error result instead of ending the process.
class SigpipeHeldBack {
public:
    SigpipeHeldBack()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        // A SIGPIPE that was pending before belongs to someone else, so the destructor must not
        // consume it.
        m_pendingBefore = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        m_blocked = pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous) == 0;
    }
    ~SigpipeHeldBack()
    {
        if (!m_blocked)
            return;
        if (!m_pendingBefore) {
            sigset_t pending;
            sigemptyset(&pending);
            if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
                const timespec noWait{0, 0};
                // With a zero time-out this takes the pending signal without waiting for one; the
                // loop only repeats a call cut short by another signal.
                while (sigtimedwait(&m_pipe, nullptr, &noWait) < 0 && errno == EINTR) {
                }
            }
        }
        // Restoring the mask comes last: a SIGPIPE still pending at this point would be delivered
        // as soon as it is unblocked.
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_pendingBefore = false;
    bool m_blocked = false;
};

// A null pointer is accepted together with length 0. Negative lengths must be stopped here,
// because the raw calls cast the length to size_t and would see a huge size.
bool badBuffer(const void* data, int length)
{
    return length < 0 || (data == nullptr && length > 0);
}

// Runs step (given the bytes done so far) until length bytes are done; a time-out from a step
// ends with kTimedOut, any other answer below 1 with kError.
template <class Step>
int repeatUntilWhole(int length, Step step)
{
    // For a length of 10 and steps that move 4, 4 and 2 bytes, step sees 0, 4 and 8. A length of 0
    // answers 0 without a step. When a step fails, the count done so far is not reported, so the
    // caller cannot resume the transfer.
    int done = 0;
    while (done < length) {
        const int moved = step(done);
        if (moved == SocketResult::kTimedOut)
            return SocketResult::kTimedOut;
        if (moved <= 0)
            return SocketResult::kError;
        done += moved;
    }
    return length;
}

void fillAddress(InetAddr& target, const std::string& host, uint16_t port, int addressType)
{
    target.setIP(host);
    target.setPORT(port);
    target.setIPProtoVer(addressType);
}

// Asks the handshake to check that the peer's certificate names this address (or, for a
// text that is not a numeric address, this host name).
bool expectPeerName(SSL* ssl, const std::string& peerText)
{
    // Certificates carry no interface suffix, so "fe80::1%eth0" is checked as "fe80::1". Without a
    // suffix find gives npos and the whole text is kept.
    const std::string address = peerText.substr(0, peerText.find('%'));
    if (address.empty())
        return false;
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, address.c_str()) == 1)
        return true;
    // The failed attempt to read the text as an address may leave an entry in the error queue,
    // which must not be mistaken for a later failure.
    ERR_clear_error();
    // The host name is also sent in the handshake (SNI), so a server with several names can pick
    // its certificate. A numeric address returns above and is not sent.
    return SSL_set1_host(ssl, address.c_str()) == 1 &&
           SSL_set_tlsext_host_name(ssl, address.c_str()) == 1;
}

} // namespace

NetSocket::NetSocket(int addressType, int socketType)
    : m_addressType(addressType),
      m_family(addressType == kIPv6 ? AF_INET6 : AF_INET),
      m_socketType(socketType)
{
}

NetSocket::~NetSocket()
{
    // Ends SSL and closes the handle, so an adopted or accepted handle also ends with this object.
    close();
}

int NetSocket::systemSocketType() const
{
    if (m_socketType == kStream)
        return SOCK_STREAM;
    if (m_socketType == kDatagram)
        return SOCK_DGRAM;
    // Any other type becomes -1, which the system's calls do not accept as a socket type.
    return -1;
}

void NetSocket::reportSocketError()
{
    // Reads errno, so it must follow the failed call directly, with no other system call between
    // them.
    reportSocketError(errno);
}

void NetSocket::reportSocketError(int code)
{
    if (isIgnoredError(code))
        return;
    // Only stream sockets keep a failure; a datagram socket can fail for one peer and still serve
    // the next, so its errors show in the result alone.
    if (m_socketType == kStream)
        m_failureCode = code;
}

// With record false a failure is answered but not kept in m_failureCode. That is for options the
// socket can work without, such as those set by open().
bool NetSocket::setIntOption(int level, int name, int value, bool record)
{
    if (::setsockopt(m_handle, level, name, &value, sizeof value) == 0)
        return true;
    if (record)
        reportSocketError();
    return false;
}

// The value is written only on success; on failure the caller's variable keeps what it held.
bool NetSocket::getIntOption(int level, int name, int& value, bool record)
{
    int read = 0;
    socklen_t length = sizeof read;
    if (::getsockopt(m_handle, level, name, &read, &length) == 0) {
        value = read;
        return true;
    }
    if (record)
        reportSocketError();
    return false;
}

// Answers 0 when ready, kTimedOut when the time ran out and kError when the wait failed.
int NetSocket::waitFor(short events, int timeoutMs)
{
    // poll skips negative descriptors, so without this test a closed socket would look like a
    // time-out.
    if (m_handle < 0) {
        reportSocketError(EBADF);
        return SocketResult::kError;
    }
    pollfd entry;
    entry.fd = m_handle;
    entry.events = events;
    entry.revents = 0;
    const int result = vlsocket::pollFor(&entry, 1, timeoutMs);
    if (result < 0) {
        reportSocketError();
        return SocketResult::kError;
    }
    if (result == 0)
        return SocketResult::kTimedOut;
    // poll reports a descriptor that is not open through revents and not through its result, so it
    // needs its own test.
    if (entry.revents & POLLNVAL) {
        reportSocketError(EBADF);
        return SocketResult::kError;
    }
    // Errors and hang-ups count as ready: the next call on the socket reports them.
    return 0;
}

bool NetSocket::open()
{
    const SocketHandle handle = ::socket(m_family, systemSocketType() | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        reportSocketError();
        return false;
    }
    // Stored before the options are set, because the option helpers work on m_handle.
    m_handle = handle;
    if (m_socketType == kStream) {
        // The answers of these two are ignored: a socket without them still carries data.
        setNoDelay();
        enableKeepAlive();
    }
    int size = -1;
    // The send buffer size is known for stream sockets only; -1 stands for a datagram socket or a
    // size that could not be read.
    if (m_socketType == kDatagram || !getIntOption(SOL_SOCKET, SO_SNDBUF, size, false))
        size = -1;
    m_sendBufferSize = size;
    // A new socket has no send time-out, whatever the one before it had.
    m_sendTimeoutMs = 0;
    m_failureCode = 0;
    return true;
}

bool NetSocket::enableKeepAlive()
{
    if (!setIntOption(SOL_SOCKET, SO_KEEPALIVE, 1, false))
        return false;
    // The interval is set even if the idle time could not be, so one refused option does not cost
    // the other.
    const bool idle = setIntOption(IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveSeconds, false);
    const bool interval = setIntOption(IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveSeconds, false);
    return idle && interval;
}

bool NetSocket::close()
{
    // SSL goes first: its shutdown message is written to the handle, and closeSSL changes the
    // handle's flags. After the close the number may already belong to another descriptor. A
    // second close finds both parts gone and does nothing.
    closeSSL();
    if (m_handle >= 0) {
        ::close(m_handle);
        m_handle = kInvalidSocketHandle;
    }
    return true;
}

// The shared body of bind and connect, whose system calls have the same signature. The flags
// decide how ip is read: with AI_NUMERICHOST a host name fails at once, without it the name is
// looked up.
bool NetSocket::callOnAddress(const char* ip, uint16_t port, int flags,
                              int (*call)(int, const sockaddr*, socklen_t))
{
    if (ip == nullptr)
        return false;
    AddressList address;
    if (!address.lookUp(ip, port, m_family, systemSocketType(), flags))
        return false;
    // Asked after the look-up, which can take time for a host name, so the answer is current when
    // the system call is made.
    if (refused())
        return false;
    if (call(m_handle, address.address(), address.length()) != 0) {
        reportSocketError();
        return false;
    }
    return true;
}

bool NetSocket::bind(const char* ip, uint16_t port)
{
    return callOnAddress(ip, port, AI_PASSIVE, &::bind);
}

// Binds with port 0, for which the system picks a free port; getLocalAddress tells which one. A
// null ip binds to all interfaces.
bool NetSocket::bindAnyPort(const char* ip)
{
    if (refused())
        return false;
    if (m_family == AF_INET6) {
        if (ip != nullptr)
            return bind(ip, 0);
        sockaddr_in6 any;
        std::memset(&any, 0, sizeof any);
        any.sin6_family = AF_INET6;
        any.sin6_addr = in6addr_any;
        if (::bind(m_handle, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
            reportSocketError();
            return false;
        }
        return true;
    }
    // The port stays 0 from the memset. inet_aton overwrites the any-address only when ip is
    // given, and a text it cannot read ends the call before the bind.
    sockaddr_in local;
    std::memset(&local, 0, sizeof local);
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (ip != nullptr && inet_aton(ip, &local.sin_addr) == 0)
        return false;
    if (::bind(m_handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        reportSocketError();
        return false;
    }
    return true;
}

bool NetSocket::bindAddr(const InetAddr& addr)
{
    return bind(addr.getIP().c_str(), addr.getPORT());
}

// Sends to one address in pieces: 2500 bytes with a pieceSize of 1000 go out as 1000, 1000 and
// 500, each a datagram of its own on a datagram socket. With onePiece the loop ends after the
// first send. If a later piece fails the answer is kError, although the earlier ones have left.
int NetSocket::sendToPieces(const char* data, int length, const char* ip, uint16_t port,
                            int pieceSize, bool onePiece)
{
    if (badBuffer(data, length))
        return SocketResult::kError;
    AddressList address;
    // A null or empty ip becomes a null node, which with AI_PASSIVE gives the wildcard address.
    const char* node = (ip != nullptr && ip[0] != '\0') ? ip : nullptr;
    if (!address.lookUp(node, port, m_family, systemSocketType(), AI_PASSIVE | AI_NUMERICHOST))
        return SocketResult::kError;
    if (refused())
        return SocketResult::kError;
    int total = 0;
    do {
        // The lower bound of 0 keeps a negative piece size from becoming a huge size_t. Such a
        // piece sends 0 bytes, and the test for 0 below then ends the loop, which would otherwise
        // never advance.
        const int piece = std::max(0, std::min(pieceSize, length - total));
        const ssize_t sent =
            sendToRaw(m_handle, data + total, piece, address.address(), address.length());
        if (sent < 0) {
            reportSocketError();
            return SocketResult::kError;
        }
        if (sent == 0)
            return SocketResult::kError;
        total += static_cast<int>(sent);
    } while (!onePiece && total < length);
    return total;
}

int NetSocket::sendToChunked(const char* data, int length, const char* ip, uint16_t port,
                             int pieceSize)
{
    return sendToPieces(data, length, ip, port, pieceSize, false);
}

int NetSocket::sendTo(const char* data, int length, const char* ip, uint16_t port)
{
    // The piece size is the whole length, so the data stays in one datagram.
    return sendToPieces(data, length, ip, port, length, true);
}

int NetSocket::sendToAddrChunked(const char* data, int length, InetAddr addr, int pieceSize)
{
    // A text returned by value lives until the whole call has returned, so the pointer stays valid
    // for the send.
    return sendToChunked(data, length, addr.getIP().c_str(), addr.getPORT(), pieceSize);
}

int NetSocket::sendToAddr(const char* data, int length, InetAddr addr)
{
    return sendTo(data, length, addr.getIP().c_str(), addr.getPORT());
}

int NetSocket::sendToAddrForward(const char* data, int length, InetAddr addr)
{
    return sendToAddr(data, length, addr);
}

int NetSocket::waitReadable(int timeoutMs)
{
    if (refused())
        return SocketResult::kError;
    return waitFor(POLLIN, timeoutMs);
}

int NetSocket::waitWritable(int timeoutMs)
{
    if (refused())
        return SocketResult::kError;
    return waitFor(POLLOUT, timeoutMs);
}

// Receives once and gives the sender as numeric text. host and port are written only when the
// sender's address could be turned into text.
int NetSocket::recvFromHost(char* buffer, int size, std::string& host, uint16_t& port)
{
    if (refused() || badBuffer(buffer, size))
        return SocketResult::kError;
    sockaddr_storage from;
    socklen_t fromLength = sizeof from;
    ssize_t received;
    do {
        // recvfrom overwrites the length with the size of the address it stored, so each try must
        // start from the full size.
        fromLength = sizeof from;
        received = ::recvfrom(m_handle, buffer, static_cast<size_t>(size), 0,
                              reinterpret_cast<sockaddr*>(&from), &fromLength);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        reportSocketError();
        return SocketResult::kError;
    }
    // For a stream 0 means the peer has closed; an empty datagram is answered the same way.
    if (received == 0)
        return SocketResult::kError;
    if (!numericName(reinterpret_cast<const sockaddr*>(&from), fromLength, host, port))
        return SocketResult::kError;
    return static_cast<int>(received);
}

int NetSocket::recvFrom(char* buffer, int size, char* hostOut, int hostOutSize,
                        uint16_t& portOut)
{
    std::string host;
    uint16_t port = 0;
    const int received = recvFromHost(buffer, size, host, port);
    if (received < 0)
        return SocketResult::kError;
    if (hostOut == nullptr || static_cast<long long>(host.size()) >= hostOutSize)
        return SocketResult::kError;
    std::memcpy(hostOut, host.c_str(), host.size() + 1);
    portOut = port;
    return received;
}

int NetSocket::recvFromAddr(char* buffer, int size, InetAddr& from)
{
    std::string host;
    uint16_t port = 0;
    const int received = recvFromHost(buffer, size, host, port);
    if (received < 0)
        return SocketResult::kError;
    // Reached only on success, so a failed receive leaves the caller's address as it was.
    fillAddress(from, host, port, m_addressType);
    return received;
}

int NetSocket::recvFromAddrTimed(char* buffer, int size, InetAddr& from, int timeoutMs)
{
    const int ready = waitReadable(timeoutMs);
    // Passes on kTimedOut or kError as they are; only 0 means there is something to receive.
    if (ready != 0)
        return ready;
    return recvFromAddr(buffer, size, from);
}

// Expects a handle already made non-blocking by connectTimed; otherwise connect itself would wait
// and timeoutMs would have no effect.
bool NetSocket::startTimedConnect(const char* ip, uint16_t port, int timeoutMs)
{
    if (ip == nullptr)
        return false;
    AddressList address;
    // Numeric addresses only, so no name look-up can use up time outside timeoutMs.
    if (!address.lookUp(ip, port, m_family, systemSocketType(), AI_NUMERICHOST))
        return false;
    const int started = ::connect(m_handle, address.address(), address.length());
    // A connection refused at once (the loopback does that) must not pass for a success.
    if (started != 0 && errno != EINPROGRESS && errno != EINTR && errno != EAGAIN)
        return false;
    if (refused())
        return false;
    // A connect that succeeded at once needs no wait. Otherwise the socket becomes writable when
    // the attempt ends, whether it worked or not.
    if (started != 0 && waitFor(POLLOUT, timeoutMs) != 0)
        return false;
    int pending = 0;
    // SO_ERROR tells the two apart: 0 means connected, anything else is the reason for the
    // failure.
    return getIntOption(SOL_SOCKET, SO_ERROR, pending, false) && pending == 0;
}

bool NetSocket::connectTimed(const char* ip, uint16_t port, int timeoutMs)
{
    if (!setNonBlocking(true))
        return false;
    const bool connected = startTimedConnect(ip, port, timeoutMs);
    // Blocking again whatever the outcome.
    if (!setNonBlocking(false) || !connected)
        return false;
    // Kept only after a success. startSSLClient later takes from it the name that the peer's
    // certificate must carry.
    fillAddress(m_peerAddress, ip, port, m_addressType);
    return true;
}

bool NetSocket::connect(const char* ip, uint16_t port)
{
    if (!callOnAddress(ip, port, AI_NUMERICHOST, &::connect))
        return false;
    // startSSLClient needs this as well: with no peer text expectPeerName refuses, and the
    // handshake is not tried.
    fillAddress(m_peerAddress, ip, port, m_addressType);
    return true;
}

bool NetSocket::connectAddrTimed(const InetAddr& addr, int timeoutMs)
{
    return connectTimed(addr.getIP().c_str(), addr.getPORT(), timeoutMs);
}

bool NetSocket::connectAddr(const InetAddr& addr)
{
    return connect(addr.getIP().c_str(), addr.getPORT());
}

bool NetSocket::listen(int backlog)
{
    if (refused())
        return false;
    if (::listen(m_handle, backlog) != 0) {
        reportSocketError();
        return false;
    }
    return true;
}

// Waits for a connection and takes it. On 0 the caller owns handle; on any other answer handle is
// unchanged and nothing is left open.
int NetSocket::acceptHandle(int timeoutMs, SocketHandle& handle, std::string& host,
                            uint16_t& port)
{
    if (refused())
        return SocketResult::kError;
    const int ready = waitFor(POLLIN, timeoutMs);
    if (ready != 0)
        return ready;
    // Asked again, because things may have changed during a long wait.
    if (refused())
        return SocketResult::kError;
    sockaddr_storage from;
    socklen_t fromLength;
    SocketHandle accepted;
    do {
        fromLength = sizeof from;
        accepted = ::accept4(m_handle, reinterpret_cast<sockaddr*>(&from), &fromLength,
                             SOCK_CLOEXEC);
    } while (accepted < 0 && errno == EINTR);
    if (accepted < 0) {
        reportSocketError();
        return SocketResult::kError;
    }
    // The new connection has to be closed here, since the caller gets no handle and could not
    // close it.
    if (!numericName(reinterpret_cast<const sockaddr*>(&from), fromLength, host, port)) {
        ::close(accepted);
        return SocketResult::kError;
    }
    handle = accepted;
    return 0;
}

void NetSocket::adoptAccepted(NetSocket& target, SocketHandle handle, const std::string& host,
                              uint16_t port) const
{
    // From here target owns the handle and closes it in its own close().
    target.m_handle = handle;
    target.m_family = m_family;
    // The accepted socket starts with the listener's send time-out.
    target.m_sendTimeoutMs = m_sendTimeoutMs;
    fillAddress(target.m_peerAddress, host, port, m_addressType);
}

int NetSocket::acceptInto(NetSocket& target, int timeoutMs)
{
    SocketHandle handle = kInvalidSocketHandle;
    std::string host;
    uint16_t port = 0;
    const int result = acceptHandle(timeoutMs, handle, host, port);
    // A time-out or an error leaves target untouched.
    if (result != 0)
        return result;
    adoptAccepted(target, handle, host, port);
    return 0;
}

int NetSocket::accept(std::unique_ptr<NetSocket>& out, int timeoutMs)
{
    SocketHandle handle = kInvalidSocketHandle;
    std::string host;
    uint16_t port = 0;
    const int result = acceptHandle(timeoutMs, handle, host, port);
    if (result != 0)
        return result;
    // The new socket is made only once a connection is there, so a failed call keeps whatever out
    // held. It gets the listener's address and socket types but is not opened: its handle is the
    // accepted one.
    out.reset(new NetSocket(m_addressType, m_socketType));
    adoptAccepted(*out, handle, host, port);
    return 0;
}

// Sends once on a plain socket, so the count may be less than length, but sends everything when
// SSL runs. The time-out is a socket option for the plain path and a number of tries for the SSL
// path.
int NetSocket::sendTimed(const char* data, int length, int timeoutMs)
{
    // A stopped thread sends nothing more (Technic/WaitCancel.h).
    if (waitCancelled()) {
        reportSocketError(ECANCELED);
        return SocketResult::kError;
    }
    // Every time-out below 1 becomes 0, which the socket option takes as no limit.
    if (timeoutMs < 1)
        timeoutMs = 0;
    // The last value set is remembered, so repeated sends with the same time-out save a system
    // call. m_sendTimeoutMs must therefore match the socket, which is why open() and adoptAccepted
    // set it as well.
    if (timeoutMs != m_sendTimeoutMs) {
        m_sendTimeoutMs = timeoutMs;
        if (!refused()) {
            timeval limit;
            // 2500 ms become 2 seconds and 500 * 1000 = 500000 microseconds.
            limit.tv_sec = timeoutMs / 1000;
            limit.tv_usec = (timeoutMs % 1000) * 1000;
            if (::setsockopt(m_handle, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
                reportSocketError();
        }
    }
    if (m_sslRunning)
        return sslWriteAll(length, data, timeoutMs);
    if (refused() || badBuffer(data, length))
        return SocketResult::kError;
    const ssize_t sent = sendRaw(m_handle, data, length);
    if (sent < 0) {
        reportSocketError();
        return SocketResult::kError;
    }
    return static_cast<int>(sent);
}

int NetSocket::send(const char* data, int length)
{
    return sendTimed(data, length, -1);
}

// Makes one attempt, and wouldBlock tells a full socket from a real failure. Over SSL at most
// kSSLPieceSize bytes go out per call, so 3000 bytes need at least three.
int NetSocket::sendOnce(const char* data, int length, bool& wouldBlock)
{
    wouldBlock = false;
    if (m_sslRunning) {
        // OpenSSL does not define SSL_write for 0 bytes, so an empty send is answered here.
        if (length == 0)
            return 0;
        ERR_clear_error();
        SigpipeHeldBack held;
        const int written = SSL_write(m_ssl, data, std::min(length, kSSLPieceSize));
        if (written > 0)
            return written;
        const int error = SSL_get_error(m_ssl, written);
        // SSL may have to read before it can write, so both answers mean trying again later.
        // OpenSSL expects the repeated write to have the same data and length.
        wouldBlock = error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ;
        return SocketResult::kError;
    }
    const ssize_t sent = sendRaw(m_handle, data, length);
    if (sent < 0)
        wouldBlock = isWouldBlock(errno);
    return static_cast<int>(sent);
}

// Without all, makes one attempt and may send only a part. With all, it keeps trying and may still
// answer fewer than length bytes, so the caller must compare the count.
int NetSocket::sendNonBlocking(const char* data, int length, bool all)
{
    if (badBuffer(data, length))
        return SocketResult::kError;
    bool wouldBlock = false;
    if (!all) {
        const int sent = sendOnce(data, length, wouldBlock);
        if (sent >= 0)
            return sent;
        return wouldBlock ? SocketResult::kWouldBlock : SocketResult::kError;
    }
    int total = 0;
    int polls = 0;
    while (total < length) {
        const int sent = sendOnce(data + total, length - total, wouldBlock);
        if (sent >= 1) {
            total += sent;
            continue;
        }
        if (sent < 0 && !wouldBlock)
            return SocketResult::kError;
        // polls counts over the whole call and does not start again when bytes move. Bytes already
        // sent are reported as a count, so the caller can go on from there; kSendWouldBlock means
        // nothing was sent.
        if (polls > kMaxSendPolls)
            return total > 0 ? total : SocketResult::kSendWouldBlock;
        ++polls;
        if (!refused()) {
            pollfd entry;
            entry.fd = m_handle;
            entry.events = POLLOUT;
            entry.revents = 0;
            // A time-out of 0 only looks at the socket, so this loop does not sleep between tries.
            if (vlsocket::pollFor(&entry, 1, 0) < 0)
                reportSocketError();
        }
    }
    return length;
}

// Makes one attempt without waiting for readiness first; on a blocking plain socket the system
// call itself waits. Nothing is recorded in m_failureCode here.
int NetSocket::recv(char* buffer, int size)
{
    if (badBuffer(buffer, size))
        return SocketResult::kError;
    if (m_sslRunning) {
        // The plain path ends in kError as well when the system answers 0 bytes.
        if (size == 0)
            return SocketResult::kError;
        ERR_clear_error();
        SigpipeHeldBack held;
        const int read = SSL_read(m_ssl, buffer, std::min(size, kSSLPieceSize));
        if (read > 0)
            return read;
        const int error = SSL_get_error(m_ssl, read);
        return (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) ? SocketResult::kWouldBlock : SocketResult::kError;
    }
    const ssize_t received = recvRaw(m_handle, buffer, size);
    if (received > 0)
        return static_cast<int>(received);
    if (received == 0)
        return SocketResult::kError;
    return isWouldBlock(errno) ? SocketResult::kWouldBlock : SocketResult::kError;
}

int NetSocket::recvTimed(char* buffer, int size, int timeoutMs, bool noWait)
{
    // noWait plays no part here, as the retry loop polls by itself. Its 0 means that all tries
    // were used up, which this call reports as kTimedOut.
    if (m_sslRunning) {
        const int read = sslReadRetry(timeoutMs, buffer, size);
        if (read < 0)
            return SocketResult::kError;
        return read == 0 ? SocketResult::kTimedOut : read;
    }
    if (!noWait) {
        if (refused())
            return SocketResult::kError;
        const int ready = waitFor(POLLIN, timeoutMs);
        if (ready != 0)
            return ready;
    }
    if (refused() || badBuffer(buffer, size))
        return SocketResult::kError;
    const ssize_t received = recvRaw(m_handle, buffer, size);
    if (received > 0)
        return static_cast<int>(received);
    // A result of 0 means the peer closed the connection: the answer is kError, but no failure is
    // recorded.
    if (received < 0)
        reportSocketError();
    return SocketResult::kError;
}

bool NetSocket::getLocalAddress(InetAddr& out)
{
    if (refused())
        return false;
    sockaddr_storage local;
    socklen_t length = sizeof local;
    if (::getsockname(m_handle, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        reportSocketError();
        return false;
    }
    std::string host;
    uint16_t port = 0;
    // IPv4 is turned into text directly; other families go through numericName, which keeps an
    // IPv6 interface suffix.
    if (local.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&local);
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) == nullptr)
            return false;
        host = text;
        port = ntohs(v4->sin_port);
    } else if (!numericName(reinterpret_cast<const sockaddr*>(&local), length, host, port)) {
        return false;
    }
    fillAddress(out, host, port, m_addressType);
    return true;
}

int NetSocket::sendAll(const char* data, int length)
{
    if (badBuffer(data, length))
        return SocketResult::kError;
    // The time-out holds for each send and not for the whole, so a slow peer that keeps taking
    // bytes can make the call last much longer.
    return repeatUntilWhole(length, [&](int done) {
        return sendTimed(data + done, length - done, kSendAllTimeoutMs);
    });
}

int NetSocket::recvAll(char* buffer, int length)
{
    if (badBuffer(buffer, length))
        return SocketResult::kError;
    // On a plain socket each step waits without limit, so the call returns when the length is
    // complete or the connection fails. Over SSL the -1 selects the fixed number of tries in
    // sslRetry.
    return repeatUntilWhole(length, [&](int done) {
        return recvTimed(buffer + done, length - done, -1, false);
    });
}

bool NetSocket::setReceiveBufferSize(int size)
{
    return !refused() && setIntOption(SOL_SOCKET, SO_RCVBUF, size, true);
}

bool NetSocket::getReceiveBufferSize(int& size)
{
    return !refused() && getIntOption(SOL_SOCKET, SO_RCVBUF, size, true);
}

bool NetSocket::setSendBufferSize(int size)
{
    if (refused() || !setIntOption(SOL_SOCKET, SO_SNDBUF, size, true))
        return false;
    // Read back because the system may choose another size than the one asked for: Linux doubles
    // it, so 8192 is normally read as 16384.
    int known = -1;
    if (m_socketType == kDatagram || !getSendBufferSize(known))
        known = -1;
    m_sendBufferSize = known;
    return true;
}

bool NetSocket::getSendBufferSize(int& size)
{
    return !refused() && getIntOption(SOL_SOCKET, SO_SNDBUF, size, true);
}

bool NetSocket::reservedOptionA(int)
{
    return false;
}

bool NetSocket::reservedOptionB(int)
{
    return false;
}

bool NetSocket::setReuseAddress(bool on)
{
    return !refused() && setIntOption(SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0, true);
}

bool NetSocket::setBroadcast(bool on)
{
    return !refused() && setIntOption(SOL_SOCKET, SO_BROADCAST, on ? 1 : 0, true);
}

bool NetSocket::joinMulticastGroup(const InetAddr& group)
{
    if (refused())
        return false;
    if (m_addressType == kIPv4) {
        ip_mreq request;
        std::memset(&request, 0, sizeof request);
        if (inet_aton(group.getIP().c_str(), &request.imr_multiaddr) == 0)
            return false;
        // Joined on the interface of this socket's own address (the system's default one for
        // a socket bound to any address).
        InetAddr local;
        if (!getLocalAddress(local) || inet_aton(local.getIP().c_str(), &request.imr_interface) == 0)
            return false;
        if (::setsockopt(m_handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            reportSocketError();
            return false;
        }
        return true;
    }
    if (m_addressType == kIPv6) {
        AddressList address;
        if (!address.lookUp(group.getIP().c_str(), group.getPORT(), m_family, systemSocketType(),
                            AI_NUMERICHOST) ||
            address.family() != AF_INET6)
            return false;
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address.address());
        ipv6_mreq request;
        std::memset(&request, 0, sizeof request);
        request.ipv6mr_multiaddr = v6->sin6_addr;
        // The interface comes from the suffix of the group's text, as in "ff02::1%eth0"; without
        // one it is 0 and the system chooses.
        request.ipv6mr_interface = v6->sin6_scope_id;
        if (::setsockopt(m_handle, IPPROTO_IPV6, IPV6_ADD_MEMBERSHIP, &request, sizeof request) !=
            0) {
            reportSocketError();
            return false;
        }
        return true;
    }
    return true;
}

bool NetSocket::openMulticast(const InetAddr& group)
{
    // Has to come before the bind to have an effect on it. It lets several sockets receive the
    // same group on one port; a failure here does not stop the call.
    setReuseAddress(true);
    if (m_addressType == kIPv4) {
        sockaddr_in any;
        std::memset(&any, 0, sizeof any);
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_ANY);
        any.sin_port = htons(group.getPORT());
        if (::bind(m_handle, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
            return false;
    } else if (m_addressType == kIPv6) {
        AddressList address;
        if (!address.lookUp(nullptr, group.getPORT(), AF_INET6, SOCK_DGRAM, AI_PASSIVE) ||
            ::bind(m_handle, address.address(), address.length()) != 0)
            return false;
    }
    // Comes after the bind, because the IPv4 join reads the socket's local address.
    return joinMulticastGroup(group);
}

bool NetSocket::setNonBlocking(bool on)
{
    const int flags = ::fcntl(m_handle, F_GETFL, 0);
    if (flags < 0)
        return false;
    // Only the one flag changes and the others are kept; the second fcntl is skipped when the flag
    // is already as wanted.
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return wanted == flags || ::fcntl(m_handle, F_SETFL, wanted) == 0;
}

bool NetSocket::setNoDelay()
{
    return setIntOption(IPPROTO_TCP, TCP_NODELAY, 1, false);
}

bool NetSocket::checkConnected()
{
    int pending = 0;
    if (!getIntOption(SOL_SOCKET, SO_ERROR, pending, false) || pending != 0)
        return false;
    if (m_socketType != kStream)
        return true;
    // The pending error is cleared once read (a failed connect has already read it), so a
    // stream socket must also have a peer.
    sockaddr_storage peer;
    socklen_t length = sizeof peer;
    return ::getpeername(m_handle, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}

SSLCtxManager& NetSocket::getSSLCtxManager()
{
    return SSLCtxManager::instance();
}

// Frees the SSL object and puts the data calls back on the plain path; the handle stays open. With
// shutdown the closing message is sent once, without waiting for the peer's own.
void NetSocket::dropSSL(bool shutdown)
{
    if (m_ssl != nullptr) {
        if (shutdown) {
            SigpipeHeldBack held;
            SSL_shutdown(m_ssl);
        }
        SSL_free(m_ssl);
    }
    m_ssl = nullptr;
    m_sslRunning = 0;
    ERR_clear_error();
}

void NetSocket::closeSSL()
{
    // Also makes close() harmless on a socket that never used SSL.
    if (!m_sslRunning)
        return;
    dropSSL(true);
    // runSSL made the handle non-blocking, while the plain calls count on a blocking one.
    setNonBlocking(false);
}

// Gives an SSL object tied to the handle, or null. The caller owns it until runSSL or dropSSL
// takes it over.
SSL* NetSocket::newSSLConnection(bool server)
{
    SSLCtxManager& manager = SSLCtxManager::instance();
    // The contexts may be asked for only after their setup is complete.
    manager.waitForSetup();
    SSL_CTX* context = server ? manager.getServerContext() : manager.getClientContext();
    if (context == nullptr)
        return nullptr;
    SSL* ssl = SSL_new(context);
    if (ssl != nullptr && SSL_set_fd(ssl, m_handle) != 1) {
        // SSL_set_fd does not hand over the descriptor, so freeing the object leaves the handle
        // open.
        SSL_free(ssl);
        ssl = nullptr;
    }
    return ssl;
}

void NetSocket::runSSL(SSL* ssl)
{
    m_ssl = ssl;
    m_sslRunning = 1;
    // Done only after the handshake, which runs in a single blocking call. The transfers need a
    // non-blocking handle, so that SSL asks for another try instead of holding the thread beyond
    // its time-out.
    setNonBlocking(true);
}

// Needs a connected socket whose m_peerAddress is set. Answers true at once when SSL already runs;
// after a failed handshake the socket stays open without SSL.
bool NetSocket::startSSLClient()
{
    if (m_handle < 0)
        return false;
    if (m_sslRunning)
        return true;
    SSL* ssl = newSSLConnection(false);
    if (ssl == nullptr)
        return false;
    SSLCtxManager& manager = SSLCtxManager::instance();
    // The SSL object keeps a pointer to m_peerAddress and not a copy, so it must not outlive this
    // socket; close() in the destructor frees it in time.
    bool ready = expectPeerName(ssl, m_peerAddress.getIP()) &&
                 SSL_set_ex_data(ssl, SSLCtxManager::peerDataIndex(), &m_peerAddress) == 1;
    if (ready) {
        // A session kept from an earlier connection to this peer can shorten the handshake. It has
        // to be set before SSL_connect, and errors left by it are cleared so they are not taken
        // for the handshake's.
        manager.applyCachedSession(m_peerAddress, ssl);
        ERR_clear_error();
        SigpipeHeldBack held;
        ready = SSL_connect(ssl) == 1;
    }
    if (!ready) {
        SSL_free(ssl);
        ERR_clear_error();
        return false;
    }
    manager.storeSession(ssl, m_peerAddress);
    runSSL(ssl);
    return true;
}

bool NetSocket::startSSLServer(int timeoutMs)
{
    if (m_handle < 0)
        return false;
    if (m_sslRunning)
        return true;
    SSL* ssl = newSSLConnection(true);
    if (ssl == nullptr)
        return false;
    // timeoutMs limits the wait for the client's first bytes; SSL_accept then does the handshake
    // in one call.
    bool ready = !refused() && waitFor(POLLIN, timeoutMs) == 0;
    if (ready) {
        ERR_clear_error();
        SigpipeHeldBack held;
        ready = SSL_accept(ssl) == 1;
    }
    if (!ready) {
        // Handed to m_ssl so that dropSSL can shut it down and free it; m_sslRunning was never
        // set, so closeSSL would do nothing.
        m_ssl = ssl;
        dropSSL(true);
        return false;
    }
    runSSL(ssl);
    return true;
}

// Repeats transfer while SSL asks for more input or room. Answers the bytes moved, 0 when all
// tries are used up, or kError.
int NetSocket::sslRetry(int timeoutMs, const std::function<int(SSL*)>& transfer)
{
    // 250 ms give 250 / 100 + 2 = 4 tries with 3 pauses, so about 300 ms. Without a positive
    // time-out there are 30 tries and 29 pauses, about 2.9 seconds.
    const int tries = timeoutMs > 0 ? timeoutMs / kSSLRetryPauseMs + 2 : kSSLDefaultTries;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // SSL_get_error also looks at the thread's error queue, so an old entry would make a mere
        // retry look like a failure.
        ERR_clear_error();
        int done;
        {
            SigpipeHeldBack held;
            done = transfer(m_ssl);
        }
        if (done > 0)
            return done;
        const int error = SSL_get_error(m_ssl, done);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            return SocketResult::kError;
        // There is no pause after the last try, since nothing follows it.
        if (attempt + 1 < tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(kSSLRetryPauseMs));
    }
    return 0;
}

int NetSocket::sslReadRetry(int timeoutMs, char* buffer, int size)
{
    if (size <= 0 || buffer == nullptr || m_ssl == nullptr)
        return SocketResult::kError;
    return sslRetry(timeoutMs, [&](SSL* ssl) {
        // One answer holds at most kSSLPieceSize bytes, even if size is larger and more is
        // waiting; recvAll collects the rest.
        return SSL_read(ssl, buffer, std::min(size, kSSLPieceSize));
    });
}

int NetSocket::sslWriteRetry(int timeoutMs, const char* data, int length)
{
    if (length <= 0 || data == nullptr || m_ssl == nullptr)
        return SocketResult::kError;
    return sslRetry(timeoutMs, [&](SSL* ssl) {
        // Each try passes the same data and length, as OpenSSL requires when a write is repeated.
        return SSL_write(ssl, data, std::min(length, kSSLPieceSize));
    });
}

// Writes 2500 bytes as 1024, 1024 and 452. Each piece gets the full time-out afresh, and a failure
// or time-out does not tell how much was already written.
int NetSocket::sslWriteAll(int length, const char* data, int timeoutMs)
{
    if (length <= 0 || data == nullptr)
        return SocketResult::kError;
    int total = 0;
    while (total < length) {
        const int written = sslWriteRetry(timeoutMs, data + total, length - total);
        if (written < 0)
            return SocketResult::kError;
        if (written == 0)
            return SocketResult::kTimedOut;
        total += written;
    }
    return length;
}
