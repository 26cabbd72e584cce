#include "Quillfen/Engine/BackupNames.h"

#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <algorithm>
#include <cerrno>

namespace {

// How the free names of one placement are taken: the file system's answers tell which road
// holds there.
enum class Taking {
    kRenameNoReplace, // renameat2 with RENAME_NOREPLACE
    kLink,            // a hard link, then the hidden name removed
    kPlainRename,     // a plain rename after a fresh look
};

// Answered by takeFreeName when the name is to be looked at afresh before the next try.
constexpr int kLookAgain = 1;

// Takes the free target for the new backup by the road the file system allows: 0, -EEXIST when
// the name was taken meanwhile, kLookAgain, or the folder's refusal.
int takeFreeName(NewBackup& backup, const std::string& target, Taking& taking)
{
    BackupFolder& folder = *backup.folder();
    const std::string& hidden = backup.hiddenName();
    if (taking == Taking::kRenameNoReplace) {
        // Any refusal but "the name is taken": the file system cannot rename so.
        const int result = folder.renameNoReplace(hidden, target);
        if (result == 0 || result == -EEXIST)
            return result;
        taking = Taking::kLink;
    }
    if (taking == Taking::kLink) {
        const int result = folder.linkEntry(hidden, target);
        if (result == 0) {
            // Placed; the hidden name goes (a later clean-up takes it should this fail).
            (void)backup.removeHiddenName();
            return 0;
        }
        // Any refusal but "the name is taken": the folder gives no hard links.
        if (result == -EEXIST)
            return result;
        taking = Taking::kPlainRename;
        return kLookAgain;
    }
    return folder.renameReplace(hidden, target);
}

} // namespace

NameLook lookAtName(BackupFolder& folder, const std::string& name, const std::vector<std::string>& ownIds)
{
    NameLook look;
    const int handle = folder.openEntry(name);
    if (handle == -ENOENT)
        return look;
    look.kind = NameLook::kNotABackup;
    BackupFile file;
    if (handle < 0 || !file.adopt(handle))
        return look;
    std::vector<uint8_t> bytes;
    if (readRecordBytes(file, bytes) != 0)
        return look;
    ConfigItemRecord record;
    const int size = static_cast<int>(bytes.size());
    if (parseConfigItemRecord(bytes.data(), size, record) != size || record.kind != ConfigItemRecord::kOutline)
        return look;
    std::string id;
    if (!QuickConfigFileOutlineHandler::outlineDeviceId(record.payload, id))
        return look;
    const bool own = !id.empty() && std::find(ownIds.begin(), ownIds.end(), id) != ownIds.end();
    look.kind = own ? NameLook::kOwn : NameLook::kAnotherDevice;
    look.deviceId = id;
    return look;
}

std::string backupCandidateName(const std::string& usualName, size_t n)
{
    return n <= 1 ? usualName : usualName + " (" + std::to_string(n) + ")";
}

BackupPlacement placeBackup(NewBackup& backup, const std::vector<std::string>& ownIds, bool incomplete)
{
    BackupPlacement placement;
    BackupFolder* folder = backup.folder();
    if (folder == nullptr || !backup.isOpen())
        return placement;
    const std::string usualName = backup.usualName();
    Taking taking = Taking::kRenameNoReplace;
    for (size_t n = 1; n <= kMaxBackupCandidates; ++n) {
        const std::string candidate = backupCandidateName(usualName, n);
        const std::string target = incomplete ? incompleteBackupFileName(candidate) : candidate;
        // What held the candidate at the last look; taken meanwhile at every look unless set.
        std::string heldName = target;
        NameLook heldBy;
        bool own = false;
        for (int look = 0; look < kLooksPerCandidate; ++look) {
            const NameLook atCandidate = lookAtName(*folder, candidate, ownIds);
            own = atCandidate.kind == NameLook::kOwn;
            if (!atCandidate.freeOrOwn()) {
                heldName = candidate;
                heldBy = atCandidate;
                break;
            }
            const NameLook atTarget = incomplete ? lookAtName(*folder, target, ownIds) : atCandidate;
            if (!atTarget.freeOrOwn()) {
                heldBy = atTarget;
                break;
            }
            const bool overOwn = atTarget.kind == NameLook::kOwn;
            const int result =
                overOwn ? folder->renameReplace(backup.hiddenName(), target) : takeFreeName(backup, target, taking);
            if (result == -EEXIST || result == kLookAgain)
                continue;
            if (result != 0) {
                placement.refused = overOwn ? BackupPlacement::kRenameOverOwn : BackupPlacement::kRename;
                placement.refusedError = -result;
                return placement;
            }
            placement.outcome = BackupPlacement::kPlaced;
            placement.candidate = candidate;
            placement.name = target;
            if (incomplete && own)
                placement.ownKept.push_back(candidate);
            return placement;
        }
        if (incomplete && own)
            placement.ownKept.push_back(candidate);
        if (n == 1) {
            placement.heldName = heldName;
            placement.heldBy = heldBy;
            placement.takenMeanwhile = heldBy.kind == NameLook::kFree;
        }
    }
    placement.outcome = BackupPlacement::kNoFreeName;
    return placement;
}
