#pragma once
// Mappers of a recorder's cycle groups, their pictures and the cameras assigned to them.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(CycleGroupXml, CycleGroup);
QF_DECLARE_DOMAIN_XML(CyclePictureParamXml, CyclePictureParam);
QF_DECLARE_DOMAIN_XML(CycleCameraGroupRelationXml, CycleCameraGroupRelation);

void registerCycleGroupXml(DomainRegistrar& registrar);
