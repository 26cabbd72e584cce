#include "ConfigPeerscan/DefaultLogin.h"

#include <tinyxml.h>

#include <cstdlib>
#include <mutex>

#include "Technic/XmlConfigure.h"
#include "platform/System.h"

namespace {

const char* const kBuiltInDefaultLogin = "admin";

std::mutex g_loginLock;
bool g_loginSet = false;
std::string g_login;

std::string settingsFilePath()
{
    const std::string executable = qf::platform::executablePath();
    const size_t slash = executable.rfind('/');
    return (slash == std::string::npos ? std::string(".") : executable.substr(0, slash)) + "/Configure/Configure.xml";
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
    XmlConfigure settings;
    if (!settings.load(path, XmlConfigure::modeReadOnly))
        return false;
    XmlConfigureNode root(settings.getDocument()->getRoot(), settings.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> entry;
    if (!root.findChild("DefaultLogin", entry))
        return false;
    const char* value = entry->getElement()->Attribute("Value");
    if (value == nullptr || *value == '\0')
        return false;
    login = value;
    return true;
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
    if (readDefaultLoginFile(settingsFilePath(), login))
        return login;
    return kBuiltInDefaultLogin;
}
