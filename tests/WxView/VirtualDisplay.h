#pragma once
// A display for the window tests: a private Xvfb server started for the test process (its
// number chosen by the server), or none, with the reason, when it cannot be started.

#include <string>
#include <sys/types.h>

class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server and points DISPLAY at it; false with the reason when that failed.
    bool start(std::string& whyNot);
    void stop();

private:
    // Starts a server on that display number.
    bool launch(int number, std::string& whyNot);

    pid_t m_pid = -1;
};
