#pragma once
// CDialogAddDevice: the modal dialog in which the user adds one device by its address. It checks
// the entries, hands them to the main dialog with WM_ADD_DEVICE (sent, so the main dialog
// examines the device before the call returns) and shows the answer, WM_ADD_DEVICE_RESULT, in
// its red result line; it stays open until Cancel or Escape. OK holds the dialog behind the input
// queued while the main dialog examines the device (WindowHold.h): a second OK of a double click
// or of Enter twice reaches nothing. It uses the main dialog's translator and the language the
// main dialog had when it was opened.

#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/App/OwnerDrawnControls.h"
#include "Technic/SafePointer.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Dialog.h"

#include <cstdint>
#include <string>

class CDialogAddDevice : public ui::Dialog
{
public:
    static const uint32_t kDefaultPort = 30001;
    static const uint32_t kLowestPort = 1025;
    static const uint32_t kHighestPort = 65535;

    CDialogAddDevice(ui::Window* parent, const SafePointer<TranslatorModule_Impl>& translator, int language);

    int getDeviceKind() const { return m_deviceKind; }
    const std::string& getAddressText() const { return m_addressText; }
    CPowerStatic& getResultLine() { return m_resultLine; }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    void OnCbnSelchangeDeviceType();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    ui::LResult OnAddDeviceResult(ui::WParam wParam, ui::LParam lParam);

    // The translation as UTF-16, or the empty text.
    std::u16string text(const char* key) const;
    void showResult(const char* key);

    ui::ComboBoxControl m_deviceTypeCombo;
    int m_deviceKind = DeviceKind::kChosenCamera;
    std::u16string m_userName;
    std::u16string m_password;
    uint32_t m_port = kDefaultPort;
    ui::IPAddressControl m_address;
    std::string m_addressText;
    SafePointer<TranslatorModule_Impl> m_translator;
    int m_language;
    CPowerStatic m_resultLine;
};
