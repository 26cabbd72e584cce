/*
 * Declares one mapper for each serial and PTZ record. A mapper must be named after its record with
 * Xml added, because QF_RECORD_FIELDS makes exactly that class a friend and so opens the protected
 * members to it.
 */
#pragma once
// XML mappers of the records in Domain/Commands/SerialPtzBodies.h.

#include "Domain/Commands/SerialPtzBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtPTZChannelReqXml, EtPTZChannelReq);
QF_DECLARE_DOMAIN_XML(EtPTZOperationXml, EtPTZOperation);
QF_DECLARE_DOMAIN_XML(EtRS485ChannelCloseXml, EtRS485ChannelClose);
QF_DECLARE_DOMAIN_XML(EtRS485ChannelReqXml, EtRS485ChannelReq);
QF_DECLARE_DOMAIN_XML(EtRS485DataXml, EtRS485Data);
QF_DECLARE_DOMAIN_XML(EtCOMCloseReqXml, EtCOMCloseReq);
QF_DECLARE_DOMAIN_XML(EtCommunicationModeXml, EtCommunicationMode);
QF_DECLARE_DOMAIN_XML(EtCOMOpenReqXml, EtCOMOpenReq);
QF_DECLARE_DOMAIN_XML(EtComIdXml, EtComId);
