/*
 * Keeps an optional process-wide login under one mutex and answers from it first; without one, the
 * settings lookup runs after the lock is released.
 */
#include "ConfigPeerscan/DefaultLogin.h"

#include <mutex>

#include "Technic/ToolSetting.h"

namespace {

const char* const kDefaultLoginSetting = "DefaultLogin";

std::mutex g_loginLock;
// Kept apart from the text, so that a login set to the empty string still counts as set.
bool g_loginSet = false;
std::string g_login;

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
    return readSettingEntry(path, kDefaultLoginSetting, login);
}

std::string loadDefaultLogin()
{
    {
        std::lock_guard<std::mutex> guard(g_loginLock);
        if (g_loginSet)
            return g_login;
    }
    std::string login;
    readToolSetting(kDefaultLoginSetting, kDefaultLoginEnvironment, login);
    return login;
}
