#pragma once
// A poll that keeps to its time-out when a signal interrupts it, and that a stop cuts short.

#include <poll.h>

namespace vlsocket {

// poll() over the descriptors; a negative time-out waits without limit. An interrupted wait
// goes on for the time that is left. The result is poll()'s (errno set on -1). On a thread with
// a bound cancel (Technic/WaitCancel.h, which states the rule) the wait also ends once that
// cancel is signalled, and at once when it already is: -1 with errno ECANCELED, whatever the
// descriptors hold.
int pollFor(pollfd* fds, nfds_t count, int timeoutMs);

} // namespace vlsocket
