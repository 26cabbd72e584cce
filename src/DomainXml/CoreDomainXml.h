/*
 * Pairs each mapper with the record type it maps, so that another mapping file can nest one of
 * these records by including this header.
 */
#pragma once
// Mappers of the core records shared by the device layers.

#include "Domain/DeviceBaseInfo.h"
#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/HardwareCapability.h"
#include "Domain/HostNetwork.h"
#include "Domain/UserParam.h"
#include "DomainXml/DomainXmlKit.h"

// DeviceInfoXml nests this mapper as its "DeviceAddr" child, so a change to the address form
// changes that record's XML too.
QF_DECLARE_DOMAIN_XML(InetAddrXml, InetAddr);
QF_DECLARE_DOMAIN_XML(DeviceInfoExXml, DeviceInfoEx);
QF_DECLARE_DOMAIN_XML(UserParamXml, UserParam);
QF_DECLARE_DOMAIN_XML(VersionXml, Version);
QF_DECLARE_DOMAIN_XML(ChannelInfoXml, ChannelInfo);
QF_DECLARE_DOMAIN_XML(DeviceBaseInfoXml, DeviceBaseInfo);
QF_DECLARE_DOMAIN_XML(DeviceSummaryInfoXml, DeviceSummaryInfo);
QF_DECLARE_DOMAIN_XML(HostNetworkXml, HostNetwork);
QF_DECLARE_DOMAIN_XML(HardwareCapabilityXml, HardwareCapability);
