#pragma once
// Texts between the translator, the devices and the controls: translations and device texts
// are UTF-8 and are shown as UTF-16; what the user types goes to the device layers as 8-bit
// text in the system's code page (UTF-8 on this system). Also the translator every dialog makes
// for itself and the reader of the language setting.

#include "Technic/SafePointer.h"
#include "TranslatorModule/TranslatorModule_Impl.h"

#include <string>

namespace ui {
class Window;
}

// Texts in the system's code page, which is UTF-8 here: the user's text and back.
std::u16string fromUtf8(const std::string& text);
std::string toAnsi(const std::u16string& text);

// A translator for the folder "language" and the languages 1 and 2, initialised (a failed
// load shows later as missing texts).
SafePointer<TranslatorModule_Impl> makeDialogTranslator();

// False for an empty key or no translator; otherwise the translator's answer.
bool translateKey(const SafePointer<TranslatorModule_Impl>& translator, int language, const std::string& key,
                  std::string& text);
// The translation as UTF-16, or the fallback when there is none.
std::u16string translatedOr(const SafePointer<TranslatorModule_Impl>& translator, int language,
                            const std::string& key, const std::u16string& fallback);

// The integer attribute "LanguageType" of the element "Configure" of the settings file at the
// path: false when no file is there, it does not load, or the element or attribute is missing.
bool readLanguageSetting(const std::string& path, int& language);
// Sets that attribute and writes the file back; false when the file or the element is missing
// or the file cannot be written (a read-only file is not touched). A missing file is not made.
bool writeLanguageSetting(const std::string& path, int language);

namespace ui {
class IUiServices;
}

// The buttons of the message boxes speak the language: OK and Cancel from its file (TK_OK,
// TK_Cancel; a missing key leaves the toolkit's own text in that language).
void labelBoxButtons(ui::IUiServices& services, const SafePointer<TranslatorModule_Impl>& translator, int language);

// Without a valid credential key no login can work: then a message box owned by `owner` says so
// in the given language, naming the setting, its file and the environment variable, and the
// answer is false.
bool tellIfNoCredentialKey(ui::Window& owner, const SafePointer<TranslatorModule_Impl>& translator, int language);
