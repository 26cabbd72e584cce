/*
 * Maps the ability records of single PTZ functions, and one user-defined operation, to XML and
 * registers the mappers. The records are flat and independent of each other. Four of them are also
 * children of PTZAbilityParam, so their attributes appear inside that element too.
 */
#include "DomainXml/Ptz/PTZFunctionAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(TraceAbilityParamXml, "TraceAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(TraceMaxSecond, "TraceMaxSecond"),
                  QF_FIELD(TraceMaxCmdNum, "TraceMaxCmdNum"),
                  QF_FIELD(TraceBeginID, "TraceBeginID"),
                  QF_FIELD(TraceEndID, "TraceEndID"),
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(TourAbilityParamXml, "TourAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(TourMaxPresetNum, "TourMaxPresetNum"),
                  QF_FIELD(TourBeginID, "TourBeginID"),
                  QF_FIELD(TourEndID, "TourEndID"),
                  QF_FIELD(Enable, "Enable"))

// Standing alone in a command body the element is named "ScanAbilityParamV2"; the
// content is the same.
QF_DOMAIN_XML_MAP(ScanAbilityParamXml, "ScanAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(MaxScanNum, "MaxScanNum"),
                  QF_FIELD(ScanBeginID, "ScanBeginID"),
                  QF_FIELD(ScanEndID, "ScanEndID"),
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(MaxOpticalMagnificationParamXml, "MaxOpticalMagnificationParam", QF_BASE_DOMAIN,
                  QF_FIELD(MaxOpticalMagnification, "MaxOpticalMagnification"),
                  QF_FIELD(MaxRealOpticalMagnification, "MaxRealOpticalMagnification"))

// A new record holds -1 in both; a missing attribute still reads as 0.
QF_DOMAIN_XML_MAP(UserDefinedPTZXml, "UserDefinedPTZ", QF_BASE_DOMAIN,
                  QF_FIELD(OperateType, "OperateType"),
                  QF_FIELD(OperateCmdID, "OperateCmdID"))
// clang-format on

void registerPTZFunctionAbilityXml(DomainRegistrar& registrar)
{
    // Trace, tour and scan follow one pattern, a limit, a first and a last ID, and Enable, but
    // each prefixes its names differently, so the tables cannot be shared.
    QF_REGISTER_MAPPER(registrar, TraceAbilityParam);
    QF_REGISTER_MAPPER(registrar, TourAbilityParam);
    QF_REGISTER_MAPPER(registrar, ScanAbilityParam);
    QF_REGISTER_MAPPER(registrar, MaxOpticalMagnificationParam);
    // With OperateType="5" and no OperateCmdID, a new record goes from -1 and -1 to 5 and 0. After
    // a read, -1 therefore does not mark a missing attribute.
    QF_REGISTER_MAPPER(registrar, UserDefinedPTZ);
}
