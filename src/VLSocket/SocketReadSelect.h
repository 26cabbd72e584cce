#pragma once
// SocketReadSelect: watches up to 256 sockets for incoming data, incoming connections and
// closing. The sockets sit in four groups of 64; each wait serves one group and polls the
// others, and the groups are served in turn, starting after the one served last.
//
// Use: nextReady(time-out) tells how many positions, from the first ready one to the end of
// its group, are worth checking (or kNoneReady); checkSocket(offset) then gives each position's
// socket and its state:
//   0  nothing to do;
//   1  the socket was closed by its peer (or its network failed) and has been taken out of
//      the set; the caller drops it (the set closes no socket);
//   2  data or a connection is waiting; the caller reads it.
// A stream socket whose peer sent data and then closed reports the data first (state 2)
// and the close at a later check, once the data has been read.
//
// Taking a socket out only marks its entry; the entries are compacted at the start of the next
// nextReady, so the positions that nextReady reports stay valid for checkSocket until then.
// Every operation holds the set's lock, nextReady across its whole wait.

#include <poll.h>

#include "Technic/VLMutex.h"
#include "VLSocket/SocketHandle.h"

class SocketReadSelect {
public:
    static constexpr int kGroupCount = 4;
    static constexpr int kGroupSize = 64;
    static constexpr int kCapacity = kGroupCount * kGroupSize;

    enum State { kNothing = 0, kClosed = 1, kReady = 2 };

    SocketReadSelect();
    // Stops watching every socket; closes none.
    ~SocketReadSelect();
    SocketReadSelect(const SocketReadSelect&) = delete;
    SocketReadSelect& operator=(const SocketReadSelect&) = delete;

    // False when the set holds 256 entries (those taken out but not yet compacted count);
    // true, changing nothing, for a socket already watched.
    bool addSocket(SocketHandle socket);
    void removeSocket(SocketHandle socket);
    // What nextReady answers when nothing became ready within the time-out, or the wait failed.
    static constexpr int kNoneReady = -1;
    // 1 to 64, or kNoneReady when nothing became ready within the time-out (ms; negative: no
    // limit).
    int nextReady(int timeoutMs);
    // The socket at the first ready position plus offset in the group last served, and its
    // state; kInvalidSocketHandle and state 0 for a position outside that group.
    SocketHandle checkSocket(int offset, int& state);
    // Stops watching every socket (closes none); the set is empty and usable again.
    void clear();

    // Entries held, active or awaiting compaction.
    int getCount();

private:
    void compact();
    void takeOut(int group, int position);
    int waitOnGroup(int group, int timeoutMs);
    void stopWatchingAll();

    int m_count = 0;
    VLMutex m_lock;
    SocketHandle m_sockets[kGroupCount][kGroupSize];
    bool m_active[kGroupCount][kGroupSize];
    bool m_compactionPending = false;
    int m_currentGroup = 0;
    int m_firstSignalled = 0;
    int m_groupSizes[kGroupCount];
};
