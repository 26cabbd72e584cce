#include "Domain/Commands/AudioStreamBodiesXml.h"
#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/Records/AudioInfoXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtMicrophoneReqXml, "EtMicrophoneReq", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(EncodeType, "EncodeType"),
                  QF_FIELD(StreamFormat, "StreamFormat"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(EtAudioStreamReqXml, "EtAudioStreamReq", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(ConsumerId, "ConsumerId"))

QF_DOMAIN_XML_MAP(EtIntelligenceAnalyseStreamReqXml, "EtIntelligenceAnalyseStreamReq", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(EtInterPhoneReqXml, "EtInterPhoneReq", QF_BASE_DOMAIN,
                  QF_FIELD(DecodeType, "DecodeType"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(EtInterPhoneRespXml, "EtInterPhoneResp", QF_BASE_DOMAIN,
                  QF_CHILD(RTPAddr, "RTPAddr", InetAddrXml),
                  QF_FIELD(RTPAddrLen, "RTPAddrLen"),
                  QF_CHILD(AudioInfo, "AudioInfo", AudioInfoXml),
                  QF_FIELD(AudioInfoLen, "AudioInfoLen"))
// clang-format on
