#pragma once
// The process-wide running flag, read by every thread loop. It starts true; clearing it prints
// a banner, writes a "SystemStop" line to the reboot log and ends every thread loop of the
// process at its next pass. Nothing sets it back.

#include <string>

bool getSystemRunningFlag();
void setSystemRunningFlag(bool flag, const std::string& reason);

// The reboot log's path: "/mnt/mtd/log/Reboot.log".
extern const char* const kRebootLogPath;
