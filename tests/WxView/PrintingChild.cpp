/*
 * Forks a child whose standard output and error share one pipe, gathers that pipe into a string,
 * and uses its end to decide whether the child must be killed before it is reaped.
 */
#include "WxView/PrintingChild.h"

#include <chrono>
#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wxtest {

PrintingChild::~PrintingChild()
{
    if (m_pid > 0)
        finish();
}

bool PrintingChild::start(const std::function<int()>& body)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    m_pid = fork();
    if (m_pid < 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    if (m_pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        // _exit skips the exit handlers and stdio buffers copied from the parent, so the body must
        // flush its own output.
        _exit(body());
    }
    // While the parent held this write end, read() would never see end of file.
    close(out[1]);
    m_out = out[0];
    return true;
}

bool PrintingChild::read(int waitMs)
{
    if (m_closed || m_out < 0)
        return false;
    pollfd ready{m_out, POLLIN, 0};
    // A timeout or failed poll counts as "may print more".
    if (poll(&ready, 1, waitMs) <= 0)
        return true;
    char buffer[4096];
    const ssize_t got = ::read(m_out, buffer, sizeof(buffer));
    if (got <= 0) {
        m_closed = true;
        return false;
    }
    m_printed.append(buffer, static_cast<size_t>(got));
    return true;
}

bool PrintingChild::readToEnd(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_closed && std::chrono::steady_clock::now() < end)
        read(200);
    return m_closed;
}

void PrintingChild::signal(int number)
{
    if (m_pid > 0)
        kill(m_pid, number);
}

int PrintingChild::finish()
{
    if (m_out >= 0)
        close(m_out);
    m_out = -1;
    if (m_pid <= 0)
        return 0;
    // Once its output has closed, the child keeps its own exit status.
    if (!m_closed)
        kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    // Makes a second finish() return 0, and keeps signal() off a reused pid.
    m_pid = -1;
    return status;
}

} // namespace wxtest
