/*
 * Enters the eleven on-screen display records into the registrar passed in, the nested ones such
 * as RGBColor and OSDInfo as well as the outer OSDUserParam and OSDAbility.
 */
#include "Domain/Records/OsdRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerOsdRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, CanvasProper);
    QF_REGISTER_RECORD(registrar, OSDAbility);
    QF_REGISTER_RECORD(registrar, OSDFontAbility);
    QF_REGISTER_RECORD(registrar, OSDFormatAbility);
    QF_REGISTER_RECORD(registrar, OSDGlobalParam);
    QF_REGISTER_RECORD(registrar, OSDInfo);
    QF_REGISTER_RECORD(registrar, OSDTimeFormatType);
    QF_REGISTER_RECORD(registrar, RGBColor);
    QF_REGISTER_RECORD(registrar, VideoOSDFontType);
    QF_REGISTER_RECORD(registrar, OSDType);
    QF_REGISTER_RECORD(registrar, OSDUserParam);
}
