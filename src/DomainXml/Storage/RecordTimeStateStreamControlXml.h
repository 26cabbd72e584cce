#pragma once
// Mappers of the record stream control and its response. The recorded time segment and
// the recording state of a channel (RecordTimeSegmentXml, RecordStateXml) are mapped
// beside the command bodies that carry them, in DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DECLARE_DOMAIN_XML(RecordStreamCtrlInfoXml, RecordStreamCtrlInfo);
QF_DECLARE_DOMAIN_XML(RecordStreamResponseInfoXml, RecordStreamResponseInfo);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordTimeStateStreamControlXml(DomainRegistrar& registrar);
