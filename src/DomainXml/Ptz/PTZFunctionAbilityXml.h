#pragma once
// Mappers of single PTZ function abilities (trace, tour, scan, maximum optical
// magnification) and of a user-defined PTZ operation.

#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(TraceAbilityParamXml, TraceAbilityParam);
QF_DECLARE_DOMAIN_XML(TourAbilityParamXml, TourAbilityParam);
QF_DECLARE_DOMAIN_XML(ScanAbilityParamXml, ScanAbilityParam);
QF_DECLARE_DOMAIN_XML(MaxOpticalMagnificationParamXml, MaxOpticalMagnificationParam);
QF_DECLARE_DOMAIN_XML(UserDefinedPTZXml, UserDefinedPTZ);

void registerPTZFunctionAbilityXml(DomainRegistrar& registrar);
