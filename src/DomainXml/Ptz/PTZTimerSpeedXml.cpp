#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(PTZStageToSpeedParamXml, "PTZStageToSpeedParam", QF_BASE_DOMAIN,
                  QF_FIELD(Stage, "Stage"),
                  QF_FIELD(PanSpeed, "PanSpeed"),
                  QF_FIELD(TiltSpeed, "TiltSpeed"))

void registerPTZTimerSpeedXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZStageToSpeedParam);
}
