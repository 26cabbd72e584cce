#include "DomainXml/Records/RegistrationParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(DeviceAccessParamXml, "DeviceAccessParam", QF_BASE_DOMAIN,
                  QF_FIELD(LocalIp, "LocalIp"),
                  QF_FIELD(ControlPort, "ControlPort"),
                  QF_FIELD(VideoTransferPort, "VideoTransferPort"),
                  QF_FIELD(AudioTransferPort, "AudioTransferPort"),
                  QF_FIELD(HttpPort, "HttpPort"))

QF_DOMAIN_XML_MAP(HeartbeatParamXml, "HeartbeatParam", QF_BASE_DOMAIN,
                  QF_FIELD(HeartbeatEnableFlag, "HeartbeatEnableFlag"),
                  QF_FIELD(HeartbeatServerIp, "HeartbeatServerIp"),
                  QF_FIELD(HeartbeatServerPort, "HeartbeatServerPort"),
                  QF_FIELD(HeartbeatInterval, "HeartbeatInterval"),
                  QF_FIELD(HeartbeatAckTimeout, "HeartbeatAckTimeout"),
                  QF_FIELD(HeartbeatTimeoutCount, "HeartbeatTimeoutCount"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))
// clang-format on
