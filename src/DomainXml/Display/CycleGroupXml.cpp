/*
 * Maps three flat records that refer to each other by number instead of nesting: a picture names
 * its group in SupGroupId, and a camera assignment names both group and picture, with SequenceId
 * beside them. Reading one record therefore does not check that the group or picture it names
 * exists.
 */
#include "DomainXml/Display/CycleGroupXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(CycleGroupXml, "CycleGroup", QF_BASE_DOMAIN,
                  QF_FIELD(GroupId, "GroupId"),
                  QF_FIELD(GroupName, "GroupName"),
                  QF_FIELD(DisplayPictureNum, "DisplayPictureNum"),
                  QF_FIELD(CycleInterval, "CycleInterval"))

QF_DOMAIN_XML_MAP(CyclePictureParamXml, "CyclePictureParam", QF_BASE_DOMAIN,
                  QF_FIELD(PictureId, "PictureId"),
                  QF_FIELD(PictureName, "PictureName"),
                  QF_FIELD(SupGroupId, "SupGroupId"))

// "DeviceId" and "CameraId" end in lower-case letters here.
QF_DOMAIN_XML_MAP(CycleCameraGroupRelationXml, "CycleCameraGroupRelation", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(SupGroupId, "SupGroupId"),
                  QF_FIELD(PictureId, "PictureId"),
                  QF_FIELD(SequenceId, "SequenceId"))
// clang-format on

void registerCycleGroupXml(DomainRegistrar& registrar)
{
    // A new mapper needs a line here besides its table, as the tables do not name the registrar.
    QF_REGISTER_MAPPER(registrar, CycleGroup);
    QF_REGISTER_MAPPER(registrar, CyclePictureParam);
    QF_REGISTER_MAPPER(registrar, CycleCameraGroupRelation);
}
