#include "WxView/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xlib.h>

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

bool VirtualDisplay::serverInstalled()
{
    return access("/usr/bin/Xvfb", X_OK) == 0;
}

namespace {

// The numbers the tests' servers take: :100 to :899 (131, the step between a process's tries, is
// prime to their count, so that the tries of one process meet every number).
const int kFirstNumber = 100;
const unsigned kNumbers = 800;

// Whether a server holds the display number, or may: its lock file or its socket is there. (A
// server started with -displayfd takes no lock file, and one started on a number whose socket is
// there silently takes that socket over: the earlier server then lets no new client in.)
bool numberTaken(int number)
{
    struct stat there;
    const std::string n = std::to_string(number);
    return stat(("/tmp/.X" + n + "-lock").c_str(), &there) == 0 || stat(("/tmp/.X11-unix/X" + n).c_str(), &there) == 0;
}

} // namespace

bool VirtualDisplay::start(std::string& whyNot)
{
    if (!serverInstalled()) {
        whyNot = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    // The server's end is tied to the thread that forks it.
    if (syscall(SYS_gettid) != getpid()) {
        whyNot = "the display is started on the test process's first thread only";
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(QF_XVFB_LOG_DIR, ignored);
    m_log = std::string(QF_XVFB_LOG_DIR) + "/xvfb-" + std::to_string(getpid()) + ".log";
    // Servers started side by side by parallel tests would race for a display number (the loser
    // ends, and tries another): they start one at a time.
    const int lock = open("/tmp/.quillfen-xvfb.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock >= 0)
        flock(lock, LOCK_EX);
    // Each process tries numbers of its own, spread over a wide range, and passes over a number
    // that is taken (its lock file or its socket is there). A process that starts a server again
    // takes its number again: stop() has waited until the last one there had gone.
    bool started = false;
    int launches = 0;
    for (unsigned attempt = 0; attempt < kNumbers && launches < 8 && !started; ++attempt) {
        const int number =
            kFirstNumber + static_cast<int>((static_cast<unsigned>(getpid()) * 7u + attempt * 131u) % kNumbers);
        if (numberTaken(number))
            continue;
        ++launches;
        started = launch(number, whyNot);
    }
    if (launches == 0)
        whyNot = "every display number from :" + std::to_string(kFirstNumber) +
                 " to :" + std::to_string(kFirstNumber + static_cast<int>(kNumbers) - 1) + " is taken";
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
    // The server's own output, kept out of the test's.
    const int log = open(m_log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int out = log >= 0 ? log : open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Made before the fork: the child of a process that may run other threads only does what
    // is safe there until the server's program takes over.
    const pid_t parent = getpid();
    const std::string fd = std::to_string(fds[1]);
    const std::string display = ":" + std::to_string(number);
    m_pid = fork();
    if (m_pid < 0)
    {
        whyNot = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        if (out >= 0)
            close(out);
        return false;
    }
    if (m_pid == 0)
    {
        // The server goes with the test process, however that ends (and at once when that has
        // ended already).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        close(fds[0]);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // -noreset: the server stays as it is when its last client leaves (see the header).
        execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-noreset", "-screen", "0",
              "1280x1024x24", "-nolisten", "tcp", "-nolisten", "local", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (out >= 0)
        close(out);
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
        whyNot = "Xvfb did not start on :" + std::to_string(number) + " (its output: " + m_log + ")";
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
    whyNot = "Xvfb took no client on " + name + " (its output: " + m_log + ")";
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
    // A log the server wrote nothing into tells nothing.
    struct stat written;
    if (!m_log.empty() && stat(m_log.c_str(), &written) == 0 && written.st_size == 0)
        unlink(m_log.c_str());
}
