/*
 * Lays out, as field tables, how three on-screen-display records are mapped to XML elements, and
 * offers one function that registers their mappers. A row names a record member and the XML name
 * it goes under, and the list row hands its items to another mapper. Member and XML name have to
 * keep the spelling given, since the two camera keys differ by case.
 */
#include "DomainXml/Display/VideoOSDXml.h"

#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(VideoOSDInfoXml, "VideoOSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(OSDInfoList, "OSDInfoList", OSDInfoXml))

QF_DOMAIN_XML_MAP(VideoOSDFontTypeXml, "VideoOSDFontType", QF_BASE_DOMAIN,
                  QF_FIELD(FontID, "FontID"),
                  QF_FIELD(Description, "Description"))

// "CameraID" here, "CameraId" in the overlay texts; the second colour ends in 1.
QF_DOMAIN_XML_MAP(VideoOSDFontXml, "VideoOSDFont", QF_BASE_DOMAIN,
                  QF_FIELD(CameraID, "CameraID"),
                  QF_FIELD(StreamID, "StreamID"),
                  QF_FIELD(FontID, "FontID"),
                  QF_FIELD(Red, "Red"),
                  QF_FIELD(Green, "Green"),
                  QF_FIELD(Blue, "Blue"),
                  QF_FIELD(Alpha, "Alpha"),
                  QF_FIELD(Red1, "Red1"),
                  QF_FIELD(Green1, "Green1"),
                  QF_FIELD(Blue1, "Blue1"),
                  QF_FIELD(Alpha1, "Alpha1"),
                  QF_FIELD(InverseFlag, "InverseFlag"))
// clang-format on

void registerVideoOSDXml(DomainRegistrar& registrar)
{
    // Registration goes by the record's type number and passes the field table along; no record or
    // list maker is added here.
    QF_REGISTER_MAPPER(registrar, VideoOSDInfo);
    QF_REGISTER_MAPPER(registrar, VideoOSDFontType);
    QF_REGISTER_MAPPER(registrar, VideoOSDFont);
}
