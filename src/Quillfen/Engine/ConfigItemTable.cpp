/*
 * Binds each item number to its log name and to a function that makes its handler, in one constant
 * table indexed by the number itself. A lookup is then just a bounds check and an array access,
 * which holds only because compile-time checks prove that row i carries item i and that no row is
 * missing. The export and import passes come here for an item's name and for a fresh handler for
 * each item they run. The remaining functions do not read the table, and nothing here keeps state
 * between calls.
 */
#include "Quillfen/Engine/ConfigItemTable.h"

#include "Quillfen/QuickConfig/AlarmStorageItemHandlers.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"
#include "Quillfen/QuickConfig/QuickConfigItemNames.h"
#include "Quillfen/QuickConfig/NetworkSystemItemHandlers.h"
#include "Quillfen/QuickConfig/RecorderItemHandlers.h"
#include "Quillfen/QuickConfig/SensorItemHandlers.h"
#include "Quillfen/QuickConfig/SerialPtzItemHandlers.h"
#include "Quillfen/QuickConfig/VideoAudioItemHandlers.h"

namespace {

// Each instantiation is a plain function of one common type, so its address can sit in a constant
// table; a constructor's address cannot be taken.
template <class Handler>
QuickConfigHandler* makeHandler()
{
    return new Handler();
}

struct ConfigItemRow {
    uint16_t itemId;
    const char* name;
    QuickConfigHandler* (*make)();
};

// The row of an item: the handler must be the item's own.
template <uint16_t ItemId, class Handler>
constexpr ConfigItemRow row(const char* name)
{
    // Pairing a number with the wrong class stops the build: row<2, QuickConfigDeviceTimeHandler>
    // fails because that class serves item 3. The name is not checked, so it has to be matched by
    // eye.
    static_assert(Handler::kItemId == ItemId, "the handler serves another item");
    return {ItemId, name, &makeHandler<Handler>};
}

using namespace ConfigItemName;

// By item number: row i carries item i.
constexpr ConfigItemRow kItems[] = {
    row<0, QuickConfigFileOutlineHandler>(kFileOutline),
    row<1, QuickConfigFileEndFlagHandler>(kFileEndFlag),
    row<2, QuickConfigPPPOEHandler>(kPPPOE),
    row<3, QuickConfigDeviceTimeHandler>(kDeviceTime),
    row<4, QuickConfigMTUHandler>(kMTU),
    row<5, QuickConfigPTZKeyboardHandler>(kPTZKeyboard),
    row<6, QuickConfigPTZHandler>(kPTZ),
    row<7, QuickConfigNTPHandler>(kNTP),
    row<8, QuickConfigDDNSHandler>(kDDNS),
    row<9, QuickConfigAVStreamHandler>(kAVStream),
    row<10, QuickConfigTimeZoneHandler>(kTimeZone),
    row<11, QuickConfigDeviceNameHandler>(kDeviceName),
    row<12, QuickConfigSystemLanguageHandler>(kSystemLanguage),
    row<13, QuickConfigDeviceSecurityHandler>(kDeviceSecurity),
    row<14, QuickConfigRS485DeviceHandler>(kRS485Device),
    row<15, QuickConfigCMSRegisterInfoHandler>(kCMSRegisterInfo),
    row<16, QuickConfigDiskHandler>(kDisk),
    row<17, QuickConfigRecordPolicyHandler>(kRecordPolicy),
    row<18, QuickConfigIOAlarmEventHandler>(kIOAlarmEvent),
    row<19, QuickConfigDiskAlarmEventHandler>(kDiskAlarmEvent),
    row<20, QuickConfigNetworkAlarmEventHandler>(kNetworkAlarmEvent),
    row<21, QuickConfigSMTPActionHandler>(kSMTPAction),
    row<22, QuickConfigIOAlarmOutActionHandler>(kIOAlarmOutAction),
    row<23, QuickConfigCameraDeviceHandler>(kCameraDevice),
    row<24, QuickConfigLoudhailerHandler>(kLoudhailer),
    row<25, QuickConfigSVCStreamHandler>(kSVCStream),
    row<26, QuickConfigROIHandler>(kROI),
    row<27, QuickConfigBlindAreaHandler>(kBlindArea),
    row<28, QuickConfigVideoOutSwitchHandler>(kVideoOutSwitch),
    row<29, QuickConfigMotionDetectEventHandler>(kMotionDetectEvent),
    row<30, QuickConfigOSDHandler>(kOSD),
    row<31, QuickConfigSensorHandler>(kSensor),
    row<32, QuickConfigNVRTimeRebootHandler>(kNVRTimeReboot),
    row<33, QuickConfigToneArmHandler>(kToneArm),
    row<34, QuickConfigChannelHandler>(kChannelAccess),
    row<35, QuickConfigShareLiveVideoLayoutHandler>(kShareLiveVideoLayout),
    row<36, QuickConfigRS232Handler>(kRS232),
    row<37, QuickConfigAudioProcessHandler>(kVoiceDenoise),
    row<38, QuickConfigUPNPHandler>(kUPNP),
    row<39, QuickConfigIPFilterHandler>(kIPFilter),
};

// Adding an item means raising kCount and adding its row together; either one alone fails here.
static_assert(sizeof(kItems) / sizeof(kItems[0]) == ConfigItem::kCount, "one row per item");

constexpr bool rowsFollowItemNumbers()
{
    // With rows 5 and 6 swapped, kItems[5].itemId would be 6 and the build would stop, instead of
    // lookups giving the neighbour's handler.
    for (int i = 0; i < ConfigItem::kCount; ++i) {
        if (kItems[i].itemId != i)
            return false;
    }
    return true;
}

static_assert(rowsFollowItemNumbers(), "row i must carry item i");

} // namespace

std::string getConfigItemName(uint16_t itemId)
{
    // The number is unsigned, so the upper bound is enough. exportPass takes an empty name as the
    // sign of an unknown item.
    return itemId < ConfigItem::kCount ? kItems[itemId].name : "";
}

QuickConfigHandler* createQuickConfigHandler(int itemId)
{
    // The number is signed here, so a negative one must be turned away before it indexes the
    // array.
    if (itemId < 0 || itemId >= ConfigItem::kCount || kItems[itemId].make == nullptr)
        return nullptr;
    return kItems[itemId].make();
}

bool restartsDeviceAfterImport(uint16_t itemId)
{
    // importPass asks this after a successful import and then requests the restart, so later
    // records wait until the device is back.
    return itemId == ConfigItem::kDeviceSecurity || itemId == ConfigItem::kCMSRegisterInfo;
}

void appendItemNumbers(std::vector<uint16_t>& items, const std::vector<uint16_t>& numbers)
{
    for (uint16_t number : numbers) {
        // Entries already in the list count towards the limit: setItems puts the outline in first,
        // so at most 511 chosen numbers fit. Duplicates are kept.
        if (items.size() < ConfigItem::kMaxRunItems)
            items.push_back(number);
    }
}

bool containsItemNumber(const std::vector<uint16_t>& items, uint16_t itemId)
{
    for (uint16_t number : items) {
        if (number == itemId)
            return true;
    }
    return false;
}

void splitText(const std::string& text, const std::string& separator, std::vector<std::string>& pieces)
{
    if (text.empty())
        return;
    // An empty separator would be found at start every time without moving it on, so the loop
    // below would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            // After a trailing separator, start equals the text's length, which substr accepts and
            // answers with an empty piece: "a,,b," split at "," gives "a", "", "b" and "".
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}
