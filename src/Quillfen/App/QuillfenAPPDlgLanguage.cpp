// The main dialog's settings file, language menu, language switch and labels.

#include "Quillfen/App/QuillfenAPPDlg.h"

#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/AppStrings.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/UiApplication.h"

using namespace res;

namespace {

// The index is the sub-item number: entry 4, TK_State, becomes the title of the column that shows
// sub-item 4. The loop in labelStaticsAndColumns has a fixed bound of 6, so a new column means
// changing both.
const char* const kColumnKeys[] = {TK_Number, TK_DeviceID, TK_DeviceIP, TK_ProductModel, TK_State, TK_Configure};

// Both tables use this one unnamed type, which is why a single statement declares them. A control
// without a row is passed over by labelButtons and labelStaticsAndColumns.
const struct
{
    int id;
    const char* key;
} kButtonLabels[] = {
    {IDC_BTN_START_SEARCH, TK_StartSearch}, {IDC_BTN_STOP_SEARCH, TK_StopSearch}, {IDC_BTN_IMPORT, TK_Import},
    {IDC_BTN_EXPORT, TK_Export},           {IDC_BTN_ADD_DEVICE, TK_Add},         {IDC_BTN_CLEAR_ALL, TK_ClearAll},
    {IDC_BTN_DELETE, TK_Delete},           {IDC_BTN_CONFIG_ITEMS, TK_ConfigList},
}, kStaticLabels[] = {
    {IDC_STATIC_USERNAME, TK_UserName},        {IDC_STATIC_PASSWORD, TK_Password},
    {IDC_STATIC_FORCE_IMPORT, TK_ForceImport}, {IDC_STATIC_DEVICE_TYPE, TK_DeviceType},
    {IDC_GROUP_SEARCH, TK_AutoSearch},         {IDC_GROUP_MANUAL_ADD, TK_ManualAdd},
    {IDC_STATIC_ADD_DEVICE, TK_AppointedDeviceAdd}, {IDC_GROUP_IMPORT_EXPORT, TK_ImportAndExport},
};

} // namespace

// The path is built from m_executableFolder, so that field must be filled before a language is
// read or written.
bool CQuillfenAPPDlg::readLanguageType(int& language)
{
    return readLanguageSetting(settingsFilePath(m_executableFolder), language);
}

bool CQuillfenAPPDlg::writeLanguageType(int language)
{
    return writeLanguageSetting(settingsFilePath(m_executableFolder), language);
}

void CQuillfenAPPDlg::labelButtons()
{
    // The pictures go in as hover, normal, pressed, disabled. Close and minimize repeat the normal
    // picture as the fourth; the settings button has a grey one of its own because a run disables
    // it.
    m_closeButton.setBitmaps(IDB_CLOSE_HOVER, IDB_CLOSE_NORMAL, IDB_CLOSE_PRESSED, IDB_CLOSE_NORMAL);
    m_minimizeButton.setBitmaps(IDB_MINIMIZE_HOVER, IDB_MINIMIZE_NORMAL, IDB_MINIMIZE_PRESSED, IDB_MINIMIZE_NORMAL);
    m_settingsButton.setBitmaps(IDB_SETTINGS_HOVER, IDB_SETTINGS_NORMAL, IDB_SETTINGS_PRESSED, IDB_SETTINGS_DISABLED);
    for (const auto& label : kButtonLabels)
        setControlText(label.id, label.key);
}

void CQuillfenAPPDlg::labelStaticsAndColumns()
{
    // The columns that were inserted at start, each found by the sub-item it shows.
    for (int column = 0; column < 6; ++column)
    {
        // A negative result means no column shows this sub-item. It is skipped, and a failed
        // translation leaves the old title standing.
        const int shown = m_deviceList.findColumn(column);
        std::string title;
        if (shown >= 0 && translateText(kColumnKeys[column], title))
            m_deviceList.setColumnTitle(shown, fromUtf8(title));
    }
    for (const auto& label : kStaticLabels)
        setControlText(label.id, label.key);
}

void CQuillfenAPPDlg::OnBnClickedSettings()
{
    ui::MenuItem* popup = m_menu.getSubMenu(0);
    if (popup == nullptr)
        return;
    ui::modifyMenuItem(*popup, ID_LANGUAGE_ENGLISH, fromUtf8(kEnglishMenuText));
    ui::modifyMenuItem(*popup, ID_LANGUAGE_CHINESE, fromUtf8(kChineseMenuText));
    const ui::Rect button = m_settingsButton.getRect();
    // The menu is placed in screen coordinates, so the button's lower left corner is converted
    // first.
    const ui::Point corner = clientToScreen(ui::Point{button.left, button.bottom});
    const int command =
        application().services().trackPopupMenu(*popup, ui::TPM_LEFTALIGN | ui::TPM_LEFTBUTTON, corner, this);
    // 0 means the menu was closed without a choice. A choice is sent on as an ordinary menu
    // command.
    if (command != 0)
        sendMessage(ui::WM_COMMAND, ui::makeCommandWParam(command, 0), 0);
}

void CQuillfenAPPDlg::OnLanguageEnglish()
{
    switchLanguage(kLanguageEnglish);
}

void CQuillfenAPPDlg::OnLanguageChinese()
{
    switchLanguage(kLanguageChinese);
}

void CQuillfenAPPDlg::switchLanguage(int language)
{
    if (m_languageType == language)
        return;
    // The file is written before anything changes on screen. If that fails, m_languageType keeps
    // its old value, so choosing the same language again makes a new attempt instead of returning
    // early above.
    if (!writeLanguageType(language))
    {
        showTranslatedMessage(TK_UpdateSoftwareConfigFileFailed);
        return;
    }
    m_languageType = language;
    labelBoxButtons(application().services(), m_translator, language);
    labelButtons();
    labelStaticsAndColumns();
    m_devicePage.setTranslator(m_translator, language);
    m_devicePage.labelControls();
    m_devicePage.labelColumnsAndSelectAll();
    m_selectionPage.setTranslator(m_translator, language);
}
