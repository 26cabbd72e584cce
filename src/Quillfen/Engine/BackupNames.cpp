#include "Quillfen/Engine/BackupNames.h"

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <map>
#include <memory>
#include <set>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// A candidate number of a name: 1 for the usual name, n for "<name> (n)".
std::string candidateName(const std::string& usual, size_t n)
{
    return n == 1 ? usual : usual + " (" + std::to_string(n) + ")";
}

// The entries of the folder, or none when it cannot be read.
std::set<std::string> folderEntries(const std::string& folder)
{
    std::set<std::string> entries;
    std::string utf8;
    if (!convertAnsiToUtf8((folder.empty() ? std::string(".") : folder).c_str(), utf8))
        return entries;
    DIR* dir = ::opendir(utf8.c_str());
    if (dir == nullptr)
        return entries;
    while (const dirent* entry = ::readdir(dir))
        entries.insert(entry->d_name);
    ::closedir(dir);
    return entries;
}

// The candidate numbers of the entries for the usual name, in order.
std::set<size_t> candidateNumbers(const std::set<std::string>& entries, const std::string& usualUtf8)
{
    std::set<size_t> numbers;
    if (entries.count(usualUtf8) != 0)
        numbers.insert(1);
    const std::string prefix = usualUtf8 + " (";
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
        const std::string rest = it->substr(prefix.size());
        // At most six digits: a number beyond is no name this tool gave.
        if (rest.size() < 2 || rest.size() > 7 || rest.back() != ')')
            continue;
        size_t n = 0;
        bool digits = true;
        for (size_t i = 0; i + 1 < rest.size(); ++i) {
            if (rest[i] < '0' || rest[i] > '9') {
                digits = false;
                break;
            }
            n = n * 10 + static_cast<size_t>(rest[i] - '0');
        }
        // "(02)" is no name this tool gave either.
        if (digits && n > 1 && std::to_string(n) + ")" == rest)
            numbers.insert(n);
    }
    return numbers;
}

class NameChooser {
public:
    NameChooser(const std::string& folder) : m_folder(folder), m_entries(folderEntries(folder)) {}

    BackupOwner owner(const std::string& name)
    {
        auto known = m_owners.find(name);
        if (known != m_owners.end())
            return known->second;
        BackupOwner owner;
        std::string utf8;
        if (convertAnsiToUtf8(name.c_str(), utf8) && m_entries.count(utf8) != 0)
            owner = backupOwnerOf(joinPath(m_folder, name));
        m_owners[name] = owner;
        return owner;
    }

    std::set<size_t> existing(const std::string& usual)
    {
        std::string utf8;
        return convertAnsiToUtf8(usual.c_str(), utf8) ? candidateNumbers(m_entries, utf8) : std::set<size_t>();
    }

private:
    std::string m_folder;
    std::set<std::string> m_entries;
    std::map<std::string, BackupOwner> m_owners;
};

} // namespace

BackupOwner backupOwnerOf(const std::string& path)
{
    BackupOwner owner;
    std::string utf8;
    if (path.empty() || !convertAnsiToUtf8(path.c_str(), utf8))
        return owner;
    struct stat st;
    if (::lstat(utf8.c_str(), &st) != 0)
        return owner;
    owner.kind = BackupOwner::kUnknown;
    if (!S_ISREG(st.st_mode))
        return owner;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kRecordBufferSize]);
    int total = 0;
    if (readRecordFromFile(path, buffer.get(), kRecordBufferSize, 0, total) != 0)
        return owner;
    ConfigItemRecord record;
    if (parseConfigItemRecord(buffer.get(), total, record) != total || record.kind != ConfigItemRecord::kOutline)
        return owner;
    std::string id;
    if (!QuickConfigFileOutlineHandler::outlineDeviceId(record.payload, id))
        return owner;
    owner.kind = BackupOwner::kDevice;
    owner.deviceId = id;
    return owner;
}

std::vector<BackupName> chooseBackupFileNames(const std::string& folder, const std::vector<std::string>& deviceIds)
{
    NameChooser chooser(folder);
    const size_t count = deviceIds.size();
    std::vector<std::string> usual(count);
    for (size_t i = 0; i < count; ++i)
        usual[i] = backupFileName(deviceIds[i]);
    std::vector<std::string> given(count);
    std::set<std::string> held; // every name given, and the incomplete name beside it

    const auto isFree = [&](const std::string& name) {
        return held.count(name) == 0 && held.count(incompleteBackupFileName(name)) == 0;
    };
    const auto give = [&](size_t i, const std::string& name) {
        given[i] = name;
        held.insert(name);
        held.insert(incompleteBackupFileName(name));
    };

    // A device whose own backup is there keeps its name.
    for (size_t i = 0; i < count; ++i) {
        for (const size_t n : chooser.existing(usual[i])) {
            const std::string name = candidateName(usual[i], n);
            const BackupOwner own = chooser.owner(name);
            if (own.kind != BackupOwner::kDevice || own.deviceId != deviceIds[i] || !isFree(name))
                continue;
            if (!chooser.owner(incompleteBackupFileName(name)).mayHold(deviceIds[i]))
                continue;
            give(i, name);
            break;
        }
    }

    // The others: the first name that no file and no other device holds. The usual names of
    // the devices still without one are kept for them.
    std::multiset<std::string> waiting;
    for (size_t i = 0; i < count; ++i) {
        if (given[i].empty())
            waiting.insert(usual[i]);
    }
    for (size_t i = 0; i < count; ++i) {
        if (!given[i].empty())
            continue;
        waiting.erase(waiting.find(usual[i]));
        for (size_t n = 1;; ++n) {
            const std::string name = candidateName(usual[i], n);
            if (!isFree(name) || (n > 1 && waiting.count(name) != 0) ||
                waiting.count(incompleteBackupFileName(name)) != 0)
                continue;
            const BackupOwner own = chooser.owner(name);
            // An entry at the usual name that is no backup stays the usual device's.
            const bool nameFree = own.kind == BackupOwner::kNoFile ||
                                  (n == 1 && own.mayHold(deviceIds[i]));
            if (!nameFree || !chooser.owner(incompleteBackupFileName(name)).mayHold(deviceIds[i]))
                continue;
            give(i, name);
            break;
        }
    }

    std::vector<BackupName> names(count);
    for (size_t i = 0; i < count; ++i) {
        names[i].file = given[i];
        if (given[i] == usual[i])
            continue;
        names[i].taken = BackupName::kTakenByFile;
        for (size_t j = 0; j < count; ++j) {
            if (j != i && (given[j] == usual[i] || incompleteBackupFileName(given[j]) == usual[i] ||
                           given[j] == incompleteBackupFileName(usual[i])))
                names[i].taken = BackupName::kTakenInRun;
        }
    }
    return names;
}

std::vector<BackupName> runBackupNames(const std::vector<std::string>& deviceIds)
{
    const std::vector<std::string> files = runBackupFileNames(deviceIds);
    std::vector<BackupName> names(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        names[i].file = files[i];
        if (files[i] != backupFileName(deviceIds[i]))
            names[i].taken = BackupName::kTakenInRun;
    }
    return names;
}
