#include "DomainXml/Media/VideoEncodingParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(VideoQualityXml, "VideoQuality", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(Contrast, "Contrast"),
                  QF_FIELD(Brightness, "Brightness"),
                  QF_FIELD(Hue, "Hue"),
                  QF_FIELD(Saturation, "Saturation"),
                  QF_FIELD(Sharpness, "Sharpness"))

// A bitmap header's fields and the parameter-set data with its length; the length is
// carried as given, never derived from the text.
QF_DOMAIN_XML_MAP(VideoInfoXml, "VideoInfo", QF_BASE_DOMAIN,
                  QF_FIELD(BitRate, "BitRate"),
                  QF_FIELD(BitErrorRate, "BitErrorRate"),
                  QF_FIELD(TimePerFrame, "TimePerFrame"),
                  QF_FIELD(Size, "Size"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"),
                  QF_FIELD(Planes, "Planes"),
                  QF_FIELD(BitCount, "BitCount"),
                  QF_FIELD(Compression, "Compression"),
                  QF_FIELD(SizeImage, "SizeImage"),
                  QF_FIELD(XPelsPerMeter, "XPelsPerMeter"),
                  QF_FIELD(YPelsPerMeter, "YPelsPerMeter"),
                  QF_FIELD(ClrUsed, "ClrUsed"),
                  QF_FIELD(ClrImportant, "ClrImportant"),
                  QF_FIELD(SPS_PPSData, "SPS_PPSData"),
                  QF_FIELD(SPS_PPSDataLen, "SPS_PPSDataLen"))
// clang-format on

// The encoder setting and the named resolution are registered with the records that the
// command bodies nest.
void registerVideoEncodingParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoQuality);
    QF_REGISTER_MAPPER(registrar, VideoInfo);
}
