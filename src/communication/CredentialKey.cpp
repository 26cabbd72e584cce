#include "communication/CredentialKey.h"

#include <tinyxml.h>

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace {
std::mutex g_keyLock;
bool g_keySet = false;
std::string g_key;

std::string executableFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string p(path, static_cast<size_t>(n));
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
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
    TiXmlDocument doc;
    if (!doc.LoadFile(path.c_str(), TIXML_ENCODING_UTF8))
        return false;
    const TiXmlElement* root = doc.RootElement();
    if (root == nullptr)
        return false;
    for (const TiXmlElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        if (name != nullptr && std::string(name) == "CredentialKey") {
            const char* value = e->Attribute("Value");
            if (value == nullptr)
                return false;
            key = value;
            return true;
        }
    }
    return false;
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
