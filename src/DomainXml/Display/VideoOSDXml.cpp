#include "DomainXml/Display/VideoOSDXml.h"

#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(VideoOSDInfoXml, "VideoOSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(OSDInfoList, "OSDInfoList", OSDInfoXml))

void registerVideoOSDXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoOSDInfo);
}
