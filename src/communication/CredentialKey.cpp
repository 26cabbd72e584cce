#include "communication/CredentialKey.h"

#include "platform/System.h"
#include "Technic/XmlConfigure.h"

#include <tinyxml.h>

#include <cstdlib>
#include <mutex>

namespace {
std::mutex g_keyLock;
bool g_keySet = false;
std::string g_key;

std::string executableFolder()
{
    const std::string path = qf::platform::executablePath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
} // namespace

bool isValidCredentialKey(const std::string& key)
{
    if (key.size() != static_cast<size_t>(kCredentialKeyLength))
        return false;
    for (const char c : key) {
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
    XmlConfigure settings;
    if (!settings.load(path, XmlConfigure::modeReadOnly))
        return false;
    XmlConfigureNode root(settings.getDocument()->getRoot(), settings.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> entry;
    if (!root.findChild("CredentialKey", entry))
        return false;
    const char* value = entry->getElement()->Attribute("Value");
    if (value == nullptr)
        return false;
    key = value;
    return true;
}

bool loadCredentialKey(std::string& key, std::string* error)
{
    std::string candidate;
    std::string source;
    {
        std::lock_guard<std::mutex> guard(g_keyLock);
        if (g_keySet) {
            candidate = g_key;
            source = "the configured value";
        }
    }
    if (source.empty()) {
        if (const char* env = std::getenv(kCredentialKeyEnvironment)) {
            candidate = env;
            source = std::string("the environment variable ") + kCredentialKeyEnvironment;
        }
    }
    if (source.empty()) {
        const std::string path = executableFolder() + "/Configure/Configure.xml";
        if (!readCredentialKeyFile(path, candidate)) {
            if (error != nullptr)
                *error = "The credential key is not set: set " + std::string(kCredentialKeyEnvironment) +
                         " or the \"CredentialKey\" entry of " + path + ".";
            return false;
        }
        source = path;
    }
    if (!isValidCredentialKey(candidate)) {
        if (error != nullptr)
            *error = "The credential key from " + source + " is malformed: it must be exactly " +
                     std::to_string(kCredentialKeyLength) + " printable ASCII characters.";
        return false;
    }
    key = candidate;
    return true;
}
