/*
 * Binds each playback record to its mapper; the matching .cpp lists the fields by element name.
 */
#pragma once
// XML mappers of the records in Domain/Commands/PlaybackBodies.h.

#include "Domain/Commands/PlaybackBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtTimeStmapXml, EtTimeStmap);
QF_DECLARE_DOMAIN_XML(EtBeginTimeXml, EtBeginTime);
QF_DECLARE_DOMAIN_XML(EtFileNameXml, EtFileName);
QF_DECLARE_DOMAIN_XML(EtFileFormatTypeXml, EtFileFormatType);
// Position is 64-bit in the record, but only its low 32 bits reach the XML.
QF_DECLARE_DOMAIN_XML(EtFilePositionXml, EtFilePosition);
QF_DECLARE_DOMAIN_XML(EtFileLengthXml, EtFileLength);
QF_DECLARE_DOMAIN_XML(EtFileOpenReqXml, EtFileOpenReq);
QF_DECLARE_DOMAIN_XML(EtFilePlayedPosRespXml, EtFilePlayedPosResp);
QF_DECLARE_DOMAIN_XML(EtFileSeekReqXml, EtFileSeekReq);
QF_DECLARE_DOMAIN_XML(EtFileSeekTimeReqXml, EtFileSeekTimeReq);
// Maps the high and low halves as two separate fields, without joining them.
QF_DECLARE_DOMAIN_XML(EtFileTimeLengthRespXml, EtFileTimeLengthResp);
QF_DECLARE_DOMAIN_XML(EtTotalFramesXml, EtTotalFrames);
