/*
 * Carries out the three repair pages and converts addresses between text and the 32-bit values
 * their controls hold. The adapter page fills its members from a device record, shows them with
 * updateData(false), and takes edits back with updateData(true) before it checks and writes them.
 * The restart and restore pages hand their question, command and result steps to one shared
 * routine. Results go to the red line, except that failed reads and missing translations use a
 * message box.
 */
#include "Quillfen/App/RepairPages.h"

#include "Domain/HardwareCapability.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Technic/TextConvert.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"
#include "UiModel/WindowHold.h"

#include <algorithm>
#include <cstdio>

using namespace res;

// Shifts out one byte per group, highest first: 0xC0A80164 gives 192.168.1.100.
std::string dottedAddress(uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", (address >> 24) & 0xFFu, (address >> 16) & 0xFFu,
                  (address >> 8) & 0xFFu, address & 0xFFu);
    return text;
}

uint32_t addressValue(const std::string& dotted)
{
    uint32_t value = 0;
    int groups = 0;
    size_t i = 0;
    while (groups < 4)
    {
        size_t digits = 0;
        uint32_t group = 0;
        // Takes up to four digits so that a group that is too long is seen and rejected below; the
        // limit also caps group at 9999, so it cannot overflow.
        while (i < dotted.size() && dotted[i] >= '0' && dotted[i] <= '9' && digits < 4)
        {
            group = group * 10 + static_cast<uint32_t>(dotted[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 3 || group > 255)
            return 0;
        value = (value << 8) | group;
        ++groups;
        if (groups < 4)
        {
            if (i >= dotted.size() || dotted[i] != '.')
                return 0;
            ++i;
        }
    }
    // Anything left after the fourth group, as in 1.2.3.4.5 or a trailing space, rejects the whole
    // text.
    return i == dotted.size() ? value : 0;
}

// ---- DialogAlter ----

DialogAlter::DialogAlter() : RepairPage(IDD_DIALOG_ALTER, IDC_ALTER_STATIC_RESULT)
{
    onCommand(ui::BN_CLICKED, IDC_ALTER_CHECK_DHCP, [this] { OnBnClickedDhcp(); });
    onCommand(ui::BN_CLICKED, IDC_ALTER_BTN_APPLY, [this] { OnBnClickedApply(); });
    onCommand(ui::CBN_SELCHANGE, IDC_ALTER_COMBO_ADAPTER, [this] { OnCbnSelchangeAdapter(); });
}

void DialogAlter::doDataExchange(ui::DataExchange& dx)
{
    RepairPage::doDataExchange(dx);
    ui::ddxControl(dx, IDC_ALTER_COMBO_ADAPTER, m_adapters);
    ui::ddxComboIndex(dx, IDC_ALTER_COMBO_ADAPTER, m_adapterIndex);
    ui::ddxCheck(dx, IDC_ALTER_CHECK_DHCP, m_dhcp);
    ui::ddxIPAddress(dx, IDC_ALTER_IP_DEVICE, m_deviceAddress);
    ui::ddxIPAddress(dx, IDC_ALTER_IP_MASK, m_subnetMask);
    ui::ddxIPAddress(dx, IDC_ALTER_IP_GATEWAY, m_gateway);
    ui::ddxIPAddress(dx, IDC_ALTER_IP_PREFERRED_DNS, m_preferredDns);
    ui::ddxIPAddress(dx, IDC_ALTER_IP_ALTERNATE_DNS, m_alternateDns);
}

bool DialogAlter::onInitDialog()
{
    ui::Dialog::onInitDialog();
    initPage();
    const struct
    {
        int id;
        const char* key;
    } labels[] = {
        {IDC_ALTER_STATIC_LAN, TK_LAN},
        {IDC_ALTER_CHECK_DHCP, TK_DHCP},
        {IDC_ALTER_STATIC_IP, TK_DeviceIP},
        {IDC_ALTER_STATIC_MASK, TK_SubnetMask},
        {IDC_ALTER_STATIC_GATEWAY, TK_DefaultGateway},
        {IDC_ALTER_STATIC_PREFERRED_DNS, TK_PreferredDNS},
        {IDC_ALTER_STATIC_ALTERNATE_DNS, TK_AlternateDNSServer},
        {IDC_ALTER_BTN_APPLY, TK_Apply},
    };
    for (const auto& label : labels)
        labelControl(label.id, label.key);
    loadNetworkParameters();
    return true;
}

void DialogAlter::showReadFailure()
{
    message(text(TK_NoteGetParameterFail));
}

// The adapter number counts from 1, while list positions count from 0. With readCapability the
// adapter count is fetched in the same session, and the list is filled even if the network read
// then fails; without it the list stays as it is, so a later call does not add the LAN names
// twice.
bool DialogAlter::readHostNetwork(int adapter, HostNetwork& record, bool readCapability)
{
    // The exchange alone under the wait cursor: what it read is shown, and a failure told, once
    // its session is closed.
    bool capabilityRead = false;
    int adapters = 0;
    bool read = false;
    {
        const DeviceExchange exchange(application());
        int handle = 0;
        if (openSession(exchange, handle) == kSessionOpen) {
            HardwareCapability capability;
            if (readCapability && m_controller->getHardwareCapability(capability) == 0) {
                capabilityRead = true;
                // A device that reports 100 adapters gets 64 entries; zero or a negative count
                // adds none.
                adapters = std::min(capability.getWireNetworkNum(), kMaxAdapters);
            }
            read = (!readCapability || capabilityRead) && m_controller->getHostNetwork(adapter, 1, record) == 0;
            closeSession(handle);
        }
    }
    if (capabilityRead) {
        for (int n = 1; n <= adapters; ++n)
            m_adapters.addString(fromUtf8("LAN" + std::to_string(n)));
        m_adapters.setCurSel(0);
    }
    if (!read)
        showReadFailure();
    return read;
}

// Changes members only; the caller shows them with updateData(false). A text that addressValue
// rejects, such as an empty one, becomes 0 and is written back as 0.0.0.0.
void DialogAlter::takeAddresses(const HostNetwork& record)
{
    m_dhcp = record.getDHCP() ? 1 : 0;
    m_deviceAddress = addressValue(record.getLocalIp());
    m_subnetMask = addressValue(record.getLocalSubnetMask());
    m_gateway = addressValue(record.getGateway());
    m_preferredDns = addressValue(record.getPrimaryDNSIp());
    m_alternateDns = addressValue(record.getSpareDNSIp());
}

void DialogAlter::loadNetworkParameters()
{
    HostNetwork record;
    if (!readHostNetwork(1, record, true))
        return;
    m_network = record;
    m_adapterIndex = record.getNetId() - 1;
    takeAddresses(record);
    updateData(false);
    applyDhcpRule();
}

// Reads m_dhcp, so that member must be current when this runs. The two DNS controls are not in the
// list and are left as they are whether DHCP is on or off.
void DialogAlter::applyDhcpRule()
{
    const bool manual = m_dhcp == 0;
    for (int id : {IDC_ALTER_IP_DEVICE, IDC_ALTER_IP_MASK, IDC_ALTER_IP_GATEWAY, IDC_ALTER_STATIC_IP,
                   IDC_ALTER_STATIC_MASK, IDC_ALTER_STATIC_GATEWAY})
    {
        if (ui::Control* control = getDlgItem(id))
            control->enableWindow(manual);
    }
}

void DialogAlter::OnBnClickedDhcp()
{
    // Fetches the new tick first; otherwise the rule would use the state from before the click.
    updateData(true);
    applyDhcpRule();
}

void DialogAlter::OnCbnSelchangeAdapter()
{
    // The read holds the UI thread: a choice queued behind it (a key held down on the list) is
    // refused, and the page shows the adapter it read.
    const ui::WindowHold hold(application(), this, ui::WindowHold::kBehindQueuedInput);
    clearResult();
    // Puts the chosen position in m_adapterIndex; position 2 then reads adapter 3.
    updateData(true);
    HostNetwork record;
    if (!readHostNetwork(m_adapterIndex + 1, record, false))
        return;
    m_network = record;
    takeAddresses(record);
    updateData(false);
    applyDhcpRule();
}

void DialogAlter::OnBnClickedApply()
{
    // The write holds the UI thread up to a session's time-outs: a second click of a double click
    // waits behind it and must not write again (to an address the device may have left).
    const ui::WindowHold hold(application(), this, ui::WindowHold::kBehindQueuedInput);
    clearResult();
    updateData(true);
    const std::string address = dottedAddress(m_deviceAddress);
    const std::string mask = dottedAddress(m_subnetMask);
    const std::string gateway = dottedAddress(m_gateway);
    const std::string preferred = dottedAddress(m_preferredDns);
    const std::string alternate = dottedAddress(m_alternateDns);
    // The first bad field ends the method before a session is opened, so nothing is sent to the
    // device. The checks also run with DHCP on, when the address controls are disabled.
    if (checkDeviceIPAddress(address.c_str()) != 0)
        return showResult(TK_IPInvalid);
    if (checkSubnetMask(mask.c_str()) != 0)
        return showResult(TK_SubnetMaskInvalid);
    if (checkGatewayAddress(gateway.c_str()) != 0)
        return showResult(TK_GatewayInvalid);
    if (checkIPv4Text(preferred.c_str()) != 0)
        return showResult(TK_NotePreferredDNSInvalid);
    // Devices report 0.0.0.0 (an empty control) when they have no second DNS server.
    if (alternate != "0.0.0.0" && checkIPv4Text(alternate.c_str()) != 0)
        return showResult(TK_AlternateDNSInvalid);

    // Starts from the last record read, so any field this page does not set keeps the value it had
    // there; m_network itself is left alone.
    HostNetwork record(m_network);
    record.setNetId(m_adapterIndex + 1);
    record.setDHCP(m_dhcp != 0);
    record.setLocalIp(address);
    record.setLocalSubnetMask(mask);
    record.setGateway(gateway);
    record.setPrimaryDNSIp(preferred);
    record.setSpareDNSIp(alternate);

    // Declared before the session is opened, so on each return below it ends after the session
    // does.
    const DeviceExchange exchange(application());
    int handle = 0;
    if (openSession(exchange, handle) != kSessionOpen)
        return showResult(TK_AlterIPFailed);
    if (m_controller->setHostNetworks(record) != 0)
    {
        closeSession(handle);
        return showResult(TK_AlterIPFailed);
    }
    showResult(TK_AlterIPOK);
    closeSession(handle);
}

// ---- ConfirmedActionPage ----

void ConfirmedActionPage::confirmAndAct(const Action& action)
{
    // The command holds the UI thread after the confirmation: a click that waits behind it does
    // not ask again.
    const ui::WindowHold hold(application(), this, ui::WindowHold::kBehindQueuedInput);
    clearResult();
    std::string question;
    std::string caption;
    if (!translate(action.questionKey, question) || !translate(TK_Confirm, caption)) {
        message(action.noTranslation);
        return;
    }
    // Any answer but OK ends here without a login.
    if (application().services().messageBox(this, fromUtf8(question), fromUtf8(caption), ui::MB_OKCANCEL) !=
        ui::IDOK_ANSWER)
        return;
    // Created after the answer, so that it covers only the device work and not the time the user
    // spends on the question.
    const DeviceExchange exchange(application());
    int handle = 0;
    if (openSession(exchange, handle) != kSessionOpen)
        return showResult(action.openFailedKey);
    if (action.act() != 0) {
        closeSession(handle);
        return showResult(action.failedKey);
    }
    action.succeeded();
    closeSession(handle);
}

// ---- DialogRestart ----

DialogRestart::DialogRestart() : ConfirmedActionPage(IDD_DIALOG_RESTART, IDC_RESTART_STATIC_RESULT)
{
    onCommand(ui::BN_CLICKED, IDC_RESTART_BTN, [this] { OnBnClickedRestart(); });
}

bool DialogRestart::onInitDialog()
{
    ui::Dialog::onInitDialog();
    initPage();
    labelControl(IDC_RESTART_BTN, TK_Restart);
    return true;
}

void DialogRestart::OnBnClickedRestart()
{
    // The lambdas capture this and run inside confirmAndAct, which finishes before this handler
    // returns. A failed login and a failed command share one text.
    confirmAndAct({TK_NoteSureRestart, u"Translation Failed!", TK_Restartfailed, TK_Restartfailed,
                   [this] { return m_controller->reboot(); },
                   [this] {
                       showResult(TK_NoteWaitRestart);
                       // Blocks another restart request once the first was accepted; nothing on
                       // this page enables the button again.
                       if (ui::Control* button = getDlgItem(IDC_RESTART_BTN))
                           button->enableWindow(false);
                   }});
}

// ---- DialogRestore ----

DialogRestore::DialogRestore() : ConfirmedActionPage(IDD_DIALOG_RESTORE, IDC_RESTORE_STATIC_RESULT)
{
    onCommand(ui::BN_CLICKED, IDC_RESTORE_BTN, [this] { OnBnClickedRestore(); });
}

void DialogRestore::doDataExchange(ui::DataExchange& dx)
{
    RepairPage::doDataExchange(dx);
    ui::ddxCheck(dx, IDC_RESTORE_CHECK_KEEP_IP, m_keepIpAddress);
}

bool DialogRestore::onInitDialog()
{
    ui::Dialog::onInitDialog();
    initPage();
    labelControl(IDC_RESTORE_BTN, TK_Restore);
    labelControl(IDC_RESTORE_CHECK_KEEP_IP, TK_ReserveIPAddress);
    return true;
}

void DialogRestore::OnBnClickedRestore()
{
    confirmAndAct({TK_NoteSureRestore, u"Translation Faild!", TK_Restartfailed, TK_RestoreFail,
                   [this] {
                       // Runs after the confirmation and the login, so the tick box is read just
                       // before the command that uses it.
                       updateData(true);
                       // A one-element list, 1 to keep the address and 0 otherwise; any nonzero
                       // check value becomes 1.
                       const std::vector<int32_t> hold = {m_keepIpAddress != 0 ? 1 : 0};
                       return m_controller->restoreDefault(hold);
                   },
                   [this] {
                       m_resultLine.setText(text(TK_Restore) + u"," + text(TK_PleaseWait));
                       for (int id : {IDC_RESTORE_CHECK_KEEP_IP, IDC_RESTORE_BTN}) {
                           if (ui::Control* control = getDlgItem(id))
                               control->enableWindow(false);
                       }
                   }});
}
