#pragma once
// Mappers of a recorder's abilities: the device ability as a whole, the video output
// ability and the decoding ability of a sub-window.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/SubWinDecodingAbility.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(NVRDeviceAbilityXml, NVRDeviceAbility);
QF_DECLARE_DOMAIN_XML(VideoOutAbilityXml, VideoOutAbility);
QF_DECLARE_DOMAIN_XML(SubWinDecodingAbilityXml, SubWinDecodingAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar);
