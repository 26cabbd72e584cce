#include "Domain/Records/MediaParamRecords.h"

#include "DomainXml/DomainRegistrar.h"

// AudioInfo, ImageFormat, VideoEncodeQuality and VideoChannelStatistic are registered with
// their mappers among the records the command bodies nest; StreamEncodeAbilityItem exists
// only inside StreamEncodeAbility.
void registerMediaParamRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, StreamConfigure);
    QF_REGISTER_RECORD(registrar, AudioEncodeQuality);
    QF_REGISTER_RECORD(registrar, EncodeQuality);
    QF_REGISTER_RECORD(registrar, DeviceVideoEncodeQuality);
    QF_REGISTER_RECORD(registrar, StreamEncodeAbility);
    QF_REGISTER_RECORD(registrar, DeviceAVStreamParam);
    QF_REGISTER_RECORD(registrar, VideoStreamRequestInfo);
    QF_REGISTER_RECORD(registrar, VideoStreamParamReq);
    QF_REGISTER_RECORD(registrar, VideoStreamResponseInfo);
    QF_REGISTER_RECORD(registrar, DataChannelRequesInfo);
    QF_REGISTER_RECORD(registrar, InterPhoneRequestInfo);
    QF_REGISTER_RECORD(registrar, StreamlInfo);
    QF_REGISTER_RECORD(registrar, VideoInfo);
    QF_REGISTER_RECORD(registrar, VideoQuality);
    QF_REGISTER_RECORD(registrar, DeviceImageFormat);
    QF_REGISTER_RECORD(registrar, Resolution);
    QF_REGISTER_RECORD(registrar, SourceResolution);
    QF_REGISTER_RECORD(registrar, SourceResolutionAbility);
    QF_REGISTER_RECORD(registrar, CameraVideoSystem);
    QF_REGISTER_RECORD(registrar, ROIConfigure);
    QF_REGISTER_RECORD(registrar, DeviceROIInfoParam);
    QF_REGISTER_RECORD(registrar, IRPowerItem);
    QF_REGISTER_RECORD(registrar, IRPowerParamV2);
    QF_REGISTER_RECORD(registrar, AudioAbility);
    QF_REGISTER_RECORD(registrar, ScanRegistersParam);
    QF_REGISTER_RECORD(registrar, SpecialCustom);
}
