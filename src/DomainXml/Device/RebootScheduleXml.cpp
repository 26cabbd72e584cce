#include "DomainXml/Device/RebootScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(RebootTimeXml, "RebootTime", QF_BASE_DOMAIN,
                  QF_FIELD(Month, "Month"),
                  QF_FIELD(Day, "Day"),
                  QF_FIELD(Weekday, "Weekday"),
                  QF_FIELD(Second, "Second"))

QF_DOMAIN_XML_MAP(TimeRebootParamXml, "TimeRebootParam", QF_BASE_DOMAIN,
                  QF_FIELD(TimeRebootEnableFlag, "TimeRebootEnableFlag"),
                  QF_LIST(RebootTimeList, "RebootTimeList", RebootTimeXml))

// One "Time" element per reboot time; a list without any keeps the record's times.
QF_DOMAIN_XML_MAP(RebootWeekTimeXml, "RebootWeekTime", QF_BASE_DOMAIN,
                  QF_FIELD(Week, "Week"),
                  QF_VALUES(TimeList, "TimeList", "Time"))
// clang-format on

void registerRebootScheduleXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RebootTime);
    QF_REGISTER_MAPPER(registrar, TimeRebootParam);
}
