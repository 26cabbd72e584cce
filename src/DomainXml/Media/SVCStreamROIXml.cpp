#include "DomainXml/Media/SVCStreamROIXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(SVCStreamParamXml, "SVCStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(SourceStreamID, "SourceStreamID"),
                  QF_FIELD(SVCStreamID, "SVCStreamID"),
                  QF_FIELD(FrameSkipInterval, "FrameSkipInterval"),
                  QF_FIELD(SVCStreamName, "SVCStreamName"))

void registerSVCStreamROIXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SVCStreamParam);
}
