#pragma once
// The name of a device's backup.
//
// The rule:
//   A device's new backup goes to the first of "Config ID <id>", "Config ID <id> (2)",
//   "Config ID <id> (3)", ... (the identifier of the device's row made a safe name part,
//   backupFileName) that is free or holds a backup of this same device. A backup of this same
//   device is a regular file whose outline (its first record) names the device, compared
//   exactly, by the identifier of its row or by the identifier of the outline this run wrote
//   for it (as read back from that outline). The outline names the device by the identifier it
//   answers (command 30521), or by its row's when that answer is empty (a row's identifier is
//   its own among the rows), so a backup the tool wrote for a device is that device's own at its
//   next run. An empty identifier makes no backup anyone's own, so two devices whose rows share
//   a usual name ("A/B" and "A:B") and that both answer an empty one never take each other's
//   backups for their own. Nothing else is ever written over: another device's backup, a file
//   that is not a readable backup, a folder, a link.
//
// How it is kept:
//  - The name is decided when the new backup is complete (its end record written), under one
//    lock for the whole run (the pool's two workers share it), so a backup that another device
//    wrote earlier in the run is simply another device's backup. Nothing else decides it: no
//    run order, no other numbered file than the candidates walked.
//  - A candidate is looked at by one open that follows no link and waits on nothing
//    (lookAtName). "Free" is as the folder resolves the name: in a folder that takes names
//    without regard to letter case, "Config ID CAM-K" is not free while "Config ID cam-k" is
//    there. The device's own backup is replaced by a rename, in one step. A free name is taken
//    by a rename that replaces nothing. Where the file system cannot rename so (NFS, SMB and
//    FUSE folders: any refusal of that rename but "the name is taken", EEXIST), by a hard link
//    of the new file to the name, which replaces nothing either, and then the removal of its
//    hidden name (should that removal fail, the hidden name stays a second name of the placed
//    backup, which a later export's clean-up removes). Where it has no hard links either (FAT,
//    exFAT, a FUSE pass-through without a link operation: any refusal of the link but EEXIST,
//    be it EPERM, EROFS, EACCES, EMLINK, EXDEV or ENOTSUP), by a plain rename that follows a
//    fresh look: a file that another program puts at the name in the moment between that look
//    and the rename is replaced; the run's name lock keeps this run's devices out of that
//    moment, nothing keeps another program out. (Likewise, a file another program puts in place
//    of the device's own backup between the look and the rename that replaces it would be
//    replaced.) Where that plain rename, or the rename over the device's own backup, is refused
//    too, the new backup is not kept, and the placement names the step refused and its errno.
//  - A name found taken by the rename or the link is looked at again, up to kLooksPerCandidate
//    times; another device's backup or another file there then makes the walk go on, as it
//    would have at the first look. A candidate that is free at every look and taken at every
//    try is passed over, and the device's log says it was taken meanwhile.
//  - At most kMaxBackupCandidates names are walked; beyond them, or in a folder that cannot be
//    opened or looked into, the new backup is not kept and the device fails.
//  - A device lost on the way (ConfigThread::deviceStillAnswers) keeps what it read as
//    "N.incomplete", N being the first candidate that is free or its own and beside which
//    "N.incomplete" is free or its own (an own incomplete file: a regular file whose outline
//    names the device as above). Its backups at the candidates walked are left as they are.
//  - When the backup takes another candidate than the first, the placement names the first
//    candidate's name it could not take (the usual name, or "<usual>.incomplete") and what held
//    it, and the device's log says so; the device's own backups that stay are named as well.
//  - The new backup is written beforehand into a file of its own, made exclusively under a
//    hidden name and held while it is written; it takes its name only once its bytes are checked
//    and on the medium, and the folder is written to the medium after (NewBackup.h states both,
//    what a failed sync means, and what removes the partial files of ended runs).
//  - A device's logs do not follow its backup's name: they are named over the run's rows when
//    the run starts (runLogFileNames, BackupFile.h).

#include "Quillfen/Engine/BackupFolder.h"
#include "Quillfen/Engine/NewBackup.h"

#include <cstddef>
#include <string>
#include <vector>

// The most candidate names walked for one backup.
constexpr size_t kMaxBackupCandidates = 1000;
// How often one candidate is looked at while the rename or the link finds it taken meanwhile.
constexpr int kLooksPerCandidate = 4;

// What is at a name, for one device.
struct NameLook {
    enum Kind {
        kFree = 0,      // nothing
        kOwn,           // a backup of this device
        kAnotherDevice, // a backup whose outline names another device (deviceId, as the file has it)
        kNotABackup,    // anything else: a link, a folder, a pipe, a damaged or unreadable file
    };
    Kind kind = kFree;
    std::string deviceId;

    bool freeOrOwn() const { return kind == kFree || kind == kOwn; }
};

// Looks at the name: one open (BackupFolder::openEntry); a plain file has its first record read
// from that handle (a length above kRecordBufferSize is refused before anything is allocated) and its
// outline parsed. ownIds: the identifiers that make a backup the device's own (an empty one
// among them makes nothing the device's own).
NameLook lookAtName(BackupFolder& folder, const std::string& name, const std::vector<std::string>& ownIds);

// The n-th candidate for the usual name: the name itself for 1, "<name> (n)" after.
std::string backupCandidateName(const std::string& usualName, size_t n);

// Where placeBackup put the new backup.
struct BackupPlacement {
    enum Outcome {
        kPlaced = 0,
        kNoFreeName, // no candidate up to kMaxBackupCandidates was free or the device's own
        kFailed,     // the folder refused the rename (refused) or there was no new backup
    };
    // The step the folder refused (kFailed).
    enum Step {
        kNoStep = 0,    // nothing was refused: there was no new backup
        kRename,        // the plain rename to a free name
        kRenameOverOwn, // the rename over the device's own backup
    };
    Outcome outcome = kFailed;
    std::string candidate; // the candidate taken
    std::string name;      // the name the backup now has ("<candidate>.incomplete" for an incomplete one)
    // When it took another candidate than the first: the name of the first candidate that it
    // could not take (the usual name, or "<usual>.incomplete") and what held that name; when the
    // name was taken meanwhile at every look (takenMeanwhile), heldBy says kFree.
    std::string heldName;
    NameLook heldBy;
    bool takenMeanwhile = false;
    // The candidates walked that hold the device's own backup and keep it (an incomplete one
    // leaves them as they are), in the order walked.
    std::vector<std::string> ownKept;
    Step refused = kNoStep;
    int refusedError = 0; // its errno
};

// Gives the complete new backup, whose bytes are on the medium (NewBackup::syncFile), its name
// by the rule above (incomplete: "<N>.incomplete"). The caller holds the run's name lock. After
// kPlaced the new backup stays open under its name: the caller writes the folder to the medium
// (NewBackup::syncFolder), out of the name lock, and closes it.
BackupPlacement placeBackup(NewBackup& backup, const std::vector<std::string>& ownIds, bool incomplete);
