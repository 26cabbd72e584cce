#pragma once
// Display and overlay records: the decoding ability of the sub-windows of one window layout.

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
