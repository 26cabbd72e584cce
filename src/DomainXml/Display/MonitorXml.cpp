/*
 * Maps monitor types, resolutions, settings and abilities. A MonitorAbility carries its
 * resolutions as full nested records, with name and size, while a MonitorParam only names its type
 * and resolution by number.
 */
#include "DomainXml/Display/MonitorXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(MonitorTypeXml, "MonitorType", QF_BASE_DOMAIN,
                  QF_FIELD(TypeId, "TypeId"),
                  QF_FIELD(TypeName, "TypeName"))

QF_DOMAIN_XML_MAP(MonitorResolutionXml, "MonitorResolution", QF_BASE_DOMAIN,
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_FIELD(ResolutionName, "ResolutionName"),
                  QF_FIELD(InputType, "InputType"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"))

// "MonitorType" is a plain number here; "MonitorResolutionID" with a capital D.
QF_DOMAIN_XML_MAP(MonitorParamXml, "MonitorParam", QF_BASE_DOMAIN,
                  QF_FIELD(MonitorId, "MonitorId"),
                  QF_FIELD(MonitorType, "MonitorType"),
                  QF_FIELD(MonitorResolutionID, "MonitorResolutionID"))

QF_DOMAIN_XML_MAP(MonitorAbilityXml, "MonitorAbility", QF_BASE_DOMAIN,
                  QF_FIELD(MonitorId, "MonitorId"),
                  QF_LIST(MonitorResolutionList, "MonitorResolutionList", MonitorResolutionXml))
// clang-format on

void registerMonitorXml(DomainRegistrar& registrar)
{
    // This is the record with TypeId and TypeName, not the number field of the same name in
    // MonitorParam.
    QF_REGISTER_MAPPER(registrar, MonitorType);
    QF_REGISTER_MAPPER(registrar, MonitorResolution);
    QF_REGISTER_MAPPER(registrar, MonitorParam);
    // The recorder's ability, NVRDeviceAbility, uses this mapper for its list of monitors, so a
    // changed name here changes that form too.
    QF_REGISTER_MAPPER(registrar, MonitorAbility);
}
