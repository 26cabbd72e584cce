#pragma once
// Where the program finds its files: its own folder (the settings file and the pictures lie
// beneath it). Tests put another folder in its place.

#include <string>

// The folder of the running program, without a final slash; empty when it cannot be found.
std::string executableFolder();
// Puts a folder in place of the program's own (tests); an empty text restores the real one.
void setExecutableFolderOverride(const std::string& folder);
// The settings file beneath a folder: folder + "/Configure/Configure.xml".
std::string settingsFilePath(const std::string& folder);
