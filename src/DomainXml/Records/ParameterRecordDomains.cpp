/*
 * Brings the parameter record mappers from several headers together in one function that enters
 * them in the registrar. Parts that travel inside a larger record, such as TimeStruct or
 * LayoutWindow, are registered by themselves as well.
 */
#include "DomainXml/Records/ParameterRecordDomains.h"

#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Records/LogRequestParamXml.h"
#include "DomainXml/Records/AudioInfoXml.h"
#include "DomainXml/Records/RegistrationParamsXml.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"
#include "DomainXml/Records/VideoParamsXml.h"
#include "DomainXml/Records/RS485DeviceXml.h"
#include "DomainXml/Records/RecordParamsXml.h"
#include "DomainXml/Records/AlarmParamsXml.h"
#include "DomainXml/Records/LiveVideoLayoutXml.h"

// A record added to AlarmParamsXml.h or DeviceWorkStateXml.h needs a line here, since those
// headers declare no register function of their own.
void registerParameterRecordDomains(DomainRegistrar& registrar)
{
    QF_REGISTER_DOMAIN(registrar, AlarmInfoExQueryParam);
    QF_REGISTER_DOMAIN(registrar, AlarmInStatistic);
    QF_REGISTER_DOMAIN(registrar, AlarmOutStatistic);
    QF_REGISTER_DOMAIN(registrar, AudioInfo);
    QF_REGISTER_DOMAIN(registrar, CpuStatistic);
    QF_REGISTER_DOMAIN(registrar, DeviceAccessParam);
    // The list does not follow nesting: DeviceWorkState comes before DiskStatistic, which is one
    // of its list items.
    QF_REGISTER_DOMAIN(registrar, DeviceWorkState);
    QF_REGISTER_DOMAIN(registrar, DiskStatistic);
    QF_REGISTER_DOMAIN(registrar, HeartbeatParam);
    QF_REGISTER_DOMAIN(registrar, ImageFormat);
    QF_REGISTER_DOMAIN(registrar, LiveVideoChannel);
    QF_REGISTER_DOMAIN(registrar, LayoutWindow);
    QF_REGISTER_DOMAIN(registrar, LiveVideoLayout);
    QF_REGISTER_DOMAIN(registrar, LogRequestParam);
    QF_REGISTER_DOMAIN(registrar, MemStatistic);
    QF_REGISTER_DOMAIN(registrar, RecordInfo);
    QF_REGISTER_DOMAIN(registrar, RecordState);
    QF_REGISTER_DOMAIN(registrar, RS485Device);
    QF_REGISTER_DOMAIN(registrar, SnapshotParameter);
    QF_REGISTER_DOMAIN(registrar, TimeStruct);
    QF_REGISTER_DOMAIN(registrar, VideoChannelStatistic);
    QF_REGISTER_DOMAIN(registrar, VideoEncodeQuality);
    QF_REGISTER_DOMAIN(registrar, VideoResolution);
    QF_REGISTER_DOMAIN(registrar, RecordPolicy);
    QF_REGISTER_DOMAIN(registrar, RecordTimeSegment);
    QF_REGISTER_DOMAIN(registrar, ScheduleTime);
    // AlarmOutId is registered here and not in registerIdentifierXml, although it too carries just
    // one "Id".
    QF_REGISTER_DOMAIN(registrar, AlarmOutId);
}
