/*
 * Finds the credential key and checks its form before handing it out. A key set for the process
 * wins over the environment and the settings file, and it is judged when it is loaded, not when it
 * is set.
 */
#include "communication/CredentialKey.h"

#include "Technic/ToolSetting.h"

#include <mutex>

namespace {
std::mutex g_keyLock;
// Kept apart from the key text so that an empty key still counts as set: it then fails the check
// instead of falling back to the settings.
bool g_keySet = false;
std::string g_key;
const char* const kCredentialKeySetting = "CredentialKey";
} // namespace

bool isValidCredentialKey(const std::string& key)
{
    if (key.size() != static_cast<size_t>(kCredentialKeyLength))
        return false;
    for (const char c : key) {
        // Bytes above 0x7F fail whether char is signed (negative, below 0x20) or unsigned (above
        // 0x7E).
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

void setCredentialKey(const std::string& key)
{
    std::lock_guard<std::mutex> guard(g_keyLock);
    g_key = key;
    g_keySet = true;
}

void clearCredentialKey()
{
    std::lock_guard<std::mutex> guard(g_keyLock);
    g_key.clear();
    g_keySet = false;
}

bool readCredentialKeyFile(const std::string& path, std::string& key)
{
    return readSettingEntry(path, kCredentialKeySetting, key);
}

bool loadCredentialKey(std::string& key, std::string* error)
{
    std::string candidate;
    std::string source;
    {
        // Copies the key under the lock and releases it before the settings are read.
        std::lock_guard<std::mutex> guard(g_keyLock);
        if (g_keySet) {
            candidate = g_key;
            source = "the configured value";
        }
    }
    if (source.empty() && !readToolSetting(kCredentialKeySetting, kCredentialKeyEnvironment, candidate, &source)) {
        if (error != nullptr)
            *error = "The credential key is not set: set " + std::string(kCredentialKeyEnvironment) +
                     " or the \"CredentialKey\" entry of " + toolSettingsFilePath() + ".";
        return false;
    }
    if (!isValidCredentialKey(candidate)) {
        if (error != nullptr)
            *error = "The credential key from " + source + " is malformed: it must be exactly " +
                     std::to_string(kCredentialKeyLength) + " printable ASCII characters.";
        return false;
    }
    // Written last, so a failed load leaves the caller's key alone.
    key = candidate;
    return true;
}
