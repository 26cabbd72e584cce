#pragma once
// Display bodies: live video layout sets, split and window modes, the video output
// switch and decoder requests.

#include "Domain/DomainRecord.h"
#include "Domain/Records/LiveVideoLayout.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_ETPRIVATELIVEVIDEOLAYOUTSET_FIELDS(F)           \
    F(std::vector<LiveVideoLayout>, LiveVideoLayoutList, ) \
    F(std::string, UserName, "")

class EtPrivateLiveVideoLayoutSet : public DomainRecord<1007> {
public:
    QF_RECORD_FIELDS(EtPrivateLiveVideoLayoutSet, QF_ETPRIVATELIVEVIDEOLAYOUTSET_FIELDS)
};

#define QF_ETSPLITHEAD_FIELDS(F) \
    F(int32_t, SplitNum, 0)

class EtSplitHead : public DomainRecord<1025> {
public:
    QF_RECORD_FIELDS(EtSplitHead, QF_ETSPLITHEAD_FIELDS)
};

// Its mapper's element writer and reader also serve the "VideoOutSwitch" item.
#define QF_ETVIDEOOUTSWITCHFLAG_FIELDS(F) \
    F(bool, Flag, false)                  \
    F(bool, ShowIPFlag, false)

class EtVideoOutSwitchFlag : public DomainRecord<1073> {
public:
    QF_RECORD_FIELDS(EtVideoOutSwitchFlag, QF_ETVIDEOOUTSWITCHFLAG_FIELDS)
};

#define QF_ETWINDOWMODE_FIELDS(F) \
    F(int32_t, Mode, 0)

class EtWindowMode : public DomainRecord<1074> {
public:
    QF_RECORD_FIELDS(EtWindowMode, QF_ETWINDOWMODE_FIELDS)
};

#define QF_ETDECODERREQ_FIELDS(F) \
    F(int32_t, WindowId, 0)       \
    F(int32_t, DataChannelId, 0)

class EtDecoderReq : public DomainRecord<1077> {
public:
    QF_RECORD_FIELDS(EtDecoderReq, QF_ETDECODERREQ_FIELDS)
};
