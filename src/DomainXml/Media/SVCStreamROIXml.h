#pragma once
// Mappers of a camera channel's SVC streams and of its regions of interest; their list
// forms carry the configuration items "SVCStream" and "ROI".

#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CameraSVCStreamParamXml, CameraSVCStreamParam);
QF_DECLARE_DOMAIN_XML(SVCStreamParamXml, SVCStreamParam);
QF_DECLARE_DOMAIN_XML(CameraROIInfoParamXml, CameraROIInfoParam);

void registerSVCStreamROIXml(DomainRegistrar& registrar);
