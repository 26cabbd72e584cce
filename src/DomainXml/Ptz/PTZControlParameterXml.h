#pragma once
// Mappers of the PTZ control settings: a channel's PTZ link and parameter set, a PTZ
// position, a protocol entry, the PTZ keyboard, the north position, the keeper and the
// pan and tilt check. The parameter set's list form carries the configuration item
// "PTZ", the keyboard's element form the item "PTZKeyboard".

#include "Domain/Records/PtzAbilityRecords.h"
#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZParamXml, PTZParam);
QF_DECLARE_DOMAIN_XML(PTZParamExXml, PTZParamEx);
QF_DECLARE_DOMAIN_XML(PTZPointParamXml, PTZPointParam);
QF_DECLARE_DOMAIN_XML(PTZProtocolXml, PTZProtocol);
QF_DECLARE_DOMAIN_XML(PTZKeyboardParamXml, PTZKeyboardParam);
QF_DECLARE_DOMAIN_XML(PTZNorthXml, PTZNorth);
QF_DECLARE_DOMAIN_XML(PTZKeeperXml, PTZKeeper);
QF_DECLARE_DOMAIN_XML(PTCheckParamXml, PTCheckParam);

void registerPTZControlParameterXml(DomainRegistrar& registrar);
