#include "Quillfen/App/DialogConfigSelect.h"

#include "Quillfen/App/OwnerDrawnControls.h"

#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"

using namespace res;

constexpr CDialogConfigSelect::ItemBox CDialogConfigSelect::kItemBoxes[kItemCount] = {
    {1066, TK_DeviceName, 11},          {1071, TK_DeviceTime, 3},      {1068, TK_NTP, 7},
    {1074, TK_OSD, 30},                 {1067, TK_PTZ, 6},             {1073, TK_Language, 12},
    {1070, TK_PTZKeyboard, 5},          {1118, TK_RS485, 14},          {1069, TK_DeviceSecurity, 13},
    {1099, TK_MTU, 4},                  {1046, TK_CMSRegisterInfo, 15}, {1079, nullptr, 2},
    {1077, TK_DDNS, 8},                 {1080, TK_DiskParameter, 16},  {1081, TK_RecordPolicy, 17},
    {1089, TK_Camera, 23},              {1093, TK_Microphone, 24},     {1088, TK_BaseStream, 9},
    {1096, TK_SVCStream, 25},           {1097, TK_ROI, 26},            {1092, TK_PrivacyMasking, 27},
    {1101, TK_VideoOutFlag, 28},        {1090, TK_Sensor, 31},         {1065, TK_TimeZone, 10},
    {1083, TK_IOAlarm, 18},             {1086, TK_MotionAlarm, 29},    {1082, TK_DiskAlarm, 19},
    {1085, TK_NetworkAlarm, 20},        {1084, TK_IOAlarmLinkage, 22}, {1087, TK_SMTP, 21},
    {1075, TK_RS232, 36},               {1076, TK_CHANNEL, 34},        {1103, TK_NVRTimeReboot, 32},
    {1078, TK_ShareLiveVideoLayout, 35}, {1102, TK_ToneArm, 33},       {32786, TK_UPNP, 38},
    {32787, TK_IPFilter, 39},           {32788, TK_VoiceDenoise, 37},
};

namespace {

// Each item the user can choose has exactly one box, and no box chooses the outline or the end
// flag.
constexpr bool eachChosenItemHasOneBox()
{
    for (int item = 0; item < ConfigItem::kCount; ++item)
    {
        int boxes = 0;
        for (const CDialogConfigSelect::ItemBox& box : CDialogConfigSelect::kItemBoxes)
            if (box.item == item)
                ++boxes;
        const bool framing = item == ConfigItem::kOutline || item == ConfigItem::kEndFlag;
        if (boxes != (framing ? 0 : 1))
            return false;
    }
    return true;
}

static_assert(eachChosenItemHasOneBox(), "each item from 2 to 39 has one box in kItemBoxes");

const struct
{
    int id;
    const char* key;
} kGroups[] = {
    {IDC_GROUP_DEVICE_PARAMETERS, TK_DeviceParameter},   {IDC_GROUP_NETWORK_PARAMETERS, TK_NetworkParameter},
    {IDC_GROUP_RECORD_PARAMETERS, TK_RecordParameter},   {IDC_GROUP_ALARM_PARAMETERS, TK_ConfigAlarmParam},
    {IDC_GROUP_VIDEO_PARAMETERS, TK_VideoParam},
};

} // namespace

CDialogConfigSelect::CDialogConfigSelect() : ui::Dialog(IDD_DIALOG_CONFIG_SELECT)
{
    setAllFlags(0);
    onCommand(ui::BN_CLICKED, IDC_BTN_SELECT_NONE, [this] { OnBnClickedSelectNone(); });
}

void CDialogConfigSelect::setAllFlags(int value)
{
    for (int& flag : itemFlags)
        flag = value;
}

void CDialogConfigSelect::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, IDC_BTN_SELECT_NONE, m_selectButton);
    for (int i = 0; i < kItemCount; ++i)
        ui::ddxCheck(dx, kItemBoxes[i].id, itemFlags[i]);
}

bool CDialogConfigSelect::onInitDialog()
{
    ui::Dialog::onInitDialog();
    centerWindow(getParent());
    setAllFlags(1);
    updateData(false);
    m_allCleared = false;
    return true;
}

void CDialogConfigSelect::setTranslator(const SafePointer<TranslatorModule_Impl>& translator, int language)
{
    m_translator = translator;
    m_language = language;
    setWindowText(translatedOr(m_translator, m_language, TK_ConfigList, u""));
    setDlgItemText(IDC_BTN_SELECT_NONE, translatedOr(m_translator, m_language, TK_SelectNotAll, u""));
    for (const auto& group : kGroups)
        setDlgItemText(group.id, translatedOr(m_translator, m_language, group.key, u""));
    for (const ItemBox& box : kItemBoxes)
    {
        if (box.key != nullptr)
            setDlgItemText(box.id, translatedOr(m_translator, m_language, box.key, u""));
    }
}

void CDialogConfigSelect::setItemsEnabled(bool enabled)
{
    for (const ItemBox& box : kItemBoxes)
    {
        if (ui::Control* control = getDlgItem(box.id))
            control->enableWindow(enabled);
    }
    m_selectButton.enableWindow(enabled);
}

void CDialogConfigSelect::enableItems()
{
    setItemsEnabled(true);
}

void CDialogConfigSelect::disableItems()
{
    setItemsEnabled(false);
}

void CDialogConfigSelect::OnBnClickedSelectNone()
{
    if (m_allCleared)
    {
        m_selectButton.setWindowText(translatedOr(m_translator, m_language, TK_SelectNotAll, u""));
        setAllFlags(1);
    }
    else
    {
        m_selectButton.setWindowText(translatedOr(m_translator, m_language, TK_SelectAll, u""));
        setAllFlags(0);
    }
    updateData(false);
    m_allCleared = !m_allCleared;
}

bool CDialogConfigSelect::ctlColor(const ui::Control* control, ui::Colour& background)
{
    return whiteBackground(control,
                           {ui::ControlKind::Static, ui::ControlKind::GroupBox, ui::ControlKind::CheckBox,
                            ui::ControlKind::Edit},
                           m_brushMade, background);
}
