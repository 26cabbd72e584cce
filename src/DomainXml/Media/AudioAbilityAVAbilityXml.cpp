#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioParameterXml.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(AudioInTypeAbilityXml, "AudioInTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_LIST(AudioInTypeList, "AudioInTypeList", AudioInTypeXml))

QF_DOMAIN_XML_MAP(AudioOutTypeAbilityXml, "AudioOutTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_LIST(AudioOutTypeList, "AudioOutTypeList", AudioOutTypeXml))

// The reader's line names the flag as the device's own code does; SpareValue has no key.
QF_DOMAIN_XML_MAP(AudioInterphoneConfigureXml, "AudioInterphoneConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD_AS(DoubleAudioFlag, "DoubleAudioFlag", "bDoubleAudioFlag", ReportProperty))

void registerAudioAbilityAVAbilityXml(DomainRegistrar&)
{
    // No factory entry for any of these records.
}
