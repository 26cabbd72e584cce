#pragma once
// XML mapper of the analysis library information: a version and one "LIB" element per
// library, with its resolution and common limits in children of their own. Below the
// required "Version" nothing is strict: a missing value takes its default and prints a
// line.

#include "Domain/Records/AnalysisEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(IntelligenceLibInfoXml, IntelligenceLibInfo);

namespace IntelligenceAnalyseAbilityXml {

// Reads every child "LIB" of the element into a new list, in document order (children of
// other names are passed over), with the defaults and lines of a missing value; replaces
// the record's list by it. Never fails.
void parseLibCommonNode(const SafePointer<DomainXmlNode>& element, IntelligenceLibInfo& info);

} // namespace IntelligenceAnalyseAbilityXml

void registerAnalysisLibraryInformationXml(DomainRegistrar& registrar);
