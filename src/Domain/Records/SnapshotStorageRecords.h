#pragma once
// Snapshot, storage and query records: the stream that snapshots are taken from.

#include "Domain/DomainRecord.h"

#include <cstdint>

#define QF_SNAPSHOTCONFIG_FIELDS(F) \
    F(int32_t, SnapShotStreamId, 0)

class SnapShotConfig : public DomainRecord<320> {
public:
    QF_RECORD_FIELDS(SnapShotConfig, QF_SNAPSHOTCONFIG_FIELDS)
};
