#include "Domain/Commands/LiveVideoBodiesXml.h"
#include "DomainXml/CoreDomainXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtDataChannelReqXml, "EtDataChannelReq", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelID, "ChannelID"),
                  QF_FIELD(LinkMode, "LinkMode"))

QF_DOMAIN_XML_MAP(EtVideoStreamReqXml, "EtVideoStreamReq", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelID, "ChannelID"),
                  QF_FIELD(StreamID, "StreamID"),
                  QF_FIELD(StreamFormat, "StreamFormat"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(EtMakeKeyFrameXml, "EtMakeKeyFrame", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(ConsumerId, "ConsumerId"))

QF_DOMAIN_XML_MAP(EtStreamURIReqXml, "EtStreamURIReq", QF_BASE_DOMAIN,
                  QF_CHILD(InetAddr, "InetAddr", InetAddrXml),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(Password, "Password"),
                  QF_FIELD(CameraID, "CameraID"),
                  QF_FIELD(StreamID, "StreamID"),
                  QF_FIELD(RtspTransferProtocol, "RtspTransferProtocol"))

QF_DOMAIN_XML_MAP(EtStreamURIRespXml, "EtStreamURIResp", QF_BASE_DOMAIN,
                  QF_FIELD(StreamURI, "StreamURI"))

QF_DOMAIN_XML_MAP(EtVideoStreamRespParamXml, "EtVideoStreamRespParam", QF_BASE_DOMAIN,
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_CHILD(StreamAddr, "StreamAddr", InetAddrXml))

QF_DOMAIN_XML_MAP(EtConsumerIdXml, "EtConsumerId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(EtHeadDateXml, "EtHeadDate", QF_BASE_DOMAIN,
                  QF_FIELD(HeadDate, "HeadDate"))

QF_DOMAIN_XML_MAP(EtDataChannelIdXml, "EtDataChannelId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(EtDataLengthXml, "EtDataLength", QF_BASE_DOMAIN,
                  QF_FIELD(Length, "Length"))

QF_DOMAIN_XML_MAP(EtDataLengthExXml, "EtDataLengthEx", QF_BASE_DOMAIN,
                  QF_FIELD(DataLength, "DataLength"))

QF_DOMAIN_XML_MAP(EtVideoControlXml, "EtVideoControl", QF_BASE_DOMAIN,
                  QF_FIELD(ControllType, "ControllType"),
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_FIELD(TransferMode, "TransferMode"))
// clang-format on
