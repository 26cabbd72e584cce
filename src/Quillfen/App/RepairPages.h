#pragma once
// The three pages of the repair dialog: DialogAlter (the wired network settings of one adapter:
// read when the page is made and when another adapter is chosen, checked and written by Apply),
// DialogRestart (restart after a confirmation) and DialogRestore (factory restore after a
// confirmation, keeping the IP address or not). Every action opens its own session; the restart
// and restore pages take their button's steps from ConfirmedActionPage.

#include "Domain/HostNetwork.h"
#include "Quillfen/App/RepairPage.h"

#include <cstdint>
#include <functional>
#include <string>

class DialogAlter : public RepairPage
{
public:
    // The most adapters listed, whatever count a device reports.
    static constexpr int kMaxAdapters = 64;

    DialogAlter();

    const HostNetwork& getNetworkRecord() const { return m_network; }
    int getAdapterIndex() const { return m_adapterIndex; }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    void loadNetworkParameters();
    void OnBnClickedDhcp();
    void OnBnClickedApply();
    void OnCbnSelchangeAdapter();

    // Reads one adapter's record on a session of its own; false after telling the user.
    bool readHostNetwork(int adapter, HostNetwork& record, bool readCapability);
    void takeAddresses(const HostNetwork& record);
    void applyDhcpRule();
    void showReadFailure();

    HostNetwork m_network;
    int m_adapterIndex = 0;
    int m_dhcp = 0;
    uint32_t m_deviceAddress = 0;
    uint32_t m_subnetMask = 0;
    uint32_t m_gateway = 0;
    uint32_t m_preferredDns = 0;
    uint32_t m_alternateDns = 0;
    ui::ComboBoxControl m_adapters;
};

// A page whose one button asks the user to confirm and then acts on the device through a session
// of its own: the restart and the restore pages.
class ConfirmedActionPage : public RepairPage {
protected:
    using RepairPage::RepairPage;

    struct Action {
        const char* questionKey;         // the confirmation's question (TK_Confirm its caption)
        const char16_t* noTranslation;   // the message when either text has no translation
        const char* openFailedKey;       // the result line when no session opens
        const char* failedKey;           // the result line when the command fails
        std::function<int()> act;        // the command on the open session, 0 on success
        std::function<void()> succeeded; // the page after a success, the session still open
    };
    // Clears the result line, asks, and on OK opens a session, acts and closes the session.
    void confirmAndAct(const Action& action);
};

class DialogRestart : public ConfirmedActionPage {
public:
    DialogRestart();

protected:
    bool onInitDialog() override;

private:
    void OnBnClickedRestart();
};

class DialogRestore : public ConfirmedActionPage {
public:
    DialogRestore();
    int getKeepIpAddress() const { return m_keepIpAddress; }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    void OnBnClickedRestore();

    int m_keepIpAddress = 1;
};

// The dotted text of an address value (first group in the most significant byte) and back; a
// text that is not four dotted groups of 0 to 255 gives 0.
std::string dottedAddress(uint32_t address);
uint32_t addressValue(const std::string& dotted);
