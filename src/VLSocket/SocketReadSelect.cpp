/*
 * Polls the watched sockets group by group and turns raw poll events into the states the caller
 * acts on. nextReady first compacts the entries, then lets waitOnGroup poll each group and record
 * where the first event was found. checkSocket starts from that recorded place, polls a single
 * socket again and has classify decide with socket options and a one-byte peek. A socket found
 * gone is only marked, and the next nextReady drops it. The public methods take m_lock; the
 * private ones rely on it being held already.
 */
#include "VLSocket/SocketReadSelect.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdio>

#include "VLSocket/PollWait.h"

namespace {

// What the set waits for: data, a connection, and (stream sockets) the peer's close.
constexpr short kWatchedEvents = POLLIN | POLLRDHUP;

bool readIntOption(SocketHandle socket, int name, int& value)
{
    socklen_t length = sizeof value;
    return ::getsockopt(socket, SOL_SOCKET, name, &value, &length) == 0;
}

// The state of a socket whose poll reported these events; takeOut is set when the socket has
// gone (closed by its peer, its network down, or no longer a socket).
int classify(SocketHandle socket, short events, bool& takeOut)
{
    takeOut = false;
    int type = 0;
    // A descriptor that is not open, or that no longer answers as a socket, can never become ready
    // again, so it leaves the set.
    if ((events & POLLNVAL) || !readIntOption(socket, SO_TYPE, type)) {
        takeOut = true;
        return SocketReadSelect::kClosed;
    }
    int error = 0;
    if (type != SOCK_STREAM) {
        // A datagram socket can carry an error left by an earlier send, such as a refused port.
        // That error is consumed and the socket stays watched; only a network that is down takes
        // it out.
        if ((events & POLLERR) && !(events & POLLIN)) {
            // Reading the pending error clears it, so it is not reported again.
            if (readIntOption(socket, SO_ERROR, error) && error == ENETDOWN) {
                takeOut = true;
                return SocketReadSelect::kClosed;
            }
            return SocketReadSelect::kNothing;
        }
        return (events & (POLLIN | POLLERR)) ? SocketReadSelect::kReady : SocketReadSelect::kNothing;
    }
    // Listening sockets are settled before the peek, because recv on one fails with ENOTCONN and
    // would be taken for a close below.
    int listening = 0;
    if (readIntOption(socket, SO_ACCEPTCONN, listening) && listening) {
        if ((events & POLLERR) && readIntOption(socket, SO_ERROR, error) && error == ENETDOWN) {
            takeOut = true;
            return SocketReadSelect::kClosed;
        }
        return (events & POLLIN) ? SocketReadSelect::kReady : SocketReadSelect::kNothing;
    }
    // Data that arrived before the close is reported first.
    char byte;
    ssize_t peeked;
    do {
        // Peeking leaves the byte for the caller. If a peer sends 5 bytes and closes, this gives 1
        // and the state is ready; once the 5 bytes are read it gives 0 and the state is closed.
        peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (peeked < 0 && errno == EINTR);
    if (peeked > 0)
        return SocketReadSelect::kReady;
    // An empty queue without a hang-up or error event means that there is nothing to do yet. A
    // peek of 0, another error, or an empty queue together with such an event counts as closed.
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
        !(events & (POLLHUP | POLLERR | POLLRDHUP)))
        return SocketReadSelect::kNothing;
    takeOut = true;
    return SocketReadSelect::kClosed;
}

} // namespace

SocketReadSelect::SocketReadSelect()
{
    for (int group = 0; group < kGroupCount; ++group) {
        m_groupSizes[group] = 0;
        for (int position = 0; position < kGroupSize; ++position) {
            m_sockets[group][position] = kInvalidSocketHandle;
            m_active[group][position] = false;
        }
    }
}

SocketReadSelect::~SocketReadSelect()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    stopWatchingAll();
}

// Positions at or beyond a group's size are inactive already, so only those below it are reset.
// The old handles stay in the array but cannot be reached with a size of 0.
void SocketReadSelect::stopWatchingAll()
{
    for (int group = 0; group < kGroupCount; ++group) {
        for (int position = 0; position < m_groupSizes[group]; ++position)
            m_active[group][position] = false;
        m_groupSizes[group] = 0;
    }
    m_count = 0;
}

void SocketReadSelect::clear()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    stopWatchingAll();
    m_compactionPending = false;
    // With the place reset and the groups empty, checkSocket gives the invalid handle until
    // sockets are added again.
    m_currentGroup = 0;
    m_firstSignalled = 0;
}

int SocketReadSelect::getCount()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    return m_count;
}

bool SocketReadSelect::addSocket(SocketHandle socket)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    // Tested before the search, so a full set answers false even for a socket it already watches.
    if (m_count >= kCapacity)
        return false;
    for (int group = 0; group < kGroupCount; ++group) {
        for (int position = 0; position < m_groupSizes[group]; ++position) {
            // Only active entries count as duplicates. A handle number that the system reuses
            // after a removal therefore gets a new entry.
            if (m_active[group][position] && m_sockets[group][position] == socket)
                return true;
        }
    }
    // Appends to the first group with room at its end. Gaps left by removals are not filled, so
    // positions already reported keep their meaning; with 64 entries in group 0, the next socket
    // goes to group 1, position 0.
    for (int group = 0; group < kGroupCount; ++group) {
        const int position = m_groupSizes[group];
        if (position == kGroupSize)
            continue;
        m_sockets[group][position] = socket;
        m_active[group][position] = true;
        ++m_groupSizes[group];
        ++m_count;
        return true;
    }
    return false;
}

// The group's size and m_count stay as they are until compact() runs, so the entry still takes up
// room.
void SocketReadSelect::takeOut(int group, int position)
{
    m_active[group][position] = false;
    m_compactionPending = true;
}

void SocketReadSelect::removeSocket(SocketHandle socket)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    for (int group = 0; group < kGroupCount; ++group) {
        for (int position = 0; position < m_groupSizes[group]; ++position) {
            if (m_active[group][position] && m_sockets[group][position] == socket) {
                takeOut(group, position);
                // addSocket keeps a handle active at most once, so the first match is the only
                // one.
                return;
            }
        }
    }
}

// Moves active entries forward in their order. With 5 entries and positions 1 and 3 taken out, 0,
// 2 and 4 move to 0, 1 and 2, the last two are reset and m_count drops by 2. kept never passes
// position, so no entry is overwritten before it is read.
void SocketReadSelect::compact()
{
    for (int group = 0; group < kGroupCount; ++group) {
        int kept = 0;
        for (int position = 0; position < m_groupSizes[group]; ++position) {
            if (!m_active[group][position])
                continue;
            m_sockets[group][kept] = m_sockets[group][position];
            m_active[group][kept] = true;
            ++kept;
        }
        for (int position = kept; position < m_groupSizes[group]; ++position) {
            m_sockets[group][position] = kInvalidSocketHandle;
            m_active[group][position] = false;
        }
        m_count -= m_groupSizes[group] - kept;
        m_groupSizes[group] = kept;
    }
    m_compactionPending = false;
}

// Remembers the group and its first signalled position for checkSocket; without an event the
// earlier values stay.
int SocketReadSelect::waitOnGroup(int group, int timeoutMs)
{
    const int size = m_groupSizes[group];
    pollfd entries[kGroupSize];
    for (int position = 0; position < size; ++position) {
        entries[position].fd = m_sockets[group][position];
        entries[position].events = kWatchedEvents;
        entries[position].revents = 0;
    }
    const int result = vlsocket::pollFor(entries, static_cast<nfds_t>(size), timeoutMs);
    // A wait ended by a bound cancel arrives here as well, with ECANCELED, and the caller sees the
    // same answer as for a time-out.
    if (result < 0) {
        std::printf("error = %d\n", errno);
        std::fflush(stdout);
        return kNoneReady;
    }
    for (int position = 0; position < size; ++position) {
        if (entries[position].revents != 0) {
            m_currentGroup = group;
            m_firstSignalled = position;
            // With 10 entries and the first event at position 3 this gives 7, and offsets 0 to 6
            // reach positions 3 to 9. Positions after the first may have had no event.
            return size - position;
        }
    }
    return kNoneReady;
}

int SocketReadSelect::nextReady(int timeoutMs)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    if (m_compactionPending)
        compact();
    const int current = m_currentGroup;
    // The group served last comes last and is the only one given the time-out. If that was group
    // 1, the order is 2, 3, 0 without waiting, then 1, so a busy group cannot keep the others from
    // being looked at.
    for (int group = current + 1; group < kGroupCount; ++group) {
        if (m_groupSizes[group] == 0)
            continue;
        const int ready = waitOnGroup(group, 0);
        if (ready != kNoneReady)
            return ready;
    }
    for (int group = 0; group <= current; ++group) {
        if (m_groupSizes[group] == 0)
            continue;
        const int ready = waitOnGroup(group, group == current ? timeoutMs : 0);
        if (ready != kNoneReady)
            return ready;
    }
    return kNoneReady;
}

SocketHandle SocketReadSelect::checkSocket(int offset, int& state)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    state = kNothing;
    const int group = m_currentGroup;
    const int position = m_firstSignalled + offset;
    if (offset < 0 || position >= m_groupSizes[group])
        return kInvalidSocketHandle;
    const SocketHandle socket = m_sockets[group][position];
    // An entry taken out since nextReady still gives its handle, but with state 0.
    if (!m_active[group][position])
        return socket;
    pollfd entry;
    entry.fd = socket;
    entry.events = kWatchedEvents;
    entry.revents = 0;
    // The events seen by waitOnGroup were not kept, so the socket is polled afresh without
    // waiting. A failed poll leaves state 0 too.
    if (vlsocket::pollFor(&entry, 1, 0) <= 0)
        return socket;
    bool gone = false;
    state = classify(socket, entry.revents, gone);
    if (gone)
        takeOut(group, position);
    return socket;
}
