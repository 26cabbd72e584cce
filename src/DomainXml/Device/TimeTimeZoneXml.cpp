/*
 * Maps a device's clock, its time zone and daylight saving settings, the list of zones it offers,
 * its NTP settings and a timeout, and enters all seven mappers in the registrar. Only
 * TimeZoneAbility nests another record, TimeZoneType; the rest are flat. Daylight saving rules
 * appear in two records with similar but unequal forms, so an edit to one does not carry over to
 * the other.
 */
#include "DomainXml/Device/TimeTimeZoneXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(DeviceTimeXml, "DeviceTime", QF_BASE_DOMAIN,
                  QF_FIELD(Year, "Year"),
                  QF_FIELD(Month, "Month"),
                  QF_FIELD(Day, "Day"),
                  QF_FIELD(Hour, "Hour"),
                  QF_FIELD(Minute, "Minute"),
                  QF_FIELD(Second, "Second"))

// "DTSOpenFlag" is a number here, where "TimeZoneParam" has the flag "DSTOpenFlag".
QF_DOMAIN_XML_MAP(DeviceDateTimeXml, "DeviceDateTime", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(TimeZone, "TimeZone"),
                  QF_FIELD(DataFormat, "DataFormat"),
                  QF_FIELD(TimeFormat, "TimeFormat"),
                  QF_FIELD(DTSOpenFlag, "DTSOpenFlag"),
                  QF_FIELD(BeginXun, "BeginXun"),
                  QF_FIELD(BeginMonth, "BeginMonth"),
                  QF_FIELD(BeginWeekly, "BeginWeekly"),
                  QF_FIELD(BeginWeekDays, "BeginWeekDays"),
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndXun, "EndXun"),
                  QF_FIELD(EndMonth, "EndMonth"),
                  QF_FIELD(EndWeekly, "EndWeekly"),
                  QF_FIELD(EndWeekDays, "EndWeekDays"),
                  QF_FIELD(EndTime, "EndTime"))

QF_DOMAIN_XML_MAP(TimeZoneParamXml, "TimeZoneParam", QF_BASE_DOMAIN,
                  QF_FIELD(TimeZone, "TimeZone"),
                  QF_FIELD(DSTOpenFlag, "DSTOpenFlag"),
                  QF_FIELD(DSTOffset, "DSTOffset"),
                  QF_FIELD(BeginMonth, "BeginMonth"),
                  QF_FIELD(BeginWeekly, "BeginWeekly"),
                  QF_FIELD(BeginWeekDays, "BeginWeekDays"),
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndMonth, "EndMonth"),
                  QF_FIELD(EndWeekly, "EndWeekly"),
                  QF_FIELD(EndWeekDays, "EndWeekDays"),
                  QF_FIELD(EndTime, "EndTime"))

QF_DOMAIN_XML_MAP(TimeZoneTypeXml, "TimeZoneType", QF_BASE_DOMAIN,
                  QF_FIELD(TimeZoneID, "TimeZoneID"),
                  QF_FIELD(TimeZoneName, "TimeZoneName"),
                  QF_FIELD(STDTimeZoneAbbreviation, "STDTimeZoneAbbreviation"),
                  QF_FIELD(DSTTimeZoneAbbreviation, "DSTTimeZoneAbbreviation"))

QF_DOMAIN_XML_MAP(TimeZoneAbilityXml, "TimeZoneAbility", QF_BASE_DOMAIN,
                  QF_LIST(TimeZoneTypeList, "TimeZoneTypeList", TimeZoneTypeXml))

QF_DOMAIN_XML_MAP(NTPParamXml, "NTPParam", QF_BASE_DOMAIN,
                  QF_FIELD(NTPEnableFlag, "NTPEnableFlag"),
                  QF_FIELD(NTPIp, "NTPIp"),
                  QF_FIELD(NTPPort, "NTPPort"),
                  QF_FIELD(NTPRunTime, "NTPRunTime"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(TimeOutXml, "TimeOut", QF_BASE_DOMAIN,
                  QF_FIELD(Value, "Value"))
// clang-format on

void registerTimeTimeZoneXml(DomainRegistrar& registrar)
{
    // The date and time are six separate number elements rather than one text, and there is no
    // zone among them; the zone is in DeviceDateTime and TimeZoneParam.
    QF_REGISTER_MAPPER(registrar, DeviceTime);
    // Despite its name this record has no current date or time, only the zone, the display formats
    // and the begin and end of daylight saving. Of its fifteen fields, nine share their names with
    // TimeZoneParam: "TimeZone" and the month, week, weekday and time of both ends.
    QF_REGISTER_MAPPER(registrar, DeviceDateTime);
    // Eleven fields: this form adds "DSTOffset" and has neither "BeginXun" nor "EndXun", so
    // converting between it and DeviceDateTime loses values in both directions.
    QF_REGISTER_MAPPER(registrar, TimeZoneParam);
    QF_REGISTER_MAPPER(registrar, TimeZoneType);
    // Each entry of "TimeZoneTypeList" is a full TimeZoneType with an ID, a name and two
    // abbreviations. A document without the list leaves no zones in the record.
    QF_REGISTER_MAPPER(registrar, TimeZoneAbility);
    // "IPProtoVer" has the same element name as in UpdateParam, but each record maps its own
    // member.
    QF_REGISTER_MAPPER(registrar, NTPParam);
    // The number is in a "Value" child, so the "TimeOut" element itself holds no text of its own.
    QF_REGISTER_MAPPER(registrar, TimeOut);
}
