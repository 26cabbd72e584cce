#include "DomainXml/Media/VideoSystemAbilityChannelStatisticXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"

using namespace domain_xml;

// The frequencies are plain values; a missing or empty list leaves the record's as it was.
// clang-format off
QF_DOMAIN_XML_MAP(VideoSystemXml, "VideoSystem", QF_BASE_DOMAIN,
                  QF_FIELD(VideoSystemId, "VideoSystemId"),
                  QF_FIELD(VideoSystemName, "VideoSystemName"),
                  QF_VALUES(VideoFrequencyList, "VideoFrequencyList", "VideoFrequency"))

QF_DOMAIN_XML_MAP(VideoAbilityXml, "VideoAbility", QF_BASE_DOMAIN,
                  QF_LIST(VideoAbilityParamList, "VideoAbilityParamList", VideoAbilityParamXml))
// clang-format on

// The channel statistic is registered with the device work state.
void registerVideoSystemAbilityChannelStatisticXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoSystem);
    QF_REGISTER_MAPPER(registrar, VideoAbility);
}
