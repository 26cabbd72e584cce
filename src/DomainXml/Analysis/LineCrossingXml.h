#pragma once
// A crossing line: a segment from a start point to an end point. The record keeps its
// coordinates as reals, the element carries them as whole numbers (cut toward zero).
// Nothing is required; a present line element always reads.

#include "Domain/Records/AnalysisGeometryRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LineCrossXml, LineCross);

void registerLineCrossingXml(DomainRegistrar& registrar);
