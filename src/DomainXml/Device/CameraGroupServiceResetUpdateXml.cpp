/*
 * Maps five flat records to XML and hands their mappers to a registrar. Each map ties a record
 * member to the element that carries it, and the register function then makes one entry per
 * record. No record here nests another, so each form can change without touching the other four.
 */
#include "DomainXml/Device/CameraGroupServiceResetUpdateXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(CameraGroupRelationXml, "CameraGroupRelation", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(SupGroupId, "SupGroupId"))

QF_DOMAIN_XML_MAP(CameraGroupXml, "CameraGroup", QF_BASE_DOMAIN,
                  QF_FIELD(GroupId, "GroupId"),
                  QF_FIELD(GroupName, "GroupName"),
                  QF_FIELD(SupGroupId, "SupGroupId"),
                  QF_FIELD(GroupLevel, "GroupLevel"))

QF_DOMAIN_XML_MAP(DeviceServiceParamXml, "DeviceServiceParam", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmCenterStartFlag, "AlarmCenterStartFlag"))

// One "HoldType" element per code; a list without any keeps the record's codes.
QF_DOMAIN_XML_MAP(DeviceResetCommandInfoXml, "DeviceResetCommandInfo", QF_BASE_DOMAIN,
                  QF_VALUES(HoldTypeList, "HoldTypeList", "HoldType"))

QF_DOMAIN_XML_MAP(UpdateParamXml, "UpdateParam", QF_BASE_DOMAIN,
                  QF_FIELD(UpdateEnableFlag, "UpdateEnableFlag"),
                  QF_FIELD(UpdateServerIP, "UpdateServerIP"),
                  QF_FIELD(UpdateServerPort, "UpdateServerPort"),
                  QF_FIELD(UpdatePeriod, "UpdatePeriod"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))
// clang-format on

void registerCameraGroupServiceResetUpdateXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, CameraGroupRelation);
    // "SupGroupId" also occurs in CameraGroupRelation, but only this record has a "GroupId" of its
    // own beside it.
    QF_REGISTER_MAPPER(registrar, CameraGroup);
    QF_REGISTER_MAPPER(registrar, DeviceServiceParam);
    // Two hold codes travel as two "HoldType" elements inside one "HoldTypeList". Because a list
    // without elements keeps the old codes, reading one into a reused record does not clear it.
    QF_REGISTER_MAPPER(registrar, DeviceResetCommandInfo);
    QF_REGISTER_MAPPER(registrar, UpdateParam);
}
