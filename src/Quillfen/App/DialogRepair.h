#pragma once
// CDialogRepair: the modal dialog in which the user repairs one device: a tree of three entries
// on the left and, on the right, one of three pages: network settings, restart, factory
// restore. The frame sends nothing to the device; each page logs in for each of its actions.
//
// Enter clicks the push button that has the focus (a page's Apply, Restart or Restore) and
// otherwise does nothing: the frame has no OK button, and the OK command that Enter sends
// elsewhere leaves it open, so that what the user typed or ticked on a page stays there until
// they apply it. The close box and Escape close it.

#include "Domain/DeviceInfoEx.h"
#include "Quillfen/App/RepairPages.h"
#include "Technic/SafePointer.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Dialog.h"

#include <string>
#include <vector>

class CDialogRepair : public ui::Dialog
{
public:
    // Where the pages lie in the frame (pixels); they reach its right and bottom edges.
    static constexpr int kPageLeft = 130;
    static constexpr int kPageTop = 10;

    explicit CDialogRepair(ui::Window* parent = nullptr);

    void setDevice(const DeviceInfoEx& device) { m_device = device; }
    DialogAlter& getNetworkPage() { return m_networkPage; }
    DialogRestart& getRestartPage() { return m_restartPage; }
    DialogRestore& getRestorePage() { return m_restorePage; }
    ui::TreeControl& getTree() { return m_tree; }
    int getLanguage() const { return m_language; }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;
    // Nothing: see above.
    void onOK() override {}

private:
    ui::LResult OnTvnSelchangedTree(ui::Notification& notification);
    void createPage(RepairPage& page);
    void showOnly(RepairPage& page);

    ui::TreeControl m_tree;
    DialogAlter m_networkPage;
    DialogRestart m_restartPage;
    DialogRestore m_restorePage;
    DeviceInfoEx m_device;
    SafePointer<TranslatorModule_Impl> m_translator;
    std::vector<int32_t> m_languageTypes;
    int m_language = 1;
    std::string m_executableFolder;
};
