/*
 * Takes one device's type, address, port and login from the user and passes them on to be added.
 * The OK handler pulls the entries into the members, checks them in turn and stops at the first
 * that fails, naming the reason in the result line. Entries that pass travel to the main window as
 * a DeviceBaseInfo, and the code that comes back in a separate message only changes the result
 * line.
 */
#include "Quillfen/App/DialogAddDevice.h"

#include "ConfigPeerscan/DefaultLogin.h"
#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/App/QuillfenAPPDlg.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"
#include "UiModel/WindowHold.h"

#include <cstdio>

using namespace res;

CDialogAddDevice::CDialogAddDevice(ui::Window* parent, const SafePointer<TranslatorModule_Impl>& translator,
                                   int language)
    : ui::Dialog(IDD_DIALOG_ADD_DEVICE, parent), m_translator(translator), m_language(language)
{
    // One default text serves as both user name and password. The members are filled before the
    // window exists, so that the data exchange has them ready for the edit boxes.
    const std::u16string login = fromUtf8(loadDefaultLogin());
    m_userName = login;
    m_password = login;
    onCommand(ui::CBN_SELCHANGE, IDC_ADD_COMBO_TYPE, [this] { OnCbnSelchangeDeviceType(); });
    onCommand(ui::BN_CLICKED, IDC_ADD_BTN_OK, [this] { OnBnClickedOk(); });
    onCommand(ui::BN_CLICKED, IDC_ADD_BTN_CANCEL, [this] { OnBnClickedCancel(); });
    onMessage(WM_ADD_DEVICE_RESULT, [this](ui::WParam w, ui::LParam l) { return OnAddDeviceResult(w, l); });
}

void CDialogAddDevice::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, IDC_ADD_COMBO_TYPE, m_deviceTypeCombo);
    ui::ddxControl(dx, IDC_ADD_IPADDRESS, m_address);
    ui::ddxControl(dx, IDC_ADD_STATIC_RESULT, m_resultLine);
    ui::ddxText(dx, IDC_ADD_EDIT_USERNAME, m_userName, 20);
    ui::ddxText(dx, IDC_ADD_EDIT_PASSWORD, m_password, 20);
    ui::ddxUnsigned(dx, IDC_ADD_EDIT_PORT, m_port);
}

std::u16string CDialogAddDevice::text(const char* key) const
{
    return translatedOr(m_translator, m_language, key, std::u16string());
}

bool CDialogAddDevice::onInitDialog()
{
    // The base class comes first: the result line and the type box used below are members that
    // doDataExchange must have bound to their controls.
    ui::Dialog::onInitDialog();
    setWindowText(text(TK_AddDevice));
    setDlgItemText(IDC_ADD_BTN_OK, text(TK_OK));
    invalidate();
    setDlgItemText(IDC_ADD_BTN_CANCEL, text(TK_Cancel));
    invalidate();

    m_resultLine.setFont(11, "Tahoma");
    m_resultLine.colour = ui::rgb(255, 0, 0);
    m_resultLine.format = ui::DT_CENTER | ui::DT_WORDBREAK;

    setDlgItemText(IDC_ADD_STATIC_TYPE, text(TK_DeviceType));
    setDlgItemText(IDC_ADD_STATIC_USERNAME, text(TK_UserName));
    setDlgItemText(IDC_ADD_STATIC_PASSWORD, text(TK_Password));
    setDlgItemText(IDC_ADD_STATIC_PORT, text(TK_DevicePort));
    setDlgItemText(IDC_ADD_STATIC_IP, text(TK_DeviceIP));

    // The order matters: OnCbnSelchangeDeviceType takes index 0 for a camera and index 1 for a
    // recorder. The kind is set below to agree with the entry selected here.
    m_deviceTypeCombo.addString(u"IPC");
    m_deviceTypeCombo.addString(u"NVR");
    m_deviceTypeCombo.setCurSel(0);
    m_deviceKind = DeviceKind::kChosenCamera;
    return true;
}

// An index other than 0 or 1, such as -1 for no selection, leaves the last kind in force.
void CDialogAddDevice::OnCbnSelchangeDeviceType()
{
    const int selection = m_deviceTypeCombo.getCurSel();
    if (selection == 0)
        m_deviceKind = DeviceKind::kChosenCamera;
    else if (selection == 1)
        m_deviceKind = DeviceKind::kChosenRecorder;
}

void CDialogAddDevice::showResult(const char* key)
{
    m_resultLine.setText(text(key));
}

void CDialogAddDevice::OnBnClickedOk()
{
    // The main dialog's check of the device holds the UI thread: a second OK queued behind it (a
    // double click, Enter twice) reaches nothing, and the device is checked and added once.
    const ui::WindowHold hold(application(), this, ui::WindowHold::kBehindQueuedInput);
    // Clears the answer to the previous attempt, so that an old result does not stand beside the
    // entries now being checked.
    m_resultLine.setText(std::u16string());
    updateData(true);
    if (m_userName.empty())
    {
        showResult(TK_NoteInputUserName);
        return;
    }
    if (m_password.empty())
    {
        showResult(TK_NoteInputPassword);
        return;
    }
    // 1024 is refused and 65535 accepted. The upper bound also keeps the later cast to uint16_t
    // exact, where 65536 would turn into 0.
    if (m_port < kLowestPort || m_port > kHighestPort)
    {
        showResult(TK_ControlPortInvalid);
        return;
    }
    uint32_t address = 0;
    if (m_address.getAddress(address) != 4)
    {
        showResult(TK_NoteInputIP);
        return;
    }
    char dotted[16];
    std::snprintf(dotted, sizeof(dotted), "%u.%u.%u.%u", (address >> 24) & 0xFFu, (address >> 16) & 0xFFu,
                  (address >> 8) & 0xFFu, address & 0xFFu);
    m_addressText = dotted;

    DeviceBaseInfo device;
    device.setUserID(toAnsi(m_userName));
    device.setPassword(toAnsi(m_password));
    device.setDevicePort(static_cast<uint16_t>(m_port));
    device.setDeviceType(m_deviceKind);
    device.setDeviceIP(m_addressText);
    device.setIPProtoVer(4);
    tellIfNoCredentialKey(*this, m_translator, m_language);
    // The message carries a pointer to the local device, which works because sendMessage returns
    // only after the message is handled; with a posted message the pointer would outlive the
    // object. Without a main window nothing is sent and the result line stays empty.
    if (ui::Window* main = application().getMainWindow())
        main->sendMessage(WM_ADD_DEVICE, reinterpret_cast<ui::WParam>(&device), 0);
}

ui::LResult CDialogAddDevice::OnAddDeviceResult(ui::WParam wParam, ui::LParam /*lParam*/)
{
    // wParam holds a pointer to the code, not the code itself, and it is read at once and not
    // kept. Codes other than 0, 1 and 2 leave the line as it is.
    const int* result = reinterpret_cast<const int*>(wParam);
    if (result == nullptr)
        return 0;
    switch (*result)
    {
    case 0:
        showResult(TK_AddDeviceSuccess);
        break;
    case 1:
        showResult(TK_NoteDeviceExist);
        break;
    case 2:
        showResult(TK_AddDeviceFailed);
        break;
    default:
        break;
    }
    return 0;
}

void CDialogAddDevice::OnBnClickedCancel()
{
    endDialog(ui::IDCANCEL);
}
