/*
 * Maps two per-channel records, each a list followed by the channel it belongs to, and the item of
 * the SVC stream list. The regions reuse ROIInfoParamXml, so a region has the same fields here as
 * in the stream and device records.
 */
#include "DomainXml/Media/SVCStreamROIXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/RegionInterestXml.h"

using namespace domain_xml;

// The list comes first and the channel, spelt "ChannelID" here, after it.
// clang-format off
QF_DOMAIN_XML_MAP(CameraSVCStreamParamXml, "CameraSVCStreamParam", QF_BASE_DOMAIN,
                  QF_LIST(SVCStreamParamList, "SVCStreamParamList", SVCStreamParamXml),
                  QF_FIELD(ChannelID, "ChannelID"))

QF_DOMAIN_XML_MAP(SVCStreamParamXml, "SVCStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(SourceStreamID, "SourceStreamID"),
                  QF_FIELD(SVCStreamID, "SVCStreamID"),
                  QF_FIELD(FrameSkipInterval, "FrameSkipInterval"),
                  QF_FIELD(SVCStreamName, "SVCStreamName"))

QF_DOMAIN_XML_MAP(CameraROIInfoParamXml, "CameraROIInfoParam", QF_BASE_DOMAIN,
                  QF_LIST(ROIInfoParamList, "ROIInfoParamList", ROIInfoParamXml),
                  QF_FIELD(ChannelID, "ChannelID"))
// clang-format on

void registerSVCStreamROIXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, CameraSVCStreamParam);
    // CameraSVCStreamParamXml names this item's mapper ahead of its map, which the declaration in
    // the header allows.
    QF_REGISTER_MAPPER(registrar, SVCStreamParam);
    // The region item itself is entered by registerRegionInterestXml.
    QF_REGISTER_MAPPER(registrar, CameraROIInfoParam);
}
