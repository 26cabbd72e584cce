#include "Domain/Commands/RegisterBodiesXml.h"
#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"
#include "DomainXml/Records/RegistrationParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtDeviceSummaryInfoXml, "EtDeviceSummaryInfo", QF_BASE_DOMAIN,
                  QF_FIELD(MaxChannelNumber, "MaxChannelNumber"),
                  QF_FIELD(DiskNumber, "DiskNumber"),
                  QF_FIELD(NetworkCardNumber, "NetworkCardNumber"),
                  QF_FIELD(AlarmInDeviceNumber, "AlarmInDeviceNumber"),
                  QF_FIELD(AlarmOutputDeviceNumber, "AlarmOutputDeviceNumber"),
                  QF_FIELD(MaxDispatchNumber, "MaxDispatchNumber"),
                  QF_FIELD(MaxPlaybackChannelNumber, "MaxPlaybackChannelNumber"))

QF_DOMAIN_XML_MAP(EtRegisterXml, "EtRegister", QF_BASE_DOMAIN,
                  QF_CHILD(DeviceSummaryInfo, "DeviceSummaryInfo", DeviceSummaryInfoXml),
                  QF_CHILD(DeviceAccessParam, "DeviceAccessParam", DeviceAccessParamXml))

QF_DOMAIN_XML_MAP(EtRegisterRespXml, "EtRegisterResp", QF_BASE_DOMAIN,
                  QF_CHILD(HeartbeatParam, "HeartbeatParam", HeartbeatParamXml),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CommunicationVerifyCode, "CommunicationVerifyCode"))

QF_DOMAIN_XML_MAP(EtHeartbeatReqXml, "EtHeartbeatReq", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(CommunicationVerifyCode, "CommunicationVerifyCode"),
                  QF_CHILD(DeviceWorkState, "DeviceWorkState", DeviceWorkStateXml))
// clang-format on
