#pragma once
// What the kernel says of a process's signals (/proc/<pid>/status and its threads'), for the
// tests of the signals that close the program: which threads hold them back, and what a process
// the program started inherited.

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace apptest {

// A signal's bit in the masks of /proc/<pid>/status.
inline uint64_t signalBit(int number)
{
    return uint64_t{1} << (number - 1);
}

// A mask line of a status file ("SigBlk", "SigIgn", ...); 0 when it is not there.
inline uint64_t statusMask(const std::string& statusPath, const std::string& field)
{
    std::ifstream status(statusPath);
    std::string line;
    const std::string prefix = field + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtoull(line.c_str() + prefix.size(), nullptr, 16);
    }
    return 0;
}

struct ThreadSignals {
    std::string name;
    uint64_t blocked = 0;
};

// Each thread of the process now (a thread that ends meanwhile is left out).
inline std::vector<ThreadSignals> threadSignals(const std::string& process = "self")
{
    std::vector<ThreadSignals> threads;
    const std::string tasks = "/proc/" + process + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return threads;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream comm(task + "/comm");
        ThreadSignals thread;
        if (!std::getline(comm, thread.name))
            continue;
        thread.blocked = statusMask(task + "/status", "SigBlk");
        threads.push_back(thread);
    }
    closedir(folder);
    return threads;
}

// What is wrong with the threads of this process: one line for each thread other than the
// watcher that takes one of the signals, and for a watcher that does not take them all or is
// missing; empty when each holds them as it should.
inline std::string signalMaskFaults(const std::vector<ThreadSignals>& threads, const std::vector<int>& signals)
{
    uint64_t taken = 0;
    for (int number : signals)
        taken |= signalBit(number);
    std::string faults;
    int watchers = 0;
    for (const ThreadSignals& thread : threads) {
        if (thread.name == "signal watcher") {
            ++watchers;
            if ((thread.blocked & taken) != 0)
                faults += "the watcher holds a signal back; ";
        } else if ((thread.blocked & taken) != taken) {
            faults += "thread \"" + thread.name + "\" takes a signal; ";
        }
    }
    if (watchers != 1)
        faults += std::to_string(watchers) + " watchers; ";
    return faults;
}

} // namespace apptest
