#pragma once
// XML mappers of a camera's motion detection: the parameters and the event in their older
// (rectangles) and newer (cell grid) forms, and the two forms of the abilities.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(MotionDetectionParamXml, MotionDetectionParam);
QF_DECLARE_DOMAIN_XML(MotionDetectionParamV2Xml, MotionDetectionParamV2);
QF_DECLARE_DOMAIN_XML(MotionDetectionEventXml, MotionDetectionEvent);
QF_DECLARE_DOMAIN_XML(MotionDetectionEventV2Xml, MotionDetectionEventV2);
QF_DECLARE_DOMAIN_XML(MotionDetectionAbilityXml, MotionDetectionAbility);
QF_DECLARE_DOMAIN_XML(MotionDetectionAbilityConfigureXml, MotionDetectionAbilityConfigure);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerMotionDetectionXml(DomainRegistrar& registrar);
