#pragma once
// A poll that keeps to its time-out when a signal interrupts it.

#include <poll.h>

namespace vlsocket {

// poll() over the descriptors; a negative time-out waits without limit. An interrupted wait
// goes on for the time that is left. The result is poll()'s (errno set on -1).
int pollFor(pollfd* fds, nfds_t count, int timeoutMs);

} // namespace vlsocket
