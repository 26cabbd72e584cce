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

template <class Handler>
QuickConfigHandler* makeHandler()
{
    return new Handler();
}

struct ConfigItemRow {
    const char* name;
    QuickConfigHandler* (*make)();
};

using namespace ConfigItemName;

// By item number.
const ConfigItemRow kItems[ConfigItem::kCount] = {
    {kFileOutline, &makeHandler<QuickConfigFileOutlineHandler>},
    {kFileEndFlag, &makeHandler<QuickConfigFileEndFlagHandler>},
    {kPPPOE, &makeHandler<QuickConfigPPPOEHandler>},
    {kDeviceTime, &makeHandler<QuickConfigDeviceTimeHandler>},
    {kMTU, &makeHandler<QuickConfigMTUHandler>},
    {kPTZKeyboard, &makeHandler<QuickConfigPTZKeyboardHandler>},
    {kPTZ, &makeHandler<QuickConfigPTZHandler>},
    {kNTP, &makeHandler<QuickConfigNTPHandler>},
    {kDDNS, &makeHandler<QuickConfigDDNSHandler>},
    {kAVStream, &makeHandler<QuickConfigAVStreamHandler>},
    {kTimeZone, &makeHandler<QuickConfigTimeZoneHandler>},
    {kDeviceName, &makeHandler<QuickConfigDeviceNameHandler>},
    {kSystemLanguage, &makeHandler<QuickConfigSystemLanguageHandler>},
    {kDeviceSecurity, &makeHandler<QuickConfigDeviceSecurityHandler>},
    {kRS485Device, &makeHandler<QuickConfigRS485DeviceHandler>},
    {kCMSRegisterInfo, &makeHandler<QuickConfigCMSRegisterInfoHandler>},
    {kDisk, &makeHandler<QuickConfigDiskHandler>},
    {kRecordPolicy, &makeHandler<QuickConfigRecordPolicyHandler>},
    {kIOAlarmEvent, &makeHandler<QuickConfigIOAlarmEventHandler>},
    {kDiskAlarmEvent, &makeHandler<QuickConfigDiskAlarmEventHandler>},
    {kNetworkAlarmEvent, &makeHandler<QuickConfigNetworkAlarmEventHandler>},
    {kSMTPAction, &makeHandler<QuickConfigSMTPActionHandler>},
    {kIOAlarmOutAction, &makeHandler<QuickConfigIOAlarmOutActionHandler>},
    {kCameraDevice, &makeHandler<QuickConfigCameraDeviceHandler>},
    {kLoudhailer, &makeHandler<QuickConfigLoudhailerHandler>},
    {kSVCStream, &makeHandler<QuickConfigSVCStreamHandler>},
    {kROI, &makeHandler<QuickConfigROIHandler>},
    {kBlindArea, &makeHandler<QuickConfigBlindAreaHandler>},
    {kVideoOutSwitch, &makeHandler<QuickConfigVideoOutSwitchHandler>},
    {kMotionDetectEvent, &makeHandler<QuickConfigMotionDetectEventHandler>},
    {kOSD, &makeHandler<QuickConfigOSDHandler>},
    {kSensor, &makeHandler<QuickConfigSensorHandler>},
    {kNVRTimeReboot, &makeHandler<QuickConfigNVRTimeRebootHandler>},
    {kToneArm, &makeHandler<QuickConfigToneArmHandler>},
    {kChannelAccess, &makeHandler<QuickConfigChannelHandler>},
    {kShareLiveVideoLayout, &makeHandler<QuickConfigShareLiveVideoLayoutHandler>},
    {kRS232, &makeHandler<QuickConfigRS232Handler>},
    {kVoiceDenoise, &makeHandler<QuickConfigAudioProcessHandler>},
    {kUPNP, &makeHandler<QuickConfigUPNPHandler>},
    {kIPFilter, &makeHandler<QuickConfigIPFilterHandler>},
};

} // namespace

std::string getConfigItemName(uint16_t itemId)
{
    return itemId < ConfigItem::kCount ? kItems[itemId].name : "";
}

QuickConfigHandler* createQuickConfigHandler(int itemId)
{
    if (itemId < 0 || itemId >= ConfigItem::kCount || kItems[itemId].make == nullptr)
        return nullptr;
    return kItems[itemId].make();
}

bool restartsDeviceAfterImport(uint16_t itemId)
{
    return itemId == ConfigItem::kDeviceSecurity || itemId == ConfigItem::kCMSRegisterInfo;
}

void appendItemNumbers(std::vector<uint16_t>& items, const std::vector<uint16_t>& numbers)
{
    for (uint16_t number : numbers) {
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
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}
