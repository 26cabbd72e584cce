/*
 * Plays the configuration side of an emulated device, holding each setting as the text of an XML
 * element. load fills two record sets, the factory state and the current one; answer then looks a
 * command up in the table of items, refuses it if the device type does not take it, and either
 * hands out the held record or folds the written element into it. Image sensor commands take a
 * path of their own, in which a selected scheme number decides the record. Restore copies the
 * factory set back over the current one. Until load has run, answer declines every command.
 */
#include "emulator/ConfiguredDevice.h"

#include <tinyxml.h>

#include <cstdlib>

namespace emu {

namespace {

// Serves as the element name and as the mark by which answer sends a command to answerSensor.
const char* const kSensor = "Parameters";

std::string print(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    element.Accept(&printer);
    std::string text = printer.Str();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A parsed text of one element or of a whole body.
struct Parsed {
    // The document owns its nodes, so pointers from root and child are good only while this Parsed
    // lives. Text without a root element gives null from both, which callers test in place of a
    // parse error.
    explicit Parsed(const std::string& text) { document.Parse(text.c_str()); }
    TiXmlElement* root() { return document.RootElement(); }
    TiXmlElement* child(const char* name)
    {
        TiXmlElement* r = root();
        return r != nullptr ? r->FirstChildElement(name) : nullptr;
    }
    TiXmlDocument document;
};

// A null element, a missing attribute and an empty one all give an empty text, so callers can
// chain lookups without checks but cannot tell the three apart.
std::string attribute(const TiXmlElement* element, const char* name)
{
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    return value != nullptr ? value : "";
}

// The "Id" of a single-number body ("ChannelId", "StreamId").
std::string idOf(Parsed& body, const char* element) { return attribute(body.child(element), "Id"); }

// The first child of parent whose attribute has the value, or null.
TiXmlElement* childWith(TiXmlElement* parent, const char* attributeName, const std::string& value)
{
    for (TiXmlElement* c = parent->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
        // The comparison is by text: "1" does not match "01", and an empty value matches the first
        // child that lacks the attribute.
        if (attribute(c, attributeName) == value)
            return c;
    }
    return nullptr;
}

// Each item of received replaces the item of held with the same key attribute, or is appended.
void mergeItems(TiXmlElement& held, const TiXmlElement& received, const char* key)
{
    // Held items that the write does not name stay, and a replaced one keeps its place: held 1, 2
    // with received 2, 3 becomes 1, new 2, 3. Both calls store copies, so received may belong to
    // another document.
    for (const TiXmlElement* item = received.FirstChildElement(); item != nullptr; item = item->NextSiblingElement()) {
        TiXmlElement* same = childWith(&held, key, attribute(item, key));
        if (same != nullptr)
            held.ReplaceChild(same, *item);
        else
            held.InsertEndChild(*item);
    }
}

// The camera-level record of a channel in a held camera list, made when missing.
TiXmlElement* cameraOf(TiXmlElement& cameras, const char* cameraElement, const std::string& channel)
{
    TiXmlElement* camera = childWith(&cameras, "ChannelID", channel);
    if (camera != nullptr)
        return camera;
    TiXmlElement fresh(cameraElement);
    fresh.SetAttribute("ChannelID", channel.c_str());
    // InsertEndChild stores a copy and returns a pointer to it; fresh itself ends with this
    // function and must not be handed out.
    return cameras.InsertEndChild(fresh)->ToElement();
}

// Folds a write into the held element; false when the write lacks its record.
bool fold(const ConfigItem& item, Parsed& body, std::string& held)
{
    const char* written = item.written[0] != '\0' ? item.written : item.element;
    const TiXmlElement* received = body.child(written);
    if (received == nullptr)
        return false;
    // These writes carry the complete record, so the old text is dropped. A first ByNetId write
    // has nothing to merge with and is taken whole.
    if (item.rule == WriteRule::Replace || item.rule == WriteRule::ByChannel ||
        (item.rule == WriteRule::ByNetId && held.empty())) {
        held = print(*received);
        return true;
    }
    // Only SvcStream and Roi get here with nothing held; they need a root to hang their cameras
    // on, such as an empty CameraROIInfoParamList.
    if (held.empty())
        held = "<" + std::string(item.element) + " />";
    Parsed target(held);
    if (target.root() == nullptr)
        return false;
    if (item.rule == WriteRule::ByNetId) {
        mergeItems(*target.root(), *received, "NetId");
    } else {
        // The record nests three levels, list, camera and the camera's own list, while the write
        // brings only the innermost one and names its channel in ChannelId.
        const std::string channel = idOf(body, "ChannelId");
        const bool svc = item.rule == WriteRule::SvcStream;
        TiXmlElement* camera = cameraOf(*target.root(), svc ? "CameraSVCStreamParam" : "CameraROIInfoParam", channel);
        TiXmlElement* list = camera->FirstChildElement(written);
        if (list == nullptr)
            list = camera->InsertEndChild(TiXmlElement(written))->ToElement();
        // SVC streams merge by SVCStreamID, so a write of one stream leaves the channel's others;
        // an ROI write replaces the channel's whole list. ReplaceChild deletes the old node, so
        // list must not be used after it.
        if (svc)
            mergeItems(*list, *received, "SVCStreamID");
        else
            camera->ReplaceChild(list, *received);
    }
    held = print(*target.root());
    return true;
}

std::string parameterText(Parsed& body) { return attribute(body.child(kSensor), "Parameters"); }

} // namespace

// A row gives the record name, read command, write command, held element, device kinds, write rule
// and, where it differs, the element a write carries; 0 marks a direction that does not exist. The
// table is a local static built on the first call, so pointers into it stay valid while the
// program runs.
const std::vector<ConfigItem>& configItems()
{
    static const std::vector<ConfigItem> items = {
        // Device and system
        {"HardwareCapability", 30003, 0, "HardwareCapability", kEveryKind, WriteRule::Replace, ""},
        {"DeviceId", 30521, 0, "DeviceId", kEveryKind, WriteRule::Replace, ""},
        {"DeviceName", 30502, 30520, "DeviceName", kEveryKind, WriteRule::Replace, ""},
        {"DeviceTime", 30507, 30509, "DeviceTime", kEveryKind, WriteRule::Replace, ""},
        {"TimeZoneParam", 30515, 30517, "TimeZoneParam", kEveryKind, WriteRule::Replace, ""},
        {"NTPParam", 32712, 32714, "NTPParam", kEveryKind, WriteRule::Replace, ""},
        {"LanguageId", 30531, 30533, "LanguageId", kEveryKind, WriteRule::Replace, ""},
        {"DeviceSecurityParam", 33506, 33508, "DeviceSecurityParam", kEveryKind, WriteRule::Replace, ""},
        // Network
        {"HostNetwork", 32504, 32506, "HostNetworkList", kEveryKind, WriteRule::ByNetId, ""},
        {"PPPoEParam", 32716, 32718, "PPPoEParam", kEveryKind, WriteRule::Replace, ""},
        {"DDNSParam", 32701, 32703, "DDNSParam", kEveryKind, WriteRule::Replace, ""},
        {"UpnpServiceParam", 32732, 32734, "UpnpServiceParam", kEveryKind, WriteRule::Replace, ""},
        {"MTUParam", 32512, 32514, "MTUParam", kEveryKind, WriteRule::Replace, ""},
        {"NetworkPrivilegeInfo", 32746, 32748, "NetworkPrivilegeInfo", kEveryKind, WriteRule::Replace, ""},
        {"CMSRegisterInfoParam", 32012, 32014, "CMSRegisterInfoParam", kEveryKind, WriteRule::Replace, ""},
        // Streams, video and audio
        {"AVStreamParam", 35008, 35010, "AVStreamParamList", kEveryKind, WriteRule::Replace, ""},
        {"SVCStreamParam", 35004, 35006, "CameraSVCStreamParamList", kEveryKind, WriteRule::SvcStream,
         "SVCStreamParamList"},
        {"ROIInfoParam", 35011, 35013, "CameraROIInfoParamList", kCameraCommands, WriteRule::Roi, "ROIInfoParamList"},
        {"OSDUserParam", 35022, 35021, "OSDUserParamList", kEveryKind, WriteRule::Replace, ""},
        // One command for both: a write carries the list, a read does not.
        {"BlindAreaParam", 35046, 35046, "BlindAreaParamList", kEveryKind, WriteRule::Replace, ""},
        {"VideoOutSwitch", 35024, 35026, "VideoOutSwitchFlag", kCameraCommands, WriteRule::Replace, ""},
        {"CameraDevice", 41263, 41261, "CameraDeviceList", kEveryKind, WriteRule::Replace, ""},
        {"AudioProcessInfo", 35055, 35057, "AudioProcessInfo", kCameraCommands, WriteRule::Replace, ""},
        {"LoudhailerParam", 35040, 35042, "LoudhailerParamList", kCameraCommands, WriteRule::Replace, ""},
        {"ToneArmParam", 35037, 35039, "ToneArmParamList", kCameraCommands, WriteRule::Replace, ""},
        // PTZ and serial ports
        {"PTZParamEx", 33001, 33003, "PTZParamEx", kEveryKind, WriteRule::ByChannel, ""},
        {"PTZKeyboardParam", 33004, 33006, "PTZKeyboardParam", kEveryKind, WriteRule::Replace, ""},
        {"RS485Device", 33007, 33009, "RS485DeviceList", kEveryKind, WriteRule::Replace, ""},
        {"RS232Param", 33013, 33015, "RS232ParamList", kEveryKind, WriteRule::Replace, ""},
        // Alarms
        {"IOAlarmEvent", 31502, 31501, "IOAlarmEventList", kEveryKind, WriteRule::Replace, ""},
        {"DiskAlarmEvent", 31517, 31516, "DiskAlarmEventList", kEveryKind, WriteRule::Replace, ""},
        {"NetworkAlarmEvent", 31520, 31519, "NetworkAlarmEventList", kEveryKind, WriteRule::Replace, ""},
        {"MotionDetectEvent", 31505, 31504, "MotionDetectEventList", kEveryKind, WriteRule::Replace, ""},
        {"IOAlarmOutActionParam", 31540, 31539, "IOAlarmOutActionParamList", kEveryKind, WriteRule::Replace, ""},
        {"SMTPActionParam", 31543, 31542, "SMTPActionParam", kEveryKind, WriteRule::Replace, ""},
        // Disks and recording
        {"DiskParam", 31048, 31047, "DiskParamList", kEveryKind, WriteRule::Replace, ""},
        {"RecordPolicy", 31002, 31001, "RecordPolicyList", kEveryKind, WriteRule::Replace, ""},
        // Recorder
        {"LiveVideoLayout", 43010, 43012, "LiveVideoLayoutList", kRecorderCommands, WriteRule::Replace, ""},
        {"ChannelAccessParam", 41257, 41255, "ChannelAccessParamList", kRecorderCommands, WriteRule::Replace, ""},
        {"NVRTimeRebootParam", 43613, 43611, "NVRTimeRebootParam", kRecorderCommands, WriteRule::Replace, ""},
        // Restart and factory restore hold nothing.
        {"Restart", 0, kRestart, "", kEveryKind, WriteRule::Replace, ""},
        {"Restore", 0, kRestore, "", kEveryKind, WriteRule::Replace, ""},
        // Image sensor: texts in "Parameters" elements; the schemes go by the selected number.
        {"Sensor19005", 19005, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"Sensor19013", 19013, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"Sensor19015", 19015, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"Sensor19017", 19017, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"SensorScheme", 19007, 19009, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"SensorTrigger19011", 0, 19011, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"SensorTrigger19012", 0, 19012, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"SensorTrigger19019", 0, 19019, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"SensorSelect", 0, 19022, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"Sensor19020", 19020, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {kSensorCurrentScheme, 19023, 19025, kSensor, kCameraCommands, WriteRule::Replace, ""},
        {"Sensor19034", 19034, 0, kSensor, kCameraCommands, WriteRule::Replace, ""},
    };
    return items;
}

std::string channelRecordName(const std::string& item, const std::string& channel) { return item + "/" + channel; }

// The first row that names the command wins, so a command number must not be used again in a later
// row. 35046 appears twice, but within one row.
const ConfigItem* itemOfCommand(int32_t command)
{
    for (const ConfigItem& item : configItems()) {
        if (item.read == command || item.write == command)
            return &item;
    }
    return nullptr;
}

// Device type 5 counts as a recorder and any other type as a camera. kinds is tested as a bit
// mask, so one row can serve both.
bool deviceTakes(int deviceType, int32_t command)
{
    const ConfigItem* item = itemOfCommand(command);
    if (item == nullptr)
        return false;
    const int kind = deviceType == 5 ? kRecorderCommands : kCameraCommands;
    return (item->kinds & kind) != 0;
}

std::string sensorSchemeItem(int scheme) { return "SensorScheme" + std::to_string(scheme); }

std::string sensorElement(const std::string& text, int32_t channel)
{
    TiXmlElement e(kSensor);
    e.SetAttribute("Parameters", text.c_str());
    e.SetAttribute("ChannelId", channel);
    return print(e);
}

void ConfiguredDevice::load(const RecordSet& factory, const RecordSet& start)
{
    m_factory = factory;
    m_held = start;
    m_loaded = true;
    m_selectedScheme = 0;
}

std::string ConfiguredDevice::record(const std::string& item) const
{
    // A channel's own record comes first, then the shared one: "PTZParamEx/2" falls back to
    // "PTZParamEx". Nothing under either name gives an empty text.
    auto it = m_held.find(item);
    if (it == m_held.end() && item.find('/') != std::string::npos)
        it = m_held.find(item.substr(0, item.find('/'))); // a channel without a record of its own
    return it != m_held.end() ? it->second : "";
}

void ConfiguredDevice::restore(const std::string& body)
{
    Parsed parsed(body);
    bool keepAddress = false;
    const TiXmlElement* hold = parsed.child("HoldTypeList");
    const TiXmlElement* types = hold != nullptr ? hold->FirstChildElement("TypeList") : nullptr;
    // One matching Type anywhere in the list is enough. A missing list keeps nothing, and a Type
    // that is missing or not a number reads as 0.
    for (const TiXmlElement* t = types != nullptr ? types->FirstChildElement() : nullptr; t != nullptr;
         t = t->NextSiblingElement())
        keepAddress = keepAddress || std::atoi(attribute(t, "Type").c_str()) == kHoldNetworkAddress;
    // The network record is read before m_held is overwritten, or the factory address would be
    // saved in its place.
    const std::string network = record("HostNetwork");
    m_held = m_factory;
    if (keepAddress && !network.empty())
        m_held["HostNetwork"] = network;
    m_selectedScheme = 0;
}

bool ConfiguredDevice::answerSensor(int32_t command, const std::string& body, int& code, std::string& inner)
{
    Parsed parsed(body);
    // Reads and writes of a scheme act on the number last chosen by 19022, or 0 before any choice.
    // After a select of 2, 19009 stores under "SensorScheme2" and 19007 reads it back.
    const std::string scheme = sensorSchemeItem(m_selectedScheme);
    switch (command) {
    case 19009:
        if (parsed.child(kSensor) == nullptr) {
            code = kMalformedRequestCode;
            return true;
        }
        m_held[scheme] = sensorElement(parameterText(parsed));
        return true;
    case 19007:
        inner = record(scheme);
        return true;
    case 19022:
        m_selectedScheme = std::atoi(parameterText(parsed).c_str());
        return true;
    case 19025:
        m_held[kSensorCurrentScheme] = sensorElement(parameterText(parsed));
        return true;
    // The triggers are accepted with code 0 and an empty reply; they change no record.
    case 19011:
    case 19012:
    case 19019:
        return true;
    // answer has already found a row for the command, so the pointer is not null; a new caller has
    // to keep that rule. 19023 comes here and reads what 19025 stored.
    default:
        inner = record(itemOfCommand(command)->name);
        return true;
    }
}

// Returns false only before load, with code, inner and after untouched. Once loaded it returns
// true even for refusals, which code carries.
bool ConfiguredDevice::answer(int deviceType, int32_t command, const std::string& body, int& code, std::string& inner,
                              AfterReply& after)
{
    if (!m_loaded)
        return false;
    after = AfterReply::Nothing;
    code = 0;
    inner.clear();
    const ConfigItem* item = itemOfCommand(command);
    if (item == nullptr || !deviceTakes(deviceType, command)) {
        code = kUnsupportedCommandCode;
        return true;
    }
    // Restart changes no record here and only tells the caller what to do after the reply. Restart
    // and Restore are handled before the general path because their rows have no element to read
    // or write.
    if (command == kRestart) {
        after = AfterReply::Restart;
        return true;
    }
    if (command == kRestore) {
        restore(body);
        return true;
    }
    if (std::string(item->element) == kSensor)
        return answerSensor(command, body, code, inner);

    Parsed parsed(body);
    const char* written = item->written[0] != '\0' ? item->written : item->element;
    // 35046 is both the read and the write: with BlindAreaParamList in the body it writes, without
    // it it reads. For the other write commands a missing element ends in kMalformedRequestCode.
    const bool writes = command == item->write && (command != item->read || parsed.child(written) != nullptr);
    const std::string name =
        item->rule == WriteRule::ByChannel ? channelRecordName(item->name, idOf(parsed, "ChannelId")) : item->name;
    if (!writes) {
        inner = record(name);
        return true;
    }
    // fold works on a copy, since it may change the text before it fails; m_held is updated only
    // after success, so a refused write leaves the record as it was.
    std::string held = record(name);
    if (!fold(*item, parsed, held)) {
        code = kMalformedRequestCode;
        return true;
    }
    m_held[name] = held;
    return true;
}

} // namespace emu
