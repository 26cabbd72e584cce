#include "DomainXml/Analysis/FisheyeAbilitiesXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(FisheyeDewarpModeXml, "FisheyeDewarpMode", QF_BASE_DOMAIN,
                  QF_FIELD(DewarpMode, "DewarpMode"),
                  QF_FIELD(Moveable, "Moveable"))

QF_DOMAIN_XML_MAP(FisheyeVideoAbilityXml, "FisheyeVideoAbility", QF_BASE_DOMAIN,
                  QF_FIELD(FisheyeVideoMode, "FisheyeVideoMode"),
                  QF_LIST(DewarpModeList, "DewarpModeList", FisheyeDewarpModeXml))

// The mount types: one "FisheyeMountType" child per value, carrying it in an attribute
// of the same name; a list element without such children keeps the list.
QF_DOMAIN_XML_MAP(FisheyeMountAbilityXml, "FisheyeMountAbility", QF_BASE_DOMAIN,
                  QF_VALUES(FisheyeMountTypeList, "FisheyeMountTypeList", "FisheyeMountType"))

// Inside a fisheye ability the mount ability is the child "FishMountAbility"; as a list
// item it is "FisheyeMountAbility".
QF_DOMAIN_XML_MAP(FisheyeAbilityXml, "FisheyeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(FisheyeSupportFlag, "FisheyeSupportFlag"),
                  QF_CHILD(FishMountAbility, "FishMountAbility", FisheyeMountAbilityXml),
                  QF_LIST(FisheyeVideoAbilityList, "FisheyeVideoAbilityList", FisheyeVideoAbilityXml))
// clang-format on

void registerFisheyeAbilitiesXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, FisheyeDewarpMode);
    QF_REGISTER_MAPPER(registrar, FisheyeVideoAbility);
    QF_REGISTER_MAPPER(registrar, FisheyeMountAbility);
    QF_REGISTER_MAPPER(registrar, FisheyeAbility);
}
