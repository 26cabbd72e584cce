/*
 * Hands the record classes of the matching header to the registrar passed in, one macro line for
 * each, with no branch and no state kept between calls. A class added to that header also needs a
 * line in this list, since the list is written by hand.
 */
#include "Domain/Records/RecordingParamRecords.h"

#include "DomainXml/DomainRegistrar.h"

// RecordTimeSegment is registered with its mapper among the records the command bodies nest.
void registerRecordingParamRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, WritePolicy);
    QF_REGISTER_RECORD(registrar, UploadPolicy);
    QF_REGISTER_RECORD(registrar, SpacePolicy);
    QF_REGISTER_RECORD(registrar, SavePolicy);
    QF_REGISTER_RECORD(registrar, ScheduleWeek);
    QF_REGISTER_RECORD(registrar, ScheduleRecordPolicy);
    QF_REGISTER_RECORD(registrar, ScheduleRecordParam);
    QF_REGISTER_RECORD(registrar, ManualRecord);
    QF_REGISTER_RECORD(registrar, ManualRecordParameter);
    QF_REGISTER_RECORD(registrar, ManualRecordPolicy);
    QF_REGISTER_RECORD(registrar, ManualRecordStatus);
    QF_REGISTER_RECORD(registrar, RecordFile);
    QF_REGISTER_RECORD(registrar, RecordFileEx);
    QF_REGISTER_RECORD(registrar, RecordFileSearchParam);
    QF_REGISTER_RECORD(registrar, RecordBackupParam);
    QF_REGISTER_RECORD(registrar, RecordDirSpaceInfo);
    QF_REGISTER_RECORD(registrar, RecordQueryCondition);
    // The QueryInfo nested in RecordQueryInfo has its line in registerSnapshotStorageRecords.
    QF_REGISTER_RECORD(registrar, RecordQueryInfo);
    QF_REGISTER_RECORD(registrar, RecordQueryResult);
    QF_REGISTER_RECORD(registrar, RecordSummaryInfo);
    QF_REGISTER_RECORD(registrar, DeviceRecordStatReport);
    QF_REGISTER_RECORD(registrar, RecordQualityParam);
    QF_REGISTER_RECORD(registrar, RecordStreamCtrlInfo);
    QF_REGISTER_RECORD(registrar, RecordStreamResponseInfo);
    // PlayException follows RecordStreamCtrlInfo, which lists it, so these lines are not sorted by
    // nesting.
    QF_REGISTER_RECORD(registrar, PlayException);
}
