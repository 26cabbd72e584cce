/*
 * Drives a page of check boxes from one table, which ties each box to its label and to the
 * configuration item it stands for. The table's index is also the index into itemFlags, so data
 * exchange, labelling and enabling all walk the same rows. Flags and boxes are separate copies:
 * code that changes the flags calls updateData(false) to show them, and a reader calls
 * updateData(true) first to fetch the user's ticks. A compile-time check keeps the table complete.
 */
#include "Quillfen/App/DialogConfigSelect.h"

#include "Quillfen/App/OwnerDrawnControls.h"

#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"

using namespace res;

// Row i belongs to itemFlags[i]: row 3 is the OSD box, so itemFlags[3] tells whether item 30 is
// chosen. The third column is the item's number, not its position, so moving a row moves its flag
// but not its item. Being constexpr lets the check below read the table while compiling.
constexpr CDialogConfigSelect::ItemBox CDialogConfigSelect::kItemBoxes[kItemCount] = {
    {IDC_CHECK_DEVICE_NAME, TK_DeviceName, 11},
    {IDC_CHECK_DEVICE_TIME, TK_DeviceTime, 3},
    {IDC_CHECK_NTP, TK_NTP, 7},
    {IDC_CHECK_OSD, TK_OSD, 30},
    {IDC_CHECK_PTZ, TK_PTZ, 6},
    {IDC_CHECK_SYSTEM_LANGUAGE, TK_Language, 12},
    {IDC_CHECK_PTZ_KEYBOARD, TK_PTZKeyboard, 5},
    {IDC_CHECK_RS485_DEVICE, TK_RS485, 14},
    {IDC_CHECK_DEVICE_SECURITY, TK_DeviceSecurity, 13},
    {IDC_CHECK_MTU, TK_MTU, 4},
    {IDC_CHECK_CMS_REGISTER_INFO, TK_CMSRegisterInfo, 15},
    {IDC_CHECK_PPPOE, nullptr, 2},
    {IDC_CHECK_DDNS, TK_DDNS, 8},
    {IDC_CHECK_DISK, TK_DiskParameter, 16},
    {IDC_CHECK_RECORD_POLICY, TK_RecordPolicy, 17},
    {IDC_CHECK_CAMERA_DEVICE, TK_Camera, 23},
    {IDC_CHECK_LOUDHAILER, TK_Microphone, 24},
    {IDC_CHECK_AV_STREAM, TK_BaseStream, 9},
    {IDC_CHECK_SVC_STREAM, TK_SVCStream, 25},
    {IDC_CHECK_ROI, TK_ROI, 26},
    {IDC_CHECK_BLIND_AREA, TK_PrivacyMasking, 27},
    {IDC_CHECK_VIDEO_OUT_SWITCH, TK_VideoOutFlag, 28},
    {IDC_CHECK_SENSOR, TK_Sensor, 31},
    {IDC_CHECK_TIME_ZONE, TK_TimeZone, 10},
    {IDC_CHECK_IO_ALARM_EVENT, TK_IOAlarm, 18},
    {IDC_CHECK_MOTION_DETECT_EVENT, TK_MotionAlarm, 29},
    {IDC_CHECK_DISK_ALARM_EVENT, TK_DiskAlarm, 19},
    {IDC_CHECK_NETWORK_ALARM_EVENT, TK_NetworkAlarm, 20},
    {IDC_CHECK_IO_ALARM_OUT_ACTION, TK_IOAlarmLinkage, 22},
    {IDC_CHECK_SMTP_ACTION, TK_SMTP, 21},
    {IDC_CHECK_RS232, TK_RS232, 36},
    {IDC_CHECK_CHANNEL_ACCESS, TK_CHANNEL, 34},
    {IDC_CHECK_NVR_TIME_REBOOT, TK_NVRTimeReboot, 32},
    {IDC_CHECK_SHARE_LIVE_VIDEO_LAYOUT, TK_ShareLiveVideoLayout, 35},
    {IDC_CHECK_TONE_ARM, TK_ToneArm, 33},
    {IDC_CHECK_UPNP, TK_UPNP, 38},
    {IDC_CHECK_IP_FILTER, TK_IPFilter, 39},
    {IDC_CHECK_VOICE_DENOISE, TK_VoiceDenoise, 37},
};

namespace {

// Each item the user can choose has exactly one box, and no box chooses the outline or the end
// flag.
constexpr bool eachChosenItemHasOneBox()
{
    for (int item = 0; item < ConfigItem::kCount; ++item)
    {
        // Counts the rows that name this item. A forgotten item gives 0 and a repeated one 2, and
        // either stops the build; the two framing items must give 0. A row left out of the table
        // is caught too, since its item then has no box.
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
    // itemFlags has no initialiser of its own, so this gives it defined values until onInitDialog
    // ticks everything.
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
    // The one place where boxes and flags meet, in both directions; the direction comes from the
    // updateData call that leads here.
    for (int i = 0; i < kItemCount; ++i)
        ui::ddxCheck(dx, kItemBoxes[i].id, itemFlags[i]);
}

bool CDialogConfigSelect::onInitDialog()
{
    ui::Dialog::onInitDialog();
    centerWindow(getParent());
    // Every item starts out chosen. The flags are set first and then written to the boxes, and
    // m_allCleared is set to match, so that the first press of the button clears.
    setAllFlags(1);
    updateData(false);
    m_allCleared = false;
    return true;
}

// Needs the window and its controls to exist, because the texts go straight into them. A key
// without a translation blanks its label, as the fallback is empty.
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
        // The PPPoE row has no key and keeps the text of the dialog resource.
        if (box.key != nullptr)
            setDlgItemText(box.id, translatedOr(m_translator, m_language, box.key, u""));
    }
}

// Only the controls change; the flags and ticks are left alone, so a selection survives being
// disabled and enabled again. A box that the dialog does not have is passed over.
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

// The button's label names what the next press will do. The choice follows m_allCleared and not
// the boxes themselves: after a clearing press, the next one ticks all 38, even if the user has
// ticked some by hand in between.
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
    // Shows the new flags in the boxes. Without it the boxes would keep their old ticks, and the
    // next updateData(true) would read those back over the flags.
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
