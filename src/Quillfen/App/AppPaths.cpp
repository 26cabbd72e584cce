/*
 * Finds the program's own folder from the path of its executable, unless an override, kept under a
 * mutex, stands in for it, and joins the settings file's name to a given folder.
 */
#include "Quillfen/App/AppPaths.h"

#include "Quillfen/App/AppStrings.h"
#include "platform/System.h"

#include <mutex>

namespace {
std::mutex g_lock;
std::string g_override;
} // namespace

std::string executableFolder()
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        if (!g_override.empty())
            return g_override;
    }
    const std::string path = qf::platform::executablePath();
    const size_t slash = path.rfind('/');
    // "/opt/tool/run" gives "/opt/tool"; a path without a slash gives an empty text.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void setExecutableFolderOverride(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_override = folder;
}

std::string settingsFilePath(const std::string& folder)
{
    return folder + kSettingsFileName;
}
