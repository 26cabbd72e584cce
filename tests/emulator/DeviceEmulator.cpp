/*
 * Plays a device for tests as a TCP server on a loopback address. One thread accepts connections,
 * and each connection has a thread that reads a command, records it, works out the answer and
 * sends it, bent by an injected fault if one matches. Tests script and inspect all this from their
 * own thread, so the shared state is guarded by m_lock. Restarts run on a further thread with
 * their own lock, m_restartLock, since closing the device means joining the connection threads.
 * Methods called with m_lock held must not take it again.
 */
#include "emulator/DeviceEmulator.h"

#include "communication/ByteBuffer.h"
#include "communication/CredentialScrambler.h"

#include <tinyxml.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace emu {

namespace {

// 16777216 bytes. serve() checks the announced length against it before it makes room for the
// body.
constexpr uint32_t kMaxBody = 16u << 20; // the emulator reads no larger command

// Looks the command up in the table shared with the SDK; the first matching row wins. A command
// without a row is answered by the next number, so 18002 without a row would get 18003.
int32_t responseFor(int32_t command)
{
    struct Row {
        int32_t request, response;
    };
    static const Row rows[] = {
#define QF_COMMAND_ROW(request, response) {request, response},
#include "NewSDK/CommandResponseTable.inc"
#undef QF_COMMAND_ROW
    };
    for (const Row& r : rows) {
        if (r.request == command)
            return r.response;
    }
    return command + 1;
}

// Repeats send() until all bytes are out, since one call may take only part of them. With n = 0 it
// succeeds without a call.
bool sendAll(int fd, const void* data, size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        // MSG_NOSIGNAL turns writing to a closed peer into an error return; otherwise SIGPIPE
        // could end the whole test process.
        const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// Reads exactly n bytes; false on close, error or when the emulator stops.
bool recvAll(int fd, void* data, size_t n, const std::atomic<bool>& running)
{
    char* p = static_cast<char*>(data);
    while (n > 0) {
        pollfd pfd{fd, POLLIN, 0};
        // Waits in steps of 50 ms so that the running flag is looked at even when the peer sends
        // nothing. There is no limit on the total wait.
        const int r = ::poll(&pfd, 1, 50);
        if (!running)
            return false;
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0)
            continue;
        const ssize_t k = ::recv(fd, p, n, 0);
        if (k < 0 && errno == EINTR)
            continue;
        // 0 means that the peer closed. This counts as failure even in the middle of a block, and
        // the part already read is of no use to the caller.
        if (k <= 0)
            return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// Gives "" both for a null element and for a missing attribute, so the result of childOfRoot can
// be passed straight in.
std::string attributeOf(const TiXmlElement* e, const char* name)
{
    const char* v = e != nullptr ? e->Attribute(name) : nullptr;
    return v != nullptr ? v : "";
}

// Null when the text had no root element or the root has no such child. The element belongs to doc
// and must not be used after it is gone.
const TiXmlElement* childOfRoot(const TiXmlDocument& doc, const char* name)
{
    const TiXmlElement* root = doc.RootElement();
    return root != nullptr ? root->FirstChildElement(name) : nullptr;
}

// The printer ends the element with a line break and the tab is put in front, so the result fits
// between the lines of xmlBody.
std::string printElement(const TiXmlElement& e)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    e.Accept(&printer);
    std::string text = printer.CStr();
    return "\t" + text;
}

} // namespace

bool isLoopbackAddress(const std::string& address)
{
    in_addr a{};
    return ::inet_pton(AF_INET, address.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

// Puts the encoded head in front of the body, with the length taken from the body itself. The
// tests build their commands with it and the emulator its replies. The head is copied by length
// because it may hold zero bytes.
std::string buildMessage(int32_t command, int32_t session, uint16_t sequence, const std::string& body)
{
    SDKCommandHeadInfo head;
    head.protocol = 1;
    head.commandId = command;
    head.sessionId = session;
    head.sequence = sequence;
    head.bodyLength = static_cast<uint32_t>(body.size());
    ByteBuffer buf;
    encodeCommandHead(head, buf);
    return std::string(reinterpret_cast<const char*>(buf.getReadPointer()), static_cast<size_t>(buf.getLength())) + body;
}

// The inner elements go in as they are, so the caller escapes them and supplies their tabs and
// line breaks.
std::string xmlBody(const std::string& innerElements)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + "<Parameters Version=\"1\">\n" +
           innerElements + "</Parameters>\n";
}

std::string resultElement(int code) { return "\t<Result Code=\"" + std::to_string(code) + "\" />\n"; }

// Shared between the connection list and the serving thread. The thread clears open when it ends;
// the descriptor is closed by closeAll after the join, so its number cannot be reused while the
// thread still works with it.
struct DeviceEmulator::Connection {
    int fd = -1;
    int index = 0;
    std::thread thread;
    std::atomic<bool> open{true};
};

DeviceEmulator::DeviceEmulator(DeviceEmulatorConfig config) : m_config(std::move(config))
{
    m_nextSessionId = m_config.firstSessionId;
}

// The threads use this object, so they must be joined before its members go.
DeviceEmulator::~DeviceEmulator() { stop(); }

bool DeviceEmulator::openListener()
{
    // Refuses any address outside loopback, so the emulator cannot be reached from another
    // machine.
    if (!isLoopbackAddress(m_config.address))
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // Lets a restarted device bind its port again while connections of its former run still linger
    // in the system.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // Once a port has been bound, m_port is used in place of the configured one, so the device
    // comes back where its clients expect it.
    sa.sin_port = htons(m_port != 0 ? m_port : m_config.port);
    ::inet_pton(AF_INET, m_config.address.c_str(), &sa.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // Asks for the port really bound, which matters when the configured port is 0 and the system
    // picks one.
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_port = ntohs(sa.sin_port);
    m_listenFd = fd;
    return true;
}

// Does nothing on a running device. If the listener cannot be opened the flags stay unset and no
// thread is started.
bool DeviceEmulator::start()
{
    if (m_running)
        return true;
    if (!openListener())
        return false;
    // Both flags must be set before the thread starts, as acceptLoop ends at once when it finds
    // either of them false.
    m_running = true;
    m_accepting = true;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Must not run on a connection's own thread, because it joins all of them; scheduleRestart
// therefore uses a separate thread. Records, sessions and received commands stay.
void DeviceEmulator::closeAll()
{
    // The device stops listening before it drops its connections: a peer that sees its
    // connection end finds nothing to connect to.
    m_accepting = false;
    // Joined before the listener is closed, since the loop polls that descriptor. After the join
    // no connection can be added to the list emptied below.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    // Ends the read loop of each connection at its next look at the flag.
    m_running = false;
    m_changed.notify_all();
    std::vector<std::shared_ptr<Connection>> conns;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The list is taken out under the lock and the threads are joined without it: a serving
        // thread needs m_lock to finish its command, so joining with the lock held would deadlock.
        conns.swap(m_connections);
    }
    for (auto& c : conns) {
        ::shutdown(c->fd, SHUT_RDWR);
        if (c->thread.joinable())
            c->thread.join();
        ::close(c->fd);
    }
}

// Ends a restart in progress before closing the device; in the other order restartNow could start
// it again afterwards.
void DeviceEmulator::stop()
{
    {
        std::lock_guard<std::mutex> g(m_restartLock);
        // Set under the lock that restartNow waits with, so its wait cannot miss the change.
        m_stopping = true;
    }
    m_restartWake.notify_all();
    if (m_restartThread.joinable())
        m_restartThread.join();
    closeAll();
    // Clears both flags so the emulator can be started again. An abandoned restart leaves
    // m_restartPending set, and with it every later restart would be ignored.
    std::lock_guard<std::mutex> g(m_restartLock);
    m_stopping = false;
    m_restartPending = false;
}

// Called by a serving thread after its reply is out. A request that comes while a restart is
// pending is dropped, so two quick ones make a single restart.
void DeviceEmulator::scheduleRestart()
{
    std::lock_guard<std::mutex> g(m_restartLock);
    if (m_restartPending || m_stopping)
        return;
    m_restartPending = true;
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_restartThread.joinable())
        m_restartThread.join(); // an earlier restart, finished
    m_restartThread = std::thread([this] { restartNow(); });
}

// The restart itself: close, stay away for the downtime, forget what a device loses, start again.
// Scripted replies, faults and the received commands outlast it.
void DeviceEmulator::restartNow()
{
    closeAll();
    {
        std::unique_lock<std::mutex> g(m_restartLock);
        // True means that stop() was called: the device stays down and the restart is not counted.
        if (m_restartWake.wait_for(g, std::chrono::milliseconds(m_restartDowntimeMs), [this] { return m_stopping; }))
            return;
    }
    {
        // The device forgets its sessions and its sensor selection, not its configuration.
        std::lock_guard<std::mutex> g(m_lock);
        // Session numbers go on from m_nextSessionId, so a login after the restart does not get an
        // old number again.
        m_givenSessions.clear();
        m_configured.forgetSelection();
    }
    start();
    {
        // Counted after start() has run, so waitForRestarts does not wake a test before that.
        std::lock_guard<std::mutex> g(m_restartLock);
        m_restartPending = false;
        ++m_restarts;
    }
    m_restartWake.notify_all();
}

// Takes the device off the network without what a restart forgets: sessions and the selected
// sensor scheme are kept.
void DeviceEmulator::goDown() { closeAll(); }

// Listens again on the port used before; true at once if the device is still running.
bool DeviceEmulator::comeBack() { return start(); }

// Polls in steps of 50 ms instead of blocking in accept(), so that closeAll can end it by clearing
// m_accepting.
void DeviceEmulator::acceptLoop()
{
    while (m_running && m_accepting) {
        pollfd pfd{m_listenFd, POLLIN, 0};
        const int r = ::poll(&pfd, 1, 50);
        if (r <= 0)
            continue;
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Sends small pieces at once; without it the single bytes of a Trickle fault could be
        // gathered into larger packets.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto conn = std::make_shared<Connection>();
        conn->fd = fd;
        // The count and the list are read by test threads, so both change under the lock.
        std::lock_guard<std::mutex> g(m_lock);
        conn->index = ++m_accepted;
        m_connections.push_back(conn);
        conn->thread = std::thread([this, conn] { serve(conn); });
    }
}

// Handles one command at a time: a delayed reply holds back the next command of the same
// connection but not of others.
void DeviceEmulator::serve(std::shared_ptr<Connection> conn)
{
    for (;;) {
        uint8_t headBytes[SDKCommandHeadInfo::kHeadLength];
        if (!recvAll(conn->fd, headBytes, sizeof headBytes, m_running))
            break;
        ReceivedCommand cmd;
        cmd.connection = conn->index;
        // A head that does not decode or announces too much ends the connection without a reply.
        if (!decodeCommandHead(headBytes, sizeof headBytes, cmd.head) || cmd.head.bodyLength > kMaxBody)
            break;
        cmd.body.resize(cmd.head.bodyLength);
        // An empty body is not read at all, as there is no first byte to point to.
        if (cmd.head.bodyLength > 0 && !recvAll(conn->fd, &cmd.body[0], cmd.body.size(), m_running))
            break;
        {
            // Recorded before it is handled, so refused commands and those left without a reply
            // are counted too.
            std::lock_guard<std::mutex> g(m_lock);
            m_received.push_back(cmd);
        }
        m_changed.notify_all();
        if (!handle(*conn, cmd))
            break;
    }
    ::shutdown(conn->fd, SHUT_RDWR);
    conn->open = false;
    m_changed.notify_all();
}

// Sleeps for ms, or less when the device closes; false means that it has closed. The same
// condition is signalled for each received command, and the predicate sends the thread back to
// sleep then.
bool DeviceEmulator::sleepUnlessStopped(int ms)
{
    std::unique_lock<std::mutex> g(m_lock);
    m_changed.wait_for(g, std::chrono::milliseconds(ms), [this] { return !m_running; });
    return m_running;
}

// Takes the first fault, in the order of injection, that names this command or 0 for any. A fault
// with times = 2 serves two commands and is then removed. It takes m_lock itself, so the caller
// must not hold it.
bool DeviceEmulator::takeFault(int32_t command, Fault& out)
{
    std::lock_guard<std::mutex> g(m_lock);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->command == 0 || it->command == command) {
            out = *it;
            if (--it->times <= 0)
                m_faults.erase(it);
            return true;
        }
    }
    return false;
}

// Works in two stages: the answer is worked out under m_lock, then the fault, the waiting and the
// sending happen without it, so a slow reply does not block the tests or other connections. False
// makes serve() end the connection.
bool DeviceEmulator::handle(Connection& conn, const ReceivedCommand& cmd)
{
    const int32_t command = cmd.head.commandId;
    int32_t response = responseFor(command);
    std::string inner;
    bool withResult = true;
    // A command that no branch below answers keeps code 0 and gets a bare Result.
    int code = 0;
    int delay = 0;
    AfterReply after = AfterReply::Nothing;
    {
        std::lock_guard<std::mutex> g(m_lock);
        delay = m_replyDelayMs;
        auto scripted = m_replies.find(command);
        // The login check comes first, so a scripted reply is not given to a client without a
        // session. Login and the summary query are exempt because they come before one.
        if (m_requireLogin && command != kLogin && command != kSummaryQuery && !loggedIn(cmd)) {
            code = kNotLoggedInCode;
        } else if (scripted != m_replies.end()) {
            code = scripted->second.resultCode;
            withResult = scripted->second.withResult;
            inner = scripted->second.bodyXml;
            // A response number of 0 keeps the one from responseFor.
            if (scripted->second.responseCommand != 0)
                response = scripted->second.responseCommand;
        } else if (command == kLogin) {
            TiXmlDocument doc;
            doc.Parse(cmd.body.c_str());
            const TiXmlElement* user = childOfRoot(doc, "UserParam");
            std::string name, password;
            // The credentials arrive scrambled. If either cannot be decoded the login is refused
            // and both are remembered as empty.
            const bool clear = decryptString(attributeOf(user, "UserName"), name) &&
                               decryptString(attributeOf(user, "Password"), password);
            m_lastUser = clear ? name : "";
            m_lastPassword = clear ? password : "";
            // A queued result is used up by one login, and 0 means an ordinary decision. With 5
            // and 0 queued, the first login is refused with 5 and the second is judged by its name
            // and password.
            int queued = 0;
            if (!m_loginResults.empty()) {
                queued = m_loginResults.front();
                m_loginResults.pop_front();
            }
            if (queued != 0) {
                code = queued;
            } else if (m_loginAccepted && clear && name == m_config.userName && password == m_config.password) {
                // With a first id of 100 the accepted logins get 100, 101 and so on. The session
                // counts as given even when its number is left out of the reply.
                m_lastSessionId = m_nextSessionId++;
                m_givenSessions.push_back(m_lastSessionId);
                if (!m_loginWithoutSessionId)
                    inner = "\t<SessionId SessionId=\"" + std::to_string(m_lastSessionId) + "\" />\n";
            } else {
                code = m_refusalCode;
            }
        } else if (command == kLogout) {
            for (auto it = m_givenSessions.begin(); it != m_givenSessions.end(); ++it) {
                if (*it == cmd.head.sessionId) {
                    m_givenSessions.erase(it);
                    // Leaves the loop because erase has invalidated the iterator. A logout with an
                    // unknown session still answers code 0.
                    break;
                }
            }
        } else if (command == kKeepAlive) {
            code = m_keepAliveResult;
        } else if (command == kSummaryQuery) {
            TiXmlElement e("DeviceSummaryInfo");
            e.SetAttribute("DeviceId", m_config.deviceId.c_str());
            e.SetAttribute("DeviceType", m_config.deviceType);
            e.SetAttribute("DeviceName", m_config.deviceName.c_str());
            e.SetAttribute("DeviceIP", m_config.address.c_str());
            e.SetAttribute("DevicePort", m_port);
            e.SetAttribute("ProductModel", m_config.productModel.c_str());
            e.SetAttribute("SoftWareInfo", m_config.softwareVersion.c_str());
            inner = printElement(e);
        } else if (m_configured.answer(m_config.deviceType, command, cmd.body, code, inner, after)) {
            // Gives the configured element the indent and line break of the others; an empty one
            // stays empty so that no blank line appears.
            if (!inner.empty())
                inner = "\t" + inner + "\n";
        }
    }

    // Taken after the command has had its effect: a login whose reply is then withheld has still
    // opened a session.
    Fault fault;
    const bool faulty = takeFault(command, fault);
    // Adds to the general reply delay: 20 ms set for all and 30 ms from the fault make 50.
    if (faulty && fault.kind == FaultKind::Delay)
        delay += fault.delayMs;
    if (delay > 0 && !sleepUnlessStopped(delay))
        return false;
    // The connection stays open and silent, so the client has to run into its own timeout.
    if (faulty && fault.kind == FaultKind::NoReply)
        return true;
    if (faulty && fault.kind == FaultKind::CloseConnection)
        return false;
    if (faulty && fault.kind == FaultKind::MissingResult)
        withResult = false;

    const std::string body = xmlBody((withResult ? resultElement(code) : std::string()) + inner);
    const int32_t session = cmd.head.sessionId;
    const uint16_t sequence = cmd.head.sequence;

    // Sends count false replies ahead of the real one, marked by code -999 so that a client that
    // accepts one is noticed. For sequence 7 and count 2 they carry 1007 and 1008; the cast wraps
    // above 65535. For StaleSession, session 5 gives 6 and 7 with the right sequence.
    if (faulty && (fault.kind == FaultKind::StaleSequence || fault.kind == FaultKind::StaleSession)) {
        for (int i = 0; i < fault.count; ++i) {
            const bool seq = fault.kind == FaultKind::StaleSequence;
            const std::string stale = buildMessage(response, seq ? session : session + 1 + i,
                                                   static_cast<uint16_t>(seq ? sequence + 1000 + i : sequence),
                                                   xmlBody(resultElement(-999)));
            if (!sendAll(conn.fd, stale.data(), stale.size()))
                return false;
        }
    }
    std::string message = buildMessage(response, session, sequence, body);
    // Flipping one bit makes the byte differ whatever it held.
    if (faulty && fault.kind == FaultKind::BadCheckByte)
        message[22] = static_cast<char>(message[22] ^ 0x01);
    // Sends a head alone that announces announcedLength bytes, and no body after it. The
    // connection stays open, so a client that believes the length keeps waiting.
    if (faulty && fault.kind == FaultKind::OversizedLength) {
        SDKCommandHeadInfo head;
        head.protocol = 1;
        head.commandId = response;
        head.sessionId = session;
        head.sequence = sequence;
        head.bodyLength = fault.announcedLength;
        ByteBuffer buf;
        encodeCommandHead(head, buf);
        return sendAll(conn.fd, buf.getReadPointer(), static_cast<size_t>(buf.getLength()));
    }
    if (faulty && fault.kind == FaultKind::CloseMidBody) {
        // Sends the head and half the body, rounded down: 50 bytes of 101. Then the connection
        // ends.
        sendAll(conn.fd, message.data(), SDKCommandHeadInfo::kHeadLength + body.size() / 2);
        return false;
    }
    // One byte per delayMs: 200 bytes at 5 ms take at least a second. Closing the device breaks it
    // off.
    if (faulty && fault.kind == FaultKind::Trickle) {
        for (const char byte : message) {
            if (!sleepUnlessStopped(fault.delayMs) || !sendAll(conn.fd, &byte, 1))
                return false;
        }
        return true;
    }
    if (!sendAll(conn.fd, message.data(), message.size()))
        return false;
    // Comes after the send, so the client has its answer before closeAll ends the connection.
    if (after == AfterReply::Restart)
        scheduleRestart();
    return true;
}

// Affects later logins; sessions already given stay valid. The refusal code also answers a wrong
// name or password while logins are accepted.
void DeviceEmulator::setLoginAccepted(bool accepted, int refusalCode)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_loginAccepted = accepted;
    m_refusalCode = refusalCode;
}

// Appends to what is still queued, so several calls add up.
void DeviceEmulator::queueLoginResults(const std::vector<int>& codes)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_loginResults.insert(m_loginResults.end(), codes.begin(), codes.end());
}

void DeviceEmulator::setLoginWithoutSessionId(bool without)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_loginWithoutSessionId = without;
}

// Expects the caller to hold m_lock. The session in the head must be one that was given and not
// logged out; a keep-alive must also repeat the number in its body, compared as text, so "07" does
// not match 7.
bool DeviceEmulator::loggedIn(const ReceivedCommand& cmd) const
{
    auto given = [this](int32_t id) {
        for (const int32_t s : m_givenSessions) {
            if (s == id)
                return true;
        }
        return false;
    };
    if (!given(cmd.head.sessionId))
        return false;
    if (cmd.head.commandId != kKeepAlive)
        return true;
    TiXmlDocument doc;
    doc.Parse(cmd.body.c_str());
    return attributeOf(childOfRoot(doc, "SessionId"), "SessionId") == std::to_string(cmd.head.sessionId);
}

void DeviceEmulator::setRequireLogin(bool on)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_requireLogin = on;
}

// Has no effect while a reply is scripted for the keep-alive command, as handle() looks there
// first.
void DeviceEmulator::setKeepAliveResult(int code)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_keepAliveResult = code;
}

// Replaces an earlier script for the command and holds until clearReply, however often the command
// comes.
void DeviceEmulator::setReply(int32_t command, const ScriptedReply& reply)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replies[command] = reply;
}

void DeviceEmulator::clearReply(int32_t command)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replies.erase(command);
}

void DeviceEmulator::injectFault(const Fault& fault)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_faults.push_back(fault);
}

// Drops faults still waiting; one that handle() has already taken is carried out.
void DeviceEmulator::clearFaults()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_faults.clear();
}

// handle() reads it when it begins a command, so a reply already waiting keeps its old delay.
void DeviceEmulator::setReplyDelay(int ms)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replyDelayMs = ms;
}

void DeviceEmulator::loadConfiguration(const RecordSet& factory, const RecordSet& start)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_configured.load(factory, start);
}

// Stores the element as given, without the folding a write command would go through.
void DeviceEmulator::setRecord(const std::string& item, const std::string& element)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_configured.setRecord(item, element);
}

std::string DeviceEmulator::record(const std::string& item) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_configured.record(item);
}

// Returns a copy, because a reference would be read after the lock is released.
RecordSet DeviceEmulator::records() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_configured.records();
}

// Counts for a restart that has not yet begun its wait.
void DeviceEmulator::setRestartDowntime(int ms)
{
    std::lock_guard<std::mutex> g(m_restartLock);
    m_restartDowntimeMs = ms;
}

int DeviceEmulator::restarts() const
{
    std::lock_guard<std::mutex> g(m_restartLock);
    return m_restarts;
}

// n is the total for this emulator, not the number from now on: after one restart, waiting for 1
// returns at once and the next one needs 2.
bool DeviceEmulator::waitForRestarts(int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> g(m_restartLock);
    return m_restartWake.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return m_restarts >= n; });
}

std::vector<ReceivedCommand> DeviceEmulator::received() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_received;
}

std::vector<ReceivedCommand> DeviceEmulator::receivedFor(int32_t command) const
{
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<ReceivedCommand> out;
    for (const auto& c : m_received) {
        if (c.head.commandId == command)
            out.push_back(c);
    }
    return out;
}

size_t DeviceEmulator::countOf(int32_t command) const { return receivedFor(command).size(); }

// Counts from the last clearReceived. A command is counted on arrival, so its reply may not have
// been sent when this returns true.
bool DeviceEmulator::waitForCount(int32_t command, size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_changed.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
        size_t k = 0;
        for (const auto& c : m_received)
            k += c.head.commandId == command ? 1 : 0;
        return k >= n;
    });
}

void DeviceEmulator::clearReceived()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_received.clear();
}

// Counts accept() calls over all runs. A client may be connected a moment before its connection is
// counted.
int DeviceEmulator::connectionsAccepted() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_accepted;
}

// Ended connections stay in the list with open cleared until closeAll empties it, hence the check
// of each.
int DeviceEmulator::openConnections() const
{
    std::lock_guard<std::mutex> g(m_lock);
    int n = 0;
    for (const auto& c : m_connections)
        n += c->open ? 1 : 0;
    return n;
}

std::string DeviceEmulator::lastLoginUser() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_lastUser;
}

std::string DeviceEmulator::lastLoginPassword() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_lastPassword;
}

// Still the last number given after a logout or a restart, even if that session is no longer
// valid.
int32_t DeviceEmulator::lastGivenSessionId() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_lastSessionId;
}

} // namespace emu
