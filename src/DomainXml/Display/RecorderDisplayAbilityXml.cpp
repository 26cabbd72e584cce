#include "DomainXml/Display/RecorderDisplayAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/VideoParamsXml.h"

QF_DOMAIN_XML_MAP(SubWinDecodingAbilityXml, "SubWinDecodingAbility", QF_BASE_DOMAIN,
                  QF_CHILD(MaxVideoResolution, "MaxVideoResolution", VideoResolutionXml),
                  QF_VALUES(SubWinList, "SubWinList", "SubWin"))

void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SubWinDecodingAbility);
}
