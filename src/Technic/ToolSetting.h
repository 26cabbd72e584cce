#pragma once
// Settings that the tool keeps out of its program (the credential key, the default login):
// a value comes from
//  1. the environment variable named for the setting, when it is set and not empty, or else
//  2. the settings file "Configure/Configure.xml" beside the executable: the entry whose
//     attribute "name" is the setting's name (found like every settings entry, from the root's
//     "Configure" child on), its attribute "Value".

#include <string>

// "<folder of the executable>/Configure/Configure.xml".
std::string toolSettingsFilePath();

// The attribute "Value" of the entry `name` of the settings file at `path`. False, and `value`
// untouched, when the file does not load, the entry is absent or its value is missing or empty.
bool readSettingEntry(const std::string& path, const char* name, std::string& value);

// The setting `name` from the environment variable `environment`, or else from the tool's
// settings file. False, and `value` untouched, when neither has it; `source` (when given) names
// where a found value came from, for messages.
bool readToolSetting(const char* name, const char* environment, std::string& value, std::string* source = nullptr);
