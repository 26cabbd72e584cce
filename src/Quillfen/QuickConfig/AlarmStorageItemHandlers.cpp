/*
 * Moves eight disk, recording and alarm settings between a device and backup records. Each handler
 * gives the shared export or import pattern its item number, a root element name, a rule that
 * picks the controller and a lambda that makes the single device call. The two directions of an
 * item name the same mapper, value type, root and rule, so what export writes is what import
 * expects to read. A change to any of these has to be made in both methods. The lambdas capture
 * nothing and pass the device's result code straight back to the pattern.
 */
#include "Quillfen/QuickConfig/AlarmStorageItemHandlers.h"

#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/Recorder/DiskStorageXml.h"
#include "DomainXml/Records/RecordParamsXml.h"

#include <vector>

namespace {

// Each root name serves both the export and the import of its item. Renaming one keeps the two
// directions in step, but backups already stored still carry the old element name.
constexpr char kDiskRoot[] = "Disk";
constexpr char kRecordPolicyRoot[] = "RecordPolicy";
constexpr char kIOAlarmEventRoot[] = "IOAlarmEvent";
constexpr char kDiskAlarmEventRoot[] = "DiskAlarmEvent";
constexpr char kNetworkAlarmEventRoot[] = "NetworkAlarmEvent";
constexpr char kSMTPActionRoot[] = "SMTPAction";
constexpr char kIOAlarmOutActionRoot[] = "IOAlarmOutAction";
constexpr char kMotionDetectEventRoot[] = "MotionDetectEvent";

// The only record mode the record-policy item asks the device for.
constexpr int32_t kRecordMode = 1;

using Device = SDK_DeviceController;

} // namespace

// ---- 16 Disk

int QuickConfigDiskHandler::exportItem(ConfigItemRecord& record)
{
    // The first template argument is the mapper, the second the value that the lambda fills and
    // the mapper turns into text. The vector makes the item carry a list of disks rather than one.
    return exportByPattern<DiskParamXml, std::vector<DiskParam>>(
        record, kItemId, kDiskRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, std::vector<DiskParam>& disks) { return device.getDiskParams(disks); });
}

int QuickConfigDiskHandler::importItem(const ConfigItemRecord& record)
{
    // The list from the record goes to the device in one call. Nothing here merges it with the
    // disks the target reports or compares the two first.
    return importByPattern<DiskParamXml, std::vector<DiskParam>>(
        record, kItemId, kDiskRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const std::vector<DiskParam>& disks) { return device.setDiskParams(disks); });
}

// ---- 17 RecordPolicy

int QuickConfigRecordPolicyHandler::exportItem(ConfigItemRecord& record)
{
    // The pattern's callable takes only the device and the list, so the record mode that the read
    // also needs is fixed inside the lambda.
    return exportByPattern<RecordPolicyXml, std::vector<RecordPolicy>>(
        record, kItemId, kRecordPolicyRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, std::vector<RecordPolicy>& policies) {
            return device.getRecordPolicies(policies, kRecordMode);
        });
}

int QuickConfigRecordPolicyHandler::importItem(const ConfigItemRecord& record)
{
    // The write takes no record mode. The backup therefore holds just the policies the device
    // answered for mode 1, and those are what this call sends.
    return importByPattern<RecordPolicyXml, std::vector<RecordPolicy>>(
        record, kItemId, kRecordPolicyRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const std::vector<RecordPolicy>& policies) { return device.setRecordPolicies(policies); });
}

// ---- 18 IOAlarmEvent

int QuickConfigIOAlarmEventHandler::exportItem(ConfigItemRecord& record)
{
    // The read is passed in as a lambda, so the choice of controller and the making of the text
    // stay in the pattern, and only the device call differs between items.
    return exportByPattern<IOAlarmEventXml, std::vector<IOAlarmEvent>>(
        record, kItemId, kIOAlarmEventRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, std::vector<IOAlarmEvent>& events) { return device.getIOAlarmEvents(events); });
}

int QuickConfigIOAlarmEventHandler::importItem(const ConfigItemRecord& record)
{
    // The lambda takes the events as const: they reach the device as the mapper read them, with no
    // adjustment for a target that has other alarm inputs.
    return importByPattern<IOAlarmEventXml, std::vector<IOAlarmEvent>>(
        record, kItemId, kIOAlarmEventRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const std::vector<IOAlarmEvent>& events) { return device.setIOAlarmEvents(events); });
}

// ---- 19 DiskAlarmEvent

int QuickConfigDiskAlarmEventHandler::exportItem(ConfigItemRecord& record)
{
    // Disk alarms form an item of their own, apart from the disks of item 16, so either can be
    // exported or imported without the other.
    return exportByPattern<DiskAlarmEventXml, std::vector<DiskAlarmEvent>>(
        record, kItemId, kDiskAlarmEventRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, std::vector<DiskAlarmEvent>& events) { return device.getDiskAlarmEvents(events); });
}

int QuickConfigDiskAlarmEventHandler::importItem(const ConfigItemRecord& record)
{
    return importByPattern<DiskAlarmEventXml, std::vector<DiskAlarmEvent>>(
        record, kItemId, kDiskAlarmEventRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const std::vector<DiskAlarmEvent>& events) { return device.setDiskAlarmEvents(events); });
}

// ---- 20 NetworkAlarmEvent (camera only)

int QuickConfigNetworkAlarmEventHandler::exportItem(ConfigItemRecord& record)
{
    // The rule is camera only, yet the lambda still takes the common SDK_DeviceController, through
    // which this call is reachable. The restriction therefore rests on the rule alone, not on the
    // parameter type.
    return exportByPattern<NetworkAlarmEventXml, std::vector<NetworkAlarmEvent>>(
        record, kItemId, kNetworkAlarmEventRoot, &QuickConfigHandler::chooseCameraOnly,
        [](Device& device, std::vector<NetworkAlarmEvent>& events) { return device.getNetworkAlarmEvents(events); });
}

int QuickConfigNetworkAlarmEventHandler::importItem(const ConfigItemRecord& record)
{
    // Import repeats the camera-only rule. With the recorder-else-camera rule here, a record
    // exported from a camera could be sent to a recorder.
    return importByPattern<NetworkAlarmEventXml, std::vector<NetworkAlarmEvent>>(
        record, kItemId, kNetworkAlarmEventRoot, &QuickConfigHandler::chooseCameraOnly,
        [](Device& device, const std::vector<NetworkAlarmEvent>& events) {
            return device.setNetworkAlarmEvents(events);
        });
}

// ---- 21 SMTPAction (one record)

int QuickConfigSMTPActionHandler::exportItem(ConfigItemRecord& record)
{
    // The value type is a single SMTPActionParam, not a vector, so the mapper works on one record
    // and the lambda fills one object.
    return exportByPattern<SMTPActionParamXml, SMTPActionParam>(
        record, kItemId, kSMTPActionRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, SMTPActionParam& smtp) { return device.getSMTPAction(smtp); });
}

int QuickConfigSMTPActionHandler::importItem(const ConfigItemRecord& record)
{
    // The value type must stay the single record used by the export, because a vector here would
    // expect a list that the export never writes.
    return importByPattern<SMTPActionParamXml, SMTPActionParam>(
        record, kItemId, kSMTPActionRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const SMTPActionParam& smtp) { return device.setSMTPAction(smtp); });
}

// ---- 22 IOAlarmOutAction

int QuickConfigIOAlarmOutActionHandler::exportItem(ConfigItemRecord& record)
{
    // The root is "IOAlarmOutAction" while the record and mapper names end in "Param". The root
    // given here names the enclosing element, not the single actions inside it.
    return exportByPattern<IOAlarmOutActionParamXml, std::vector<IOAlarmOutActionParam>>(
        record, kItemId, kIOAlarmOutActionRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, std::vector<IOAlarmOutActionParam>& actions) {
            return device.getIOAlarmOutActions(actions);
        });
}

int QuickConfigIOAlarmOutActionHandler::importItem(const ConfigItemRecord& record)
{
    return importByPattern<IOAlarmOutActionParamXml, std::vector<IOAlarmOutActionParam>>(
        record, kItemId, kIOAlarmOutActionRoot, &QuickConfigHandler::chooseRecorderElseCamera,
        [](Device& device, const std::vector<IOAlarmOutActionParam>& actions) {
            return device.setIOAlarmOutActions(actions);
        });
}

// ---- 29 MotionDetectEvent (camera only)

int QuickConfigMotionDetectEventHandler::exportItem(ConfigItemRecord& record)
{
    // As with the network alarms, the camera-only rule is what keeps this read away from a
    // recorder, since the lambda would accept either controller.
    return exportByPattern<MotionDetectEventXml, std::vector<MotionDetectEvent>>(
        record, kItemId, kMotionDetectEventRoot, &QuickConfigHandler::chooseCameraOnly,
        [](Device& device, std::vector<MotionDetectEvent>& events) { return device.getMotionDetectEvents(events); });
}

int QuickConfigMotionDetectEventHandler::importItem(const ConfigItemRecord& record)
{
    // The record holds only the list of events, so no channel or mode is passed beside it.
    return importByPattern<MotionDetectEventXml, std::vector<MotionDetectEvent>>(
        record, kItemId, kMotionDetectEventRoot, &QuickConfigHandler::chooseCameraOnly,
        [](Device& device, const std::vector<MotionDetectEvent>& events) {
            return device.setMotionDetectEvents(events);
        });
}
