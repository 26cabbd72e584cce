#include "DomainXml/Media/AVAbilityUserVideoParameterXml.h"

#include "DomainXml/Alarm/MotionDetectionXml.h"
#include "DomainXml/Display/DisplayWindowChannelXml.h"
#include "DomainXml/Display/PrivacyMaskXml.h"
#include "DomainXml/Display/RecorderDisplayAbilityXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"
#include "DomainXml/Media/RegionInterestXml.h"
#include "DomainXml/Media/ResolutionAbilityVideoCaptureXml.h"
#include "DomainXml/Media/ResolutionXml.h"
#include "DomainXml/Media/SVCStreamROIXml.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"
#include "DomainXml/Media/VideoSystemStreamConfigurationXml.h"
#include "DomainXml/Recorder/ChannelAccessViewXml.h"
#include "DomainXml/Storage/SnapshotParameterXml.h"

using namespace domain_xml;

// Members are replaced only by a child that is there and reads; lists are replaced by
// what their element held, so a missing list element empties its list.

// clang-format off
QF_DOMAIN_XML_MAP(AVAbilityXml, "AVAbility", QF_BASE_DOMAIN,
                  QF_FIELD(Version, "Version"),
                  QF_FIELD(ResetFlag, "ResetFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(AudioEncodeTypeParamList, "AudioEncodeTypeParamList", AudioEncodeTypeParamXml),
                  QF_LIST(AudioDecodeTypeParamList, "AudioDecodeTypeParamList", AudioDecodeTypeParamXml),
                  QF_CHILD(VideoOutAbility, "VideoOutAbility", VideoOutAbilityXml),
                  QF_LIST(SourceResolutionAbilityList, "SourceResolutionAbilityList", SourceResolutionAbilityXml),
                  QF_LIST(StreamEncodeAbilityList, "StreamEncodeAbilityList", StreamEncodeAbilityXml),
                  QF_CHILD(ROIAbility, "ROIAbility", ROIAbilityXml),
                  QF_LIST(SVCStreamAbilityList, "SVCStreamAbilityList", SVCStreamAbilityXml),
                  QF_CHILD(UserVideoParam, "UserVideoParam", UserVideoParamXml))

QF_DOMAIN_XML_MAP(UserVideoParamXml, "UserVideoParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(AudioChannelId, "AudioChannelId"),
                  QF_FIELD(Version, "Version"),
                  QF_CHILD(VideoSystemParam, "VideoSystemParam", VideoSystemParamXml),
                  QF_CHILD(SnapShotConfig, "SnapShotConfig", SnapShotConfigXml),
                  QF_CHILD(VideoDisplayConfigure, "VideoDisplayConfigure", VideoDisplayConfigureXml),
                  QF_CHILD(BlindAbilityConfigure, "BlindAbilityConfigure", BlindAbilityConfigureXml),
                  QF_CHILD(MotionDetectionAbilityConfigure, "MotionDetectionAbilityConfigure",
                           MotionDetectionAbilityConfigureXml),
                  QF_LIST(VideoCaptureParamList, "VideoCaptureParamList", VideoCaptureParamXml),
                  QF_LIST(StreamConfigureList, "StreamConfigureList", StreamConfigureXml),
                  QF_LIST(ROIConfigureList, "ROIConfigureList", ROIConfigureXml),
                  QF_LIST(SVCStreamParamList, "SVCStreamParamList", SVCStreamParamXml),
                  QF_CHILD(OSDUserParam, "OSDUserParam", OSDUserParamXml))
// clang-format on

void registerAVAbilityUserVideoParameterXml(DomainRegistrar&)
{
}
