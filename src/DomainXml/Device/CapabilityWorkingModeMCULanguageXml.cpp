/*
 * Maps what a device can do and which modes, microcontrollers and languages it has. The two
 * ability records and DeviceMcuInfo are lists whose entries are written by the mapper of the
 * single item, so a change to an item's form also changes the list that holds it. WebAbilityXml
 * borrows LayoutAbilityXml from the display mappers and is the one map here that the register
 * function leaves out.
 */
#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"

#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/DomainRegistrar.h"

// One "SupportFunction" element per number; a list without any keeps the record's numbers.
// clang-format off
QF_DOMAIN_XML_MAP(SoftwareCapabilityXml, "SoftwareCapability", QF_BASE_DOMAIN,
                  QF_FIELD(LoginUserMaxNum, "LoginUserMaxNum"),
                  QF_FIELD(PreviewMaxNum, "PreviewMaxNum"),
                  QF_FIELD(PlaybackMaxNum, "PlaybackMaxNum"),
                  QF_VALUES(SupportFunctionList, "SupportFunctionList", "SupportFunction"))

QF_DOMAIN_XML_MAP(WorkingModeXml, "WorkingMode", QF_BASE_DOMAIN,
                  QF_FIELD(ModeID, "ModeID"),
                  QF_FIELD(ModeName, "ModeName"))

QF_DOMAIN_XML_MAP(WorkingModeAbilityXml, "WorkingModeAbility", QF_BASE_DOMAIN,
                  QF_LIST(WorkingModeList, "WorkingModeList", WorkingModeXml))

QF_DOMAIN_XML_MAP(McuInfoXml, "McuInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ArmName, "ArmName"),
                  QF_FIELD(ArmAppVer, "ArmAppVer"))

QF_DOMAIN_XML_MAP(DeviceMcuInfoXml, "DeviceMcuInfo", QF_BASE_DOMAIN,
                  QF_LIST(McuInfoList, "McuInfoList", McuInfoXml))

QF_DOMAIN_XML_MAP(LanguageTypeXml, "LanguageType", QF_BASE_DOMAIN,
                  QF_FIELD(LanguageID, "LanguageID"),
                  QF_FIELD(LanguageName, "LanguageName"))

QF_DOMAIN_XML_MAP(LanguageAbilityXml, "LanguageAbility", QF_BASE_DOMAIN,
                  QF_LIST(LanguageTypeList, "LanguageTypeList", LanguageTypeXml))

QF_DOMAIN_XML_MAP(LanguageIdXml, "LanguageId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

// A missing "LayoutAbility" keeps the record's layout ability.
QF_DOMAIN_XML_MAP(WebAbilityXml, "WebAbility", QF_BASE_DOMAIN,
                  QF_CHILD(LayoutAbility, "LayoutAbility", LayoutAbilityXml),
                  QF_FIELD(MaxPlaybackChannelNum, "MaxPlaybackChannelNum"),
                  QF_FIELD(MaxLoginNum, "MaxLoginNum"))
// clang-format on

void registerCapabilityWorkingModeMCULanguageXml(DomainRegistrar& registrar)
{
    // Three plain limits come before the function numbers. With functions 2 and 5 the list holds
    // two "SupportFunction" elements, each with a bare number and no mapper of its own.
    QF_REGISTER_MAPPER(registrar, SoftwareCapability);
    QF_REGISTER_MAPPER(registrar, WorkingMode);
    // Each entry of "WorkingModeList" is a whole WorkingMode record with its "ModeID" and
    // "ModeName", unlike the bare numbers in "SupportFunctionList".
    QF_REGISTER_MAPPER(registrar, WorkingModeAbility);
    QF_REGISTER_MAPPER(registrar, McuInfo);
    QF_REGISTER_MAPPER(registrar, DeviceMcuInfo);
    QF_REGISTER_MAPPER(registrar, LanguageType);
    QF_REGISTER_MAPPER(registrar, LanguageAbility);
    // This record carries its number in an "Id" child, while LanguageType spells its own
    // "LanguageID"; the two element names are not interchangeable.
    QF_REGISTER_MAPPER(registrar, LanguageId);
}
