/*
 * Hands the registrar each record class declared in FisheyeRecords.h, nested ones such as
 * VideoRect and RegionDewarp included. A record added to that header needs its own line in
 * registerFisheyeRecords to be registered.
 */
#include "Domain/Records/FisheyeRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerFisheyeRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, VideoRect);
    QF_REGISTER_RECORD(registrar, FisheyeDewarpMode);
    QF_REGISTER_RECORD(registrar, FisheyeDewarpModeParam);
    QF_REGISTER_RECORD(registrar, FisheyeMountAbility);
    QF_REGISTER_RECORD(registrar, FisheyeMountParam);
    QF_REGISTER_RECORD(registrar, FisheyePTZPreset);
    QF_REGISTER_RECORD(registrar, FisheyeRegionDewarp);
    QF_REGISTER_RECORD(registrar, FisheyeVideoAbility);
    QF_REGISTER_RECORD(registrar, FisheyeVideoLayout);
    QF_REGISTER_RECORD(registrar, RegionDewarp);
    QF_REGISTER_RECORD(registrar, FisheyeAbility);
}
