#pragma once
// Mappers of the records that carry one number: a stream, a disk, a group, a monitor, and
// the begin, end and start of a range. The alarm output number's mapper, AlarmOutIdXml, is
// in DomainXml/Records/AlarmParamsXml.h.

#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "Domain/Records/RecorderParamRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(StreamIdXml, StreamId);
QF_DECLARE_DOMAIN_XML(DiskIdXml, DiskId);
QF_DECLARE_DOMAIN_XML(GroupIdXml, GroupId);
QF_DECLARE_DOMAIN_XML(MonitorIDXml, MonitorID);
QF_DECLARE_DOMAIN_XML(BeginIndexXml, BeginIndex);
QF_DECLARE_DOMAIN_XML(EndIndexXml, EndIndex);
QF_DECLARE_DOMAIN_XML(StartIndexXml, StartIndex);

void registerIdentifierXml(DomainRegistrar& registrar);
