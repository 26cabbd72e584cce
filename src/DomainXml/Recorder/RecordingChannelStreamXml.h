#pragma once
// Mappers of the record mode, of a request about recording channels, of the streams of one
// channel and of a channel name.

#include "Domain/Records/RecorderParamRecords.h"
#include "Domain/Records/RecordingRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(RecordModeXml, RecordMode);
QF_DECLARE_DOMAIN_XML(RecordChannelReqXml, RecordChannelReq);
QF_DECLARE_DOMAIN_XML(ChannelStreamParamXml, ChannelStreamParam);
QF_DECLARE_DOMAIN_XML(ChannelNameXml, ChannelName);

void registerRecordingChannelStreamXml(DomainRegistrar& registrar);
