#pragma once
// Mapper of one SVC stream.

#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SVCStreamParamXml, SVCStreamParam);

void registerSVCStreamROIXml(DomainRegistrar& registrar);
