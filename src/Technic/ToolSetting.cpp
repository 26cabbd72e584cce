/*
 * Looks a setting up in the environment first and in an XML settings file second. readToolSetting
 * builds the file's path and calls readSettingEntry only when the environment gives no usable
 * text. Results are written last, after the checks that can fail.
 */
#include "Technic/ToolSetting.h"

#include "Technic/TextConvert.h"
#include "Technic/XmlConfigure.h"

#include <tinyxml.h>

#include <cstdlib>

std::string toolSettingsFilePath()
{
    const std::string folder = getExecutableDirectory();
    // The folder is joined without a separator, so it has to end in a slash itself; an empty one
    // gives ./Configure/Configure.xml, relative to the working directory.
    return (folder.empty() ? std::string("./") : folder) + "Configure/Configure.xml";
}

bool readSettingEntry(const std::string& path, const char* name, std::string& value)
{
    XmlConfigure settings;
    if (!settings.load(path, XmlConfigure::modeReadOnly))
        return false;
    XmlConfigureNode root(settings.getDocument()->getRoot(), settings.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> entry;
    if (!root.findChild(name, entry))
        return false;
    const char* text = entry->getElement()->Attribute("Value");
    if (text == nullptr || *text == '\0')
        return false;
    // The text belongs to the XML document, which is freed with `settings` at the return, so it is
    // copied here.
    value = text;
    return true;
}

bool readToolSetting(const char* name, const char* environment, std::string& value, std::string* source)
{
    const char* fromEnvironment = std::getenv(environment);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        value = fromEnvironment;
        if (source != nullptr)
            *source = std::string("the environment variable ") + environment;
        return true;
    }
    const std::string path = toolSettingsFilePath();
    if (!readSettingEntry(path, name, value))
        return false;
    if (source != nullptr)
        *source = path;
    return true;
}
