#include "Domain/Commands/SerialPtzBodiesXml.h"
#include "DomainXml/Records/RS485DeviceXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtPTZChannelReqXml, "EtPTZChannelReq", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(EtPTZOperationXml, "EtPTZOperation", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZOperation, "PTZOperation"),
                  QF_FIELD(Name, "Name"))

QF_DOMAIN_XML_MAP(EtRS485ChannelCloseXml, "EtRS485ChannelClose", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(ConsumerId, "ConsumerId"))

QF_DOMAIN_XML_MAP(EtRS485ChannelReqXml, "EtRS485ChannelReq", QF_BASE_DOMAIN,
                  QF_CHILD(RS485Device, "RS485Device", RS485DeviceXml),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(EtRS485DataXml, "EtRS485Data", QF_BASE_DOMAIN,
                  QF_FIELD(DataLen, "DataLen"),
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(EtCOMCloseReqXml, "EtCOMCloseReq", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(ComType, "ComType"))

QF_DOMAIN_XML_MAP(EtCommunicationModeXml, "EtCommunicationMode", QF_BASE_DOMAIN,
                  QF_FIELD(Mode, "Mode"))

QF_DOMAIN_XML_MAP(EtCOMOpenReqXml, "EtCOMOpenReq", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(ComType, "ComType"),
                  QF_FIELD(OpenMode, "OpenMode"))

QF_DOMAIN_XML_MAP(EtComIdXml, "EtComId", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"))
// clang-format on
