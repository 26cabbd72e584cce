#include "DomainXml/Media/AudioProcessingXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"

using namespace domain_xml;

// The processing list is replaced by what its element held: a missing element empties it.
// clang-format off
QF_DOMAIN_XML_MAP(AudioProcessInfoXml, "AudioProcessInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ModuleId, "ModuleId"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_LIST(ProcessParamList, "ProcessParamList", AudioProcessParamXml))

// The one strict reader of these records: without "SupportFlag" the element is refused.
QF_DOMAIN_XML_MAP(AudioProcessAbilityXml, "AudioProcessAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag", Required))
// clang-format on

void registerAudioProcessingXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AudioProcessInfo);
    QF_REGISTER_MAPPER(registrar, AudioProcessAbility);
}
