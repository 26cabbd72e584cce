#pragma once
// What one sub-window of a recorder's display decodes. A display record held by the
// layout records as well; kept apart so that the layout records need not include the
// whole display topic (which reaches back to them through the alarm service records).

#include "Domain/DomainRecord.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <vector>

// The largest picture a sub-window decodes and the sub-window numbers (plain numbers).
#define QF_SUBWINDECODINGABILITY_FIELDS(F)        \
    F(VideoResolution, MaxVideoResolution, )      \
    F(std::vector<int32_t>, SubWinList, )

class SubWinDecodingAbility : public DomainRecord<344> {
public:
    QF_RECORD_FIELDS(SubWinDecodingAbility, QF_SUBWINDECODINGABILITY_FIELDS)
};
