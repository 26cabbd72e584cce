#pragma once
// Mappers of the records that wrap one bare value: a number, a flag, a query type and a
// percentage.

#include "Domain/Records/RecorderParamRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(VLIntergerXml, VLInterger);
QF_DECLARE_DOMAIN_XML(VLBoolXml, VLBool);
QF_DECLARE_DOMAIN_XML(QueryInfoTypeXml, QueryInfoType);
QF_DECLARE_DOMAIN_XML(PercentXml, Percent);

void registerValueWrapperXml(DomainRegistrar& registrar);
