#pragma once
// What the repair dialog and its three pages share: the language read from the settings file
// (English and the message "Initialization Failed！" when it cannot be read) with a translator of
// their own, and, for the pages, the device's login record, a device controller attached to a
// session opened for each action, and the red result line.

#include "Domain/DeviceInfoEx.h"
#include "NewSDK/SDK_DeviceController.h"
#include "Quillfen/App/DeviceExchange.h"
#include "Quillfen/App/OwnerDrawnControls.h"
#include "Technic/SafePointer.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

// The language of the settings file beneath the folder, or 1 after telling the user that it
// could not be read; then a translator for it.
int readRepairLanguage(ui::Dialog& owner, const std::string& executableFolder);

class RepairPage : public ui::Dialog
{
public:
    // The session time-out of every page action.
    static const int kSessionTimeoutMs = 5000;

    RepairPage(int templateId, int resultLineId);

    void setDevice(const DeviceInfoEx& device) { m_device = device; }
    const DeviceInfoEx& getDevice() const { return m_device; }
    int getLanguage() const { return m_language; }
    CPowerStatic& getResultLine() { return m_resultLine; }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    // The language, the translator and the result line's look.
    void initPage();

    bool translate(const char* key, std::string& text) const;
    // The translation, or the empty text.
    std::u16string text(const char* key) const;
    // A label becomes the translation and keeps its resource text when there is none.
    void labelControl(int id, const char* key);
    void showResult(const char* key) { m_resultLine.setText(text(key)); }
    void clearResult() { m_resultLine.setText(std::u16string()); }
    // A message box without a caption.
    int message(const std::u16string& text, unsigned type = ui::MB_OK);

    enum SessionResult
    {
        kSessionOpen = 0,
        kLoginFailed = 1,
        kAttachFailed = 2, // the session has been closed again
    };
    // Logs in to the device and attaches the controller to the new session, within the exchange
    // that holds the session's whole use (DeviceExchange.h: the wait cursor, the cut of a signal).
    SessionResult openSession(const DeviceExchange& exchange, int& handle);
    void closeSession(int handle);

    DeviceInfoEx m_device;
    SafePointer<SDK_DeviceController> m_controller;
    CPowerStatic m_resultLine;
    SafePointer<TranslatorModule_Impl> m_translator;
    std::vector<int32_t> m_languageTypes;
    int m_language = 1;
    std::string m_executableFolder;

private:
    const int m_resultLineId;
};
