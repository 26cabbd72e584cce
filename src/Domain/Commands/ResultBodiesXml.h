#pragma once
// XML mappers of the records in Domain/Commands/ResultBodies.h.

#include "Domain/Commands/ResultBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtResultXml, EtResult);
QF_DECLARE_DOMAIN_XML(EtResultNumberXml, EtResultNumber);
QF_DECLARE_DOMAIN_XML(EtStateXml, EtState);
QF_DECLARE_DOMAIN_XML(EtStringListXml, EtStringList);
