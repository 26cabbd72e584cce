#include "WxView/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <X11/Xlib.h>
#include <unistd.h>

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

bool VirtualDisplay::start(std::string& whyNot)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0)
    {
        whyNot = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    // Servers started side by side by parallel tests may race for one display number (and one
    // takes over the other's socket): they start one at a time.
    const int lock = open("/tmp/.quillfen-xvfb.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock >= 0)
        flock(lock, LOCK_EX);
    // A number a server has just given up is not taken again at once (a server that is going
    // away may still clean up after itself and cut the new server's clients off): each process
    // tries numbers of its own, spread over a wide range, and another one when a number is taken.
    bool started = false;
    for (int attempt = 0; attempt < 8 && !started; ++attempt)
        started = launch(100 + static_cast<int>((static_cast<unsigned>(getpid()) * 7u + attempt * 131u) % 800u), whyNot);
    if (lock >= 0)
        close(lock);
    return started;
}

bool VirtualDisplay::launch(int number, std::string& whyNot)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        whyNot = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    m_pid = fork();
    if (m_pid < 0)
    {
        whyNot = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (m_pid == 0)
    {
        // The server goes with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // Quiet: the server's own chatter is not the test's.
        if (int devnull = open("/dev/null", O_WRONLY); devnull >= 0)
        {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        const std::string display = ":" + std::to_string(number);
        execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              "-nolisten", "local", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string written;
    pollfd p{fds[0], POLLIN, 0};
    // The server writes its display number once it accepts clients.
    for (int waited = 0; waited < 10000 && written.find('\n') == std::string::npos; waited += 100)
    {
        if (poll(&p, 1, 100) > 0)
        {
            char buffer[16];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            written.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fds[0]);
    const size_t end = written.find('\n');
    if (end == std::string::npos || end == 0)
    {
        whyNot = "Xvfb did not start";
        stop();
        return false;
    }
    const std::string name = ":" + written.substr(0, end);
    // The server may still be setting up: it counts as started once a client can connect.
    for (int waited = 0; waited < 5000; waited += 50)
    {
        if (Display* display = XOpenDisplay(name.c_str()))
        {
            XCloseDisplay(display);
            setenv("DISPLAY", name.c_str(), 1);
            return true;
        }
        usleep(50 * 1000);
    }
    whyNot = "Xvfb took no client on " + name;
    stop();
    return false;
}

void VirtualDisplay::stop()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}
