#pragma once
// Mappers of the region-of-interest records: a region of a stream's picture, the regions
// of one stream and of one camera, and the region-of-interest ability.

#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/VideoAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ROIInfoParamXml, ROIInfoParam);
QF_DECLARE_DOMAIN_XML(ROIConfigureXml, ROIConfigure);
QF_DECLARE_DOMAIN_XML(ROIAbilityXml, ROIAbility);
QF_DECLARE_DOMAIN_XML(DeviceROIInfoParamXml, DeviceROIInfoParam);

void registerRegionInterestXml(DomainRegistrar& registrar);
