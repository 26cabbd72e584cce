/*
 * Registers only AudioEncodeQuality out of the records MediaParamRecords.h declares.
 */
#include "Domain/Records/MediaParamRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerMediaParamRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AudioEncodeQuality);
}
