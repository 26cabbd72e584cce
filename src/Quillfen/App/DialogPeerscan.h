#pragma once
// CDialogPeerscan: the device page the main dialog makes inside its (hidden) tab control. It
// has its own list with check boxes, select all, delete and clear; the main dialog labels it,
// sets its list up and enables and disables it with its own controls. Nothing adds rows to it.

#include "Domain/DeviceBaseInfo.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Dialog.h"

#include <string>
#include <vector>

class CDialogPeerscan : public ui::Dialog
{
public:
    CDialogPeerscan();

    void setTranslator(const SafePointer<TranslatorModule_Impl>& translator, int language);
    // Buttons 1011 and 1010.
    void labelControls();
    // Titles of the columns that exist, and the label of 1062.
    void labelColumnsAndSelectAll();
    // Colours, extended styles and the five columns.
    void initDeviceList();
    // The list, 1019, 1011 and 1010 together.
    void enableControls();
    void disableControls();

    ui::ListViewControl& getList() { return m_list; }
    bool ctlColor(const ui::Control* control, ui::Colour& background) override;

protected:
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void OnBnClickedClear();
    void OnBnClickedDelete();
    void OnBnClickedSelectAll();
    ui::LResult OnNMClickDeviceList(ui::Notification& notification);

    // A label becomes the translation; it keeps its text when there is none.
    void labelControl(int id, const char* key);
    void showMessage(const char* key, const std::u16string& fallback);
    void setControlsEnabled(bool enabled);

    ui::ListViewControl m_list;
    VLMutex m_lock;
    std::vector<DeviceBaseInfo> m_devices;
    std::string m_unusedText1;
    std::string m_unusedText2;
    SafePointer<TranslatorModule_Impl> m_translator;
    int m_language = 1;
    int m_selectAll = 0;
    ui::StaticControl m_selectAllLabel;
    ui::ButtonControl m_deleteButton;
    ui::ButtonControl m_clearButton;
    bool m_brushMade = false;
};
