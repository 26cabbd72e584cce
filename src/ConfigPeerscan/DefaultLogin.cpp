#include "ConfigPeerscan/DefaultLogin.h"

#include <tinyxml.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace {

const char* const kBuiltInDefaultLogin = "admin";

std::mutex g_loginLock;
bool g_loginSet = false;
std::string g_login;

std::string executableFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    const std::string full(path, static_cast<size_t>(n));
    const size_t slash = full.rfind('/');
    return slash == std::string::npos ? "." : full.substr(0, slash);
}

} // namespace

void setDefaultLogin(const std::string& login)
{
    std::lock_guard<std::mutex> guard(g_loginLock);
    g_login = login;
    g_loginSet = true;
}

void clearDefaultLogin()
{
    std::lock_guard<std::mutex> guard(g_loginLock);
    g_login.clear();
    g_loginSet = false;
}

bool readDefaultLoginFile(const std::string& path, std::string& login)
{
    TiXmlDocument doc;
    if (!doc.LoadFile(path.c_str(), TIXML_ENCODING_UTF8))
        return false;
    const TiXmlElement* root = doc.RootElement();
    if (root == nullptr)
        return false;
    for (const TiXmlElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        const char* name = e->Attribute("name");
        if (name == nullptr || std::string(name) != "DefaultLogin")
            continue;
        const char* value = e->Attribute("Value");
        if (value == nullptr || *value == '\0')
            return false;
        login = value;
        return true;
    }
    return false;
}

std::string loadDefaultLogin()
{
    {
        std::lock_guard<std::mutex> guard(g_loginLock);
        if (g_loginSet)
            return g_login;
    }
    if (const char* env = std::getenv(kDefaultLoginEnvironment))
    {
        if (*env != '\0')
            return env;
    }
    std::string login;
    if (readDefaultLoginFile(executableFolder() + "/Configure/Configure.xml", login))
        return login;
    return kBuiltInDefaultLogin;
}
