#include "DomainXml/Storage/ScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"

// "BeginTime" here where a week day's span has "StartTime".
// clang-format off
QF_DOMAIN_XML_MAP(ScheduleTimeSegmentXml, "ScheduleTimeSegment", QF_BASE_DOMAIN,
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndTime, "EndTime"))

// The day's "WeekDay" and those of its spans are kept apart: neither fills the other.
QF_DOMAIN_XML_MAP(ScheduleWeekXml, "ScheduleWeek", QF_BASE_DOMAIN,
                  QF_FIELD(WeekDay, "WeekDay"),
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml))

QF_DOMAIN_XML_MAP(ScheduleTimeParamXml, "ScheduleTimeParam", QF_BASE_DOMAIN,
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml))
// clang-format on

void registerScheduleXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScheduleTimeSegment);
    QF_REGISTER_MAPPER(registrar, ScheduleWeek);
    QF_REGISTER_MAPPER(registrar, ScheduleTimeParam);
}
