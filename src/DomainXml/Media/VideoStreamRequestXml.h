#pragma once
// Mappers of the requests that open a video stream and of the answer that gives its
// address and parameters.

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VideoStreamRequestInfoXml, VideoStreamRequestInfo);
QF_DECLARE_DOMAIN_XML(VideoStreamParamReqXml, VideoStreamParamReq);
QF_DECLARE_DOMAIN_XML(VideoStreamResponseInfoXml, VideoStreamResponseInfo);

void registerVideoStreamRequestXml(DomainRegistrar& registrar);
