/*
 * Binds each live video record to its mapper, whose field map is in the matching .cpp.
 */
#pragma once
// XML mappers of the records in Domain/Commands/LiveVideoBodies.h.

#include "Domain/Commands/LiveVideoBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtDataChannelReqXml, EtDataChannelReq);
QF_DECLARE_DOMAIN_XML(EtVideoStreamReqXml, EtVideoStreamReq);
QF_DECLARE_DOMAIN_XML(EtMakeKeyFrameXml, EtMakeKeyFrame);
// The address is a nested element handled by InetAddrXml, while the other fields are plain values.
QF_DECLARE_DOMAIN_XML(EtStreamURIReqXml, EtStreamURIReq);
QF_DECLARE_DOMAIN_XML(EtStreamURIRespXml, EtStreamURIResp);
QF_DECLARE_DOMAIN_XML(EtVideoStreamRespParamXml, EtVideoStreamRespParam);
QF_DECLARE_DOMAIN_XML(EtConsumerIdXml, EtConsumerId);
QF_DECLARE_DOMAIN_XML(EtHeadDateXml, EtHeadDate);
QF_DECLARE_DOMAIN_XML(EtDataChannelIdXml, EtDataChannelId);
QF_DECLARE_DOMAIN_XML(EtDataLengthXml, EtDataLength);
// Maps DataLength like any other field; the narrowing to 32 bits is described at the record.
QF_DECLARE_DOMAIN_XML(EtDataLengthExXml, EtDataLengthEx);
QF_DECLARE_DOMAIN_XML(EtVideoControlXml, EtVideoControl);
