#pragma once
// Texts the application's dialogs share: the settings file's element and attribute, the
// language folder, the language numbers and the language menu's texts.

constexpr const char kSettingsElement[] = "Configure";
constexpr const char kLanguageTypeAttribute[] = "LanguageType";
constexpr const char kLanguageFolder[] = "language";
constexpr const char kEnglishMenuText[] = "English";
constexpr const char kChineseMenuText[] = "简体中文";
// What the settings file's path adds to the program's folder.
constexpr const char kSettingsFileName[] = "/Configure/Configure.xml";

constexpr int kLanguageEnglish = 1;
constexpr int kLanguageChinese = 2;

// The message shown when the language setting cannot be read (the dialogs then use English).
constexpr const char kInitializationFailed[] = "Initialization Failed！";
