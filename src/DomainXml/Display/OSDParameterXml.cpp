#include "DomainXml/Display/OSDParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(OSDInfoXml, "OSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(AreaID, "AreaID"),
                  QF_FIELD(ArrowID, "ArrowID"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ShowMode, "ShowMode"),
                  QF_FIELD(Info, "Info"))

QF_DOMAIN_XML_MAP(OSDPrintTimeXml, "OSDPrintTime", QF_BASE_DOMAIN,
                  QF_FIELD(OSDType, "OSDType"),
                  QF_FIELD(Time, "Time"))

void registerOSDParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDInfo);
    QF_REGISTER_MAPPER(registrar, OSDPrintTime);
}
