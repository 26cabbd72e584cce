#pragma once
// Registration of the command bodies (the Et records) with the record and mapper factories.

#include "DomainXml/DomainRegistrar.h"

void registerCommandDomains(DomainRegistrar& registrar);
