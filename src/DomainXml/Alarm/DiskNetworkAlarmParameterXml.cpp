/*
 * Maps two forms of disk alarm settings and one of network alarm settings to XML through tables
 * that pair each field with its tag, and hands the mappers to the registrar. The first disk form
 * holds plain fields alone; the second adds lists of alarm outputs and PTZ commands, mapped by the
 * camera action mappers.
 */
#include "DomainXml/Alarm/DiskNetworkAlarmParameterXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(DiskAlarmParamXml, "DiskAlarmParam", QF_BASE_DOMAIN,
                  QF_FIELD(DiskFullAlarmCheckFlag, "DiskFullAlarmCheckFlag"),
                  QF_FIELD(MaxDiskPercent, "MaxDiskPercent"),
                  QF_FIELD(MinDiskPercent, "MinDiskPercent"),
                  QF_FIELD(DiskErrorAlarmCheckFlag, "DiskErrorAlarmCheckFlag"))

QF_DOMAIN_XML_MAP(DiskAlarmParamV2Xml, "DiskAlarmParamV2", QF_BASE_DOMAIN,
                  QF_FIELD(Interval, "Interval"),
                  QF_FIELD(AlarmThreshold, "AlarmThreshold"),
                  QF_FIELD(AlarmEnableFlag, "AlarmEnableFlag"),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml))

QF_DOMAIN_XML_MAP(NetworkAlarmParamXml, "NetworkAlarmParam", QF_BASE_DOMAIN,
                  QF_FIELD(Interval, "Interval"),
                  QF_LIST(NetworkAlarmEventList, "NetworkAlarmEventList", NetworkAlarmEventXml))
// clang-format on

void registerDiskNetworkAlarmParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DiskAlarmParam);
    QF_REGISTER_MAPPER(registrar, DiskAlarmParamV2);
    // The list items are whole NetworkAlarmEvent records, so a tag changed in that event's table
    // changes this XML too.
    QF_REGISTER_MAPPER(registrar, NetworkAlarmParam);
}
