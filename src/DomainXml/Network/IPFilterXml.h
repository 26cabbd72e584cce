#pragma once
// XML mappers of a device's IP address filters: the filter with its block and allow lists
// of address ranges, whether the device supports it, and the older filter of address
// segments.

#include "Domain/Records/NetworkAccessRecords.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

// IpRangeInfoXml has no factory entry: only NetworkPrivilegeInfoXml nests it.
QF_DECLARE_DOMAIN_XML(IpRangeInfoXml, IpRangeInfo);
QF_DECLARE_DOMAIN_XML(NetworkPrivilegeInfoXml, NetworkPrivilegeInfo);
QF_DECLARE_DOMAIN_XML(NetworkPrivilegeAbilityXml, NetworkPrivilegeAbility);
QF_DECLARE_DOMAIN_XML(IPAddrSegmentXml, IPAddrSegment);
QF_DECLARE_DOMAIN_XML(IPFilterParamXml, IPFilterParam);

void registerIPFilterXml(DomainRegistrar& registrar);
