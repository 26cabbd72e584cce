#include "DomainXml/Media/AudioAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioParameterXml.h"

using namespace domain_xml;

// Each kind list holds items that carry the number in an attribute of their own name; a
// missing or empty list leaves the record's list as it was.
// clang-format off
QF_DOMAIN_XML_MAP(AudioAbilityXml, "AudioAbility", QF_BASE_DOMAIN,
                  QF_FIELD(InterPhoneFlag, "InterPhoneFlag"),
                  QF_VALUES(AudioInTypeList, "AudioInTypeList", "AudioInType"),
                  QF_VALUES(AudioEncodeTypeList, "AudioEncodeTypeList", "AudioEncodeType"),
                  QF_VALUES(AudioDecodeTypeList, "AudioDecodeTypeList", "AudioDecodeType"))

// "AudioOutFlag" stands between the input and the output lists.
QF_DOMAIN_XML_MAP(AudioExAbilityXml, "AudioExAbility", QF_BASE_DOMAIN,
                  QF_FIELD(InterPhoneFlag, "InterPhoneFlag"),
                  QF_FIELD(AudioInFlag, "AudioInFlag"),
                  QF_LIST(AudioInTypeList, "AudioInTypeList", AudioInTypeXml),
                  QF_FIELD(AudioOutFlag, "AudioOutFlag"),
                  QF_LIST(AudioOutTypeList, "AudioOutTypeList", AudioOutTypeXml),
                  QF_LIST(AudioEncodeTypeList, "AudioEncodeTypeList", AudioEncodeTypeXml),
                  QF_LIST(AudioDecodeTypeList, "AudioDecodeTypeList", AudioDecodeTypeXml))
// clang-format on

void registerAudioAbilityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AudioAbility);
    QF_REGISTER_MAPPER(registrar, AudioExAbility);
}
