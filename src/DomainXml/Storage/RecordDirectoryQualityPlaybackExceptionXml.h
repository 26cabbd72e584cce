#pragma once
// Mappers of a record directory and its space figures, the recording quality of one
// camera and a playback exception report.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(RecordDirInfoXml, RecordDirInfo);
QF_DECLARE_DOMAIN_XML(RecordDirSpaceInfoXml, RecordDirSpaceInfo);
QF_DECLARE_DOMAIN_XML(RecordQualityParamXml, RecordQualityParam);
QF_DECLARE_DOMAIN_XML(PlayExceptionXml, PlayException);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordDirectoryQualityPlaybackExceptionXml(DomainRegistrar& registrar);
