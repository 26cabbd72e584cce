#pragma once
// XML mappers of the parts of a camera picture that motion and occlusion detection watch:
// a rectangle, and a grid of cells with a byte mask that travels in Base64.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AnalysisGeometryRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(DetectionAreaXml, DetectionArea);
QF_DECLARE_DOMAIN_XML(DetectionAreaV2Xml, DetectionAreaV2);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerDetectionAreaXml(DomainRegistrar& registrar);
