#pragma once
// CQuillfenAPPDlg: the tool's main window. It holds the device list with the search, add,
// delete and clear controls, the export and import controls, and the language menu; it owns the
// search front, the translator, the poll thread that brings found devices into the list, the
// hidden device page and the configuration item selection window.
//
// Threads: the poll thread ("CQuillfenAPPDlg_DetectRun") sees found devices waiting and has the UI
// thread take them, which writes the device vector and the rows together under deviceListLock;
// the refresh thread ("CQuillfenAPPDlg_RefreshStateRun") reads the worker pool's progress once a
// second during a run and hands the row texts and, at the end, the controls to the UI thread.
// No thread but the UI thread touches a control.

#include "ConfigPeerscan/ConfigPeerscan.h"
#include "Quillfen/App/ConfigRunPool.h"
#include "Domain/DeviceBaseInfo.h"
#include "Domain/DeviceInfoEx.h"
#include "Quillfen/App/DialogConfigSelect.h"
#include "Quillfen/App/DialogPeerscan.h"
#include "Quillfen/App/OwnerDrawnControls.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Controls.h"
#include "UiModel/Dialog.h"
#include "UiModel/Menu.h"
#include "UiModel/Picture.h"
#include "VLThread/GThread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The add-device request and its answer (the number behind wParam: 0 added, 1 already listed,
// 2 failed).
constexpr unsigned WM_ADD_DEVICE = ui::WM_USER + 100;
constexpr unsigned WM_ADD_DEVICE_RESULT = ui::WM_USER + 101;

class CQuillfenAPPDlg : public ui::Dialog
{
public:
    static const int IDD = 102;
    static constexpr const char* kTitle = "Peerscan v1.0.0.1";
    // The login test before the repair dialog opens.
    static const int kRepairLoginTimeoutMs = 500;
    // Images of the device list, in order.
    enum Image
    {
        kImageTickEmpty = 0,
        kImageTicked = 1,
        kImagePen = 2,
        kImagePenHighlighted = 3,
        kImagePenGrey = 4,
        kImagePenGreyHighlighted = 5,
    };
    // Columns of the device list, in order (the titles' keys and widths follow the same order).
    enum Column
    {
        kColumnNumber = 0, // the row's number, with the tick
        kColumnDeviceId = 1,
        kColumnAddress = 2,
        kColumnProductModel = 3,
        kColumnState = 4,     // the device's state, then a run's progress
        kColumnConfigure = 5, // the pen that opens the repair dialog
    };

    explicit CQuillfenAPPDlg(ui::Window* parent = nullptr);
    ~CQuillfenAPPDlg() override;

    // Texts (a key without a translation: see each caller).
    bool translateText(const std::string& key, std::string& text);
    // The control's text := the translation, or the empty text.
    void setControlText(int id, const std::string& key);
    // A message box with the translation, or with the fallback when there is none.
    void showTranslatedMessage(const std::string& key, const std::u16string& fallback = std::u16string());

    // Device list and poll thread.
    int DetectRun();
    bool startDetectThread();
    void updateDeviceRow(const DeviceBaseInfo& device);
    void initDeviceList();
    void collectTickedDevices(std::vector<DeviceBaseInfo>& out);

    // Export and import.
    void collectSelectedItems();
    int RefreshStateRun();
    bool startRefreshThread();
    // Column 4 of the row of the device with the identifier (none: nothing is written): the text
    // followed by "(c/t)", or the text alone.
    void setRowProgress(const std::string& deviceId, const std::u16string& text, size_t finished, size_t total);
    void setRowStateText(const std::string& deviceId, const std::u16string& text);

    // Settings file and labels.
    bool readLanguageType(int& language);
    bool writeLanguageType(int language);
    void labelButtons();
    void labelStaticsAndColumns();

    // For the drawing layer and for tests.
    ConfigPeerscan& getSearchFront() { return m_searchFront; }
    CListCtrlEx& getDeviceList() { return m_deviceList; }
    CDialogPeerscan& getDevicePage() { return m_devicePage; }
    CDialogConfigSelect& getSelectionPage() { return m_selectionPage; }
    CBmpButton& getCloseButton() { return m_closeButton; }
    CBmpButton& getMinimizeButton() { return m_minimizeButton; }
    CBmpButton& getSettingsButton() { return m_settingsButton; }
    CPowerStatic& getTitleStatic() { return m_titleStatic; }
    const ui::MenuItem& getSystemMenu() const { return m_systemMenu; }
    const ui::Picture& getRepairPicture() const { return m_repairPicture; }
    int getLanguageType() const { return m_languageType; }
    int getTypeFilter() const { return m_typeFilter; }
    const std::string& getExecutableFolder() const { return m_executableFolder; }
    std::vector<DeviceBaseInfo> getDevices();
    const SafePointer<TranslatorModule_Impl>& getTranslator() const { return m_translator; }
    SafePointer<GThread> getDetectThread() const { return m_detectThread; }
    SafePointer<GThread> getRefreshThread() const { return m_refreshThread; }
    const std::vector<uint16_t>& getItemNumbers() const { return m_itemNumbers; }
    ConfigRunPool* getPool() const { return m_pool.get(); }
    bool isDragging() const { return m_dragging; }
    // The pictures the drawing layer paints, read anew on every paint.
    std::string backgroundPicturePath() const;
    std::string titleBarPicturePath() const;

    bool preTranslateMessage(const ui::Message& message) override;
    bool ctlColor(const ui::Control* control, ui::Colour& background) override;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    // Start-up.
    void initialiseDialog();
    void initTitle();
    void createPages();

    // Handlers.
    ui::LResult OnSysCommand(ui::WParam command, ui::LParam lParam);
    void OnBnClickedMinimize();
    void OnBnClickedClose();
    ui::LResult OnMouseMove(ui::LParam point);
    ui::LResult OnLButtonDown(ui::LParam point);
    ui::LResult OnLButtonUp(ui::LParam point);
    ui::LResult OnTcnSelchangeTab(ui::Notification& notification);
    void OnBnClickedStartSearch();
    void OnBnClickedExport();
    void OnBnClickedImport();
    void OnBnClickedStopSearch();
    void OnBnClickedForceImport();
    void OnCbnSelchangeDeviceType();
    void OnBnClickedSettings();
    void OnLanguageEnglish();
    void OnLanguageChinese();
    void OnBnClickedAddDevice();
    ui::LResult OnAddDevice(ui::WParam wParam, ui::LParam lParam);
    void OnBnClickedClearAll();
    void OnBnClickedDelete();
    void OnBnClickedSelectAll();
    ui::LResult OnNMClickDeviceList(ui::Notification& notification);
    void OnBnClickedConfigItems();

    // Helpers.
    void switchLanguage(int language);
    void turnHighlightsBack();
    // The row (the index in the device vector) of the device with the identifier, or -1; the
    // caller holds deviceListLock.
    int rowOfDevice(const std::string& deviceId) const;
    void setRowState(int row, const DeviceBaseInfo& device);
    void setRowTexts(int row, const DeviceBaseInfo& device);
    void setSearchControlsEnabled(bool enabled);
    void showSelectAll(int value);
    // The devices and items of a run and the start of its progress; false when one is missing.
    bool prepareRun(std::vector<DeviceBaseInfo>& devices);
    void startRun(const std::vector<DeviceBaseInfo>& devices, bool import);
    void setRunControlsEnabled(bool enabled);
    // The run's end, its controls enabled again: the focus goes back to the button that started
    // the run (Export or Import) if it still lies where the start put it when it disabled that
    // button; a focus the user has moved meanwhile stays where they put it.
    void giveFocusBackAfterRun();
    void postToUi(std::function<void()> work);
    // Tests a login to the device and, when it succeeds, runs the repair dialog for it.
    void openRepairDialog(const DeviceBaseInfo& device);
    void runRepairDialog(const DeviceInfoEx& login);

    // Members in the order they are built (they are taken down in the reverse order).
    int m_icon;
    bool m_whiteBrushMade = false;
    CBmpButton m_closeButton;
    CBmpButton m_minimizeButton;
    CBmpButton m_settingsButton;
    CPowerStatic m_titleStatic;
    std::unique_ptr<ConfigRunPool> m_pool;
    ConfigPeerscan m_searchFront;
    SafePointer<GThread> m_detectThread;
    SafePointer<GThread> m_refreshThread;
    std::atomic<bool> m_searchStopRequested{false};
    std::atomic<bool> m_detectStopRequested{false};
    std::atomic<bool> m_refreshStopRequested{false};
    // Set by the poll thread when it posts the task that takes the found devices into the rows,
    // cleared by that task as it begins.
    std::atomic<bool> m_rowsTaskPosted{false};
    // Set by the refresh thread on its last pass of a run, once it has emptied the pool and
    // before it hands the controls back: the thread is about to end.
    std::atomic<bool> m_refreshEnding{false};
    VLMutex m_deviceListLock;
    std::vector<uint16_t> m_itemNumbers;
    // The number of items of the run under way, for the refresh thread.
    std::atomic<size_t> m_runItemCount{0};
    // The button that started the run under way, and the control (by its dialog's handle and
    // its number) the focus went to when the start disabled that button (UI thread).
    int m_runStarter = 0;
    std::pair<ui::WindowHandle, int> m_runFocus;
    std::u16string m_userName;
    std::u16string m_password;
    CDialogPeerscan m_devicePage;
    CDialogConfigSelect m_selectionPage;
    ui::ButtonControl m_startSearchButton;
    ui::ButtonControl m_stopSearchButton;
    ui::ButtonControl m_importButton;
    ui::ButtonControl m_exportButton;
    ui::StaticControl m_userNameLabel;
    ui::StaticControl m_passwordLabel;
    ui::StaticControl m_forceImportLabel;
    ui::StaticControl m_deviceTypeLabel;
    ui::ComboBoxControl m_deviceTypeCombo;
    ui::Menu m_menu;
    ui::TabControl m_tab;
    ui::Picture m_repairPicture;
    int m_forceImport = 0;
    int m_typeFilter = 0;
    SafePointer<TranslatorModule_Impl> m_translator;
    std::vector<int32_t> m_languageTypes;
    std::atomic<int> m_languageType{1};
    std::string m_executableFolder;
    // The folder of the last export this session chose: the choosers of the next export and
    // import open there.
    std::u16string m_lastExportFolder;
    ui::ImageList m_imageList;
    CListCtrlEx m_deviceList;
    std::vector<DeviceBaseInfo> m_devices;
    int m_selectAll = 0;
    bool m_dragging = false;
    ui::Point m_dragStart;
    ui::MenuItem m_systemMenu;
};

// The picture's colour channels multiplied by its alpha (integer, truncated), as an alpha-blended
// drawing needs them; pictures without alpha are left as they are.
void premultiplyAlpha(ui::Picture& picture);
