/*
 * Maps the record mode, the recording channel request, a channel's streams and its name to XML.
 * The request and the stream record are built from lists whose item mappers come from the core and
 * media headers, so a change to those items also changes these elements.
 */
#include "DomainXml/Recorder/RecordingChannelStreamXml.h"

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SVCStreamROIXml.h"
#include "DomainXml/Media/StreamXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(RecordModeXml, "RecordMode", QF_BASE_DOMAIN,
                  QF_FIELD(RecordMode, "RecordMode"))

// The channel list is "ChannelInfolist", with a lower-case "l".
QF_DOMAIN_XML_MAP(RecordChannelReqXml, "RecordChannelReq", QF_BASE_DOMAIN,
                  QF_FIELD(BeginDate, "BeginDate"),
                  QF_LIST(ChannelInfolist, "ChannelInfolist", ChannelInfoXml),
                  QF_FIELD(RecordChannelType, "RecordChannelType"))

// Unlike the channel request's list, an absent stream list keeps the record's streams.
QF_DOMAIN_XML_MAP(ChannelStreamParamXml, "ChannelStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelID, "ChannelID"),
                  QF_LIST(AVStreamParamVec, "AVStreamParamVec", AVStreamParamXml, KeepOnFailure),
                  QF_LIST(SVCStreamParamVec, "SVCStreamParamVec", SVCStreamParamXml, KeepOnFailure))

QF_DOMAIN_XML_MAP(ChannelNameXml, "ChannelName", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelName, "ChannelName"))
// clang-format on

void registerRecordingChannelStreamXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RecordMode);
    // The channel list has no KeepOnFailure: a request without it does not keep the record's
    // earlier channels.
    QF_REGISTER_MAPPER(registrar, RecordChannelReq);
    // Each stream list keeps its content independently: an element without SVCStreamParamVec
    // leaves the SVC streams alone even when AVStreamParamVec is present.
    QF_REGISTER_MAPPER(registrar, ChannelStreamParam);
    QF_REGISTER_MAPPER(registrar, ChannelName);
}
