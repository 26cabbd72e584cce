#include "DomainXml/Device/RebootScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"

// Built only by the recorder's timed reboot mapper: the record has no factory entry. The
// times are plain values; an absent "TimeList", or one without "Time" items, keeps them.
QF_DOMAIN_XML_MAP(RebootWeekTimeXml, "RebootWeekTime", QF_BASE_DOMAIN,
                  QF_FIELD(Week, "Week"),
                  QF_VALUES(TimeList, "TimeList", "Time"))

void registerRebootScheduleXml(DomainRegistrar&)
{
}
