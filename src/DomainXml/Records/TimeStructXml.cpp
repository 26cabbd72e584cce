#include "DomainXml/Records/TimeStructXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(TimeStructXml, "TimeStruct", QF_BASE_DOMAIN,
                  QF_FIELD(TimeZone, "TimeZone"),
                  QF_FIELD(DaylightSavingTime, "DaylightSavingTime"),
                  QF_FIELD(Year, "Year"),
                  QF_FIELD(Month, "Month"),
                  QF_FIELD(Day, "Day"),
                  QF_FIELD(DayOfWeek, "DayOfWeek"),
                  QF_FIELD(Hour, "Hour"),
                  QF_FIELD(Minute, "Minute"),
                  QF_FIELD(Second, "Second"),
                  QF_FIELD(Milliseconds, "Milliseconds"))
// clang-format on
