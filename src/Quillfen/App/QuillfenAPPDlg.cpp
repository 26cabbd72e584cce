// The main dialog: construction, initialisation, the title bar, pages, keys, the system menu,
// dragging, colours and the close road.

#include "Quillfen/App/QuillfenAPPDlg.h"

#include "ConfigPeerscan/DefaultLogin.h"
#include "Quillfen/App/AboutDlg.h"
#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/AppStrings.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"

using namespace res;

// Builds the main window, keeps it running and takes it down again. The constructor only ties
// messages, clicks and notifications to handlers; the windows, the translator and the threads come
// later in onInitDialog, which runs initialiseDialog first because the labels need the translator
// made there. Texts then pass through translateText, which reads the current language on each
// call. Closing raises the stop flags that the threads poll and stops the search and the pool, and
// the destructor stops the threads before it destroys the pages.
CQuillfenAPPDlg::CQuillfenAPPDlg(ui::Window* parent)
    : ui::Dialog(IDD, parent), m_icon(IDR_MAINFRAME), m_pool(makeConfigRunPool()),
      m_languageTypes{kLanguageEnglish, kLanguageChinese}, m_executableFolder(executableFolder())
{
    m_dragging = false;
    onMessage(ui::WM_SYSCOMMAND, [this](ui::WParam w, ui::LParam l) { return OnSysCommand(w, l); });
    onCommand(ui::BN_CLICKED, IDC_BTN_MINIMIZE, [this] { OnBnClickedMinimize(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_CLOSE, [this] { OnBnClickedClose(); });
    onMessage(ui::WM_MOUSEMOVE, [this](ui::WParam, ui::LParam l) { return OnMouseMove(l); });
    onMessage(ui::WM_LBUTTONDOWN, [this](ui::WParam, ui::LParam l) { return OnLButtonDown(l); });
    onMessage(ui::WM_LBUTTONUP, [this](ui::WParam, ui::LParam l) { return OnLButtonUp(l); });
    onNotify(ui::TCN_SELCHANGE, IDC_TAB_PAGES, [this](ui::Notification& n) { return OnTcnSelchangeTab(n); });
    onCommand(ui::BN_CLICKED, IDC_BTN_START_SEARCH, [this] { OnBnClickedStartSearch(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_EXPORT, [this] { OnBnClickedExport(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_IMPORT, [this] { OnBnClickedImport(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_STOP_SEARCH, [this] { OnBnClickedStopSearch(); });
    onCommand(ui::BN_CLICKED, IDC_CHECK_FORCE_IMPORT, [this] { OnBnClickedForceImport(); });
    onCommand(ui::CBN_SELCHANGE, IDC_COMBO_DEVICE_TYPE, [this] { OnCbnSelchangeDeviceType(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_SETTINGS, [this] { OnBnClickedSettings(); });
    onCommand(ui::BN_CLICKED, ID_LANGUAGE_ENGLISH, [this] { OnLanguageEnglish(); });
    onCommand(ui::BN_CLICKED, ID_LANGUAGE_CHINESE, [this] { OnLanguageChinese(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_ADD_DEVICE, [this] { OnBnClickedAddDevice(); });
    onMessage(WM_ADD_DEVICE, [this](ui::WParam w, ui::LParam l) { return OnAddDevice(w, l); });
    onCommand(ui::BN_CLICKED, IDC_BTN_CLEAR_ALL, [this] { OnBnClickedClearAll(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_DELETE, [this] { OnBnClickedDelete(); });
    onCommand(ui::BN_CLICKED, IDC_CHECK_SELECT_ALL, [this] { OnBnClickedSelectAll(); });
    onNotify(ui::NM_CLICK, IDC_LIST_DEVICES, [this](ui::Notification& n) { return OnNMClickDeviceList(n); });
    onCommand(ui::BN_CLICKED, IDC_BTN_CONFIG_ITEMS, [this] { OnBnClickedConfigItems(); });
}

CQuillfenAPPDlg::~CQuillfenAPPDlg()
{
    // The threads are made in onInitDialog, so both pointers are still null in a dialog that was
    // constructed but not shown. They are stopped first because their functions are bound to this
    // object.
    if (!m_detectThread.isNull())
        m_detectThread->stop();
    if (!m_refreshThread.isNull())
        m_refreshThread->stop();
    // The pages are windows of their own; they go before the members they use.
    m_selectionPage.destroyWindow();
    m_devicePage.destroyWindow();
}

// Works in both directions: updateData(true) copies the controls into the members,
// updateData(false) the members into the controls. A handler that reads m_userName, m_password or
// a check value calls updateData(true) first, or it sees the old value.
void CQuillfenAPPDlg::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, IDC_BTN_CLOSE, m_closeButton);
    ui::ddxControl(dx, IDC_BTN_MINIMIZE, m_minimizeButton);
    ui::ddxControl(dx, IDC_BTN_SETTINGS, m_settingsButton);
    ui::ddxControl(dx, IDC_STATIC_TITLE, m_titleStatic);
    ui::ddxControl(dx, IDC_TAB_PAGES, m_tab);
    ui::ddxControl(dx, IDC_BTN_START_SEARCH, m_startSearchButton);
    ui::ddxControl(dx, IDC_BTN_STOP_SEARCH, m_stopSearchButton);
    ui::ddxControl(dx, IDC_BTN_IMPORT, m_importButton);
    ui::ddxControl(dx, IDC_BTN_EXPORT, m_exportButton);
    ui::ddxControl(dx, IDC_STATIC_USERNAME, m_userNameLabel);
    ui::ddxControl(dx, IDC_STATIC_PASSWORD, m_passwordLabel);
    ui::ddxControl(dx, IDC_STATIC_FORCE_IMPORT, m_forceImportLabel);
    ui::ddxControl(dx, IDC_COMBO_DEVICE_TYPE, m_deviceTypeCombo);
    ui::ddxControl(dx, IDC_STATIC_DEVICE_TYPE, m_deviceTypeLabel);
    ui::ddxControl(dx, IDC_LIST_DEVICES, m_deviceList);
    ui::ddxText(dx, IDC_EDIT_USERNAME, m_userName, 20);
    ui::ddxText(dx, IDC_EDIT_PASSWORD, m_password, 20);
    ui::ddxCheck(dx, IDC_CHECK_FORCE_IMPORT, m_forceImport);
    ui::ddxCheck(dx, IDC_CHECK_SELECT_ALL, m_selectAll);
}

bool CQuillfenAPPDlg::onInitDialog()
{
    ui::Dialog::onInitDialog();

    // The About text comes from the resource table and not from the translator, so a language
    // switch leaves it alone. Without it neither the separator nor the item is added.
    const std::string about = ui::ResourceTable::instance().loadString(IDS_ABOUTBOX);
    if (!about.empty())
    {
        m_systemMenu.items.push_back(ui::MenuItem()); // separator
        ui::MenuItem aboutItem;
        aboutItem.command = IDM_ABOUTBOX;
        aboutItem.text = fromUtf8(about);
        m_systemMenu.items.push_back(aboutItem);
    }

    initialiseDialog();
    tellIfNoCredentialKey(*this, m_translator, m_languageType);

    m_detectThread = SafePointer<GThread>(new GThread(bind_funcobj0<int, CQuillfenAPPDlg>(&CQuillfenAPPDlg::DetectRun, this),
                                                      "CQuillfenAPPDlg_DetectRun", threadNoop, threadNoop));
    m_refreshThread = SafePointer<GThread>(
        new GThread(bind_funcobj0<int, CQuillfenAPPDlg>(&CQuillfenAPPDlg::RefreshStateRun, this),
                    "CQuillfenAPPDlg_RefreshStateRun", threadNoop, threadNoop));
    // OnBnClickedClose leaves these flags true. Without the reset a dialog shown a second time
    // would have DetectRun end on its first pass. The reset comes before the start, so the thread
    // cannot see the old values.
    m_searchStopRequested = false;
    m_detectStopRequested = false;
    m_refreshStopRequested = false;
    if (!startDetectThread())
    {
        showTranslatedMessage(TK_SearchDeviceFailed);
        return false;
    }
    return true;
}

void CQuillfenAPPDlg::initialiseDialog()
{
    int language = kLanguageEnglish;
    const bool settingsRead = readLanguageType(language);
    m_languageType = settingsRead ? language : kLanguageEnglish;

    m_translator = SafePointer<TranslatorModule_Impl>(new TranslatorModule_Impl);
    m_translator->setLanguagePath(kLanguageFolder);
    m_translator->setLanguageTypes(m_languageTypes);
    m_translator->init();
    labelBoxButtons(application().services(), m_translator, m_languageType);
    // The text is a constant and not a translation key, so it can be shown even when no
    // translation is available.
    if (!settingsRead)
        application().services().messageBox(this, fromUtf8(kInitializationFailed), u"", ui::MB_OK);

    initTitle();
    createPages();
    labelButtons();
    labelStaticsAndColumns();
    initDeviceList();

    m_devicePage.setTranslator(m_translator, m_languageType);
    m_devicePage.labelControls();
    m_devicePage.labelColumnsAndSelectAll();
    m_devicePage.initDeviceList();

    m_selectionPage.setTranslator(m_translator, m_languageType);

    m_tab.showWindow(ui::SW_HIDE);
}

void CQuillfenAPPDlg::initTitle()
{
    m_titleStatic.format = ui::DT_LEFT | ui::DT_TOP;
    m_titleStatic.setFont(13, "Tahoma");
    m_titleStatic.setText(fromUtf8(kTitle));
    m_titleStatic.colour = ui::rgb(255, 255, 255);
    setWindowText(fromUtf8(kTitle));
}

void CQuillfenAPPDlg::createPages()
{
    m_devicePage.create(this, &m_tab);
    m_selectionPage.create(this);
    const ui::Rect tab = m_tab.getRect();
    // The page fills the tab control below its strip: the tabs are 30 high (setItemSize below),
    // and the top offset of 32 clears them. A control at 10, 50, 610, 450 gives a page at 11, 82,
    // 607, 448. A change of the tab height needs a change here.
    m_devicePage.moveWindow(ui::Rect{tab.left + 1, tab.top + 32, tab.right - 3, tab.bottom - 2});
    m_devicePage.showWindow(ui::SW_SHOW);
    m_selectionPage.showWindow(ui::SW_HIDE);

    std::string text;
    // A title without a translation still gets its tab, with empty text, because OnTcnSelchangeTab
    // goes by the indexes 0 and 1.
    m_tab.insertItem(0, translateText(TK_DeviceList, text) ? fromUtf8(text) : u"");
    m_tab.insertItem(1, translateText(TK_ConfigList, text) ? fromUtf8(text) : u"");
    m_tab.setItemSize(15, 30);

    const std::u16string login = fromUtf8(loadDefaultLogin());
    m_userName = login;
    m_password = login;
    // The position of an entry is the value stored in m_typeFilter: 0 for ALL, 1 for IPC, 2 for
    // NVR. The preselected entry 0 agrees with the member's initial value.
    m_deviceTypeCombo.addString(u"ALL");
    m_deviceTypeCombo.addString(u"IPC");
    m_deviceTypeCombo.addString(u"NVR");
    m_deviceTypeCombo.setCurSel(0);
    if (!m_menu.loadMenu(IDR_MENU_LANGUAGE))
        showTranslatedMessage(TK_CreateLanguageMenuFailed);
    updateData(false);
}

bool CQuillfenAPPDlg::translateText(const std::string& key, std::string& text)
{
    return translateKey(m_translator, m_languageType, key, text);
}

void CQuillfenAPPDlg::setControlText(int id, const std::string& key)
{
    std::string text;
    setDlgItemText(id, translateText(key, text) ? fromUtf8(text) : std::u16string());
    invalidate();
}

void CQuillfenAPPDlg::showTranslatedMessage(const std::string& key, const std::u16string& fallback)
{
    std::string text;
    application().services().messageBox(this, translateText(key, text) ? fromUtf8(text) : fallback, u"", ui::MB_OK);
}

std::string CQuillfenAPPDlg::backgroundPicturePath() const
{
    return m_executableFolder + "/res/DLG_BKGROUND.bmp";
}

std::string CQuillfenAPPDlg::titleBarPicturePath() const
{
    return m_executableFolder + "/res/DLG_TITLE_BAR.bmp";
}

// Enter and Escape are swallowed here. A dialog would otherwise take them as its default button
// and as cancel, and Escape would then end the window without the stop requests made in
// OnBnClickedClose.
bool CQuillfenAPPDlg::preTranslateMessage(const ui::Message& message)
{
    if (message.message == ui::WM_KEYDOWN && (message.wParam == ui::VK_RETURN || message.wParam == ui::VK_ESCAPE))
        return true;
    return ui::Dialog::preTranslateMessage(message);
}

ui::LResult CQuillfenAPPDlg::OnSysCommand(ui::WParam command, ui::LParam lParam)
{
    // The system uses the low four bits of a WM_SYSCOMMAND value for itself, so they are masked
    // off before comparing: 0xF012 becomes 0xF010. The About command must therefore have those
    // bits clear.
    if ((command & 0xFFF0) == IDM_ABOUTBOX)
    {
        CAboutDlg about(this);
        about.doModal();
        return 0;
    }
    return defaultProc(ui::WM_SYSCOMMAND, command, lParam);
}

void CQuillfenAPPDlg::OnBnClickedMinimize()
{
    showWindow(ui::SW_MINIMIZE);
}

void CQuillfenAPPDlg::OnBnClickedClose()
{
    // DetectRun reads its flags once per pass, after its sleep, so the thread ends some time after
    // this click.
    m_searchStopRequested = true;
    m_detectStopRequested = true;
    m_refreshStopRequested = true;
    // The search is stopped directly: with m_detectStopRequested set, DetectRun returns before it
    // reaches the branch that would act on m_searchStopRequested.
    m_searchFront.getManager().getImpl().stop();
    if (m_pool)
    {
        m_pool->stopImport();
        m_pool->stopExport();
    }
    onCancel();
}

ui::LResult CQuillfenAPPDlg::OnLButtonDown(ui::LParam point)
{
    if (!m_dragging)
    {
        m_dragging = true;
        m_dragStart = ui::pointFromLParam(point);
        // Keeps the mouse messages coming to this window when a fast move takes the pointer
        // outside it.
        setCapture();
    }
    return 0;
}

ui::LResult CQuillfenAPPDlg::OnMouseMove(ui::LParam point)
{
    if (m_dragging)
    {
        const ui::Point p = ui::pointFromLParam(point);
        ui::Rect rect = getWindowRect();
        const int dx = p.x - m_dragStart.x;
        const int dy = p.y - m_dragStart.y;
        // The points are relative to the window, so m_dragStart stays as it is: after the move the
        // pointer is at the start point again. Pressed at (40, 10) and moved to (55, 16), a window
        // at 100, 100, 900, 700 goes to 115, 106, 915, 706.
        moveWindow(ui::Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy});
    }
    return 0;
}

ui::LResult CQuillfenAPPDlg::OnLButtonUp(ui::LParam /*point*/)
{
    m_dragging = false;
    releaseCapture();
    return 0;
}

ui::LResult CQuillfenAPPDlg::OnTcnSelchangeTab(ui::Notification& /*notification*/)
{
    const int selected = m_tab.getCurSel();
    if (selected == 0)
    {
        m_devicePage.showWindow(ui::SW_SHOW);
        m_selectionPage.showWindow(ui::SW_HIDE);
    }
    else if (selected == 1)
    {
        m_devicePage.showWindow(ui::SW_HIDE);
        m_selectionPage.showWindow(ui::SW_SHOW);
    }
    return 0;
}

bool CQuillfenAPPDlg::ctlColor(const ui::Control* control, ui::Colour& background)
{
    return whiteBackground(control,
                           {ui::ControlKind::Edit, ui::ControlKind::PushButton, ui::ControlKind::CheckBox,
                            ui::ControlKind::GroupBox, ui::ControlKind::Static},
                           m_whiteBrushMade, background);
}

void CQuillfenAPPDlg::postToUi(std::function<void()> work)
{
    const ui::WindowHandle handle = getHandle();
    // Without a window handle the work is dropped, and the caller is not told.
    if (handle != 0)
        application().loop().post(std::move(work), handle);
}

// Each pixel is four bytes with alpha in the last, and the division truncates: a channel of 200
// with alpha 128 becomes 25600 / 255 = 100. Alpha 255 changes nothing, alpha 0 gives black. A
// second call on the same picture would darken it again, so it belongs right after loading.
void premultiplyAlpha(ui::Picture& picture)
{
    if (picture.bitsPerPixel != 32)
        return;
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    if (picture.pixels.size() < pixels * 4)
        return;
    for (size_t i = 0; i < pixels; ++i)
    {
        uint8_t* p = &picture.pixels[i * 4];
        const unsigned alpha = p[3];
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(p[c] * alpha / 255);
    }
}
