#pragma once
// The key that scrambles credentials is a setting, never part of the program:
//  1. the environment variable QUILLFEN_CREDENTIAL_KEY, when set, or else
//  2. the tool's settings file "Configure/Configure.xml" beside the executable: the element
//     whose attribute "name" is "CredentialKey" (found like every settings entry, from the
//     root's "Configure" child on), attribute "Value".
// A valid key is exactly 36 printable ASCII characters. Tests set a key of their own.

#include <string>

constexpr const char* kCredentialKeyEnvironment = "QUILLFEN_CREDENTIAL_KEY";
constexpr int kCredentialKeyLength = 36;

bool isValidCredentialKey(const std::string& key);

// The key in force. False, with a message for the user in error (when given), when it is
// missing or malformed.
bool loadCredentialKey(std::string& key, std::string* error = nullptr);

// Sets the key for this process ahead of the environment and the settings file (tests, and a
// caller that has read it elsewhere); clearCredentialKey returns to the settings.
void setCredentialKey(const std::string& key);
void clearCredentialKey();

// Reads the key from a settings file at the given path (the attribute "Value" of the root's
// child whose attribute "name" is "CredentialKey"). False when absent.
bool readCredentialKeyFile(const std::string& path, std::string& key);
