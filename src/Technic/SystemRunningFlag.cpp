/*
 * Keeps a process-wide flag in an atomic, so threads may read it while another one sets it.
 */
#include "Technic/SystemRunningFlag.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "Technic/Logger.h"

const char* const kRebootLogPath = "/mnt/mtd/log/Reboot.log";

namespace {
std::atomic<bool> g_running{true};
}

bool getSystemRunningFlag() { return g_running.load(); }

void setSystemRunningFlag(bool flag, const std::string& reason) {
    std::printf("\n%s%s%s Flag=%d Reason=%s\n", std::string(38, '~').c_str(), "setSystemRunningFlag",
                std::string(27, '~').c_str(), flag ? 1 : 0, reason.c_str());
    std::fflush(stdout);
    // Runs before the store below, so the log write is attempted before this call clears the flag.
    if (!flag) writeLogOnce(kRebootLogPath, "SystemStop", reason.c_str(), 10240, 2);
    g_running.store(flag);
}
