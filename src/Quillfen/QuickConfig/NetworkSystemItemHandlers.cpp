/*
 * Backs up and restores device-wide network and system settings, one setting per record. Ten
 * handlers take their bodies from a shared macro, while the device name and the system language
 * are written out by hand, because the name is stored as plain text and the language is a bare
 * number without a mapper. Their exports choose a controller, read the device and then fill in the
 * record. Their imports check the item number first and write to the device last, so a refused
 * record changes nothing on the device.
 */
#include "Quillfen/QuickConfig/NetworkSystemItemHandlers.h"

#include "DomainXml/Device/SecurityLoginXml.h"
#include "DomainXml/Device/TimeTimeZoneXml.h"
#include "DomainXml/Network/CMSRegistrationInfoXml.h"
#include "DomainXml/Network/DDNSXml.h"
#include "DomainXml/Network/IPFilterXml.h"
#include "DomainXml/Network/PPPoEMTUUPnPXml.h"

// The ten single-record items differ only in their record, mapper, root element, rule and the
// two device operations; each class runs the frame's patterns with its own.
QF_ITEM_HANDLER_BODIES(QuickConfigPPPOEHandler, PPPoEParam, PPPoEParamXml, "PPPOE", chooseRecorderElseCamera,
                       SDK_DeviceController, getPPPoEParam, setPPPoEParam)
QF_ITEM_HANDLER_BODIES(QuickConfigDeviceTimeHandler, DeviceTime, DeviceTimeXml, "DeviceTime",
                       chooseRecorderElseCamera, SDK_DeviceController, getDeviceTime, setDeviceTime)
QF_ITEM_HANDLER_BODIES(QuickConfigMTUHandler, MTUParam, MTUParamXml, "MTU", chooseCameraOnly,
                       SDK_IPCDeviceController, getMTUParam, setMTUParam)
QF_ITEM_HANDLER_BODIES(QuickConfigNTPHandler, NTPParam, NTPParamXml, "NTPParam", chooseRecorderElseCamera,
                       SDK_DeviceController, getNTPParam, setNTPParam)
QF_ITEM_HANDLER_BODIES(QuickConfigDDNSHandler, DDNSParam, DDNSParamXml, "DDNSParam", chooseRecorderElseCamera,
                       SDK_DeviceController, getDDNSParam, setDDNSParam)
QF_ITEM_HANDLER_BODIES(QuickConfigTimeZoneHandler, TimeZoneParam, TimeZoneParamXml, "TimeZoneParam",
                       chooseRecorderElseCamera, SDK_DeviceController, getTimeZone, setTimeZone)
QF_ITEM_HANDLER_BODIES(QuickConfigDeviceSecurityHandler, DeviceSecurityParam, DeviceSecurityParamXml,
                       "DeviceSecurityParam", chooseCameraOnly, SDK_IPCDeviceController, getDeviceSecurityParam,
                       setDeviceSecurityParam)
QF_ITEM_HANDLER_BODIES(QuickConfigCMSRegisterInfoHandler, CMSRegisterInfoParam, CMSRegisterInfoParamXml,
                       "CMSCameraRegister", chooseRecorderElseCamera, SDK_DeviceController, getCMSRegisterInfo,
                       setCMSRegisterInfo)
QF_ITEM_HANDLER_BODIES(QuickConfigUPNPHandler, UpnpServiceParam, UpnpServiceParamXml, "UpnpServiceParam",
                       chooseRecorderElseCamera, SDK_DeviceController, getUpnpServiceParam, setUpnpServiceParam)
QF_ITEM_HANDLER_BODIES(QuickConfigIPFilterHandler, NetworkPrivilegeInfo, NetworkPrivilegeInfoXml,
                       "NetworkPrivilegeInfo", chooseRecorderElseCamera, SDK_DeviceController,
                       getNetworkPrivilegeInfo, setNetworkPrivilegeInfo)


int QuickConfigDeviceNameHandler::exportItem(ConfigItemRecord& record)
{
    // The kind is set before anything can fail, but the item number and payload follow only after
    // a successful read. A failed export thus leaves a partly filled record.
    record.kind = ConfigItemRecord::kItem;
    SafePointer<SDK_DeviceController> device;
    int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    std::string name;
    result = device->getDeviceName(name);
    if (result != QuickConfigResult::kOk)
        return result;
    record.itemId = kItemId;
    // The name goes in without any markup, so characters that XML would have to escape need no
    // treatment in either direction.
    record.payload = name;
    return QuickConfigResult::kOk;
}

int QuickConfigDeviceNameHandler::importItem(const ConfigItemRecord& record)
{
    // The item number is the only check on a name record. Any payload counts as a valid name, so
    // another item's XML would otherwise be sent as the device's name.
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    SafePointer<SDK_DeviceController> device;
    const int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return device->setDeviceName(record.payload);
}

namespace {
// Element and attribute share one text but are separate constants, since they name different
// things in the stored form.
constexpr char kLanguageRoot[] = "SystemLanguage";
constexpr char kLanguageAttribute[] = "SystemLanguage";
} // namespace

bool QuickConfigSystemLanguageHandler::itemToXmlText(const int32_t& language, std::string& text)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(kLanguageRoot));
    // For example, language 3 becomes the element SystemLanguage whose attribute SystemLanguage
    // holds 3, and import passes 3 back to the device.
    if (!element->setProperty(kLanguageAttribute, static_cast<int>(language)))
        return false;
    return DomainXmlNode::toXmlString(element, text);
}

bool QuickConfigSystemLanguageHandler::itemFromXmlText(const std::string& text, int32_t& language)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(kLanguageRoot));
    if (!DomainXmlNode::fromXmlString(text, element))
        return false;
    // The value is read into a local first, so the caller's language stays unchanged when the text
    // or the attribute cannot be read.
    int value = 0;
    if (!element->getProperty(kLanguageAttribute, &value))
        return false;
    language = value;
    return true;
}

int QuickConfigSystemLanguageHandler::exportItem(ConfigItemRecord& record)
{
    record.kind = ConfigItemRecord::kItem;
    SafePointer<SDK_DeviceController> device;
    int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    int32_t language = 0;
    result = device->getSystemLanguage(language);
    if (result != QuickConfigResult::kOk)
        return result;
    record.itemId = kItemId;
    std::string text;
    // The text is built in a local and copied to the payload only on success, so a failure here
    // leaves the old payload in place.
    if (!itemToXmlText(language, text))
        return QuickConfigResult::kTextNotMade;
    record.payload = text;
    return QuickConfigResult::kOk;
}

int QuickConfigSystemLanguageHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    int32_t language = 0;
    // The payload is read before a controller is chosen. An unreadable record therefore gives
    // kPayloadUnreadable even when no suitable device is connected.
    if (!itemFromXmlText(text, language))
        return QuickConfigResult::kPayloadUnreadable;
    SafePointer<SDK_DeviceController> device;
    const int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    // The number is passed on without a range check here, and the device's own code becomes the
    // result.
    return device->setSystemLanguage(language);
}
