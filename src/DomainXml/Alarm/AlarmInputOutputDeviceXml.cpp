/*
 * Maps alarm inputs and outputs to XML in a full and a short form, and registers a mapper for
 * each. The maps are flat: no element nests another, and the full and short forms share keys for
 * number and name but have different element names.
 */
#include "DomainXml/Alarm/AlarmInputOutputDeviceXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmInDeviceXml, "AlarmInDevice", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmInId, "AlarmInId"),
                  QF_FIELD(AlarmInName, "AlarmInName"),
                  QF_FIELD(AlarmInValidLevel, "AlarmInValidLevel"))

QF_DOMAIN_XML_MAP(AlarmInDeviceInfoXml, "AlarmInDeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmInId, "AlarmInId"),
                  QF_FIELD(AlarmInName, "AlarmInName"))

QF_DOMAIN_XML_MAP(AlarmOutDeviceXml, "AlarmOutDevice", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutName, "AlarmOutName"),
                  QF_FIELD(AlarmValidSignal, "AlarmValidSignal"),
                  QF_FIELD(AlarmMode, "AlarmMode"),
                  QF_FIELD(AlarmOutFrequency, "AlarmOutFrequency"),
                  QF_FIELD(AlarmTime, "AlarmTime"),
                  QF_FIELD(ActivatedStartTime, "ActivatedStartTime"),
                  QF_FIELD(ActivatedEndTime, "ActivatedEndTime"))

QF_DOMAIN_XML_MAP(AlarmOutDeviceInfoXml, "AlarmOutDeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutName, "AlarmOutName"))

// The element of every record that holds one number: the attribute "Id".
QF_DOMAIN_XML_MAP(AlarmInIdXml, "AlarmInId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))
// clang-format on

void registerAlarmInputOutputDeviceXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmInDevice);
    // The short form carries no AlarmInValidLevel, so settings sent through it and read back lose
    // that value.
    QF_REGISTER_MAPPER(registrar, AlarmInDeviceInfo);
    QF_REGISTER_MAPPER(registrar, AlarmOutDevice);
    QF_REGISTER_MAPPER(registrar, AlarmOutDeviceInfo);
    // AlarmInId is an element name here, with its number under "Id"; in the two input device maps
    // the same word is the key of a field.
    QF_REGISTER_MAPPER(registrar, AlarmInId);
}
