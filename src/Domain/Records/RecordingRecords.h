#pragma once
// Recording records. The recording policy of a channel with its snapshot settings, the
// recording state of a channel and one recorded span are in RecordParams.h, where the
// command bodies find them; this file adds the recording mode as a body of its own.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RecordParams.h"

#include <cstdint>

// Unlike the field of the same name in RecordPolicy, a new record holds mode 0.
#define QF_RECORDMODE_FIELDS(F) \
    F(int32_t, RecordMode, 0)

class RecordMode : public DomainRecord<5099> {
public:
    QF_RECORD_FIELDS(RecordMode, QF_RECORDMODE_FIELDS)
};
