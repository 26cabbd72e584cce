/*
 * Maps three records that nest in a chain: a scan lists presets, and each preset holds an
 * operation state. Most members use the table entries, but the alarm I/O states are a fixed array
 * without a table form of their own, so a pair of hand-written functions converts them. QF_CUSTOM
 * plugs that pair into the operation state's table, at the place where the list element belongs.
 */
#include "DomainXml/Ptz/PTZOperationStatePresetScanXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"

#include <string>
#include <vector>

using namespace domain_xml;

namespace {

// Shared by the writer, the reader and the QF_CUSTOM entry, which keeps the three in step.
const char kAlarmIOStateList[] = "AlarmIOStateList";
const char kAlarmIOState[] = "AlarmIOState";

// The three alarm I/O states: one "AlarmIOState" item each, the state (0..255) in the
// item's attribute of the same name.
bool writeAlarmIOStates(const BaseDomain& record, NodePtr& node)
{
    uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {0, 0, 0};
    // The cast is unchecked. It holds because these functions are wired only into the
    // PTZOperationInfo table, so the record has that type.
    static_cast<const PTZOperationInfo&>(record).getAlarmIOState(states, PTZOperationInfo::kAlarmIOStateCount);
    NodePtr list(new DomainXmlNode(kAlarmIOStateList));
    for (uint8_t state : states) {
        NodePtr item(new DomainXmlNode(kAlarmIOState));
        // Written as an int, the type the reader asks for, so a state of 200 comes out as the
        // number 200.
        item->setProperty(kAlarmIOState, static_cast<int>(state));
        list->moveChildNode(item);
    }
    // Attached even when all states are 0, so a written element holds the list with all its items.
    node->moveChildNode(list);
    return true;
}

// Every state is set on each read: from the first three "AlarmIOState" items (low eight
// bits of the number; 0 for an item without it), and 0 for those that are not there.
bool readAlarmIOStates(const NodePtr& node, BaseDomain& record)
{
    uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {0, 0, 0};
    NodePtr list;
    // A missing list is no error: the block is skipped and the zeros set above stay.
    if (node->getChildNodeView(kAlarmIOStateList, list)) {
        int taken = 0;
        // Items count by position, not by an ID. With the values 1 and 300 and no third item, the
        // states become 1, 44 (300 - 256) and 0.
        list->visitChildNodeViews(kAlarmIOState, [&](const NodePtr& child) {
            int value = 0;
            // The value starts at 0 for each item, so an item without the attribute cannot take
            // over the number of the one before.
            child->getProperty(kAlarmIOState, &value);
            states[taken++] = static_cast<uint8_t>(value);
            // Ends the visit once the array is full. Without this a fourth item would be written
            // past its end.
            return taken < PTZOperationInfo::kAlarmIOStateCount;
        });
    }
    // Stands outside the block so that a missing list also clears the states a reused record held.
    static_cast<PTZOperationInfo&>(record).setAlarmIOState(states, PTZOperationInfo::kAlarmIOStateCount);
    return true;
}

// The order matters: writer first, reader second. The table keeps the address of this object,
// which therefore lives at namespace scope.
const CustomOps kAlarmIOStateOps = {writeAlarmIOStates, readAlarmIOStates};

} // namespace

// clang-format off
QF_DOMAIN_XML_MAP(PTZOperationInfoXml, "PTZOperationInfo", QF_BASE_DOMAIN,
                  QF_FIELD(CommonID, "CommonID"),
                  QF_FIELD(PanSpeed, "PanSpeed"),
                  QF_FIELD(TiltSpeed, "TiltSpeed"),
                  QF_FIELD(ZoomSpeedValue, "ZoomSpeedValue"),
                  QF_FIELD(FocusSpeedValue, "FocusSpeedValue"),
                  QF_FIELD(DirectionValue, "DirectionValue"),
                  QF_FIELD(StopTime, "StopTime"),
                  QF_FIELD(Type, "Type"),
                  QF_CHILD(PTZPointParamV2, "PTZPointParamV2", PTZPointParamXml),
                  QF_CUSTOM(kAlarmIOStateList, &kAlarmIOStateOps),
                  QF_FIELD(PTZVersion, "PTZVersion"),
                  QF_FIELD(MCUTemperature, "MCUTemperature"),
                  QF_FIELD(VerticalMaxPosition, "VerticalMaxPosition"))

QF_DOMAIN_XML_MAP(PTZPresetXml, "PTZPreset", QF_BASE_DOMAIN,
                  QF_FIELD(PresetId, "PresetId"),
                  QF_FIELD(PresetName, "PresetName"),
                  QF_FIELD(DNMode, "DNMode"),
                  QF_CHILD(PTZOperationInfo, "PTZOperationInfo", PTZOperationInfoXml))

QF_DOMAIN_XML_MAP(PTZScanXml, "PTZScan", QF_BASE_DOMAIN,
                  QF_FIELD(ScanId, "ScanId"),
                  QF_FIELD(ScanName, "ScanName"),
                  QF_LIST(PTZPresetV2List, "PTZPresetV2List", PTZPresetXml))
// clang-format on

void registerPTZOperationStatePresetScanXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZOperationInfo);
    QF_REGISTER_MAPPER(registrar, PTZPreset);
    QF_REGISTER_MAPPER(registrar, PTZScan);
}
