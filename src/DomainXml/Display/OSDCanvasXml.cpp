#include "DomainXml/Display/OSDCanvasXml.h"

#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(AreaParamXml, "AreaParam", QF_BASE_DOMAIN,
                  QF_FIELD(TopX, "TopX"),
                  QF_FIELD(TopY, "TopY"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"))

// The one mapper of these records that reports what it misses: each int attribute, the
// text list and a failed list read; it reads on all the same.
QF_DOMAIN_XML_MAP(CanvasProperXml, "CanvasProper", QF_BASE_DOMAIN,
                  QF_CHILD(AreaParam, "AreaParam", AreaParamXml),
                  QF_FIELD(FrontWidth, "FrontWidth", ReportProperty),
                  QF_FIELD(FrontHeight, "FrontHeight", ReportProperty),
                  QF_FIELD(AlignMode, "AlignMode", ReportProperty),
                  QF_FIELD(AreaID, "AreaID", ReportProperty),
                  QF_LIST(OSDInfoList, "OSDInfoList", OSDInfoXml, ReportWrite | ReportList))

void registerOSDCanvasXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AreaParam);
    QF_REGISTER_MAPPER(registrar, CanvasProper);
}
