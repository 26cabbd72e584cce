#include "Quillfen/QuickConfig/NetworkSystemItemHandlers.h"

#include "DomainXml/Device/SecurityLoginXml.h"
#include "DomainXml/Device/TimeTimeZoneXml.h"
#include "DomainXml/Network/CMSRegistrationInfoXml.h"
#include "DomainXml/Network/DDNSXml.h"
#include "DomainXml/Network/IPFilterXml.h"
#include "DomainXml/Network/PPPoEMTUUPnPXml.h"

namespace {

template <class Record>
using DeviceRead = int (SDK_DeviceController::*)(Record&);
template <class Record>
using DeviceWrite = int (SDK_DeviceController::*)(const Record&);

} // namespace

// The ten single-record items differ only in their record, mapper, root element, rule and the
// two device operations; each class runs the frame's patterns with its own.
#define QF_SINGLE_RECORD_ITEM(Handler, Record, Mapper, Root, Rule, Controller, Read, Write)                      \
    bool Handler::itemToXmlText(const Record& item, std::string& text)                                          \
    {                                                                                                           \
        return ::itemToXmlText<Mapper>(Root, item, text);                                                       \
    }                                                                                                           \
    bool Handler::itemFromXmlText(const std::string& text, Record& item)                                        \
    {                                                                                                           \
        return ::itemFromXmlText<Mapper>(Root, text, item);                                                     \
    }                                                                                                           \
    int Handler::exportItem(ConfigItemRecord& record)                                                           \
    {                                                                                                           \
        const DeviceRead<Record> read = &SDK_DeviceController::Read;                                            \
        return exportByPattern<Mapper, Record>(record, kItemId, Root, &QuickConfigHandler::Rule,                \
                                               [read](Controller& device, Record& item) { return (device.*read)(item); }); \
    }                                                                                                           \
    int Handler::importItem(const ConfigItemRecord& record)                                                     \
    {                                                                                                           \
        const DeviceWrite<Record> write = &SDK_DeviceController::Write;                                         \
        return importByPattern<Mapper, Record>(                                                                 \
            record, kItemId, Root, &QuickConfigHandler::Rule,                                                   \
            [write](Controller& device, const Record& item) { return (device.*write)(item); });                 \
    }

QF_SINGLE_RECORD_ITEM(QuickConfigPPPOEHandler, PPPoEParam, PPPoEParamXml, "PPPOE", chooseRecorderElseCamera,
                      SDK_DeviceController, getPPPoEParam, setPPPoEParam)
QF_SINGLE_RECORD_ITEM(QuickConfigDeviceTimeHandler, DeviceTime, DeviceTimeXml, "DeviceTime",
                      chooseRecorderElseCamera, SDK_DeviceController, getDeviceTime, setDeviceTime)
QF_SINGLE_RECORD_ITEM(QuickConfigMTUHandler, MTUParam, MTUParamXml, "MTU", chooseCameraOnly,
                      SDK_IPCDeviceController, getMTUParam, setMTUParam)
QF_SINGLE_RECORD_ITEM(QuickConfigNTPHandler, NTPParam, NTPParamXml, "NTPParam", chooseRecorderElseCamera,
                      SDK_DeviceController, getNTPParam, setNTPParam)
QF_SINGLE_RECORD_ITEM(QuickConfigDDNSHandler, DDNSParam, DDNSParamXml, "DDNSParam", chooseRecorderElseCamera,
                      SDK_DeviceController, getDDNSParam, setDDNSParam)
QF_SINGLE_RECORD_ITEM(QuickConfigTimeZoneHandler, TimeZoneParam, TimeZoneParamXml, "TimeZoneParam",
                      chooseRecorderElseCamera, SDK_DeviceController, getTimeZone, setTimeZone)
QF_SINGLE_RECORD_ITEM(QuickConfigDeviceSecurityHandler, DeviceSecurityParam, DeviceSecurityParamXml,
                      "DeviceSecurityParam", chooseCameraOnly, SDK_IPCDeviceController, getDeviceSecurityParam,
                      setDeviceSecurityParam)
QF_SINGLE_RECORD_ITEM(QuickConfigCMSRegisterInfoHandler, CMSRegisterInfoParam, CMSRegisterInfoParamXml,
                      "CMSCameraRegister", chooseRecorderElseCamera, SDK_DeviceController, getCMSRegisterInfo,
                      setCMSRegisterInfo)
QF_SINGLE_RECORD_ITEM(QuickConfigUPNPHandler, UpnpServiceParam, UpnpServiceParamXml, "UpnpServiceParam",
                      chooseRecorderElseCamera, SDK_DeviceController, getUpnpServiceParam, setUpnpServiceParam)
QF_SINGLE_RECORD_ITEM(QuickConfigIPFilterHandler, NetworkPrivilegeInfo, NetworkPrivilegeInfoXml,
                      "NetworkPrivilegeInfo", chooseRecorderElseCamera, SDK_DeviceController,
                      getNetworkPrivilegeInfo, setNetworkPrivilegeInfo)

#undef QF_SINGLE_RECORD_ITEM

int QuickConfigDeviceNameHandler::exportItem(ConfigItemRecord& record)
{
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
    record.payload = name;
    return QuickConfigResult::kOk;
}

int QuickConfigDeviceNameHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    SafePointer<SDK_DeviceController> device;
    const int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return device->setDeviceName(record.payload);
}

namespace {
constexpr char kLanguageRoot[] = "SystemLanguage";
constexpr char kLanguageAttribute[] = "SystemLanguage";
} // namespace

bool QuickConfigSystemLanguageHandler::itemToXmlText(const int32_t& language, std::string& text)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(kLanguageRoot));
    if (!element->setProperty(kLanguageAttribute, static_cast<int>(language)))
        return false;
    return DomainXmlNode::toXmlString(element, text);
}

bool QuickConfigSystemLanguageHandler::itemFromXmlText(const std::string& text, int32_t& language)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(kLanguageRoot));
    if (!DomainXmlNode::fromXmlString(text, element))
        return false;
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
    if (!itemFromXmlText(text, language))
        return QuickConfigResult::kPayloadUnreadable;
    SafePointer<SDK_DeviceController> device;
    const int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return device->setSystemLanguage(language);
}
