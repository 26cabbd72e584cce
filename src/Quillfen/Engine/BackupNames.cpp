#include "Quillfen/Engine/BackupNames.h"

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>

#include <dirent.h>
#include <sys/stat.h>

namespace {

constexpr char kIncompleteSuffix[] = ".incomplete";
constexpr size_t kMaxNumberDigits = 6;

std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The candidate number for the rest of a name behind the usual name: 1 for nothing, n for
// " (n)"; 0 for anything else (a number of more than six digits, with leading zeros, or 1).
size_t candidateNumber(const std::string& rest)
{
    if (rest.empty())
        return 1;
    if (rest.size() < 4 || rest.size() > kMaxNumberDigits + 3 || rest.compare(0, 2, " (") != 0 || rest.back() != ')')
        return 0;
    size_t n = 0;
    for (size_t i = 2; i + 1 < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9')
            return 0;
        n = n * 10 + static_cast<size_t>(rest[i] - '0');
    }
    return n > 1 && " (" + std::to_string(n) + ")" == rest ? n : 0;
}

// A candidate name: 1 for the usual name, n for "<name> (n)".
std::string candidateName(const std::string& usual, size_t n)
{
    return n == 1 ? usual : usual + " (" + std::to_string(n) + ")";
}

// The outline names the device: the same identifier, letter case aside.
bool outlineNamesDevice(const std::string& outlineId, const std::string& id)
{
    return lowerAscii(outlineId) == lowerAscii(id);
}

// The name is one of the device's names: its usual name, a numbered one, or the incomplete
// name beside either, letter case aside.
bool isNameOfDevice(const std::string& name, const std::string& id)
{
    const std::string usual = lowerAscii(backupFileName(id));
    const auto fits = [&usual](const std::string& candidate) {
        return candidate.compare(0, usual.size(), usual) == 0 && candidateNumber(candidate.substr(usual.size())) != 0;
    };
    const std::string lower = lowerAscii(name);
    if (lower.size() >= usual.size() && fits(lower))
        return true;
    const std::string suffix = kIncompleteSuffix;
    return endsWith(lower, suffix) && lower.size() - suffix.size() >= usual.size() &&
           fits(lower.substr(0, lower.size() - suffix.size()));
}

// Whose what is at a name is, for one device.
enum class Claim {
    kFree,    // nothing there
    kOwn,     // the device's own backup
    kAnother, // another device's backup, under one of that device's names
    kOther,   // anything else
};

Claim claimOf(const BackupOwner& owner, const std::string& id)
{
    if (owner.kind == BackupOwner::kNoFile)
        return Claim::kFree;
    if (owner.kind != BackupOwner::kDevice)
        return Claim::kOther;
    if (outlineNamesDevice(owner.deviceId, id))
        return Claim::kOwn;
    return isNameOfDevice(owner.name, owner.deviceId) ? Claim::kAnother : Claim::kOther;
}

// The numbers n > 1 for which the folder holds "<usual> (n)" or "<usual> (n).incomplete".
std::set<size_t> numbersInFolder(const std::set<std::string>& entries, const std::string& usualUtf8)
{
    std::set<size_t> numbers;
    const std::string prefix = usualUtf8 + " (";
    const std::string suffix = kIncompleteSuffix;
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->compare(0, prefix.size(), prefix) == 0;
         ++it) {
        std::string rest = it->substr(usualUtf8.size());
        if (endsWith(rest, suffix))
            rest.resize(rest.size() - suffix.size());
        const size_t n = candidateNumber(rest);
        if (n > 1)
            numbers.insert(n);
    }
    return numbers;
}

class NameChooser {
public:
    explicit NameChooser(const std::string& folder) : m_folder(folder), m_entries(folderEntries(folder)) {}

    const BackupOwner& owner(const std::string& name)
    {
        auto known = m_owners.find(name);
        if (known == m_owners.end())
            known = m_owners.emplace(name, backupOwnerOf(joinPath(m_folder, name))).first;
        return known->second;
    }

    Claim claim(const std::string& name, const std::string& id) { return claimOf(owner(name), id); }

    // The numbers under which the folder holds something for the usual name (none when the
    // folder cannot be read: the device then finds no backup of its own under a number).
    std::set<size_t> numbers(const std::string& usual)
    {
        std::string utf8;
        return convertAnsiToUtf8(usual.c_str(), utf8) ? numbersInFolder(m_entries, utf8) : std::set<size_t>();
    }

    size_t entryCount() const { return m_entries.size(); }

private:
    // The entries of the folder, or none when it cannot be read.
    static std::set<std::string> folderEntries(const std::string& folder)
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

    std::string m_folder;
    std::set<std::string> m_entries;
    std::map<std::string, BackupOwner> m_owners;
};

} // namespace

bool BackupOwner::mayHold(const std::string& id) const
{
    switch (kind) {
    case kNoFile:
        return true;
    case kDevice:
        return outlineNamesDevice(deviceId, id);
    case kUnknown: {
        const std::string usual = backupFileName(id);
        return name == usual || name == incompleteBackupFileName(usual);
    }
    case kNotAFile:
        break;
    }
    return false;
}

BackupOwner backupOwnerOf(const std::string& path)
{
    BackupOwner owner;
    const size_t slash = path.rfind('/');
    owner.name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string utf8;
    if (path.empty() || !convertAnsiToUtf8(path.c_str(), utf8))
        return owner;
    struct stat st;
    if (::lstat(utf8.c_str(), &st) != 0) {
        // Only a name that is surely free counts as free.
        if (errno != ENOENT)
            owner.kind = BackupOwner::kNotAFile;
        return owner;
    }
    if (!S_ISREG(st.st_mode)) {
        owner.kind = BackupOwner::kNotAFile;
        return owner;
    }
    owner.kind = BackupOwner::kUnknown;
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
    const std::multiset<std::string> usualNames(usual.begin(), usual.end());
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
    // What is at a name and at its incomplete name, for device i.
    const auto claims = [&](size_t i, const std::string& name) {
        return std::make_pair(chooser.claim(name, deviceIds[i]),
                              chooser.claim(incompleteBackupFileName(name), deviceIds[i]));
    };

    // What the folder holds for each device: whether it may take its usual name, whether its own
    // backup is there, and its own backups under numbers.
    std::vector<bool> usualAllowed(count), usualOwn(count);
    std::vector<std::vector<size_t>> ownNumbers(count);
    for (size_t i = 0; i < count; ++i) {
        const auto atUsual = claims(i, usual[i]);
        usualAllowed[i] = atUsual.first != Claim::kAnother && atUsual.second != Claim::kAnother;
        usualOwn[i] = usualAllowed[i] && (atUsual.first == Claim::kOwn ||
                                          (atUsual.first == Claim::kFree && atUsual.second == Claim::kOwn));
        for (const size_t n : chooser.numbers(usual[i])) {
            const auto at = claims(i, candidateName(usual[i], n));
            const auto mine = [](Claim c) { return c == Claim::kFree || c == Claim::kOwn; };
            if (mine(at.first) && mine(at.second) && (at.first == Claim::kOwn || at.second == Claim::kOwn))
                ownNumbers[i].push_back(n);
        }
    }

    // A device whose own backup is at its usual name keeps it.
    for (size_t i = 0; i < count; ++i) {
        if (usualOwn[i] && isFree(usual[i]))
            give(i, usual[i]);
    }

    // The other usual names, each to one of the devices that come to it; the longer names first,
    // so that a usual name goes before the same name as another device's incomplete name.
    std::vector<size_t> firsts; // the first device of each usual name, in run order
    std::set<std::string> seen;
    for (size_t i = 0; i < count; ++i) {
        if (seen.insert(usual[i]).second)
            firsts.push_back(i);
    }
    std::stable_sort(firsts.begin(), firsts.end(),
                     [&](size_t a, size_t b) { return usual[a].size() > usual[b].size(); });
    for (const size_t first : firsts) {
        const std::string& name = usual[first];
        if (!isFree(name))
            continue;
        // Rather one without a backup under a number; else the one whose backups under numbers
        // start furthest up (a copy kept by hand rather than a name this tool gave).
        size_t chosen = count;
        for (size_t i = first; i < count; ++i) {
            if (usual[i] != name || !given[i].empty() || !usualAllowed[i])
                continue;
            if (ownNumbers[i].empty()) {
                chosen = i;
                break;
            }
            if (chosen == count || ownNumbers[i].front() > ownNumbers[chosen].front())
                chosen = i;
        }
        if (chosen != count)
            give(chosen, name);
    }

    // The devices without their usual name: their own backup under a number, else the first
    // number at which nothing is.
    for (size_t i = 0; i < count; ++i) {
        if (!given[i].empty())
            continue;
        for (const size_t n : ownNumbers[i]) {
            if (isFree(candidateName(usual[i], n))) {
                give(i, candidateName(usual[i], n));
                break;
            }
        }
        // Each number passed over is held in the run or has an entry of the folder; beyond these
        // (a folder that cannot be read, entries that came meanwhile) the device takes the first
        // number free in the run, whose file its export then does not replace unless it may.
        const auto freeInRun = [&](const std::string& name) {
            return isFree(name) && usualNames.count(name) == 0 && usualNames.count(incompleteBackupFileName(name)) == 0;
        };
        const size_t last = chooser.entryCount() + 3 * count + 2;
        for (size_t n = 2; given[i].empty() && n <= last; ++n) {
            const std::string name = candidateName(usual[i], n);
            if (freeInRun(name) && claims(i, name) == std::make_pair(Claim::kFree, Claim::kFree))
                give(i, name);
        }
        for (size_t n = 2; given[i].empty(); ++n) {
            if (freeInRun(candidateName(usual[i], n)))
                give(i, candidateName(usual[i], n));
        }
    }

    // A device without its usual name: another of the run holds it (the name, or its incomplete
    // name, given or beside a name given; never by the device's own numbered name), else a file.
    std::vector<BackupName> names(count);
    for (size_t i = 0; i < count; ++i) {
        names[i].file = given[i];
        if (given[i] != usual[i])
            names[i].taken = isFree(usual[i]) ? BackupName::kTakenByFile : BackupName::kTakenInRun;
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
