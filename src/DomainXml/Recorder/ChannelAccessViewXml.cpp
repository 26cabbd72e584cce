#include "DomainXml/Recorder/ChannelAccessViewXml.h"

#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// The global settings are replaced only by a child that is there and reads; the canvas
// list by what its element held, so a missing element empties it.
QF_DOMAIN_XML_MAP(OSDUserParamXml, "OSDUserParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(OSDGlobalParam, "OSDGlobalParam", OSDGlobalParamXml),
                  QF_LIST(CanvasProperList, "CanvasProperList", CanvasProperXml))

void registerChannelAccessViewXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, OSDUserParam);
}
