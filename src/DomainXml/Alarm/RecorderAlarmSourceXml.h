#pragma once
// Mapper of the common part of the recorder's alarm sources.

#include "Domain/Records/AlarmSourceEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(AlarmSourceParamXml, AlarmSourceParam);

void registerRecorderAlarmSourceXml(DomainRegistrar& registrar);
