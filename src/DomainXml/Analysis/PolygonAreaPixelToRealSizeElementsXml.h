#pragma once
// The geometry that the analysis rules nest: a polygon area (one child per corner,
// whatever its tag on reading, at least one) and a segment of the picture with the real
// size it stands for. Neither has a factory entry; their parents call them.

#include "Domain/Records/AnalysisGeometryRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PolygonAreaXml, PolygonArea);
QF_DECLARE_DOMAIN_XML(PixelToRealSizeXml, PixelToRealSize);

// Registers nothing: both travel only inside their parents.
void registerPolygonAreaPixelToRealSizeElementsXml(DomainRegistrar& registrar);
