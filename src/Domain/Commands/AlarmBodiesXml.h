/*
 * Ties each mapper class to its record; the entry of the same mapper name in AlarmBodiesXml.cpp
 * supplies the root name and field names.
 */
#pragma once
// XML mappers of the records in Domain/Commands/AlarmBodies.h.

#include "Domain/Commands/AlarmBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtAlarmInfoExRecordSetXml, EtAlarmInfoExRecordSet);
QF_DECLARE_DOMAIN_XML(EtAlarmLogCollectXml, EtAlarmLogCollect);
QF_DECLARE_DOMAIN_XML(EtAlarmOutXml, EtAlarmOut);
QF_DECLARE_DOMAIN_XML(EtAlarmRespXml, EtAlarmResp);
QF_DECLARE_DOMAIN_XML(EtAlarmStopXml, EtAlarmStop);
QF_DECLARE_DOMAIN_XML(EtAlarmOutIdXml, EtAlarmOutId);
