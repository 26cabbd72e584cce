#pragma once
// Mappers of recorded files, their search parameters and a recording with its begin and
// end times. The recording (RecordInfoXml) is mapped beside the command bodies that
// carry it, in DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DECLARE_DOMAIN_XML(RecordFileXml, RecordFile);
QF_DECLARE_DOMAIN_XML(RecordFileExXml, RecordFileEx);
QF_DECLARE_DOMAIN_XML(RecordFileSearchParamXml, RecordFileSearchParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordFileXml(DomainRegistrar& registrar);
