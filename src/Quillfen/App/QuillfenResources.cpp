// The program's resources: the dialog templates (positions and sizes in dialog units), the
// language menu, the about string, and the bitmaps and icons by number with the files the
// drawing layer reads them from (folder "res" beside the program, copied there from
// res/pictures by the build).

#include "Quillfen/App/ResourceIds.h"
#include "UiModel/Resources.h"

#include <mutex>
#include <string>

using namespace res;
using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;

namespace {

using ui::controlTemplate;

// Gathers the arguments into one template, so that each dialog below can be written as a single
// table. Width and height are in dialog units, which scale with the font given here: changing the
// font face or size resizes the whole dialog and everything in it.
DialogTemplate dialog(int id, int width, int height, const char* font, int fontSize, uint32_t style,
                      const char* caption, std::vector<ControlTemplate> controls)
{
    DialogTemplate d;
    d.id = id;
    d.width = width;
    d.height = height;
    d.fontFace = font;
    d.fontSize = fontSize;
    d.style = style;
    d.caption = caption;
    // The list was taken by value, so it can be moved into the template instead of being copied a
    // second time.
    d.controls = std::move(controls);
    return d;
}

// Short names that keep one control to one row in the tables below.
const ControlKind Button = ControlKind::PushButton;
const ControlKind Check = ControlKind::CheckBox;
const ControlKind Group = ControlKind::GroupBox;
const ControlKind Static = ControlKind::Static;
const ControlKind Edit = ControlKind::Edit;
const ControlKind Combo = ControlKind::ComboBox;
const ControlKind IPAddress = ControlKind::IPAddress;

// A box with this style changes its own tick when clicked, without a handler having to do it.
const uint32_t kAuto = ui::CS_AUTO_CHECK;
// For pages that live inside another window; they have no frame or title bar of their own.
const uint32_t kChildPage = ui::WS_CHILD;
// For dialogs that stand alone with a title bar and a close box. WS_VISIBLE is left out, so the
// style by itself does not put them on screen.
const uint32_t kPopup = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;

// The main window's layout. The list, its check box and two buttons fill the left side; three
// group boxes on the right hold search, manual adding, and import and export. Most captions here
// are only starting texts, since labelButtons and labelStaticsAndColumns replace those that have a
// row in their tables.
DialogTemplate mainDialog()
{
    // WS_CAPTION is missing on purpose of the design: the title bar is a painted picture, so
    // close, minimize and settings are owner-drawn buttons in the top right corner. Close ends
    // flush with the edge, 586 + 27 = 613, and minimize ends where close begins, 559 + 27 = 586.
    // Changing the dialog's width means moving all three.
    return dialog(IDD_QUILLFEN_DIALOG, 613, 391, "宋体", 9, ui::WS_POPUP | ui::WS_VISIBLE | ui::WS_SYSMENU, "",
                  {
                      controlTemplate(IDC_BTN_CLOSE, Button, 586, 0, 27, 14, ui::CS_OWNER_DRAW, "取消"),
                      controlTemplate(IDC_BTN_MINIMIZE, Button, 559, 0, 27, 14, ui::CS_OWNER_DRAW, "最小化"),
                      controlTemplate(IDC_BTN_SETTINGS, Button, 534, 0, 26, 14, ui::CS_OWNER_DRAW, "设置"),
                      controlTemplate(IDC_STATIC_TITLE, Static, 44, 17, 157, 18, 0, "静态"),
                      controlTemplate(IDC_TAB_PAGES, ControlKind::TabControl, 15, 60, 376, 278),
                      controlTemplate(IDC_LIST_DEVICES, ControlKind::ListView, 15, 59, 384, 289,
                           ui::CS_REPORT | ui::CS_SINGLE_SELECTION | ui::CS_OWNER_DRAW_FIXED),
                      controlTemplate(IDC_GROUP_SEARCH, Group, 411, 60, 184, 135, 0, "自动搜索"),
                      controlTemplate(IDC_STATIC_USERNAME, Static, 425, 91, 41, 13, 0, "用户名："),
                      controlTemplate(IDC_EDIT_USERNAME, Edit, 475, 89, 103, 16),
                      controlTemplate(IDC_STATIC_PASSWORD, Static, 425, 114, 40, 14, 0, "密  码："),
                      controlTemplate(IDC_EDIT_PASSWORD, Edit, 475, 112, 103, 16, ui::CS_PASSWORD),
                      controlTemplate(IDC_STATIC_DEVICE_TYPE, Static, 425, 138, 44, 10, 0, "设备类型："),
                      controlTemplate(IDC_COMBO_DEVICE_TYPE, Combo, 475, 135, 103, 25, ui::CS_DROP_DOWN_LIST),
                      controlTemplate(IDC_BTN_START_SEARCH, Button, 433, 167, 66, 17, 0, "开始搜索"),
                      controlTemplate(IDC_BTN_STOP_SEARCH, Button, 515, 167, 65, 17, 0, "停止搜索"),
                      controlTemplate(IDC_GROUP_MANUAL_ADD, Group, 412, 216, 183, 52, 0, "手动添加"),
                      controlTemplate(IDC_STATIC_ADD_DEVICE, Static, 428, 242, 98, 8, 0, "指定设备添加"),
                      controlTemplate(IDC_BTN_ADD_DEVICE, Button, 528, 238, 52, 17, 0, "添    加"),
                      controlTemplate(IDC_GROUP_IMPORT_EXPORT, Group, 411, 283, 182, 83, 0, "导入导出"),
                      controlTemplate(IDC_BTN_CONFIG_ITEMS, Button, 431, 305, 66, 17, 0, "配置项"),
                      controlTemplate(IDC_CHECK_FORCE_IMPORT, Check, 516, 313, 11, 10, kAuto),
                      controlTemplate(IDC_STATIC_FORCE_IMPORT, Static, 531, 314, 65, 8, 0, "强制导入"),
                      controlTemplate(IDC_BTN_IMPORT, Button, 431, 338, 66, 17, 0, "一键导入"),
                      controlTemplate(IDC_BTN_EXPORT, Button, 514, 338, 66, 17, 0, "一键导出"),
                      controlTemplate(IDC_BTN_DELETE, Button, 279, 356, 50, 14, 0, "Delete"),
                      controlTemplate(IDC_BTN_CLEAR_ALL, Button, 348, 356, 50, 14, 0, "Clear ALL"),
                      controlTemplate(IDC_CHECK_SELECT_ALL, Check, 16, 358, 56, 10, kAuto, "Select ALL"),
                  });
}

// The about box: icon, version line and OK button.
DialogTemplate aboutDialog()
{
    // Controls numbered -1 are fixed decoration that no code can look up by number. The icon
    // control carries its picture's number as decimal text in the caption, so IDR_MAINFRAME must
    // also be registered as an icon below. The temporary string lives until the whole return
    // expression is done, which keeps the pointer valid during the controlTemplate call.
    return dialog(IDD_ABOUTBOX, 235, 55, "宋体", 9, kPopup, "关于 Plimset",
                  {
                      controlTemplate(-1, Static, 11, 17, 20, 20, ui::CS_ICON, std::to_string(IDR_MAINFRAME).c_str()),
                      controlTemplate(-1, Static, 40, 14, 119, 8, 0, "Plimset 1.0 版"),
                      controlTemplate(ui::IDOK, Button, 178, 7, 50, 14, ui::CS_DEFAULT_BUTTON, "确定"),
                  });
}

// The device page, a child with its own list, select-all box and two buttons. It reuses the
// numbers IDC_LIST_DEVICES, IDC_BTN_DELETE and IDC_BTN_CLEAR_ALL from the main dialog, so a number
// alone does not identify one of these controls: a lookup must start from the right dialog, and a
// comparison must include the dialog as well.
DialogTemplate devicePage()
{
    // The list ends at 1 + 224 = 225 and leaves the last 31 units of the height for the row of
    // controls below it. The select-all box has no caption; its text is the separate static beside
    // it, which has to be moved along with the box.
    return dialog(IDD_DIALOG_PEERSCAN, 376, 256, "MS Shell Dlg", 8, kChildPage, "",
                  {
                      controlTemplate(IDC_LIST_DEVICES, ControlKind::ListView, 0, 1, 375, 224,
                           ui::CS_REPORT | ui::CS_SINGLE_SELECTION),
                      controlTemplate(IDC_CHECK_PAGE_SELECT_ALL, Check, 8, 238, 9, 10, kAuto),
                      controlTemplate(IDC_STATIC_PAGE_SELECT_ALL, Static, 23, 238, 48, 8, 0, "全选"),
                      controlTemplate(IDC_BTN_DELETE, Button, 263, 235, 47, 14, 0, "删除"),
                      controlTemplate(IDC_BTN_CLEAR_ALL, Button, 311, 235, 47, 14, 0, "清空"),
                      controlTemplate(IDC_STATIC_PAGE_LINE, Static, 0, 0, 376, 1, ui::CS_ETCHED_FRAME),
                  });
}

// The window in which the items of a run are ticked. It is a popup, not a child page, and
// OnBnClickedConfigItems shows it without closing it again. A run takes its items from
// CDialogConfigSelect::kItemBoxes, so a check box added here alone is never exported or imported;
// it needs an entry there too.
DialogTemplate selectionPage()
{
    // The height shared by all the item check boxes.
    const int h = 10;
    // The five frames come first and the boxes after them, and only the coordinates tie a box to
    // its frame. In the device frame the left column steps by 13 from 23 to 114. That frame ends
    // at 8 + 124 = 132, so a further row at 127 would end at 137 and cross the border. The video
    // frame still has a free place at (111, 214).
    return dialog(IDD_DIALOG_CONFIG_SELECT, 379, 264, "MS Shell Dlg", 8, kPopup, "Dialog",
                  {
                      controlTemplate(IDC_STATIC_SELECT_LINE, Static, 0, 0, 379, 1, ui::CS_ETCHED_FRAME),
                      controlTemplate(IDC_GROUP_DEVICE_PARAMETERS, Group, 13, 8, 175, 124, 0, "设备参数"),
                      controlTemplate(IDC_GROUP_NETWORK_PARAMETERS, Group, 203, 8, 155, 90, 0, "网络参数"),
                      controlTemplate(IDC_GROUP_RECORD_PARAMETERS, Group, 203, 104, 155, 46, 0, "录像参数"),
                      controlTemplate(IDC_GROUP_ALARM_PARAMETERS, Group, 203, 162, 155, 70, 0, "报警参数"),
                      controlTemplate(IDC_GROUP_VIDEO_PARAMETERS, Group, 13, 139, 175, 96, 0, "音视频参数"),
                      controlTemplate(IDC_CHECK_DEVICE_NAME, Check, 30, 23, 64, h, kAuto, "设备名称"),
                      controlTemplate(IDC_CHECK_DEVICE_TIME, Check, 111, 23, 69, h, kAuto, "设备时间"),
                      controlTemplate(IDC_CHECK_NTP, Check, 30, 49, 29, h, kAuto, "NTP"),
                      controlTemplate(IDC_CHECK_OSD, Check, 111, 36, 64, h, kAuto, "OSD"),
                      controlTemplate(IDC_CHECK_PTZ, Check, 30, 62, 28, h, kAuto, "PTZ"),
                      controlTemplate(IDC_CHECK_SYSTEM_LANGUAGE, Check, 111, 49, 66, h, kAuto, "语言"),
                      controlTemplate(IDC_CHECK_PTZ_KEYBOARD, Check, 111, 62, 68, h, kAuto, "PTZ键盘"),
                      controlTemplate(IDC_CHECK_RS485_DEVICE, Check, 111, 75, 74, h, kAuto, "RS485"),
                      controlTemplate(IDC_CHECK_DEVICE_SECURITY, Check, 30, 75, 74, h, kAuto, "设备安全"),
                      controlTemplate(IDC_CHECK_MTU, Check, 214, 31, 30, h, kAuto, "MTU"),
                      controlTemplate(IDC_CHECK_CMS_REGISTER_INFO, Check, 214, 73, 83, h, kAuto, "CMS注册"),
                      controlTemplate(IDC_CHECK_PPPOE, Check, 214, 45, 36, h, kAuto, "PPPoE"),
                      controlTemplate(IDC_CHECK_DDNS, Check, 289, 31, 34, h, kAuto, "DDNS"),
                      controlTemplate(IDC_CHECK_DISK, Check, 214, 124, 69, h, kAuto, "磁盘参数"),
                      controlTemplate(IDC_CHECK_RECORD_POLICY, Check, 289, 124, 62, h, kAuto, "录像策略"),
                      controlTemplate(IDC_CHECK_CAMERA_DEVICE, Check, 28, 158, 62, h, kAuto, "摄像机"),
                      controlTemplate(IDC_CHECK_LOUDHAILER, Check, 111, 158, 75, h, kAuto, "麦克风"),
                      controlTemplate(IDC_CHECK_AV_STREAM, Check, 28, 172, 71, h, kAuto, "基本流"),
                      controlTemplate(IDC_CHECK_SVC_STREAM, Check, 111, 172, 71, h, kAuto, "伴随流"),
                      controlTemplate(IDC_CHECK_ROI, Check, 28, 186, 65, h, kAuto, "ROI"),
                      controlTemplate(IDC_CHECK_BLIND_AREA, Check, 111, 186, 71, h, kAuto, "隐私遮蔽"),
                      controlTemplate(IDC_CHECK_VIDEO_OUT_SWITCH, Check, 28, 200, 64, h, kAuto, "视频输出标记"),
                      controlTemplate(IDC_CHECK_SENSOR, Check, 28, 214, 71, h, kAuto, "前端配置"),
                      controlTemplate(IDC_CHECK_TIME_ZONE, Check, 30, 36, 69, h, kAuto, "时间区"),
                      controlTemplate(IDC_CHECK_IO_ALARM_EVENT, Check, 214, 180, 72, h, kAuto, "I/O报警"),
                      controlTemplate(IDC_CHECK_MOTION_DETECT_EVENT, Check, 289, 180, 59, h, kAuto, "移动侦测报警"),
                      controlTemplate(IDC_CHECK_DISK_ALARM_EVENT, Check, 214, 194, 76, h, kAuto, "磁盘报警"),
                      controlTemplate(IDC_CHECK_NETWORK_ALARM_EVENT, Check, 289, 195, 62, h, kAuto, "网络报警"),
                      controlTemplate(IDC_CHECK_IO_ALARM_OUT_ACTION, Check, 214, 209, 73, h, kAuto, "I/O报警联动"),
                      controlTemplate(IDC_CHECK_SMTP_ACTION, Check, 289, 209, 60, h, kAuto, "报警邮件参数"),
                      controlTemplate(IDC_CHECK_RS232, Check, 30, 88, 74, h, kAuto, "RS232"),
                      controlTemplate(IDC_CHECK_CHANNEL_ACCESS, Check, 111, 88, 74, h, kAuto, "通道信息"),
                      controlTemplate(IDC_CHECK_NVR_TIME_REBOOT, Check, 30, 101, 74, h, kAuto, "定时重启"),
                      controlTemplate(IDC_CHECK_SHARE_LIVE_VIDEO_LAYOUT, Check, 30, 114, 112, h, kAuto, "共享视频布局"),
                      controlTemplate(IDC_CHECK_TONE_ARM, Check, 111, 200, 71, h, kAuto, "拾音器"),
                      controlTemplate(IDC_CHECK_UPNP, Check, 289, 45, 33, h, kAuto, "UPNP"),
                      controlTemplate(IDC_CHECK_IP_FILTER, Check, 214, 59, 51, h, kAuto, "IP过滤"),
                      controlTemplate(IDC_CHECK_VOICE_DENOISE, Check, 111, 102, 73, h, kAuto, "声音降噪"),
                      controlTemplate(IDC_BTN_SELECT_NONE, Button, 296, 239, 58, 14, 0, "全不选"),
                  });
}

// The dialog for adding one device by type, user name, password, port and address. Its controls
// have numbers of their own, unlike those of the device page, so they cannot be mistaken for the
// main dialog's fields of the same kind.
DialogTemplate addDeviceDialog()
{
    // CS_DROP_DOWN lets a type be typed in, where the main dialog's combo box offers its list
    // alone. CS_DIGITS_ONLY on the port restricts the characters and not the value; the template
    // sets no upper bound. The wide static at the bottom is kept for the outcome of the attempt.
    return dialog(IDD_DIALOG_ADD_DEVICE, 298, 187, "MS Shell Dlg", 8, kPopup, "添加设备",
                  {
                      controlTemplate(IDC_ADD_BTN_OK, Button, 188, 129, 35, 14, ui::CS_DEFAULT_BUTTON, "确定"),
                      controlTemplate(IDC_ADD_BTN_CANCEL, Button, 142, 129, 35, 14, 0, "取消"),
                      controlTemplate(IDC_ADD_STATIC_TYPE, Static, 61, 27, 53, 8, 0, "设备类型"),
                      controlTemplate(IDC_ADD_COMBO_TYPE, Combo, 125, 26, 107, 38, ui::CS_DROP_DOWN),
                      controlTemplate(IDC_ADD_STATIC_USERNAME, Static, 61, 47, 53, 8, 0, "用 户 名"),
                      controlTemplate(IDC_ADD_STATIC_PASSWORD, Static, 61, 65, 53, 8, 0, "密       码"),
                      controlTemplate(IDC_ADD_EDIT_USERNAME, Edit, 125, 44, 107, 14),
                      controlTemplate(IDC_ADD_EDIT_PASSWORD, Edit, 125, 62, 107, 14, ui::CS_PASSWORD),
                      controlTemplate(IDC_ADD_STATIC_IP, Static, 61, 104, 57, 8, 0, "设  备  IP"),
                      controlTemplate(IDC_ADD_STATIC_PORT, Static, 61, 83, 57, 11, 0, "端    口："),
                      controlTemplate(IDC_ADD_EDIT_PORT, Edit, 125, 80, 107, 14, ui::CS_DIGITS_ONLY),
                      controlTemplate(IDC_ADD_IPADDRESS, IPAddress, 125, 101, 107, 14),
                      controlTemplate(IDC_ADD_STATIC_RESULT, Static, 25, 153, 245, 23, 0, "添加结果"),
                  });
}

// The repair window's frame: a tree on the left and a thin vertical line beside it.
DialogTemplate repairDialog()
{
    // The line ends at 81 + 1 = 82, which leaves 362 - 82 = 280 units to its right. The three page
    // templates that follow are 273 by 220 and fit there, so enlarging one of them means checking
    // this width and the height of 229.
    return dialog(IDD_DIALOG_REPAIR, 362, 229, "MS Shell Dlg", 8, kPopup, "Dialog",
                  {
                      controlTemplate(-1, Static, 81, 8, 1, 212, ui::CS_ETCHED_FRAME),
                      controlTemplate(IDC_TREE_REPAIR, ControlKind::TreeView, 12, 20, 58, 193),
                  });
}

// The page with a device's network settings: adapter, DHCP, address, mask and gateway in the upper
// frame, the two DNS servers in the lower one.
DialogTemplate alterPage()
{
    // The result text has the same place and size on this page and on the restart and restore
    // pages, so it does not jump when the page changes. Here it ends at 23 + 181 = 204, exactly
    // where the apply button starts, and widening it would run under the button.
    return dialog(IDD_DIALOG_ALTER, 273, 220, "MS Shell Dlg", 8, kChildPage, "",
                  {
                      controlTemplate(IDC_ALTER_BTN_APPLY, Button, 204, 191, 50, 14, 0, " 应用"),
                      controlTemplate(-1, Group, 26, 16, 240, 94),
                      controlTemplate(IDC_ALTER_STATIC_LAN, Static, 39, 27, 25, 8, 0, "网络："),
                      controlTemplate(IDC_ALTER_COMBO_ADAPTER, Combo, 71, 25, 48, 30, ui::CS_DROP_DOWN),
                      controlTemplate(IDC_ALTER_CHECK_DHCP, Check, 182, 26, 34, 10, kAuto, "DHCP"),
                      controlTemplate(IDC_ALTER_STATIC_IP, Static, 38, 47, 32, 8, 0, "设备IP："),
                      controlTemplate(IDC_ALTER_IP_DEVICE, IPAddress, 121, 42, 100, 15),
                      controlTemplate(IDC_ALTER_STATIC_MASK, Static, 37, 66, 41, 8, 0, "子网掩码："),
                      controlTemplate(IDC_ALTER_IP_MASK, IPAddress, 121, 64, 100, 15),
                      controlTemplate(IDC_ALTER_STATIC_GATEWAY, Static, 39, 85, 41, 8, 0, "默认网关："),
                      controlTemplate(IDC_ALTER_IP_GATEWAY, IPAddress, 121, 84, 100, 15),
                      controlTemplate(-1, Group, 19, 118, 239, 65),
                      controlTemplate(IDC_ALTER_STATIC_PREFERRED_DNS, Static, 36, 134, 62, 8, 0, "首选DNS服务器："),
                      controlTemplate(IDC_ALTER_STATIC_ALTERNATE_DNS, Static, 38, 161, 62, 8, 0, "备用DNS服务器："),
                      controlTemplate(IDC_ALTER_IP_PREFERRED_DNS, IPAddress, 119, 135, 103, 15),
                      controlTemplate(IDC_ALTER_IP_ALTERNATE_DNS, IPAddress, 119, 160, 103, 15),
                      controlTemplate(IDC_ALTER_STATIC_RESULT, Static, 23, 189, 181, 27, 0, "静态"),
                  });
}

// The restart page, a single button above the shared result line.
DialogTemplate restartPage()
{
    // The result caption is filler that stays visible until code sets another text.
    return dialog(IDD_DIALOG_RESTART, 273, 220, "MS Shell Dlg", 8, kChildPage, "",
                  {
                      controlTemplate(IDC_RESTART_BTN, Button, 113, 91, 50, 14, 0, "重启"),
                      controlTemplate(IDC_RESTART_STATIC_RESULT, Static, 23, 189, 181, 27, 0, "静态"),
                  });
}

// The page that resets a device, with the choice of keeping its address.
DialogTemplate restorePage()
{
    // The box ends at 52 + 83 = 135 and the button starts at 144, which leaves 9 units for a
    // longer translation of the box's caption.
    return dialog(IDD_DIALOG_RESTORE, 273, 220, "MS Shell Dlg", 8, kChildPage, "",
                  {
                      controlTemplate(IDC_RESTORE_CHECK_KEEP_IP, Check, 52, 93, 83, 14, kAuto, "保留IP"),
                      controlTemplate(IDC_RESTORE_BTN, Button, 144, 93, 50, 14, 0, "恢复出厂值"),
                      controlTemplate(IDC_RESTORE_STATIC_RESULT, Static, 23, 189, 181, 27, 0, "静态"),
                  });
}

// The menu behind the settings button. OnBnClickedSettings opens submenu 0, so the language
// entries must stay inside one top-level popup and that popup must stay first.
ui::MenuTemplate languageMenu()
{
    ui::MenuItemTemplate popup;
    popup.text = "SET";
    ui::MenuItemTemplate english;
    english.command = ID_LANGUAGE_ENGLISH;
    // This text and the Chinese entry's are replaced each time the button opens the menu; the
    // command numbers are what ties the entries to that code.
    english.text = "English";
    ui::MenuItemTemplate chinese;
    chinese.command = ID_LANGUAGE_CHINESE;
    chinese.text = "Chinese";
    // The braces copy the items, so the popup has to be complete before it is put into the menu.
    // An entry added to it after that would be missing from the result.
    popup.items = {english, chinese};
    ui::MenuTemplate menu;
    menu.id = IDR_MENU_LANGUAGE;
    menu.items = {popup};
    return menu;
}

} // namespace

// Fills the shared resource table with everything above. It has to run before the first dialog,
// menu or picture is looked up there.
void registerQuillfenResources()
{
    static std::once_flag once;
    // Later calls do nothing, so more than one start-up path may call this without adding entries
    // twice. A caller on another thread waits until the table is filled. If the function throws,
    // the flag stays unset and the next call starts again from the first dialog.
    std::call_once(once, [] {
        ui::ResourceTable& table = ui::ResourceTable::instance();
        table.addDialog(mainDialog());
        table.addDialog(aboutDialog());
        table.addDialog(devicePage());
        table.addDialog(selectionPage());
        table.addDialog(addDeviceDialog());
        table.addDialog(repairDialog());
        table.addDialog(alterPage());
        table.addDialog(restartPage());
        table.addDialog(restorePage());
        table.addMenu(languageMenu());
        // The ampersand makes A the entry's access key in the menu.
        table.addString(IDS_ABOUTBOX, "关于 Plimset(&A)...");

        // File names only, without the folder. Each number that labelButtons passes to setBitmaps
        // needs a row here; only the settings button has a fourth picture for the disabled state.
        const struct
        {
            int id;
            const char* file;
        } bitmaps[] = {
            {IDB_CLOSE_HOVER, "CloseHover.bmp"},       {IDB_CLOSE_PRESSED, "ClosePressed.bmp"},
            {IDB_CLOSE_NORMAL, "CloseNormal.bmp"},     {IDB_MINIMIZE_HOVER, "MinimizeHover.bmp"},
            {IDB_MINIMIZE_PRESSED, "MinimizePressed.bmp"}, {IDB_MINIMIZE_NORMAL, "MinimizeNormal.bmp"},
            {IDB_SETTINGS_HOVER, "SettingsHover.bmp"}, {IDB_SETTINGS_NORMAL, "SettingsNormal.bmp"},
            {IDB_SETTINGS_PRESSED, "SettingsPressed.bmp"}, {IDB_SETTINGS_DISABLED, "SettingsDisabled.bmp"},
        };
        for (const auto& bitmap : bitmaps)
            table.addBitmap(bitmap.id, bitmap.file);
        // Icons are kept apart from the bitmaps and registered through addIcon. IDR_MAINFRAME
        // serves twice, as the main window's icon and as the picture in the about box.
        const struct
        {
            int id;
            const char* file;
        } icons[] = {
            {IDR_MAINFRAME, "Quillfen.png"},   {IDI_TICK_EMPTY, "TickEmpty.png"}, {IDI_TICK_CHECKED, "TickChecked.png"},
            {IDI_PEN, "Pen.png"},              {IDI_PEN_GREY, "PenGrey.png"},     {IDI_PEN_HIGHLIGHT, "PenHighlight.png"},
        };
        for (const auto& icon : icons)
            table.addIcon(icon.id, icon.file);
    });
}
