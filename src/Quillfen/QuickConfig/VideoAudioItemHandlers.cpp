/*
 * Moves ten camera settings between a device and the XML payload of a configuration record. Seven
 * items are generated whole by QF_ITEM_HANDLER_BODIES from a record type, its XML mapper, a root
 * name and one read and one write operation. SVCStream and ROI are written out because their
 * imports send one request per list entry, through writePerEntry; BlindArea because a capability
 * check comes before its read and its write. The three written-out imports check the item id, then
 * parse the whole payload, and only then turn to a controller, so a wrong or unreadable record
 * sends nothing.
 */
#include "Quillfen/QuickConfig/VideoAudioItemHandlers.h"

#include "Domain/Commands/DisplayBodiesXml.h"
#include "Domain/HardwareCapability.h"
#include "DomainXml/Device/DeviceIdentityXml.h"
#include "DomainXml/Display/PrivacyMaskXml.h"
#include "DomainXml/Media/AudioProcessingXml.h"
#include "DomainXml/Media/StreamXml.h"
#include "DomainXml/Media/SVCStreamROIXml.h"
#include "DomainXml/Media/TalkLoudhailerXml.h"
#include "DomainXml/Media/ToneArmXml.h"
#include "DomainXml/Recorder/ChannelAccessViewXml.h"
#include "Quillfen/QuickConfig/SerialPtzItemHandlers.h"

namespace {
// Each root name goes to exportByPattern, itemToXmlText and itemFromXmlText alike; one constant
// per item keeps the name written and the name expected on reading the same.
constexpr char kSvcRoot[] = "CameraSVCStreamParam";
constexpr char kRoiRoot[] = "ROIParam";
constexpr char kBlindAreaRoot[] = "BlindAreaParam";

// The import of a list of per-camera records one write per entry: for each camera record in
// order, for each entry of (a copy of) its list, the camera controller chosen anew and
// `write(camera, channel, entries, entry)`; the first failure ends it with its code. A payload
// without entries sends nothing and looks at no controller; one of more than maxEntries entries,
// all camera records together, is refused with kPayloadUnreadable before anything is sent.
template <class Camera, class Entry, class Write>
int writePerEntry(const QuickConfigHandler& handler, const std::vector<Camera>& cameras,
                  const std::vector<Entry>& (Camera::*entriesOf)() const, std::size_t maxEntries, Write write)
{
    // The entries are counted in a pass of their own, so that a payload over the limit is refused
    // whole and not after part of it has been written. With a limit of 256, records of 200 and 56
    // entries pass, while 200 and 57 make 257 and are refused.
    std::size_t total = 0;
    for (const Camera& camera : cameras) {
        // The list getter comes in as a pointer to member, which lets record types with
        // differently named lists share this loop.
        total += (camera.*entriesOf)().size();
        if (total > maxEntries)
            return QuickConfigResult::kPayloadUnreadable;
    }
    for (const Camera& camera : cameras) {
        const std::vector<Entry> entries = (camera.*entriesOf)();
        const int32_t channel = camera.getChannelID();
        for (const Entry& entry : entries) {
            // A new pointer for each entry: the controller is looked up again before every
            // request, so if it can no longer be chosen the import stops with the code of that
            // choice.
            SafePointer<SDK_IPCDeviceController> device;
            int result = handler.chooseCameraOnly(device);
            if (result != QuickConfigResult::kOk)
                return result;
            result = write(*device, channel, entries, entry);
            // Nothing is undone here: the entries written before a failure stay on the device, and
            // the caller learns only the code, not how far the import came.
            if (result != QuickConfigResult::kOk)
                return result;
        }
    }
    return QuickConfigResult::kOk;
}
} // namespace

// The text functions, the export and the import of an item that follows the frame's patterns
// with the camera-only rule and one read and one write operation of the camera controller.
QF_ITEM_HANDLER_BODIES(QuickConfigAVStreamHandler, std::vector<AVStreamParam>, AVStreamParamXml, "AVStreamParam",
                       chooseCameraOnly, SDK_IPCDeviceController, getAVStreamParams, setAVStreamParams)
QF_ITEM_HANDLER_BODIES(QuickConfigCameraDeviceHandler, std::vector<CameraDevice>, CameraDeviceXml, "CameraDevice",
                       chooseCameraOnly, SDK_IPCDeviceController, getCameraDevices, setCameraDevices)
QF_ITEM_HANDLER_BODIES(QuickConfigLoudhailerHandler, std::vector<LoudhailerParam>, LoudhailerParamXml, "Loudhailer",
                       chooseCameraOnly, SDK_IPCDeviceController, getLoudhailerParams, setLoudhailerParams)
// The flag record starts with both flags false (type number 1073), as default-built.
QF_ITEM_HANDLER_BODIES(QuickConfigVideoOutSwitchHandler, EtVideoOutSwitchFlag, EtVideoOutSwitchFlagXml,
                       "VideoOutSwitch", chooseCameraOnly, SDK_IPCDeviceController, getVideoOutSwitch, setVideoOutSwitch)
QF_ITEM_HANDLER_BODIES(QuickConfigOSDHandler, std::vector<OSDUserParam>, OSDUserParamXml, "OSD",
                       chooseCameraOnly, SDK_IPCDeviceController, getOSDUserParams, setOSDUserParams)
QF_ITEM_HANDLER_BODIES(QuickConfigToneArmHandler, std::vector<ToneArmParam>, ToneArmParamXml, "ToneArmParam",
                       chooseCameraOnly, SDK_IPCDeviceController, getToneArmParams, setToneArmParams)
QF_ITEM_HANDLER_BODIES(QuickConfigAudioProcessHandler, AudioProcessInfo, AudioProcessInfoXml, "AudioProcessInfo",
                       chooseCameraOnly, SDK_IPCDeviceController, getAudioProcessInfo, setAudioProcessInfo)


// ---- SVCStream

bool QuickConfigSVCStreamHandler::itemToXmlText(const std::vector<CameraSVCStreamParam>& cameras, std::string& text)
{
    // The leading :: is needed to reach the free template; inside the class the plain name finds
    // this member function instead.
    return ::itemToXmlText<CameraSVCStreamParamXml>(kSvcRoot, cameras, text);
}

bool QuickConfigSVCStreamHandler::itemFromXmlText(const std::string& text, std::vector<CameraSVCStreamParam>& cameras)
{
    return ::itemFromXmlText<CameraSVCStreamParamXml>(kSvcRoot, text, cameras);
}

int QuickConfigSVCStreamHandler::exportItem(ConfigItemRecord& record)
{
    // The item supplies only its id, root name, controller rule and read operation; the rest of
    // the export belongs to exportByPattern, whose code is answered unchanged.
    return exportByPattern<CameraSVCStreamParamXml, std::vector<CameraSVCStreamParam>>(
        record, kItemId, kSvcRoot, &QuickConfigHandler::chooseCameraOnly,
        [](SDK_IPCDeviceController& camera, std::vector<CameraSVCStreamParam>& cameras) {
            return camera.getSVCStreamParams(cameras);
        });
}

int QuickConfigSVCStreamHandler::importItem(const ConfigItemRecord& record)
{
    // The id is compared before the payload is touched, so another item's record gets kWrongItem
    // even when its text is unreadable too.
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    std::vector<CameraSVCStreamParam> cameras;
    if (!itemFromXmlText(text, cameras))
        return QuickConfigResult::kPayloadUnreadable;
    return writePerEntry(*this, cameras, &CameraSVCStreamParam::getSVCStreamParamList, kMaxItemListEntries,
                         [](SDK_IPCDeviceController& camera, int32_t channel, const std::vector<SVCStreamParam>&,
                            const SVCStreamParam& stream) {
                             // The unnamed parameter is the camera's whole list, which this item
                             // does not need: each request carries one stream. A record for
                             // channel 1 with streams 1 and 2 gives two calls, (1, 1, first) and
                             // (1, 2, second).
                             return camera.setSVCStreamParams(channel, stream.getSVCStreamID(), stream);
                         });
}

// ---- ROI

bool QuickConfigROIHandler::itemToXmlText(const std::vector<CameraROIInfoParam>& cameras, std::string& text)
{
    return ::itemToXmlText<CameraROIInfoParamXml>(kRoiRoot, cameras, text);
}

bool QuickConfigROIHandler::itemFromXmlText(const std::string& text, std::vector<CameraROIInfoParam>& cameras)
{
    return ::itemFromXmlText<CameraROIInfoParamXml>(kRoiRoot, text, cameras);
}

int QuickConfigROIHandler::exportItem(ConfigItemRecord& record)
{
    return exportByPattern<CameraROIInfoParamXml, std::vector<CameraROIInfoParam>>(
        record, kItemId, kRoiRoot, &QuickConfigHandler::chooseCameraOnly,
        [](SDK_IPCDeviceController& camera, std::vector<CameraROIInfoParam>& cameras) {
            return camera.getROIInfoParams(cameras);
        });
}

int QuickConfigROIHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    std::vector<CameraROIInfoParam> cameras;
    if (!itemFromXmlText(text, cameras))
        return QuickConfigResult::kPayloadUnreadable;
    // Each entry sends the camera's whole region list, under the entry's stream number.
    return writePerEntry(*this, cameras, &CameraROIInfoParam::getROIInfoParamList, kMaxRegionsPerCamera,
                         [](SDK_IPCDeviceController& camera, int32_t channel, const std::vector<ROIInfoParam>& regions,
                            const ROIInfoParam& region) {
                             // Three regions with stream numbers 1, 1 and 2 give three calls, each
                             // carrying all three regions, so nine regions are sent in total. At
                             // the limit of 256 entries in one record this is 256 times 256, or
                             // 65,536 regions, which is why this item has its own, tighter bound.
                             return camera.setROIInfoParams(channel, region.getStreamID(), regions);
                         });
}

// ---- BlindArea

bool QuickConfigBlindAreaHandler::itemToXmlText(const std::vector<BlindAreaParam>& areas, std::string& text)
{
    return ::itemToXmlText<BlindAreaParamXml>(kBlindAreaRoot, areas, text);
}

bool QuickConfigBlindAreaHandler::itemFromXmlText(const std::string& text, std::vector<BlindAreaParam>& areas)
{
    return ::itemFromXmlText<BlindAreaParamXml>(kBlindAreaRoot, text, areas);
}

// Shared by export and import, so that both refuse the same devices with the same code. A pass
// does not promise a camera controller: the capability may come from the recorder, and
// chooseCameraOnly still decides afterwards.
int QuickConfigBlindAreaHandler::checkChannels() const
{
    HardwareCapability capability;
    const int result = readHardwareCapability(*this, capability);
    if (result != QuickConfigResult::kOk)
        return result;
    return capability.getChannelNum() < 1 ? QuickConfigResult::kNotSupported : QuickConfigResult::kOk;
}

int QuickConfigBlindAreaHandler::exportItem(ConfigItemRecord& record)
{
    // Set before the check because an early return skips exportByPattern; a record whose export is
    // refused here is still marked as an item.
    record.kind = ConfigItemRecord::kItem;
    const int result = checkChannels();
    if (result != QuickConfigResult::kOk)
        return result;
    return exportByPattern<BlindAreaParamXml, std::vector<BlindAreaParam>>(
        record, kItemId, kBlindAreaRoot, &QuickConfigHandler::chooseCameraOnly,
        [](SDK_IPCDeviceController& camera, std::vector<BlindAreaParam>& areas) {
            return camera.getBlindAreaParams(areas);
        });
}

int QuickConfigBlindAreaHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    std::vector<BlindAreaParam> areas;
    if (!itemFromXmlText(text, areas))
        return QuickConfigResult::kPayloadUnreadable;
    // Asked only after the payload has been parsed, so unreadable text costs no request, and on a
    // device without channels it answers kPayloadUnreadable, not kNotSupported.
    int result = checkChannels();
    if (result != QuickConfigResult::kOk)
        return result;
    SafePointer<SDK_IPCDeviceController> device;
    result = chooseCameraOnly(device);
    if (result != QuickConfigResult::kOk)
        return result;
    // The whole list goes out in one request, so no per-entry loop is needed. An empty list is
    // sent as well, unlike in writePerEntry, where a payload without entries sends nothing.
    return device->setBlindAreaParams(areas);
}
