#pragma once
// Registration of the parameter records of Domain/Records/ with the record and mapper factories.

#include "DomainXml/DomainRegistrar.h"

void registerParameterRecordDomains(DomainRegistrar& registrar);
