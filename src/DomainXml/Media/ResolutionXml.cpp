/*
 * Maps three resolution records to XML elements and registers them. Two are flat rows of fields,
 * while SourceResolution nests a video system and a resolution, whose mappers come from the
 * headers included above. Those nested mappers are used by name within the map.
 */
#include "DomainXml/Media/ResolutionXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/VideoSystemAbilityChannelStatisticXml.h"
#include "DomainXml/Records/VideoParamsXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(ResolutionXml, "Resolution", QF_BASE_DOMAIN,
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_FIELD(ResolutionName, "ResolutionName"))

QF_DOMAIN_XML_MAP(SourceResolutionXml, "SourceResolution", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(VideoSystem, "VideoSystem", VideoSystemXml),
                  QF_CHILD(VideoResolution, "VideoResolution", VideoResolutionXml))

QF_DOMAIN_XML_MAP(SourceResolutionAbilityXml, "SourceResolutionAbility", QF_BASE_DOMAIN,
                  QF_FIELD(ResolutionId, "ResolutionId"),
                  QF_FIELD(SourceResolutionId, "SourceResolutionId"),
                  QF_FIELD(Mode, "Mode"))
// clang-format on

void registerResolutionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, Resolution);
    // Only the holder is entered here; registerVideoSystemAbilityChannelStatisticXml enters the
    // nested VideoSystem.
    QF_REGISTER_MAPPER(registrar, SourceResolution);
    QF_REGISTER_MAPPER(registrar, SourceResolutionAbility);
}
