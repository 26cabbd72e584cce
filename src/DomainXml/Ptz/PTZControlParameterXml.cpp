#include "DomainXml/Ptz/PTZControlParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

// "PanPosion" and "TiltPosion" are the device's spellings.
QF_DOMAIN_XML_MAP(PTZPointParamXml, "PTZPointParam", QF_BASE_DOMAIN,
                  QF_FIELD(PanPosion, "PanPosion"),
                  QF_FIELD(TiltPosion, "TiltPosion"),
                  QF_FIELD(ZoomValue, "ZoomValue"),
                  QF_FIELD(DZoomValue, "DZoomValue"),
                  QF_FIELD(DayFocusValue, "DayFocusValue"),
                  QF_FIELD(NightFocusValue, "NightFocusValue"))

void registerPTZControlParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZPointParam);
}
