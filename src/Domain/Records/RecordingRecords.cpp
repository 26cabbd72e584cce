#include "Domain/Records/RecordingRecords.h"

#include "DomainXml/DomainRegistrar.h"

// RecordPolicy, SnapshotParameter, RecordState and RecordInfo are registered with their
// mappers among the records the command bodies nest.
void registerRecordingRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, RecordMode);
}
