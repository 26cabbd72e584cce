// The main dialog's device list: columns, images, rows and their states, the poll thread, the
// search buttons, the type filter, the row click, select all, delete, clear and the add request.

#include "Quillfen/App/QuillfenAPPDlg.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/App/DeviceExchange.h"
#include "Quillfen/App/DialogAddDevice.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Technic/TimeValue.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"
#include "UiModel/WindowHold.h"

using namespace res;

namespace {

// Keeps the visible device list and the device vector in step: row i of the list and entry i of
// the vector are the same device, and code that adds or removes one changes both under
// m_deviceListLock. Devices from a search and devices entered by hand take the same path: into the
// search front's found list, from there by the task that DetectRun posts, and through
// updateDeviceRow into a row. Ticks are not stored apart but read back from the images of the
// first column, which is how OnBnClickedDelete and collectTickedDevices find their rows.
const char* const kColumnKeys[] = {TK_Number, TK_DeviceID, TK_DeviceIP, TK_ProductModel, TK_State, TK_Configure};
// Read by column index together with the keys above, up to kColumnCount, and in the order of the
// enum Column: a new column needs an entry in each of them.
const int kColumnWidths[] = {50, 80, 120, 152, 100, 70};
const int kColumnCount = 6;
const size_t kMaxRowTextLength = 127;

// A device text for a row: UTF-16, cut to at most 127 units (not inside a character).
std::u16string rowText(const std::string& utf8)
{
    std::u16string text = fromUtf8(utf8);
    if (text.size() > kMaxRowTextLength)
    {
        size_t length = kMaxRowTextLength;
        // The unit at the cut may be the first half of a surrogate pair. With 126 plain letters
        // followed by an emoji, units 127 and 128 belong together, so the text is cut to 126.
        if (text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
            --length;
        text.resize(length);
    }
    return text;
}

std::u16string decimal(size_t value)
{
    return fromUtf8(std::to_string(value));
}

} // namespace

void CQuillfenAPPDlg::initDeviceList()
{
    // Each column at its own index, so that it shows its own sub-item also when a column before
    // it has no title in the language and stays out.
    for (int column = 0; column < kColumnCount; ++column)
    {
        std::string title;
        if (translateText(kColumnKeys[column], title))
            m_deviceList.insertColumn(column, fromUtf8(title), ui::LVCFMT_CENTER, kColumnWidths[column]);
    }
    m_deviceList.setRowHeight();
    m_deviceList.setHighlightImages({{kImagePenHighlighted, kImagePen}, {kImagePenGreyHighlighted, kImagePenGrey}});
    m_imageList.create(24, 24, 0, 5, 20);
    // Rows name their images by index, so the order here must be that of the enum Image. The grey
    // pen is added twice to give index 5 an image as well.
    for (int icon : {IDI_TICK_EMPTY, IDI_TICK_CHECKED, IDI_PEN, IDI_PEN_HIGHLIGHT, IDI_PEN_GREY, IDI_PEN_GREY})
        m_imageList.add(icon);
    m_deviceList.setImageList(&m_imageList);
    m_deviceList.setBkColor(ui::rgb(255, 255, 255));
    m_deviceList.setTextBkColor(ui::rgb(255, 255, 255));
    m_deviceList.setExtendedStyle(ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_SUBITEMIMAGES);

    m_repairPicture.clear();
    if (application().services().loadPicture(m_executableFolder + "/res/DeviceRepair.png", m_repairPicture))
        premultiplyAlpha(m_repairPicture);
}

bool CQuillfenAPPDlg::startDetectThread()
{
    if (m_detectThread.isNull())
        return false;
    if (m_detectThread->isRunning())
        return true;
    // Only the search request is cleared here; m_detectStopRequested is left to the caller, and
    // while it is set the thread ends on its first pass.
    m_searchStopRequested = false;
    return m_detectThread->start();
}

int CQuillfenAPPDlg::DetectRun()
{
    sleepFor(TimeValue(0, 1000));
    if (m_detectStopRequested)
        return 1;
    // Ends the search and not the thread: the request is cleared, and the next pass goes back to
    // looking for found devices.
    if (m_searchStopRequested)
    {
        m_searchFront.getManager().getImpl().stop();
        m_searchStopRequested = false;
        return 0;
    }
    // The UI thread takes the found devices and writes their rows, together with the device
    // vector, in one task: so a device the user has added is, whenever the UI thread looks, still
    // in the found list or already in the rows (OnAddDevice). One such task waits at a time.
    if (!m_rowsTaskPosted && m_searchFront.getFoundDeviceCount() > 0) {
        // Set before the post, because the task may run on the UI thread at once and clear it. Set
        // afterwards, the flag could stay true with no task waiting, and no later device would
        // reach the list.
        m_rowsTaskPosted = true;
        postToUi([this] {
            m_rowsTaskPosted = false;
            std::vector<DeviceBaseInfo> found;
            if (m_searchFront.takeFoundDevices(found)) {
                for (const DeviceBaseInfo& device : found)
                    updateDeviceRow(device);
            }
        });
    }
    return 0;
}

void CQuillfenAPPDlg::setRowTexts(int row, const DeviceBaseInfo& device)
{
    m_deviceList.setItemText(row, kColumnDeviceId, rowText(device.getDeviceId()));
    m_deviceList.setItemText(row, kColumnAddress, rowText(device.getDeviceIP()));
    m_deviceList.setItemText(row, kColumnProductModel, rowText(device.getProductModel()));
}

void CQuillfenAPPDlg::setRowState(int row, const DeviceBaseInfo& device)
{
    const int64_t state = device.getState();
    const char* key = nullptr;
    int image = 0;
    if (state == kDeviceStateOnline)
    {
        key = TK_Usable;
        image = kImagePen;
    }
    else if (state == kDeviceStateOtherUnusable || state == kDeviceStateUnusable)
    {
        key = TK_Unusable;
        image = kImagePenGrey;
    }
    std::string text;
    // An unlisted state or a missing translation changes neither the text nor the pen, so the two
    // do not drift apart.
    if (key == nullptr || !translateText(key, text))
        return;
    m_deviceList.setItemText(row, kColumnState, fromUtf8(text));
    m_deviceList.setItemImage(row, kColumnConfigure, image);
}

int CQuillfenAPPDlg::rowOfDevice(const std::string& deviceId) const
{
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].getDeviceId() == deviceId)
            return static_cast<int>(i);
    }
    return -1;
}

void CQuillfenAPPDlg::updateDeviceRow(const DeviceBaseInfo& device)
{
    VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
    const int known = rowOfDevice(device.getDeviceId());
    // A known identifier is updated in place, so the row keeps its number and its tick when the
    // device is found again.
    if (known >= 0) {
        setRowTexts(known, device);
        m_devices[static_cast<size_t>(known)] = device;
        setRowState(known, device);
        return;
    }
    m_devices.push_back(device);
    const size_t n = m_devices.size();
    // The vector has already grown, so with three devices listed before, n is 4: the row goes in
    // at index 3 and is numbered 4.
    const int row = m_deviceList.insertItem(static_cast<int>(n) - 1, decimal(n), kImageTickEmpty);
    setRowTexts(row, device);
    setRowState(row, device);
}

std::vector<DeviceBaseInfo> CQuillfenAPPDlg::getDevices()
{
    VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
    return m_devices;
}

void CQuillfenAPPDlg::collectTickedDevices(std::vector<DeviceBaseInfo>& out)
{
    out.clear();
    VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
    for (int row = 0; row < m_deviceList.getItemCount() && row < static_cast<int>(m_devices.size()); ++row)
    {
        if (m_deviceList.getItemImage(row, kColumnNumber) == kImageTicked)
            out.push_back(m_devices[static_cast<size_t>(row)]);
    }
}

void CQuillfenAPPDlg::turnHighlightsBack()
{
    for (int row = 0; row < m_deviceList.getItemCount(); ++row)
    {
        const int image = m_deviceList.getItemImage(row, kColumnConfigure);
        if (image == kImagePenHighlighted)
            m_deviceList.setItemImage(row, kColumnConfigure, kImagePen);
        else if (image == kImagePenGreyHighlighted)
            m_deviceList.setItemImage(row, kColumnConfigure, kImagePenGrey);
    }
}

void CQuillfenAPPDlg::setSearchControlsEnabled(bool enabled)
{
    // The stop button is not in this set; OnBnClickedStartSearch enables it on its own once a
    // search has started.
    for (int id : {IDC_BTN_IMPORT, IDC_BTN_EXPORT, IDC_BTN_START_SEARCH, IDC_COMBO_DEVICE_TYPE, IDC_BTN_SETTINGS,
                   IDC_EDIT_USERNAME, IDC_EDIT_PASSWORD, IDC_BTN_ADD_DEVICE, IDC_BTN_DELETE, IDC_BTN_CLEAR_ALL,
                   IDC_BTN_CONFIG_ITEMS})
    {
        if (ui::Control* control = getDlgItem(id))
            control->enableWindow(enabled);
    }
    if (enabled)
        m_devicePage.enableControls();
    else
        m_devicePage.disableControls();
}

void CQuillfenAPPDlg::OnBnClickedStartSearch()
{
    tellIfNoCredentialKey(*this, m_translator, m_languageType);
    turnHighlightsBack();
    updateData(true);
    const std::string user = toAnsi(m_userName);
    const std::string password = toAnsi(m_password);
    if (user.empty())
    {
        showTranslatedMessage(TK_NoteInputUserName);
        return;
    }
    if (password.empty())
    {
        showTranslatedMessage(TK_NoteInputPassword);
        return;
    }
    // startSearch takes no arguments, so login and filter must be in place before the call.
    m_searchFront.userName = user;
    m_searchFront.password = password;
    m_searchFront.typeFilter = m_typeFilter;
    const int result = m_searchFront.startSearch();
    if (result == PeerscanResult::kAlreadyRunning)
    {
        showTranslatedMessage(TK_PleaseTryLater);
        return;
    }
    if (result != 0)
    {
        showTranslatedMessage(TK_SearchDeviceFailed);
        return;
    }
    setSearchControlsEnabled(false);
    m_stopSearchButton.enableWindow(true);
}

void CQuillfenAPPDlg::OnBnClickedStopSearch()
{
    turnHighlightsBack();
    setSearchControlsEnabled(true);
    // The search is not stopped here: DetectRun sees the flag on a later pass and makes the call,
    // which keeps it off the UI thread.
    m_searchStopRequested = true;
}

void CQuillfenAPPDlg::OnCbnSelchangeDeviceType()
{
    // No selection gives -1 and keeps the former filter. A change counts from the next search on,
    // when OnBnClickedStartSearch copies it.
    const int selection = m_deviceTypeCombo.getCurSel();
    if (selection >= 0 && selection <= 2)
        m_typeFilter = selection;
}

ui::LResult CQuillfenAPPDlg::OnNMClickDeviceList(ui::Notification& notification)
{
    m_deviceList.setFocus();
    turnHighlightsBack();
    const int item = notification.item;
    if (item < 0)
        return 0;
    const ui::ListHitTest hit = m_deviceList.subItemHitTest(notification.point);
    const bool onItem = hit.flags == ui::LVHT_ONITEM;
    if (onItem || hit.flags == ui::LVHT_ONITEMLABEL)
    {
        // The mark still names the old row here; if it were moved first, the row to deselect would
        // no longer be known.
        m_deviceList.setItemState(m_deviceList.getSelectionMark(), 0, ui::LVIS_SELECTED);
        m_deviceList.setSelectionMark(item);
        m_deviceList.setItemState(item, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
        if (onItem && hit.subItem == kColumnNumber)
        {
            const int tick = m_deviceList.getItemImage(item, kColumnNumber);
            m_deviceList.setItemImage(item, kColumnNumber, tick == kImageTicked ? kImageTickEmpty : kImageTicked);
        }
        // turnHighlightsBack has already run, so a pen is in its plain form, 2 or 4, and becomes 3
        // or 5. After a click at most one row is highlighted.
        const int pen = m_deviceList.getItemImage(item, kColumnConfigure);
        if (pen == kImagePen)
            m_deviceList.setItemImage(item, kColumnConfigure, kImagePenHighlighted);
        else if (pen == kImagePenGrey)
            m_deviceList.setItemImage(item, kColumnConfigure, kImagePenGreyHighlighted);
    }
    if (onItem && hit.subItem == kColumnConfigure)
    {
        DeviceBaseInfo device;
        {
            // The device is copied and the lock released before the repair dialog opens; held
            // through it, the lock would keep other users of the list waiting until the dialog
            // closes.
            VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
            if (item >= static_cast<int>(m_devices.size()))
                return 0;
            device = m_devices[static_cast<size_t>(item)];
        }
        if (device.getState() == kDeviceStateOnline)
            openRepairDialog(device);
    }
    return 0;
}

void CQuillfenAPPDlg::showSelectAll(int value)
{
    m_selectAll = value;
    if (ui::ButtonControl* box = getDlgItemAs<ui::ButtonControl>(IDC_CHECK_SELECT_ALL))
        box->setCheck(value);
}

void CQuillfenAPPDlg::OnBnClickedSelectAll()
{
    // The box has changed but m_selectAll has not; the exchange brings the new value in before the
    // loop uses it.
    updateData(true);
    for (int row = 0; row < m_deviceList.getItemCount(); ++row)
        m_deviceList.setItemImage(row, kColumnNumber, m_selectAll != 0 ? kImageTicked : kImageTickEmpty);
    turnHighlightsBack();
}

void CQuillfenAPPDlg::OnBnClickedDelete()
{
    turnHighlightsBack();
    bool deleted = false;
    {
        VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
        for (int row = 0; row < m_deviceList.getItemCount();)
        {
            if (m_deviceList.getItemImage(row, kColumnNumber) != kImageTicked)
            {
                ++row;
                continue;
            }
            // The next row moves up into this index, so the index is not advanced. With rows 0 and
            // 1 of three ticked, both are deleted at index 0, and the third row remains and is
            // renumbered 1.
            m_deviceList.deleteItem(row);
            if (row < static_cast<int>(m_devices.size()))
                m_devices.erase(m_devices.begin() + row);
            deleted = true;
        }
        if (deleted)
        {
            for (int row = 0; row < m_deviceList.getItemCount(); ++row)
                m_deviceList.setItemText(row, kColumnNumber, decimal(static_cast<size_t>(row) + 1));
        }
    }
    // Outside the lock, because the message box stays open until the user answers it.
    if (!deleted)
        showTranslatedMessage(TK_SelectDevice);
    else if (m_deviceList.getItemCount() == 0)
        showSelectAll(0);
}

void CQuillfenAPPDlg::OnBnClickedClearAll()
{
    bool cleared = false;
    {
        VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
        m_devices.clear();
        cleared = m_deviceList.deleteAllItems();
    }
    if (!cleared)
        showTranslatedMessage(TK_ClearAllDeviceList, u" ");
    showSelectAll(0);
}

void CQuillfenAPPDlg::openRepairDialog(const DeviceBaseInfo& device)
{
    // The login test holds the UI thread: the second click of a double click on the pen, queued
    // behind it, reaches nothing (nor does it once the repair dialog holds the window too).
    const ui::WindowHold hold(application(), this, ui::WindowHold::kBehindQueuedInput);
    InetAddr address;
    address.setIP(device.getDeviceIP());
    address.setPORT(device.getDevicePort());
    address.setIPProtoVer(device.getIPProtoVer());
    DeviceInfoEx login;
    login.setDeviceAddr(address);
    login.setDeviceID(device.getDeviceId());
    login.setDeviceName(device.getDeviceName());
    login.setUserID(device.getUserID());
    login.setPassword(device.getPassword());
    login.setDeviceType(device.getDeviceType());

    // The session only shows that the login works and is closed again at once. The block ends the
    // exchange before a message or the repair dialog appears; the dialog gets the login data and
    // not this session.
    int tested = 0;
    {
        const DeviceExchange exchange(application());
        int handle = 0;
        tested = createDeviceSession(login, kRepairLoginTimeoutMs, handle);
        if (tested == 0)
            destroyDeviceSession(handle);
    }
    if (tested != 0) {
        showTranslatedMessage(TK_NoteGetParameterFail);
        return;
    }
    runRepairDialog(login);
}

void CQuillfenAPPDlg::OnBnClickedAddDevice()
{
    CDialogAddDevice addDevice(this, m_translator, m_languageType);
    addDevice.doModal();
}

ui::LResult CQuillfenAPPDlg::OnAddDevice(ui::WParam wParam, ui::LParam /*lParam*/)
{
    ui::Window* requester = application().getActiveWindow();
    // Starts as failure, so a null pointer or a failed check is answered with 2 without a line of
    // its own.
    int answer = 2;
    const DeviceBaseInfo* entered = reinterpret_cast<const DeviceBaseInfo*>(wParam);
    if (entered != nullptr)
    {
        // The entered data is const and belongs to the sender, so the check works on a copy; the
        // lookup and the addition below use that copy.
        DeviceBaseInfo device(*entered);
        int checked = 0;
        {
            const DeviceExchange exchange(application());
            checked = m_searchFront.checkManualDevice(device);
        }
        if (checked == 0) {
            // A device is in the list from its addition on: in the rows, or still waiting in the
            // found list for the UI thread to take it into them (DetectRun).
            bool listed = false;
            {
                VLMutexGuard guard(m_deviceListLock, __FILE__, __LINE__);
                listed = rowOfDevice(device.getDeviceId()) >= 0;
            }
            if (listed || m_searchFront.holdsFoundDevice(device.getDeviceId()))
                answer = 1;
            else
                // A found list that is full drops the device: that is a failure, not an addition.
                answer = m_searchFront.addFoundDevice(device) ? 0 : 2;
        }
    }
    // The answer is a local variable passed by address, so it has to be sent and not posted:
    // sendMessage returns after the receiver has handled it.
    if (requester != nullptr)
        requester->sendMessage(WM_ADD_DEVICE_RESULT, reinterpret_cast<ui::WParam>(&answer), 0);
    return 0;
}

void CQuillfenAPPDlg::runRepairDialog(const DeviceInfoEx& login)
{
    CDialogRepair repair(this);
    // The dialog and its three pages are each given the login before doModal, which returns only
    // when the dialog is closed.
    repair.setDevice(login);
    repair.getNetworkPage().setDevice(login);
    repair.getRestartPage().setDevice(login);
    repair.getRestorePage().setDevice(login);
    repair.doModal();
}
