#pragma once
// Mapper of the encoding settings of one audio and video stream.

#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AVStreamParamXml, AVStreamParam);

void registerStreamXml(DomainRegistrar& registrar);
