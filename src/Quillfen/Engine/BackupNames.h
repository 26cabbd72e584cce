#pragma once
// The names of a run's backups. A device keeps its backup under the same name from run to run:
// among its candidate names (its usual name "Config ID <id>", then "<name> (2)", "<name> (3)",
// ...) an export uses the one whose file's outline names the device, else the first that no
// file and no other device of the run holds. A file whose outline names another device is
// never taken; an entry at the usual name that is no readable backup counts as the usual
// device's (as it did before names followed the outlines). The incomplete name beside a
// backup ("<name>.incomplete") is held like the name itself.

#include <string>
#include <vector>

struct BackupName {
    enum Taken {
        kOwnName = 0, // the usual name
        kTakenInRun,  // the usual name went to another device of the run
        kTakenByFile, // a file of another device holds the usual name (or its own file is elsewhere)
    };
    std::string file;
    Taken taken = kOwnName;
};

// Who a backup file belongs to.
struct BackupOwner {
    enum Kind {
        kNoFile = 0, // nothing at the path
        kDevice,     // a file whose first record is an outline: deviceId names its device
        kUnknown,    // something that is no readable backup (a folder, a damaged file)
    };
    Kind kind = kNoFile;
    std::string deviceId;

    // True when the file may be replaced by the device's new backup: nothing there, or a
    // file that is not another device's.
    bool mayHold(const std::string& id) const { return kind != kDevice || deviceId == id; }
};

// Reads no more than the first record of the file.
BackupOwner backupOwnerOf(const std::string& path);

// The names for an export of the devices into the folder, in the order of the identifiers.
std::vector<BackupName> chooseBackupFileNames(const std::string& folder, const std::vector<std::string>& deviceIds);

// The names of a run that writes no backup (the import logs): runBackupFileNames.
std::vector<BackupName> runBackupNames(const std::vector<std::string>& deviceIds);
