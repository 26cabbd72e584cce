#include "DomainXml/Recorder/RecordingChannelStreamXml.h"

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(RecordModeXml, "RecordMode", QF_BASE_DOMAIN,
                  QF_FIELD(RecordMode, "RecordMode"))

// The channel list is "ChannelInfolist", with a lower-case "l".
QF_DOMAIN_XML_MAP(RecordChannelReqXml, "RecordChannelReq", QF_BASE_DOMAIN,
                  QF_FIELD(BeginDate, "BeginDate"),
                  QF_LIST(ChannelInfolist, "ChannelInfolist", ChannelInfoXml),
                  QF_FIELD(RecordChannelType, "RecordChannelType"))

QF_DOMAIN_XML_MAP(ChannelNameXml, "ChannelName", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelName, "ChannelName"))

void registerRecordingChannelStreamXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RecordMode);
    QF_REGISTER_MAPPER(registrar, RecordChannelReq);
    QF_REGISTER_MAPPER(registrar, ChannelName);
}
