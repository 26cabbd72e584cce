/*
 * Gives a repair page its language, its texts and its device session. initPage comes before text,
 * translate and labelControl, since it sets both the language and the translator they read. A
 * device action then calls openSession, works through m_controller and ends with closeSession,
 * with a fresh login each time.
 */
#include "Quillfen/App/RepairPage.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/AppStrings.h"
#include "Quillfen/App/UiText.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"

int readRepairLanguage(ui::Dialog& owner, const std::string& executableFolder)
{
    int language = kLanguageEnglish;
    // An empty folder short-circuits the read, so no settings path is built from it.
    if (executableFolder.empty() || !readLanguageSetting(settingsFilePath(executableFolder), language))
    {
        // Set again because the failed read was handed this variable and may have written to it.
        language = kLanguageEnglish;
        owner.application().services().messageBox(&owner, fromUtf8(kInitializationFailed), u"", ui::MB_OK);
    }
    return language;
}

RepairPage::RepairPage(int templateId, int resultLineId)
    : ui::Dialog(templateId), m_controller(new SDK_DeviceController), m_languageTypes{kLanguageEnglish, kLanguageChinese},
      m_executableFolder(executableFolder()), m_resultLineId(resultLineId)
{
}

void RepairPage::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, m_resultLineId, m_resultLine);
}

void RepairPage::initPage()
{
    m_language = readRepairLanguage(*this, m_executableFolder);
    m_translator = makeDialogTranslator();
    m_resultLine.setFont(11, "Tahoma");
    m_resultLine.colour = ui::rgb(255, 0, 0);
    m_resultLine.format = ui::DT_CENTER | ui::DT_WORDBREAK;
}

bool RepairPage::translate(const char* key, std::string& text) const
{
    return translateKey(m_translator, m_language, key, text);
}

std::u16string RepairPage::text(const char* key) const
{
    return translatedOr(m_translator, m_language, key, std::u16string());
}

void RepairPage::labelControl(int id, const char* key)
{
    std::string label;
    if (translate(key, label))
        setDlgItemText(id, fromUtf8(label));
}

int RepairPage::message(const std::u16string& text, unsigned type)
{
    return application().services().messageBox(this, text, u"", type);
}

RepairPage::SessionResult RepairPage::openSession(const DeviceExchange& /*exchange*/, int& handle)
{
    if (createDeviceSession(m_device, kSessionTimeoutMs, handle) != 0)
        return kLoginFailed;
    if (!m_controller->setSession(handle))
    {
        // The login succeeded, so the session is ended here: callers use closeSession only after
        // kSessionOpen, and a handle left open on this path would be lost.
        destroyDeviceSession(handle);
        return kAttachFailed;
    }
    return kSessionOpen;
}

void RepairPage::closeSession(int handle)
{
    destroyDeviceSession(handle);
}
