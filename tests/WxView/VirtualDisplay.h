#pragma once
// A display for the window tests: a private Xvfb server started for the test process, or none,
// with the reason, when it cannot be started. Where Xvfb is not installed the window tests are
// skipped; where it is, a display that cannot be had fails them.
//
// What it guarantees: once start() has answered true, DISPLAY names a server that has taken a
// client, and every later client of that test process, or of a child it forks, is let in for as
// long as the display lives, however busy the machine is; the server ends with the test process.
// Why that holds:
// - The server never resets. An X server by default starts afresh when its last client leaves,
//   and drops every connection that is still being set up at that moment: the test's own check
//   that the server takes clients, or a child that has just ended, was such a last client, and a
//   client coming a few milliseconds after it was cut off (the toolkit then found "no display").
//   Busy cores widen that window; -noreset closes it.
// - Each test process tries display numbers of its own, servers start one at a time across the
//   machine's tests (a lock file), and a number whose socket or lock file is there is passed over.
//   A server started with -displayfd, as these are, takes no lock file of its number, and a
//   second server started on a number silently takes its socket over (the first then lets no new
//   client in): the look at the socket, under the start's lock, keeps each server's number its
//   own. A server removes its socket as it ends, before stop() returns.
// - The server is told to end when the thread that started it ends (the kernel ties that signal
//   to the thread, not to the process): start() therefore runs on the process's first thread
//   only, and stop() waits until the server has gone.
// - The server's own output goes to a log file in the build tree (xvfb-logs/), removed when it
//   stayed empty; a start that failed names it.

#include <string>
#include <sys/types.h>

class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Whether the server program is installed (without it the window tests cannot run here).
    static bool serverInstalled();
    // Starts the server and points DISPLAY at it; false with the reason when that failed.
    bool start(std::string& whyNot);
    // Ends the server and waits until it has gone.
    void stop();

private:
    // Starts a server on that display number.
    bool launch(int number, std::string& whyNot);

    pid_t m_pid = -1;
    std::string m_log;
};
