/*
 * Declares the mappers of a device's work state, where DeviceWorkState nests the others: processor
 * and memory as single children, disks, video channels, alarm inputs and outputs as lists.
 */
#pragma once
// XML mappers of the records in Domain/Records/DeviceWorkState.h.

#include "Domain/Records/DeviceWorkState.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(CpuStatisticXml, CpuStatistic);
QF_DECLARE_DOMAIN_XML(MemStatisticXml, MemStatistic);
QF_DECLARE_DOMAIN_XML(DiskStatisticXml, DiskStatistic);
QF_DECLARE_DOMAIN_XML(VideoChannelStatisticXml, VideoChannelStatistic);
QF_DECLARE_DOMAIN_XML(AlarmInStatisticXml, AlarmInStatistic);
QF_DECLARE_DOMAIN_XML(AlarmOutStatisticXml, AlarmOutStatistic);
QF_DECLARE_DOMAIN_XML(DeviceWorkStateXml, DeviceWorkState);
