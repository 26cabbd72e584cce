/*
 * Pairs each text record with its mapper. The suffix is added even where the record's name already
 * ends in XmlString, which gives EtDeviceConfigurXmlStringXml.
 */
#pragma once
// XML mappers of the records in Domain/Commands/TextBodies.h.

#include "Domain/Commands/TextBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtSystemReqXml, EtSystemReq);
QF_DECLARE_DOMAIN_XML(EtSystemRespXml, EtSystemResp);
QF_DECLARE_DOMAIN_XML(EtTextFileDataXml, EtTextFileData);
QF_DECLARE_DOMAIN_XML(EtTextFileReadReqXml, EtTextFileReadReq);
QF_DECLARE_DOMAIN_XML(EtTextFileWriteReqXml, EtTextFileWriteReq);
QF_DECLARE_DOMAIN_XML(EtDeviceConfigurXmlStringXml, EtDeviceConfigurXmlString);
