/*
 * Maps PTZ timers and speed settings to XML and registers their mappers. A timer holds a date and
 * a list of time segments, and the speed settings hold a list of stages; the remaining records are
 * flat. Both lists name an item mapper whose table comes later, which works because the header
 * declares all the mappers first.
 */
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"

using namespace domain_xml;

// The date is replaced only by a "TimerDate" child that is there and reads.
// clang-format off
QF_DOMAIN_XML_MAP(PTZTimerXml, "PTZTimer", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(TimerMode, "TimerMode"),
                  QF_CHILD(TimerDate, "TimerDate", TimeStructXml),
                  QF_LIST(TimeSegmentList, "TimeSegmentList", PTZTimerTimeSegmentXml))

QF_DOMAIN_XML_MAP(PTZTimerTimeSegmentXml, "PTZTimerTimeSegment", QF_BASE_DOMAIN,
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(PTZOperation, "PTZOperation"))

// A new record holds 32; a missing "Speed" still reads as 0.
QF_DOMAIN_XML_MAP(PTZSpeedXml, "PTZSpeed", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(Speed, "Speed"))

// The stage list stands between the step periods and the speeds.
QF_DOMAIN_XML_MAP(PTZSpeedParamXml, "PTZSpeedParam", QF_BASE_DOMAIN,
                  QF_FIELD(PanStepPeriod, "PanStepPeriod"),
                  QF_FIELD(TiltStepPeriod, "TiltStepPeriod"),
                  QF_LIST(SpeedList, "SpeedList", PTZStageToSpeedParamXml),
                  QF_FIELD(PanGotoMaxSpeed, "PanGotoMaxSpeed"),
                  QF_FIELD(TiltGotoMaxSpeed, "TiltGotoMaxSpeed"),
                  QF_FIELD(MinSpeed, "MinSpeed"),
                  QF_FIELD(MaxSpeed, "MaxSpeed"),
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(PTZStageToSpeedParamXml, "PTZStageToSpeedParam", QF_BASE_DOMAIN,
                  QF_FIELD(Stage, "Stage"),
                  QF_FIELD(PanSpeed, "PanSpeed"),
                  QF_FIELD(TiltSpeed, "TiltSpeed"))
// clang-format on

void registerPTZTimerSpeedXml(DomainRegistrar& registrar)
{
    // TimerDate goes through TimeStructXml, which is not registered here. If "TimerDate" is
    // missing, a reused record keeps its old date.
    QF_REGISTER_MAPPER(registrar, PTZTimer);
    QF_REGISTER_MAPPER(registrar, PTZTimerTimeSegment);
    // An element with ChannelId="3" alone gives channel 3 with speed 0, not 32. The initial value
    // survives only in records that were never read.
    QF_REGISTER_MAPPER(registrar, PTZSpeed);
    // Nested by PTZAbilityParam as "PTZSpeedParam", so changes to this table or to the stage table
    // also alter the ability element.
    QF_REGISTER_MAPPER(registrar, PTZSpeedParam);
    QF_REGISTER_MAPPER(registrar, PTZStageToSpeedParam);
}
