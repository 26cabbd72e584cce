#include "DomainXml/Display/RecorderDisplayAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(VideoOutAbilityXml, "VideoOutAbility", QF_BASE_DOMAIN,
                  QF_FIELD(VideoOutConfigurable, "VideoOutConfigurable"),
                  QF_FIELD(SupportVideoOut, "SupportVideoOut"))

void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoOutAbility);
}
