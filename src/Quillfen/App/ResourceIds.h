/*
 * Supplies the compile-time numbers by which code names a template or a control, as when the
 * repair pages pass a dialog number and a result-line number to their base constructor. A control
 * number has to be unique only within its own dialog: 32793 serves three different check boxes.
 * The constants are all plain int, so passing a control number where a dialog number belongs still
 * compiles. Numbers of different dialogs are interleaved, so a range of them does not identify a
 * dialog.
 */
#pragma once
// Numbers of the program's dialogs, controls, menus, commands, strings, bitmaps and icons.

namespace res {

// Dialogs.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_QUILLFEN_DIALOG = 102;
constexpr int IDD_DIALOG_PEERSCAN = 135;
constexpr int IDD_DIALOG_CONFIG_SELECT = 136;
constexpr int IDD_DIALOG_ADD_DEVICE = 157;
constexpr int IDD_DIALOG_REPAIR = 171;
constexpr int IDD_DIALOG_RESTART = 173;
constexpr int IDD_DIALOG_RESTORE = 174;
// The same number as IDC_ALTER_IP_ALTERNATE_DNS; one names a dialog template and the other a
// control inside it, so they are different kinds of number.
constexpr int IDD_DIALOG_ALTER = 32802;

// Main dialog.
constexpr int IDC_BTN_CLOSE = 1000;
constexpr int IDC_BTN_MINIMIZE = 1001;
constexpr int IDC_STATIC_TITLE = 1002;
constexpr int IDC_EDIT_USERNAME = 1006;
constexpr int IDC_EDIT_PASSWORD = 1007;
constexpr int IDC_BTN_IMPORT = 1008;
constexpr int IDC_BTN_EXPORT = 1009;
constexpr int IDC_BTN_CLEAR_ALL = 1010;
constexpr int IDC_BTN_DELETE = 1011;
constexpr int IDC_BTN_CONFIG_ITEMS = 1012;
constexpr int IDC_BTN_START_SEARCH = 1016;
constexpr int IDC_BTN_STOP_SEARCH = 1017;
constexpr int IDC_CHECK_FORCE_IMPORT = 1018;
constexpr int IDC_STATIC_USERNAME = 1030;
constexpr int IDC_STATIC_PASSWORD = 1031;
constexpr int IDC_STATIC_FORCE_IMPORT = 1036;
constexpr int IDC_LIST_DEVICES = 1041;
constexpr int IDC_TAB_PAGES = 1048;
constexpr int IDC_STATIC_DEVICE_TYPE = 1060;
constexpr int IDC_COMBO_DEVICE_TYPE = 1063;
constexpr int IDC_BTN_ADD_DEVICE = 1110;
constexpr int IDC_STATIC_ADD_DEVICE = 1112;
constexpr int IDC_GROUP_SEARCH = 1114;
constexpr int IDC_GROUP_MANUAL_ADD = 1115;
constexpr int IDC_GROUP_IMPORT_EXPORT = 1116;
constexpr int IDC_BTN_SETTINGS = 1119;
// Also the number of IDC_ALTER_CHECK_DHCP and IDC_RESTORE_CHECK_KEEP_IP, which belong to other
// dialogs; a lookup must therefore start from the right dialog.
constexpr int IDC_CHECK_SELECT_ALL = 32793;

// Device page (its list, delete and clear share the main dialog's numbers).
constexpr int IDC_CHECK_PAGE_SELECT_ALL = 1019;
constexpr int IDC_STATIC_PAGE_SELECT_ALL = 1062;
constexpr int IDC_STATIC_PAGE_LINE = 1120;

// Configuration item selection.
constexpr int IDC_BTN_SELECT_NONE = 1049;
constexpr int IDC_GROUP_DEVICE_PARAMETERS = 1050;
constexpr int IDC_GROUP_VIDEO_PARAMETERS = 1051;
constexpr int IDC_GROUP_NETWORK_PARAMETERS = 1052;
constexpr int IDC_GROUP_RECORD_PARAMETERS = 1053;
constexpr int IDC_GROUP_ALARM_PARAMETERS = 1054;
constexpr int IDC_STATIC_SELECT_LINE = 1123;
// Its check boxes, one per configuration item a run can copy, named after the item (the log
// name of ConfigItemName), in the order of CDialogConfigSelect::kItemBoxes.
constexpr int IDC_CHECK_DEVICE_NAME = 1066;
// The listed order is not numeric, for instance 1066, 1071, 1068, so counting up from the first
// box would not follow it.
constexpr int IDC_CHECK_DEVICE_TIME = 1071;
constexpr int IDC_CHECK_NTP = 1068;
constexpr int IDC_CHECK_OSD = 1074;
constexpr int IDC_CHECK_PTZ = 1067;
constexpr int IDC_CHECK_SYSTEM_LANGUAGE = 1073;
constexpr int IDC_CHECK_PTZ_KEYBOARD = 1070;
constexpr int IDC_CHECK_RS485_DEVICE = 1118;
constexpr int IDC_CHECK_DEVICE_SECURITY = 1069;
constexpr int IDC_CHECK_MTU = 1099;
constexpr int IDC_CHECK_CMS_REGISTER_INFO = 1046;
constexpr int IDC_CHECK_PPPOE = 1079;
constexpr int IDC_CHECK_DDNS = 1077;
constexpr int IDC_CHECK_DISK = 1080;
constexpr int IDC_CHECK_RECORD_POLICY = 1081;
constexpr int IDC_CHECK_CAMERA_DEVICE = 1089;
constexpr int IDC_CHECK_LOUDHAILER = 1093;
constexpr int IDC_CHECK_AV_STREAM = 1088;
constexpr int IDC_CHECK_SVC_STREAM = 1096;
constexpr int IDC_CHECK_ROI = 1097;
constexpr int IDC_CHECK_BLIND_AREA = 1092;
constexpr int IDC_CHECK_VIDEO_OUT_SWITCH = 1101;
constexpr int IDC_CHECK_SENSOR = 1090;
constexpr int IDC_CHECK_TIME_ZONE = 1065;
constexpr int IDC_CHECK_IO_ALARM_EVENT = 1083;
constexpr int IDC_CHECK_MOTION_DETECT_EVENT = 1086;
constexpr int IDC_CHECK_DISK_ALARM_EVENT = 1082;
constexpr int IDC_CHECK_NETWORK_ALARM_EVENT = 1085;
constexpr int IDC_CHECK_IO_ALARM_OUT_ACTION = 1084;
constexpr int IDC_CHECK_SMTP_ACTION = 1087;
constexpr int IDC_CHECK_RS232 = 1075;
constexpr int IDC_CHECK_CHANNEL_ACCESS = 1076;
constexpr int IDC_CHECK_NVR_TIME_REBOOT = 1103;
constexpr int IDC_CHECK_SHARE_LIVE_VIDEO_LAYOUT = 1078;
constexpr int IDC_CHECK_TONE_ARM = 1102;
// The last three boxes lie outside the span of 1046 to 1118 that holds the others, so a range test
// on that span misses them.
constexpr int IDC_CHECK_UPNP = 32786;
constexpr int IDC_CHECK_IP_FILTER = 32787;
constexpr int IDC_CHECK_VOICE_DENOISE = 32788;

// Add-device dialog.
constexpr int IDC_ADD_EDIT_USERNAME = 1098;
// 1098 and 1100 fall between numbers of configuration check boxes (1097, 1099, 1101), so a range
// test over those would take in controls of this dialog.
constexpr int IDC_ADD_EDIT_PASSWORD = 1100;
constexpr int IDC_ADD_STATIC_USERNAME = 1104;
constexpr int IDC_ADD_STATIC_PASSWORD = 1105;
constexpr int IDC_ADD_STATIC_PORT = 1106;
constexpr int IDC_ADD_EDIT_PORT = 1107;
constexpr int IDC_ADD_STATIC_IP = 1108;
constexpr int IDC_ADD_IPADDRESS = 1109;
constexpr int IDC_ADD_BTN_OK = 1113;
constexpr int IDC_ADD_STATIC_RESULT = 1117;
constexpr int IDC_ADD_COMBO_TYPE = 1121;
constexpr int IDC_ADD_STATIC_TYPE = 1122;
constexpr int IDC_ADD_BTN_CANCEL = 32777;

// Repair dialog and its pages.
constexpr int IDC_TREE_REPAIR = 32794;
// From 32768 up a number no longer fits a signed 16-bit integer: 32793 would turn into -32743, so
// these need an int or an unsigned type.
constexpr int IDC_ALTER_CHECK_DHCP = 32793;
constexpr int IDC_ALTER_COMBO_ADAPTER = 32796;
constexpr int IDC_ALTER_IP_DEVICE = 32797;
constexpr int IDC_ALTER_IP_MASK = 32798;
constexpr int IDC_ALTER_IP_GATEWAY = 32799;
constexpr int IDC_ALTER_IP_PREFERRED_DNS = 32801;
constexpr int IDC_ALTER_IP_ALTERNATE_DNS = 32802;
constexpr int IDC_ALTER_BTN_APPLY = 32803;
// Handed to the RepairPage constructor, which keeps it so that doDataExchange can bind the result
// line; the restart and restore pages pass their own numbers in the same way.
constexpr int IDC_ALTER_STATIC_RESULT = 32804;
constexpr int IDC_ALTER_STATIC_LAN = 32805;
constexpr int IDC_ALTER_STATIC_IP = 32806;
constexpr int IDC_ALTER_STATIC_MASK = 32807;
constexpr int IDC_ALTER_STATIC_GATEWAY = 32808;
constexpr int IDC_ALTER_STATIC_PREFERRED_DNS = 32809;
constexpr int IDC_ALTER_STATIC_ALTERNATE_DNS = 32810;
constexpr int IDC_RESTART_BTN = 32811;
constexpr int IDC_RESTART_STATIC_RESULT = 32812;
constexpr int IDC_RESTORE_CHECK_KEEP_IP = 32793;
constexpr int IDC_RESTORE_BTN = 32813;
constexpr int IDC_RESTORE_STATIC_RESULT = 32814;

// Menus and commands.
constexpr int IDR_MENU_LANGUAGE = 140;
constexpr int ID_LANGUAGE_CHINESE = 32776;
constexpr int ID_LANGUAGE_ENGLISH = 32778;
// The low four bits are clear, as Windows needs for a system-menu command, because it uses those
// bits of the WM_SYSCOMMAND value itself.
constexpr int IDM_ABOUTBOX = 0x0010;

// Strings.
constexpr int IDS_ABOUTBOX = 101;

// Icons.
constexpr int IDR_MAINFRAME = 179;
constexpr int IDI_TICK_EMPTY = 166;
constexpr int IDI_TICK_CHECKED = 167;
constexpr int IDI_PEN = 168;
constexpr int IDI_PEN_GREY = 169;
constexpr int IDI_PEN_HIGHLIGHT = 170;

// Bitmaps of the title bar buttons: hover, normal, pressed, disabled.
constexpr int IDB_CLOSE_HOVER = 129;
// Close and minimize are numbered hover, pressed, normal, but settings hover, normal, pressed, so
// a state cannot be turned into one fixed offset.
constexpr int IDB_CLOSE_PRESSED = 130;
constexpr int IDB_CLOSE_NORMAL = 131;
constexpr int IDB_MINIMIZE_HOVER = 132;
constexpr int IDB_MINIMIZE_PRESSED = 133;
constexpr int IDB_MINIMIZE_NORMAL = 134;
constexpr int IDB_SETTINGS_HOVER = 141;
constexpr int IDB_SETTINGS_NORMAL = 142;
constexpr int IDB_SETTINGS_PRESSED = 143;
// Only the settings button has a disabled picture, and 164 does not continue its 141 to 143.
constexpr int IDB_SETTINGS_DISABLED = 164;

} // namespace res

// Registers the program's dialogs, menus, strings, bitmaps and icons (once; later calls do
// nothing).
void registerQuillfenResources();
