/*
 * Looks up interface texts by key and language, turns them into UTF-16 for the controls, and reads
 * and writes the language number in an XML settings file. A lookup runs from translatedOr through
 * translateKey to the translator, so a caller gets its own fallback text instead of an error.
 * Reading and writing the setting both load the file afresh, find the settings element and touch
 * one attribute, so no state is kept between calls.
 */
#include "Quillfen/App/UiText.h"

#include "Quillfen/App/AppStrings.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/UiApplication.h"
#include "UiModel/Window.h"
#include "communication/CredentialKey.h"
#include "Technic/LocalFile.h"
#include "Technic/TextConvert.h"
#include "Technic/XmlConfigure.h"
#include "platform/FileSystem.h"

#include <tinyxml.h>

std::u16string fromUtf8(const std::string& text)
{
    return convertUtf8ToUtf16(text);
}

std::string toAnsi(const std::u16string& text)
{
    return convertUtf16ToUtf8(text);
}

SafePointer<TranslatorModule_Impl> makeDialogTranslator()
{
    SafePointer<TranslatorModule_Impl> translator(new TranslatorModule_Impl);
    // The folder and the languages have to be in place before init, which works from them.
    translator->setLanguagePath(kLanguageFolder);
    translator->setLanguageTypes({kLanguageEnglish, kLanguageChinese});
    translator->init();
    return translator;
}

bool translateKey(const SafePointer<TranslatorModule_Impl>& translator, int language, const std::string& key,
                  std::string& text)
{
    // The pointer is tested before it is followed, so a dialog without a translator still gets its
    // fallback texts.
    if (key.empty() || translator.isNull())
        return false;
    return translator->translate(language, key, text);
}

std::u16string translatedOr(const SafePointer<TranslatorModule_Impl>& translator, int language,
                            const std::string& key, const std::u16string& fallback)
{
    std::string text;
    if (!translateKey(translator, language, key, text))
        return fallback;
    return fromUtf8(text);
}

namespace {

// The settings element of a loaded settings file, or none.
bool findSettingsElement(XmlConfigure& settings, SafePointer<XmlConfigureNode>& element)
{
    XmlConfigureNode root(settings.getDocument()->getRoot(), settings.getDocument()->getDocument());
    return root.findChild(kSettingsElement, element);
}

} // namespace

bool readLanguageSetting(const std::string& path, int& language)
{
    if (!fileExists(path.c_str()))
        return false;
    XmlConfigure settings;
    if (!settings.load(path, XmlConfigure::modeReadOnly))
        return false;
    SafePointer<XmlConfigureNode> element;
    if (!findSettingsElement(settings, element))
        return false;
    // Read into a local first: on every false answer the caller's language keeps the value it had,
    // such as a default set beforehand.
    int value = 0;
    if (!element->getIntAttribute(kLanguageTypeAttribute, &value))
        return false;
    language = value;
    return true;
}

bool writeLanguageSetting(const std::string& path, int language)
{
    // The settings layer replaces the file whole; a file marked read-only is left alone.
    if (qf::platform::isReadOnly(path))
        return false;
    XmlConfigure settings;
    if (!settings.load(path, XmlConfigure::modeWrite))
        return false;
    SafePointer<XmlConfigureNode> element;
    if (!findSettingsElement(settings, element))
        return false;
    // This changes only the loaded document in memory; the file holds the new number once save
    // succeeds.
    element->getElement()->SetAttribute(kLanguageTypeAttribute, language);
    return settings.save();
}

void labelBoxButtons(ui::IUiServices& services, const SafePointer<TranslatorModule_Impl>& translator, int language)
{
    // Every language other than Chinese, an unknown number included, selects the toolkit's "en"
    // texts.
    services.setBoxButtons(translatedOr(translator, language, TK_OK, u""),
                           translatedOr(translator, language, TK_Cancel, u""),
                           language == kLanguageChinese ? "zh_CN" : "en");
}

bool tellIfNoCredentialKey(ui::Window& owner, const SafePointer<TranslatorModule_Impl>& translator, int language)
{
    // The key is loaded only to learn whether it can be; its text is dropped when the function
    // returns.
    std::string key;
    if (loadCredentialKey(key))
        return true;
    const std::u16string said =
        translatedOr(translator, language, TK_NoCredentialKey,
                     u"No device can be logged in to: the credential key is missing or invalid. Set CredentialKey in "
                     u"Configure/Configure.xml or the environment variable QUILLFEN_CREDENTIAL_KEY.");
    owner.application().services().messageBox(&owner, said, u"", ui::MB_OK);
    return false;
}
