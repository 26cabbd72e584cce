#include "DomainXml/Media/EncodingQualityImageFormatXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioParameterXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(EncodeQualityXml, "EncodeQuality", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(VideoEncodeQuality, "VideoEncodeQuality", VideoEncodeQualityXml),
                  QF_CHILD(AudioEncodeQuality, "AudioEncodeQuality", AudioEncodeQualityXml))

// "CameraID", as the device spells it here.
QF_DOMAIN_XML_MAP(DeviceVideoEncodeQualityXml, "DeviceVideoEncodeQuality", QF_BASE_DOMAIN,
                  QF_FIELD(CameraID, "CameraID"),
                  QF_LIST(VideoEncodeQualityList, "VideoEncodeQualityList", VideoEncodeQualityXml))

QF_DOMAIN_XML_MAP(DeviceImageFormatXml, "DeviceImageFormat", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"))
// clang-format on

// The image format is registered with the records that the command bodies nest.
void registerEncodingQualityImageFormatXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, EncodeQuality);
    QF_REGISTER_MAPPER(registrar, DeviceVideoEncodeQuality);
    QF_REGISTER_MAPPER(registrar, DeviceImageFormat);
}
