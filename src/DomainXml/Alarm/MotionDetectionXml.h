#pragma once
// Mappers of a camera's motion detection settings and abilities.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MotionDetectionAbilityConfigureXml, MotionDetectionAbilityConfigure);

void registerMotionDetectionXml(DomainRegistrar& registrar);
