/*
 * Couples each mapper to its body class; in AudioStreamBodiesXml.cpp only EtInterPhoneResp needs
 * child mappers, for its address and its audio record.
 */
#pragma once
// XML mappers of the records in Domain/Commands/AudioStreamBodies.h.

#include "Domain/Commands/AudioStreamBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtMicrophoneReqXml, EtMicrophoneReq);
QF_DECLARE_DOMAIN_XML(EtAudioStreamReqXml, EtAudioStreamReq);
QF_DECLARE_DOMAIN_XML(EtIntelligenceAnalyseStreamReqXml, EtIntelligenceAnalyseStreamReq);
QF_DECLARE_DOMAIN_XML(EtInterPhoneReqXml, EtInterPhoneReq);
QF_DECLARE_DOMAIN_XML(EtInterPhoneRespXml, EtInterPhoneResp);
