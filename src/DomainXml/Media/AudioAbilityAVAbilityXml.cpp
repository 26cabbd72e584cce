#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioParameterXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(AudioProcessParamXml, "AudioProcessParam", QF_BASE_DOMAIN,
                  QF_FIELD(ProcessType, "ProcessType"),
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(AudioInTypeAbilityXml, "AudioInTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_LIST(AudioInTypeList, "AudioInTypeList", AudioInTypeXml))

QF_DOMAIN_XML_MAP(AudioOutTypeAbilityXml, "AudioOutTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_LIST(AudioOutTypeList, "AudioOutTypeList", AudioOutTypeXml))

// A missing "DoubleAudioFlag" is reported under the name the device's firmware gives it.
QF_DOMAIN_XML_MAP(AudioInterphoneConfigureXml, "AudioInterphoneConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD_AS(DoubleAudioFlag, "DoubleAudioFlag", "bDoubleAudioFlag", ReportProperty))

// The encode and decode kinds share one element form.
QF_DOMAIN_XML_MAP(AudioEncodeTypeParamXml, "AudioEncodeTypeParam", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(Mode, "Mode"),
                  QF_FIELD(Description, "Description"))

QF_DOMAIN_XML_MAP(AudioDecodeTypeParamXml, "AudioDecodeTypeParam", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(Mode, "Mode"),
                  QF_FIELD(Description, "Description"))
// clang-format on

void registerAudioAbilityAVAbilityXml(DomainRegistrar&)
{
}
