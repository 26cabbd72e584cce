#include "DomainXml/Ptz/PTZControlParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

// PTZProtocol is the number of a protocol, not a protocol record.
QF_DOMAIN_XML_MAP(PTZParamXml, "PTZParam", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"))

void registerPTZControlParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZParam);
}
