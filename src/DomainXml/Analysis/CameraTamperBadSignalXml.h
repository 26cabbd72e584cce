#pragma once
// XML mappers of the camera tamper and bad signal rules: rules without regions, the event
// part and one attribute each, and their abilities.

#include "Domain/Records/SignalTamperRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CameraTamperParamXml, CameraTamperParam);
QF_DECLARE_DOMAIN_XML(CameraTamperAbilityXml, CameraTamperAbility);
QF_DECLARE_DOMAIN_XML(SignalBadParamXml, SignalBadParam);
QF_DECLARE_DOMAIN_XML(SignalBadAbilityXml, SignalBadAbility);

void registerCameraTamperBadSignalXml(DomainRegistrar& registrar);
