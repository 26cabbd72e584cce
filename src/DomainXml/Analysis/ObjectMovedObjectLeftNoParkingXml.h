#pragma once
// XML mappers of the object moved, object left and no-parking rules: three kinds that
// share one element format and differ only in names, numbers and message heads.

#include "Domain/Records/ObjectRuleRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ObjMovedRegionParamXml, ObjMovedRegionParam);
QF_DECLARE_DOMAIN_XML(ObjMovedParamXml, ObjMovedParam);
QF_DECLARE_DOMAIN_XML(ObjMovedAbilityXml, ObjMovedAbility);
QF_DECLARE_DOMAIN_XML(ObjLeftRegionParamXml, ObjLeftRegionParam);
QF_DECLARE_DOMAIN_XML(ObjLeftParamXml, ObjLeftParam);
QF_DECLARE_DOMAIN_XML(ObjLeftAbilityXml, ObjLeftAbility);
QF_DECLARE_DOMAIN_XML(NoParkingRegionParamXml, NoParkingRegionParam);
QF_DECLARE_DOMAIN_XML(NoParkingParamXml, NoParkingParam);
QF_DECLARE_DOMAIN_XML(NoParkingAbilityXml, NoParkingAbility);

void registerObjectMovedObjectLeftNoParkingXml(DomainRegistrar& registrar);
