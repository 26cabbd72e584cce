#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"

#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(WebAbilityXml, "WebAbility", QF_BASE_DOMAIN,
                  QF_CHILD(LayoutAbility, "LayoutAbility", LayoutAbilityXml),
                  QF_FIELD(MaxPlaybackChannelNum, "MaxPlaybackChannelNum"),
                  QF_FIELD(MaxLoginNum, "MaxLoginNum"))

// The web ability has no row in the type table: nothing of this topic is registered yet.
void registerCapabilityWorkingModeMCULanguageXml(DomainRegistrar&)
{
}
