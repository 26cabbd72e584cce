/*
 * Moves three recorder settings between the device and a record. The three exports and the restart
 * import run the base handler's patterns under the recorder-only rule. The two list imports share
 * a helper that reads the payload itself and then calls a write on the holder instead of on the
 * recorder controller.
 */
#include "Quillfen/QuickConfig/RecorderItemHandlers.h"

#include "DomainXml/Recorder/ChannelAccessViewXml.h"
#include "DomainXml/Recorder/DeviceDetectionXml.h"
#include "DomainXml/Records/LiveVideoLayoutXml.h"

#include <vector>

namespace {

constexpr char kNVRTimeRebootRoot[] = "NVRTimeRebootParam";
constexpr char kChannelAccessRoot[] = "ChannelAccessParam";
constexpr char kLiveVideoLayoutRoot[] = "LiveVideoLayoutParam";

using Recorder = SDK_NVRDeviceController;

// The import of a list that the holder writes to the recorder: -8 for another item number, -231
// for a payload that does not read (before any controller is looked at), -503 without a holder,
// else the write's answer.
template <class Mapper, class Record>
int importThroughHolder(const ConfigItemRecord& record, uint16_t itemId, const char* root,
                        const SafePointer<RemoteDeviceController>& holder,
                        int (RemoteDeviceController::*write)(const std::vector<Record>&))
{
    // The number is compared before the payload is parsed, so a record of another item gives
    // kWrongItem even when its text is unreadable.
    if (record.itemId != itemId)
        return QuickConfigResult::kWrongItem;
    std::vector<Record> list;
    if (!itemFromXmlText<Mapper>(root, record.payload, list))
        return QuickConfigResult::kPayloadUnreadable;
    // Only the holder is tested here, not the recorder controller in it; that choice is left to
    // the holder's write.
    if (!holder)
        return QuickConfigResult::kNoController;
    // Record is deduced from the parameter type of write, which is why the callers name only the
    // mapper.
    return ((*holder).*write)(list);
}

} // namespace

// ---- 32 NVRTimeReboot

int QuickConfigNVRTimeRebootHandler::exportItem(ConfigItemRecord& record)
{
    // When the read fails, the record has its kind set but keeps its old item number and payload.
    return exportByPattern<NVRTimeRebootParamXml, NVRTimeRebootParam>(
        record, kItemId, kNVRTimeRebootRoot, &QuickConfigHandler::chooseRecorderOnly,
        [](Recorder& recorder, NVRTimeRebootParam& reboot) { return recorder.getNVRTimeRebootParam(reboot); });
}

int QuickConfigNVRTimeRebootHandler::importItem(const ConfigItemRecord& record)
{
    // The payload is read before the rule is applied: on a camera an unreadable payload gives
    // kPayloadUnreadable and a readable one kNotSupported.
    return importByPattern<NVRTimeRebootParamXml, NVRTimeRebootParam>(
        record, kItemId, kNVRTimeRebootRoot, &QuickConfigHandler::chooseRecorderOnly,
        [](Recorder& recorder, const NVRTimeRebootParam& reboot) { return recorder.setNVRTimeRebootParam(reboot); });
}

// ---- 34 ChannelAccess

int QuickConfigChannelHandler::exportItem(ConfigItemRecord& record)
{
    // The controller type is deduced from the rule, so the rule and the lambda's first parameter
    // must name the same controller.
    return exportByPattern<ChannelAccessParamXml, std::vector<ChannelAccessParam>>(
        record, kItemId, kChannelAccessRoot, &QuickConfigHandler::chooseRecorderOnly,
        [](Recorder& recorder, std::vector<ChannelAccessParam>& channels) {
            return recorder.getChannelAccessParams(channels);
        });
}

int QuickConfigChannelHandler::importItem(const ConfigItemRecord& record)
{
    return importThroughHolder<ChannelAccessParamXml>(record, kItemId, kChannelAccessRoot, getController(),
                                                      &RemoteDeviceController::setChannelAccessParams);
}

// ---- 35 ShareLiveVideoLayout

int QuickConfigShareLiveVideoLayoutHandler::exportItem(ConfigItemRecord& record)
{
    return exportByPattern<LiveVideoLayoutXml, std::vector<LiveVideoLayout>>(
        record, kItemId, kLiveVideoLayoutRoot, &QuickConfigHandler::chooseRecorderOnly,
        [](Recorder& recorder, std::vector<LiveVideoLayout>& layouts) {
            return recorder.getLiveVideoLayouts(layouts);
        });
}

int QuickConfigShareLiveVideoLayoutHandler::importItem(const ConfigItemRecord& record)
{
    // The list limit is 4 * 256 = 1024, so a payload with 1025 layouts is refused as unreadable
    // and the write is not called.
    return importThroughHolder<LiveVideoLayoutXml>(record, kItemId, kLiveVideoLayoutRoot, getController(),
                                                   &RemoteDeviceController::setLiveVideoLayouts);
}
