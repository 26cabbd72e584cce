#pragma once
// The login that a search tries first, before the user types another, is a setting:
//  1. the value set for this process (setDefaultLogin), or else
//  2. the environment variable QUILLFEN_DEFAULT_LOGIN, or else
//  3. the tool's settings file "Configure/Configure.xml" beside the executable: the entry
//     whose attribute "name" is "DefaultLogin", attribute "Value" (the settings file that
//     ships beside the program carries the default), or else
//  4. nothing: the user name and password fields start empty.
// The one word serves as both the user name and the password.

#include <string>

constexpr const char* kDefaultLoginEnvironment = "QUILLFEN_DEFAULT_LOGIN";

std::string loadDefaultLogin();
void setDefaultLogin(const std::string& login);
void clearDefaultLogin();

// Reads the "DefaultLogin" entry of a settings file; false when absent or empty.
bool readDefaultLoginFile(const std::string& path, std::string& login);
