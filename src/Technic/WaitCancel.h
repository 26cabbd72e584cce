#pragma once
// WaitCancel: a stop that cuts a thread's waits short, so that stopping a thread costs what its
// work between two waits costs and never what a device makes it wait.
//
// The rule: a thread binds a cancel for a stretch of its work (WaitCancel::Binding, scoped).
// While it is bound, every wait of that thread on a socket (vlsocket::pollFor, through which the
// socket layer's connects and receives wait, and ConnectTester's checks), every timed send
// (NetSocket::sendTimed, through which a session's commands go) and every sleepUnlessCancelled
// returns at once, as a failure (errno ECANCELED), once the cancel is signalled, from any thread,
// and from then on until the cancel is cleared; a send already handed to the system when the
// cancel comes ends within its own send time-out. A thread that is stopped this way (signal,
// then wait for the thread, then clear) ends within the bound of a stop, whatever the devices it
// talks to do: nothing it waits for is a device's time-out. A thread without a binding waits as
// it always did.
//
// The bound of a stop: a stopped run ends, and the program closes, within kStopBoundMs of the
// stop (the close button, a signal), on a busy machine too, whatever the program is doing (the
// UI thread's own exchange with a device is bound so too, its cancel signalled by a signal's
// close road: Quillfen/App/DeviceExchange.h); a stop itself costs what the work between two
// waits costs, a few milliseconds. What a stop cannot cut fits in the bound: the one reply
// time-out of an exchange of the keep-alive thread, which a worker or the UI thread's exchange
// may wait for (its session's lock; ConfigThread::kReplyTimeoutMs asserts it fits), the refresh
// thread's second and the search's wait for answers
// (DeviceDiscoveryServiceImpl::kDefaultReadWaitMs). Outside the bound: an fsync of a new backup
// or of the export folder in progress (Quillfen/Engine/NewBackup.h), which no cancel cuts; the
// medium bounds it, not the tool, and a stop waits for it as for the pass it is in.
//
// A wait cut short leaves the conversation it was part of out of step (a reply may be half
// read): the code that signals a cancel drops what the thread had open.

#include <atomic>
#include <cstdint>
#include <mutex>

// The bound of a stop (the rule above), in milliseconds.
constexpr int kStopBoundMs = 6000;

class WaitCancel {
public:
    // Waits look at a cancel without a descriptor (none could be made) this often.
    static constexpr int kFallbackSliceMs = 20;

    WaitCancel();
    ~WaitCancel();
    WaitCancel(const WaitCancel&) = delete;
    WaitCancel& operator=(const WaitCancel&) = delete;

    // From any thread; signalling a signalled cancel changes nothing.
    void signal();
    // The cancel is no longer signalled (for the next stretch of work).
    void clear();
    bool isSignalled() const { return m_signalled.load(); }
    // Polls readable while the cancel is signalled; -1 when it has none.
    int descriptor() const { return m_descriptor; }

    // Makes the cancel the calling thread's own until the binding ends; the thread's earlier
    // binding, if any, comes back then.
    class Binding {
    public:
        explicit Binding(WaitCancel& cancel);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        WaitCancel* m_previous;
    };

    // The calling thread's bound cancel, or null.
    static WaitCancel* current();

private:
    std::mutex m_lock; // signal and clear, one at a time
    std::atomic<bool> m_signalled{false};
    int m_descriptor = -1;
};

// Whether the calling thread's bound cancel is signalled (false without one).
bool waitCancelled();

// Sleeps the calling thread for the time, or until its bound cancel is signalled: true when the
// whole time passed, false when the cancel cut it (or was signalled before). Without a bound
// cancel it is a plain sleep.
bool sleepUnlessCancelled(int64_t milliseconds);
