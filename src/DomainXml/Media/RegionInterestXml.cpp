/*
 * Ties the region-of-interest records to their XML elements through tables that pair each record
 * member with its name in the element. ROIInfoParamXml is the shared piece: the settings of one
 * stream and those of one camera both list it, so a change to its fields shows in both. The
 * register function then enters the four records in the registrar.
 */
#include "DomainXml/Media/RegionInterestXml.h"

#include "DomainXml/Device/DeviceIdentityXml.h"
#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/VideoAbilityItemXml.h"

using namespace domain_xml;

// The rectangle is replaced only by an "AreaParam" child that is there and reads.
// clang-format off
QF_DOMAIN_XML_MAP(ROIInfoParamXml, "ROIInfoParam", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(StreamID, "StreamID"),
                  QF_FIELD(IndexID, "IndexID"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ROILevel, "ROILevel"),
                  QF_CHILD(AreaParam, "AreaParam", AreaParamXml))

QF_DOMAIN_XML_MAP(ROIConfigureXml, "ROIConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(StreamID, "StreamID"),
                  QF_LIST(ROIInfoParamList, "ROIInfoParamList", ROIInfoParamXml))

QF_DOMAIN_XML_MAP(ROIAbilityXml, "ROIAbility", QF_BASE_DOMAIN,
                  QF_FIELD(Support, "Support"),
                  QF_FIELD(MaxNum, "MaxNum"),
                  QF_FIELD(MaxScale, "MaxScale"),
                  QF_FIELD(MaxLevel, "MaxLevel"),
                  QF_LIST(ROILevelQPList, "ROILevelQPList", ROILevelQPXml))

QF_DOMAIN_XML_MAP(DeviceROIInfoParamXml, "DeviceROIInfoParam", QF_BASE_DOMAIN,
                  QF_CHILD(CameraInfo, "CameraInfo", CameraInfoXml),
                  QF_LIST(ROIInfoParamList, "ROIInfoParamList", ROIInfoParamXml))
// clang-format on

void registerRegionInterestXml(DomainRegistrar& registrar)
{
    // The maps above name ROIInfoParamXml directly as their list item; this entry serves the
    // region as a record on its own.
    QF_REGISTER_MAPPER(registrar, ROIInfoParam);
    QF_REGISTER_MAPPER(registrar, ROIConfigure);
    // ROILevelQP is entered by registerVideoAbilityItemXml, not here.
    QF_REGISTER_MAPPER(registrar, ROIAbility);
    QF_REGISTER_MAPPER(registrar, DeviceROIInfoParam);
}
