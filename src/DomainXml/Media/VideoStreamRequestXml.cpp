#include "DomainXml/Media/VideoStreamRequestXml.h"

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/StreamXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(VideoStreamRequestInfoXml, "VideoStreamRequestInfo", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(Mode, "Mode"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

// The same numbers for a channel, with "Mode" last.
QF_DOMAIN_XML_MAP(VideoStreamParamReqXml, "VideoStreamParamReq", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(DataChannelId, "DataChannelId"),
                  QF_FIELD(Mode, "Mode"))

// A missing address or stream child leaves the record's own as it was.
QF_DOMAIN_XML_MAP(VideoStreamResponseInfoXml, "VideoStreamResponseInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_CHILD(InetAddr, "InetAddr", InetAddrXml),
                  QF_CHILD(AVStreamParam, "AVStreamParam", AVStreamParamXml))
// clang-format on

void registerVideoStreamRequestXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoStreamRequestInfo);
    QF_REGISTER_MAPPER(registrar, VideoStreamParamReq);
    QF_REGISTER_MAPPER(registrar, VideoStreamResponseInfo);
}
