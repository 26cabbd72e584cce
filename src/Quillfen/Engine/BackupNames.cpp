#include "Quillfen/Engine/BackupNames.h"

#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <algorithm>
#include <cerrno>

namespace {

// How often one candidate is looked at while renames find it taken meanwhile (or learn that
// the file system cannot rename without replacing) before the walk goes on past it.
constexpr int kLooksPerCandidate = 4;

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
    look.kind = std::find(ownIds.begin(), ownIds.end(), id) != ownIds.end() ? NameLook::kOwn : NameLook::kAnotherDevice;
    look.deviceId = id;
    return look;
}

std::string backupCandidateName(const std::string& usualName, size_t n)
{
    return n <= 1 ? usualName : usualName + " (" + std::to_string(n) + ")";
}

// ---------------------------------------------------------------------------------------------
// The name

BackupPlacement placeBackup(NewBackup& backup, const std::vector<std::string>& ownIds, bool incomplete)
{
    BackupPlacement placement;
    BackupFolder* folder = backup.folder();
    if (folder == nullptr || !backup.isOpen())
        return placement;
    const std::string hidden = backup.hiddenName();
    const std::string usualName = backup.usualName();
    bool replaceOnly = false; // the file system cannot rename without replacing
    for (size_t n = 1; n <= kMaxBackupCandidates; ++n) {
        const std::string candidate = backupCandidateName(usualName, n);
        const std::string target = incomplete ? incompleteBackupFileName(candidate) : candidate;
        NameLook inTheWay;
        inTheWay.kind = NameLook::kNotABackup;
        for (int look = 0; look < kLooksPerCandidate; ++look) {
            const NameLook atCandidate = lookAtName(*folder, candidate, ownIds);
            const NameLook atTarget =
                incomplete && atCandidate.freeOrOwn() ? lookAtName(*folder, target, ownIds) : atCandidate;
            if (!atCandidate.freeOrOwn() || !atTarget.freeOrOwn()) {
                inTheWay = atCandidate.freeOrOwn() ? atTarget : atCandidate;
                break;
            }
            int result;
            if (atTarget.kind == NameLook::kOwn || replaceOnly) {
                result = folder->renameReplace(hidden, target);
            } else {
                result = folder->renameNoReplace(hidden, target);
                if (result == -EINVAL || result == -ENOSYS) {
                    // Looked at afresh, then renamed plainly: the run's lock keeps the run's
                    // other devices away meanwhile.
                    replaceOnly = true;
                    continue;
                }
            }
            if (result == -EEXIST)
                continue; // taken meanwhile: looked at again
            if (result != 0)
                return placement;
            placement.outcome = BackupPlacement::kPlaced;
            placement.candidate = candidate;
            placement.name = target;
            placement.ownAtCandidate = atCandidate.kind == NameLook::kOwn;
            backup.close();
            return placement;
        }
        if (n == 1)
            placement.atUsualName = inTheWay;
    }
    placement.outcome = BackupPlacement::kNoFreeName;
    return placement;
}
