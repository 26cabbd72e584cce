#pragma once
// XML mappers of the on-screen display parameters: one overlay text.

#include "Domain/Records/OsdRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(OSDInfoXml, OSDInfo);
