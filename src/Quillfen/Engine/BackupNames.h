#pragma once
// The names of a run's backups.
//
// Every device has its usual name U, "Config ID <id>" with the identifier made a safe name
// part (backupFileName), and the numbered names "U (2)", "U (3)", ... (a number of at most six
// digits, written without leading zeros); beside each of these, "<name>.incomplete" is where a
// backup that misses items lost with the device is kept. The names of a device, all of these,
// are compared without regard to letter case when it comes to telling whose a file is, since a
// device may give its identifier (command 30521, the outline's DeviceID) in another case than
// its row of the list shows.
//
// Whose a file is, by its outline (its first record) and by the name it has:
//  - the device's own: the outline names the device (the same identifier, letter case aside);
//  - another device's: the outline names another device to whose names this name belongs
//    (a device whose identifier has the same safe form: a collision partner; or a device whose
//    usual name this is, such as "X.incomplete" beside "X");
//  - anything else: no file there; a file that is no readable backup (damaged, unreadable); a
//    folder, a link or an entry that cannot be looked at; a backup whose outline names a device
//    that never comes to this name.
//
// The rule:
//  1. A device takes U whenever neither U nor "U.incomplete" holds another device's backup and
//     no other device of the run takes it (3). Its new backup replaces what is at U only when
//     that is its own backup or a file that is no readable backup (damaged, unreadable: it
//     counts as the device's, whose name it bears). A backup whose outline names a device that
//     never comes to U (no collision partner, so no reason for a numbered name), a folder, a
//     link or an entry that cannot be looked at is never replaced: the device keeps U and its
//     new backup fails to take the name (its log says the backup could not be saved), so
//     nothing is lost and no numbered file is made.
//  2. A numbered name is used only while U is held by another device: its backup (or its
//     incomplete one) is at U, or another device of the run takes U. Then the device takes
//     the lowest number whose file (or incomplete file, when only that is there) is its own
//     and beside which nothing else is; else the lowest number at which neither the name nor
//     its incomplete name holds anything, and neither is the usual name of a device of the run.
//     Any other file under a numbered name (a copy the user kept the way file managers name
//     one, another device's backup, a damaged file) is never written over; nor is any numbered
//     file while the device takes U, even one whose outline names the device: it is the user's.
//  3. Within one run, devices that come to the same U: the one whose own backup is at U keeps
//     it (with two rows of the same identifier, the first in run order). With none, the first
//     in run order that has no own backup under a number takes U, so that a device that has
//     one keeps it; when each has one, the device whose own numbered backups start at the
//     highest number takes U (the lower number is likelier a name this tool gave, the higher a
//     copy the user kept beside it), the first in run order among equals. A name given to a
//     device holds its incomplete name too. When one device's usual name is another's
//     incomplete name ("X.incomplete" beside "X"), the device whose own backup is at its usual
//     name keeps it; with neither, the usual name goes before the incomplete one: "X" goes
//     without its usual name, as the one name cannot serve both.
//
// The log of a device without U says why: "taken in the run" when another device of the run
// takes U or its incomplete name, else "held by a file" (another device's backup is at U or at
// "U.incomplete"). Nothing else makes a device go without U.

#include <string>
#include <vector>

struct BackupName {
    enum Taken {
        kOwnName = 0, // the usual name
        kTakenInRun,  // the usual name (or its incomplete name) went to another device of the run
        kTakenByFile, // another device's backup is at the usual name (or its incomplete name)
    };
    std::string file;
    Taken taken = kOwnName;
};

// What is at a name of the export folder, and whose it is.
struct BackupOwner {
    enum Kind {
        kNoFile = 0, // nothing at the path
        kDevice,     // a file whose first record is an outline: deviceId names its device
        kUnknown,    // a file that is no readable backup (damaged, unreadable)
        kNotAFile,   // a folder, a link, or an entry that cannot be looked at
    };
    Kind kind = kNoFile;
    std::string deviceId;
    std::string name; // the entry's name in its folder

    // True when what is there may be replaced by a new backup of the device under this name
    // (see the rule above): nothing, the device's own backup, or, under the device's usual
    // name or the incomplete name beside it, a file that is no readable backup.
    bool mayHold(const std::string& id) const;
};

// Reads no more than the first record of the file.
BackupOwner backupOwnerOf(const std::string& path);

// The names for an export of the devices into the folder, in the order of the identifiers.
std::vector<BackupName> chooseBackupFileNames(const std::string& folder, const std::vector<std::string>& deviceIds);

// The names of a run that writes no backup (the import logs): runBackupFileNames.
std::vector<BackupName> runBackupNames(const std::vector<std::string>& deviceIds);
