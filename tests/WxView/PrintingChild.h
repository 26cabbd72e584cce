#pragma once
// A child process that runs part of the test program (the program's own start, on the display of
// the test) while the test gathers what it prints: the window tests that hold a run to printing
// nothing, and to the code it ends with.

#include <functional>
#include <string>

#include <sys/types.h>

namespace wxtest {

class PrintingChild
{
public:
    PrintingChild() = default;
    ~PrintingChild();
    PrintingChild(const PrintingChild&) = delete;
    PrintingChild& operator=(const PrintingChild&) = delete;

    // Forks; the child runs the body with its standard output and error going to the test, and
    // ends with the body's answer as its exit code. False when the pipe or the fork failed.
    bool start(const std::function<int()>& body);
    // Gathers what the child prints for up to the time given: false once the child has closed
    // its output (it has ended), true while it may print more.
    bool read(int waitMs);
    // Gathers until the child has closed its output or the time is up: whether it closed.
    bool readToEnd(int timeoutMs);
    void signal(int number);
    // Ends the child (killed when it has not closed its output) and waits for it: its status as
    // waitpid gives it.
    int finish();

    const std::string& printed() const { return m_printed; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    bool m_closed = false;
    std::string m_printed;
};

} // namespace wxtest
