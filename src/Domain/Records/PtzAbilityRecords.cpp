/*
 * Enters PTZAbilityParam and nine records used inside it into the registrar passed in;
 * PTZStageToSpeedParam is among them although it sits deeper, in the lists of PTZSpeedParam and
 * MagnifyPTSpeedParam.
 */
#include "Domain/Records/PtzAbilityRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The members that exist only inside PTZAbilityParam have no row.
void registerPtzAbilityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PTZAbilityParam);
    QF_REGISTER_RECORD(registrar, MaxOpticalMagnificationParam);
    QF_REGISTER_RECORD(registrar, PTZSpeedParam);
    QF_REGISTER_RECORD(registrar, PTZStageToSpeedParam);
    QF_REGISTER_RECORD(registrar, TraceAbilityParam);
    QF_REGISTER_RECORD(registrar, TourAbilityParam);
    QF_REGISTER_RECORD(registrar, ScanAbilityParam);
    QF_REGISTER_RECORD(registrar, BrushParam);
    QF_REGISTER_RECORD(registrar, LightParam);
    QF_REGISTER_RECORD(registrar, PTZProtocol);
}
