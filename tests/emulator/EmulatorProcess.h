#pragma once
// The device emulator program run as a child process the way a script starts it in the
// background: in a session of its own (no terminal), its standard input closed or the null
// device, its output read through pipes, a credential key (or none) in its environment; or in a
// terminal of its own (a pseudo-terminal as its standard input) that the test types into. The
// object ends a child that still runs when it goes. And a device session to it, as the tool's
// pages open one.

#include "Domain/DeviceInfoEx.h"
#include "NewSDK/SDK_DeviceController.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"

#include <fcntl.h>
#include <stdlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace emu_program {

constexpr const char* kKeyVariable = "QUILLFEN_CREDENTIAL_KEY";

enum class Input { Closed, NullDevice, Terminal };

struct Launch {
    std::vector<std::string> arguments;
    std::string key;                 // empty: no key in the environment
    Input input = Input::Closed;
    std::vector<int> ignored;        // signals ignored when it starts (nohup: SIGHUP; a background
                                     // command of a script: SIGINT)
};

class EmulatorProcess {
public:
    // How long the test waits for a line of the program or for its end: far above what they take
    // (moments) on a machine whose cores other work keeps busy, so that only a program that
    // does not say or do it fails.
    static constexpr int kWaitMs = 60000;

    EmulatorProcess() = default;
    ~EmulatorProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        closeFd(m_out);
        closeFd(m_err);
        closeFd(m_terminal);
    }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    bool start(const Launch& launch)
    {
        std::vector<std::string> texts{QF_DEVICE_EMULATOR};
        texts.insert(texts.end(), launch.arguments.begin(), launch.arguments.end());
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::strncmp(*e, kKeyVariable, std::strlen(kKeyVariable)) != 0)
                environment.push_back(*e);
        }
        if (!launch.key.empty())
            environment.push_back(std::string(kKeyVariable) + "=" + launch.key);
        std::vector<char*> argv = pointers(texts);
        std::vector<char*> envp = pointers(environment);

        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return false;
        if (::pipe2(err, O_CLOEXEC) != 0) {
            closeFd(out[0]);
            closeFd(out[1]);
            return false;
        }
        const int nullDevice = launch.input == Input::NullDevice ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
        char terminal[128] = "";
        if (launch.input == Input::Terminal && !openTerminal(terminal, sizeof terminal)) {
            for (int fd : {out[0], out[1], err[0], err[1]})
                ::close(fd);
            return false;
        }
        // Between fork and exec only calls that are safe in the child of a threaded process.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setsid();
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            if (nullDevice >= 0) {
                ::dup2(nullDevice, 0);
            } else if (terminal[0] != '\0') {
                // The session leader opening a terminal makes it its controlling terminal.
                const int fd = ::open(terminal, O_RDWR);
                if (fd < 0)
                    ::_exit(126);
                ::dup2(fd, 0);
            } else {
                ::close(0);
            }
            for (int fd = 3; fd < 1024; ++fd)
                ::close(fd);
            struct sigaction action = {};
            action.sa_handler = SIG_DFL;
            for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
                ::sigaction(s, &action, nullptr);
            action.sa_handler = SIG_IGN;
            for (int s : launch.ignored)
                ::sigaction(s, &action, nullptr);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        closeFd(out[1]);
        closeFd(err[1]);
        if (nullDevice >= 0)
            ::close(nullDevice);
        if (pid < 0) {
            closeFd(out[0]);
            closeFd(err[0]);
            return false;
        }
        m_pid = pid;
        m_out = out[0];
        m_err = err[0];
        return true;
    }

    // The next line of the standard output (without its end), or false when none comes in time.
    bool readLine(std::string& line, int timeoutMs = kWaitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const size_t newline = m_outText.find('\n');
            if (newline != std::string::npos) {
                line = m_outText.substr(0, newline);
                m_outText.erase(0, newline + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(m_out, m_outText, static_cast<int>(left.count())))
                return false;
        }
    }

    // The serving line; its port in `port`.
    bool waitServing(std::string& line, uint16_t& port)
    {
        if (!readLine(line))
            return false;
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" port ([0-9]+);")))
            return false;
        port = static_cast<uint16_t>(std::stoi(m[1].str()));
        return true;
    }

    bool running()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_pid = -1;
            m_status = status;
            return false;
        }
        return r == 0;
    }

    bool signal(int number) { return m_pid > 0 && ::kill(m_pid, number) == 0; }

    // Types the text into its terminal.
    bool type(const std::string& text)
    {
        return m_terminal >= 0 && ::write(m_terminal, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // Waits for the child's end; false when it still runs after the time-out.
    bool waitEnd(int& status, int timeoutMs = kWaitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (running()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            ::usleep(5000);
        }
        status = m_status;
        return m_status != -1;
    }

    // Everything it wrote that has not been read yet, once it has ended (the pipes are closed).
    std::string restOfOutput()
    {
        while (readSome(m_out, m_outText, 1000)) {
        }
        std::string rest;
        rest.swap(m_outText);
        return rest;
    }
    std::string errorOutput()
    {
        while (readSome(m_err, m_errText, 1000)) {
        }
        return m_errText;
    }

private:
    // A new pseudo-terminal: its controlling side kept, the path of the other side given.
    bool openTerminal(char* path, size_t size)
    {
        m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_terminal < 0 || ::grantpt(m_terminal) != 0 || ::unlockpt(m_terminal) != 0 ||
            ::ptsname_r(m_terminal, path, size) != 0) {
            closeFd(m_terminal);
            return false;
        }
        return true;
    }
    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> out;
        for (std::string& t : texts)
            out.push_back(&t[0]);
        out.push_back(nullptr);
        return out;
    }
    static void closeFd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // Appends what the pipe has within the time-out; false at its end or when nothing came.
    static bool readSome(int fd, std::string& into, int timeoutMs)
    {
        if (fd < 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        into.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_status = -1;
    int m_out = -1;
    int m_err = -1;
    int m_terminal = -1;
    std::string m_outText;
    std::string m_errText;
};

// A status that says the program ended by itself with the code.
inline bool exitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// A session logged in to the device at the address and port with a controller attached, closed
// when the object goes.
struct DeviceSession {
    // The reply time-out of its exchanges: far above what a reply takes on a busy machine (no
    // test waits one out).
    static constexpr int kReplyTimeoutMs = 10000;

    DeviceSession(const std::string& address, uint16_t port, const std::string& user = "admin",
                  const std::string& password = "admin")
    {
        InetAddr at;
        at.setIP(address);
        at.setPORT(port);
        at.setIPProtoVer(1);
        DeviceInfoEx device;
        device.setDeviceAddr(at);
        device.setUserID(user);
        device.setPassword(password);
        open = createDeviceSession(device, kReplyTimeoutMs, handle) == 0 && controller.setSession(handle);
    }
    ~DeviceSession()
    {
        if (handle != 0)
            destroyDeviceSession(handle);
    }
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    int handle = 0;
    bool open = false;
    SDK_DeviceController controller;
};

} // namespace emu_program
