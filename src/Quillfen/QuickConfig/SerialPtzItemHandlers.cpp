/*
 * Exports and imports the PTZ keyboard, the PTZ settings of each channel, and the RS485 and RS232
 * port lists. The keyboard runs the base handler's patterns on the camera controller alone. The
 * PTZ item asks the hardware capability for the channel count and then makes one device call per
 * channel. The two port items share a pair of templates that check the port count first and then
 * move the whole list in one call.
 */
#include "Quillfen/QuickConfig/SerialPtzItemHandlers.h"

#include "Domain/HardwareCapability.h"
#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/RS485Device.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Ptz/SerialPortXml.h"

#include <algorithm>

namespace {

constexpr char kKeyboardRoot[] = "PTZKeyboard";
constexpr char kPtzRoot[] = "PTZParamEx";
constexpr char kRS485Root[] = "RS485Device";
constexpr char kRS232Root[] = "RS232Param";

// The serial items' port check: the capability's code when the read fails, -506 when the
// device reports fewer than one port of the kind, else 0.
int checkPorts(const QuickConfigHandler& handler, int32_t (HardwareCapability::*ports)() const)
{
    // The counts in capability mean something only after a successful read, so the read's code is
    // returned before they are looked at.
    HardwareCapability capability;
    const int result = readHardwareCapability(handler, capability);
    if (result != QuickConfigResult::kOk)
        return result;
    // The count goes no further than this test: neither template compares it with the length of
    // the list.
    return (capability.*ports)() < 1 ? QuickConfigResult::kNotSupported : QuickConfigResult::kOk;
}

// The shape of a controller's port operations. They are members of SDK_DeviceController, the type
// that the recorder-else-camera rule hands out, so one pointer serves both kinds of device.
template <class Port>
using PortRead = int (SDK_DeviceController::*)(std::vector<Port>&);
template <class Port>
using PortWrite = int (SDK_DeviceController::*)(const std::vector<Port>&);

// Takes the steps of exportByPattern with the port check put ahead of them, and makes the text
// with the handler's own function. Port is named by the caller and must fit the read and the text
// function.
template <class Port>
int exportPorts(const QuickConfigHandler& handler, ConfigItemRecord& record, uint16_t itemId,
                int32_t (HardwareCapability::*ports)() const, PortRead<Port> read,
                bool (*toText)(const std::vector<Port>&, std::string&))
{
    record.kind = ConfigItemRecord::kItem;
    int result = checkPorts(handler, ports);
    if (result != QuickConfigResult::kOk)
        return result;
    std::vector<Port> list;
    SafePointer<SDK_DeviceController> device;
    result = handler.chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    result = ((*device).*read)(list);
    if (result != QuickConfigResult::kOk)
        return result;
    // The number is set before the text is made, so after kTextNotMade the record has the new item
    // number and its old payload.
    record.itemId = itemId;
    std::string text;
    if (!toText(list, text))
        return QuickConfigResult::kTextNotMade;
    record.payload = text;
    return QuickConfigResult::kOk;
}

// The counterpart of exportPorts. Its order differs from importByPattern, which reads the payload
// before it looks for a controller; here the device is asked about its ports in between the item
// number and the payload.
template <class Port>
int importPorts(const QuickConfigHandler& handler, const ConfigItemRecord& record, uint16_t itemId,
                int32_t (HardwareCapability::*ports)() const, PortWrite<Port> write,
                bool (*fromText)(const std::string&, std::vector<Port>&))
{
    if (record.itemId != itemId)
        return QuickConfigResult::kWrongItem;
    // The device is asked first: a device without the port refuses whatever the payload is.
    int result = checkPorts(handler, ports);
    if (result != QuickConfigResult::kOk)
        return result;
    const std::string text = record.payload;
    std::vector<Port> list;
    // The write is reached only when the whole text has been read, so an unreadable payload
    // changes no port.
    if (!fromText(text, list))
        return QuickConfigResult::kPayloadUnreadable;
    SafePointer<SDK_DeviceController> device;
    result = handler.chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return ((*device).*write)(list);
}

} // namespace

// Shared by the port check and the PTZ item. The recorder is asked when there is one, else the
// camera, and the rule's or the device's code is passed on unchanged. Callers use capability only
// after kOk.
int readHardwareCapability(const QuickConfigHandler& handler, HardwareCapability& capability)
{
    SafePointer<SDK_DeviceController> device;
    const int result = handler.chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return device->getHardwareCapability(capability);
}

// ---- PTZKeyboard

bool QuickConfigPTZKeyboardHandler::itemToXmlText(const PTZKeyboardParam& keyboard, std::string& text)
{
    // The leading :: selects the frame's template, which the member of the same name would
    // otherwise hide.
    return ::itemToXmlText<PTZKeyboardParamXml>(kKeyboardRoot, keyboard, text);
}

bool QuickConfigPTZKeyboardHandler::itemFromXmlText(const std::string& text, PTZKeyboardParam& keyboard)
{
    return ::itemFromXmlText<PTZKeyboardParamXml>(kKeyboardRoot, text, keyboard);
}

int QuickConfigPTZKeyboardHandler::exportItem(ConfigItemRecord& record)
{
    // The pattern makes the text from the mapper and root given here and does not call
    // itemToXmlText above. Both name the same mapper and root, so a change to one must be made to
    // the other.
    return exportByPattern<PTZKeyboardParamXml, PTZKeyboardParam>(
        record, kItemId, kKeyboardRoot, &QuickConfigHandler::chooseCameraOnly,
        [](SDK_IPCDeviceController& camera, PTZKeyboardParam& keyboard) { return camera.getPTZKeyboardParam(keyboard); });
}

int QuickConfigPTZKeyboardHandler::importItem(const ConfigItemRecord& record)
{
    // On a recorder a readable payload gives kNotSupported, but an unreadable one gives
    // kPayloadUnreadable, as the payload is read first.
    return importByPattern<PTZKeyboardParamXml, PTZKeyboardParam>(
        record, kItemId, kKeyboardRoot, &QuickConfigHandler::chooseCameraOnly,
        [](SDK_IPCDeviceController& camera, const PTZKeyboardParam& keyboard) {
            return camera.setPTZKeyboardParam(keyboard);
        });
}

// ---- PTZ

bool QuickConfigPTZHandler::itemToXmlText(const std::vector<PTZParamEx>& channels, std::string& text)
{
    return ::itemToXmlText<PTZParamExXml>(kPtzRoot, channels, text);
}

bool QuickConfigPTZHandler::itemFromXmlText(const std::string& text, std::vector<PTZParamEx>& channels)
{
    return ::itemFromXmlText<PTZParamExXml>(kPtzRoot, text, channels);
}

int QuickConfigPTZHandler::exportItem(ConfigItemRecord& record)
{
    record.kind = ConfigItemRecord::kItem;
    HardwareCapability capability;
    int result = readHardwareCapability(*this, capability);
    if (result != QuickConfigResult::kOk)
        return result;

    // One read per channel: a count beyond any device's is no device's answer, and would
    // keep the export reading for as long as the device likes.
    const int32_t count = capability.getChannelNum();
    // A count of 256 passes and 257 is refused. With a count of 0 or below the loop does not run
    // and an empty list goes to the text writer.
    if (count > kMaxChannels)
        return SDKResult::kReplyParseFailed;
    PTZParamEx ptz;
    std::vector<PTZParamEx> channels;
    // Device channels count from 1 and the list from 0, so channel 1 lands in channels[0]. The
    // import finds the channel by this position alone, so a skipped channel would shift the ones
    // after it; a failed read therefore ends the export.
    for (int32_t channel = 1; channel <= count; ++channel) {
        SafePointer<SDK_DeviceController> device;
        // The count was read by the recorder-first rule, the settings by the camera-first one. The
        // two rules agree when the device has just one of the controllers.
        result = chooseCameraElseRecorder(device);
        if (result != QuickConfigResult::kOk)
            return result;
        result = device->getPTZParamEx(channel, ptz);
        if (result != QuickConfigResult::kOk)
            return result;
        channels.push_back(ptz);
    }

    record.itemId = kItemId;
    std::string text;
    if (!itemToXmlText(channels, text))
        return QuickConfigResult::kTextNotMade;
    record.payload = text;
    return QuickConfigResult::kOk;
}

int QuickConfigPTZHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    std::vector<PTZParamEx> channels;
    if (!itemFromXmlText(text, channels))
        return QuickConfigResult::kPayloadUnreadable;

    HardwareCapability capability;
    int result = readHardwareCapability(*this, capability);
    if (result != QuickConfigResult::kOk)
        return result;

    // Records beyond the device's channels are ignored; a negative count counts as no limit.
    const size_t count = std::min(static_cast<size_t>(static_cast<uint32_t>(capability.getChannelNum())),
                                  channels.size());
    // With 4 channels and 6 records, 4 are written; with 4 channels and 2 records, channels 3 and
    // 4 are left alone. A count of -1 becomes 4294967295 as unsigned, so the list's length
    // decides, which the reader holds to 1024 at most.
    for (size_t i = 0; i < count; ++i) {
        SafePointer<SDK_DeviceController> device;
        result = chooseCameraElseRecorder(device);
        if (result != QuickConfigResult::kOk)
            return result;
        // Record i goes to channel i + 1, the reverse of the export. A failure stops the loop, and
        // the channels written before it keep their new settings.
        result = device->setPTZParamEx(static_cast<int32_t>(i + 1), channels[i]);
        if (result != QuickConfigResult::kOk)
            return result;
    }
    return QuickConfigResult::kOk;
}

// ---- RS485Device

bool QuickConfigRS485DeviceHandler::itemToXmlText(const std::vector<RS485Device>& ports, std::string& text)
{
    return ::itemToXmlText<RS485DeviceXml>(kRS485Root, ports, text);
}

bool QuickConfigRS485DeviceHandler::itemFromXmlText(const std::string& text, std::vector<RS485Device>& ports)
{
    return ::itemFromXmlText<RS485DeviceXml>(kRS485Root, text, ports);
}

int QuickConfigRS485DeviceHandler::exportItem(ConfigItemRecord& record)
{
    // The count getter, the read and the text function must all belong to the same port kind. Here
    // the unqualified itemToXmlText is meant to be the class's own, whose signature fits the
    // template's parameter.
    return exportPorts<RS485Device>(*this, record, kItemId, &HardwareCapability::getRS485Num,
                                    &SDK_DeviceController::getRS485Devices, &itemToXmlText);
}

int QuickConfigRS485DeviceHandler::importItem(const ConfigItemRecord& record)
{
    return importPorts<RS485Device>(*this, record, kItemId, &HardwareCapability::getRS485Num,
                                    &SDK_DeviceController::setRS485Devices, &itemFromXmlText);
}

// ---- RS232

bool QuickConfigRS232Handler::itemToXmlText(const std::vector<RS232Param>& ports, std::string& text)
{
    return ::itemToXmlText<RS232ParamXml>(kRS232Root, ports, text);
}

bool QuickConfigRS232Handler::itemFromXmlText(const std::string& text, std::vector<RS232Param>& ports)
{
    return ::itemFromXmlText<RS232ParamXml>(kRS232Root, text, ports);
}

int QuickConfigRS232Handler::exportItem(ConfigItemRecord& record)
{
    // Only the RS232 count matters here: a device with RS485 ports but no RS232 port answers
    // kNotSupported.
    return exportPorts<RS232Param>(*this, record, kItemId, &HardwareCapability::getRS232Num,
                                   &SDK_DeviceController::getRS232Params, &itemToXmlText);
}

int QuickConfigRS232Handler::importItem(const ConfigItemRecord& record)
{
    // The list is sent in one call, so its single code answers for all ports, unlike the PTZ
    // import, which writes channel by channel.
    return importPorts<RS232Param>(*this, record, kItemId, &HardwareCapability::getRS232Num,
                                   &SDK_DeviceController::setRS232Params, &itemFromXmlText);
}
