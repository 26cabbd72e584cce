/*
 * Maps four wrapper records whose content is mainly lists, leaving the form of each item to the
 * mapper named in its list row. A change to an item's fields therefore belongs in that item's own
 * table. The encoder wrapper also carries a version and a reset flag beside its list, and the
 * resolution wrapper holds two separate lists.
 */
#include "DomainXml/Media/AudioVideoAbilityConfigurationXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AVAbilityUserVideoParameterXml.h"
#include "DomainXml/Media/ResolutionAbilityVideoCaptureXml.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"
#include "DomainXml/Media/VideoSystemAbilityChannelStatisticXml.h"

using namespace domain_xml;

// Every list is replaced by what its element held: a missing element empties it.

// clang-format off
QF_DOMAIN_XML_MAP(AVAbilityConfigXml, "AVAbilityConfig", QF_BASE_DOMAIN,
                  QF_LIST(AVAbilityList, "AVAbilityList", AVAbilityXml))

QF_DOMAIN_XML_MAP(UserVideoConfigXml, "UserVideoConfig", QF_BASE_DOMAIN,
                  QF_LIST(UserVideoParamList, "UserVideoParamList", UserVideoParamXml))

QF_DOMAIN_XML_MAP(VideoEncoderAbilityConfigXml, "VideoEncoderAbilityConfig", QF_BASE_DOMAIN,
                  QF_FIELD(Version, "Version"),
                  QF_FIELD(ResetFlag, "ResetFlag"),
                  QF_LIST(VideoEncoderAbilityParamList, "VideoEncoderAbilityParamList", VideoEncoderAbilityParamXml))

QF_DOMAIN_XML_MAP(VideoResolutionAbilityConfigXml, "VideoResolutionAbilityConfig", QF_BASE_DOMAIN,
                  QF_LIST(VideoSystemList, "VideoSystemList", VideoSystemXml),
                  QF_LIST(VideoResolutionAbilityParamList, "VideoResolutionAbilityParamList",
                          VideoResolutionAbilityParamXml))
// clang-format on

void registerAudioVideoAbilityConfigurationXml(DomainRegistrar& registrar)
{
    // Only the wrappers are registered here. The mappers of AVAbility and UserVideoParam have no
    // factory entry, so they are reached through tables that name them, such as the list rows
    // above.
    QF_REGISTER_MAPPER(registrar, AVAbilityConfig);
    QF_REGISTER_MAPPER(registrar, UserVideoConfig);
    QF_REGISTER_MAPPER(registrar, VideoEncoderAbilityConfig);
    QF_REGISTER_MAPPER(registrar, VideoResolutionAbilityConfig);
}
