// The main dialog's one-click export and import: the devices and items of a run, the folder or
// file, the start of the worker pool, and the refresh thread that shows each device's progress
// and gives the controls back when the pool has finished.

#include "Quillfen/App/QuillfenAPPDlg.h"

#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Technic/TimeValue.h"
#include "UiModel/UiApplication.h"

#include <utility>

using namespace res;

namespace {

std::u16string counts(size_t finished, size_t total)
{
    return fromUtf8("(" + std::to_string(finished) + "/" + std::to_string(total) + ")");
}

// Where a focus lies: its control's dialog and number (0 and 0 for none).
std::pair<ui::WindowHandle, int> placeOf(const ui::Control* focus)
{
    if (focus == nullptr || focus->getOwner() == nullptr)
        return {0, 0};
    return {focus->getOwner()->getHandle(), focus->getId()};
}

} // namespace

void CQuillfenAPPDlg::collectSelectedItems()
{
    m_itemNumbers.clear();
    m_selectionPage.updateData(true);
    for (int i = 0; i < CDialogConfigSelect::kItemCount; ++i)
    {
        if (m_selectionPage.itemFlags[i] != 0)
            m_itemNumbers.push_back(CDialogConfigSelect::kItemBoxes[i].item);
    }
}

bool CQuillfenAPPDlg::prepareRun(std::vector<DeviceBaseInfo>& devices)
{
    collectTickedDevices(devices);
    if (m_pool)
        m_pool->setDevices(devices);
    if (devices.empty())
    {
        showTranslatedMessage(TK_SelectDevice);
        return false;
    }
    collectSelectedItems();
    if (m_itemNumbers.empty())
    {
        showTranslatedMessage(TK_SelectConfigure);
        return false;
    }
    if (m_pool)
        m_pool->setItems(std::vector<uint16_t>(m_itemNumbers));
    return true;
}

void CQuillfenAPPDlg::startRun(const std::vector<DeviceBaseInfo>& devices, bool import)
{
    std::string wait;
    const std::u16string waitText = translateText(TK_Wait, wait) ? fromUtf8(wait) : std::u16string();
    for (const DeviceBaseInfo& device : devices)
        setRowStateText(device.getDeviceId(), waitText);
    m_runItemCount = m_itemNumbers.size();
    if (m_pool)
    {
        m_pool->setBaseDirectory(m_executableFolder);
        if (import)
        {
            m_pool->setForceImport(m_forceImport);
            m_pool->startImport();
        }
        else
        {
            m_pool->startExport();
        }
    }
    if (!startRefreshThread())
    {
        showTranslatedMessage(TK_UpdateStateFailed);
        return;
    }
    setRunControlsEnabled(false);
    m_runStarter = import ? IDC_BTN_IMPORT : IDC_BTN_EXPORT;
    m_runFocus = placeOf(getFocusControl());
}

void CQuillfenAPPDlg::giveFocusBackAfterRun()
{
    ui::Control* starter = m_runStarter != 0 ? getDlgItem(m_runStarter) : nullptr;
    m_runStarter = 0;
    if (placeOf(getFocusControl()) == m_runFocus && starter != nullptr && canTakeFocus(*starter))
        placeFocus(*starter);
}

void CQuillfenAPPDlg::OnBnClickedExport()
{
    tellIfNoCredentialKey(*this, m_translator, m_languageType);
    std::vector<DeviceBaseInfo> devices;
    if (!prepareRun(devices))
        return;
    std::string title;
    const std::u16string titleText = translateText(TK_SelectDirectory, title) ? fromUtf8(title) : std::u16string();
    std::u16string folder = m_lastExportFolder;
    if (!application().services().browseForFolder(this, titleText, ui::BIF_RETURNONLYFSDIRS, folder))
        return;
    m_lastExportFolder = folder;
    if (m_pool)
        m_pool->setExportDirectory(toAnsi(folder));
    startRun(devices, false);
}

void CQuillfenAPPDlg::OnBnClickedImport()
{
    tellIfNoCredentialKey(*this, m_translator, m_languageType);
    std::vector<DeviceBaseInfo> devices;
    if (!prepareRun(devices))
        return;
    std::string title;
    const std::u16string titleText = translateText(TK_SelectImportFile, title) ? fromUtf8(title) : u" ";
    std::u16string file = m_lastExportFolder;
    if (!application().services().getOpenFileName(this, titleText, ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                                                  file))
        return;
    if (m_pool)
        m_pool->setImportFile(toAnsi(file));
    startRun(devices, true);
}

void CQuillfenAPPDlg::OnBnClickedForceImport()
{
    updateData(true);
    if (m_pool)
        m_pool->setForceImport(m_forceImport);
}

void CQuillfenAPPDlg::OnBnClickedConfigItems()
{
    m_selectionPage.showWindow(ui::SW_SHOW);
}

bool CQuillfenAPPDlg::startRefreshThread()
{
    if (m_refreshThread.isNull())
        return false;
    if (m_refreshThread->isRunning())
    {
        if (!m_refreshEnding)
            return true;
        // The last run's refresh has handed the controls back and is ending: a run started at
        // once gets a refresh of its own.
        m_refreshThread->stop();
    }
    m_refreshStopRequested = false;
    m_refreshEnding = false;
    return m_refreshThread->start();
}

void CQuillfenAPPDlg::setRunControlsEnabled(bool enabled)
{
    for (int id : {IDC_BTN_EXPORT, IDC_BTN_IMPORT, IDC_BTN_START_SEARCH, IDC_BTN_STOP_SEARCH, IDC_COMBO_DEVICE_TYPE,
                   IDC_BTN_SETTINGS, IDC_EDIT_USERNAME, IDC_EDIT_PASSWORD, IDC_BTN_ADD_DEVICE, IDC_BTN_DELETE,
                   IDC_BTN_CLEAR_ALL, IDC_BTN_CONFIG_ITEMS, IDC_CHECK_FORCE_IMPORT})
    {
        if (ui::Control* control = getDlgItem(id))
            control->enableWindow(enabled);
    }
    if (enabled)
    {
        m_selectionPage.enableItems();
        m_devicePage.enableControls();
    }
    else
    {
        m_selectionPage.disableItems();
        m_devicePage.disableControls();
    }
}

void CQuillfenAPPDlg::setRowStateText(const std::string& deviceId, const std::u16string& text)
{
    // The row is found by its device, as the poll thread's updates find it: the identifier a row
    // shows is cut to the list's length, so two devices may show the same text.
    VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
    const int row = rowOfDevice(deviceId);
    if (row >= 0 && row < m_deviceList.getItemCount())
        m_deviceList.setItemText(row, kColumnState, text);
}

void CQuillfenAPPDlg::setRowProgress(const std::string& deviceId, const std::u16string& text, size_t finished,
                                     size_t total)
{
    setRowStateText(deviceId, text + counts(finished, total));
}

int CQuillfenAPPDlg::RefreshStateRun()
{
    sleepFor(TimeValue(1, 0));
    if (m_refreshStopRequested)
    {
        if (m_pool)
            m_pool->reset();
        return 1;
    }
    int state = ConfigThreadPool::kFinished;
    std::map<std::string, int> progress;
    if (m_pool)
        m_pool->getState(state, progress);
    const size_t total = m_runItemCount;

    // The texts are made here; the UI thread writes them into the rows.
    struct RowText
    {
        std::string deviceId;
        std::u16string text;
        bool withCounts;
        size_t finished;
    };
    std::vector<RowText> texts;
    for (const auto& entry : progress)
    {
        const size_t finished = entry.second < 0 ? 0 : static_cast<size_t>(entry.second);
        const char* key = TK_Work;
        bool withCounts = true;
        if (state != ConfigThreadPool::kRunning)
        {
            withCounts = finished != total && finished != 0;
            key = finished == total ? TK_Succeed : (finished == 0 ? TK_Failed : TK_Complete);
        }
        std::string text;
        if (translateText(key, text))
            texts.push_back(RowText{entry.first, fromUtf8(text), withCounts, finished});
    }
    const bool finished = state == ConfigThreadPool::kFinished || state == ConfigThreadPool::kFinishedWithImportError;
    if (finished)
    {
        // The pool is emptied before the controls come back, so that a run started at once
        // finds it idle and keeps the devices and items it is given.
        if (m_pool)
            m_pool->reset();
        m_refreshEnding = true;
    }
    postToUi([this, texts, finished, total] {
        for (const RowText& row : texts)
        {
            if (row.withCounts)
                setRowProgress(row.deviceId, row.text, row.finished, total);
            else
                setRowStateText(row.deviceId, row.text);
        }
        if (finished) {
            setRunControlsEnabled(true);
            giveFocusBackAfterRun();
        }
    });
    return finished ? 1 : 0;
}
