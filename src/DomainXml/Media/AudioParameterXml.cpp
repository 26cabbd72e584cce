#include "DomainXml/Media/AudioParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(AudioInTypeXml, "AudioInType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioInTypeId, "AudioInTypeId"),
                  QF_FIELD(AudioInTypeName, "AudioInTypeName"))

QF_DOMAIN_XML_MAP(AudioOutTypeXml, "AudioOutType", QF_BASE_DOMAIN,
                  QF_FIELD(AudioOutTypeId, "AudioOutTypeId"),
                  QF_FIELD(AudioOutTypeName, "AudioOutTypeName"))

void registerAudioParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AudioInType);
    QF_REGISTER_MAPPER(registrar, AudioOutType);
}
