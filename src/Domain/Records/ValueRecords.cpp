/*
 * Enters the single-value records in the registrar, one line per type; VLAttributeList is left out
 * because it exists only inside another record and needs no factory entry.
 */
#include "Domain/Records/ValueRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerValueRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, VLString);
    QF_REGISTER_RECORD(registrar, ChannelId);
    QF_REGISTER_RECORD(registrar, NetId);
    QF_REGISTER_RECORD(registrar, DeviceName);
    QF_REGISTER_RECORD(registrar, DeviceId);
    QF_REGISTER_RECORD(registrar, LanguageId);
    QF_REGISTER_RECORD(registrar, TimeOut);
    QF_REGISTER_RECORD(registrar, VLBool);
    QF_REGISTER_RECORD(registrar, VLInterger);
}
