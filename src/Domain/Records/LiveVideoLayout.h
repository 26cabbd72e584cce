/*
 * Three records nest by value, the innermost declared first: a layout owns its windows and a
 * window owns its channels. Copying a layout therefore copies the whole tree.
 */
#pragma once
// Live-view layouts: a named layout of windows, each showing channels.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// A channel is named by device and number together, so one window can list channels of several
// devices.
#define QF_LIVEVIDEOCHANNEL_FIELDS(F) \
    F(std::string, DeviceID, "")      \
    F(int32_t, ChannelID, 0)

class LiveVideoChannel : public DomainRecord<162> {
public:
    QF_RECORD_FIELDS(LiveVideoChannel, QF_LIVEVIDEOCHANNEL_FIELDS)
};

#define QF_LAYOUTWINDOW_FIELDS(F)                            \
    F(int32_t, WinId, 0)                                     \
    F(std::vector<LiveVideoChannel>, LiveVideoChannelList, )

class LayoutWindow : public DomainRecord<163> {
public:
    QF_RECORD_FIELDS(LayoutWindow, QF_LAYOUTWINDOW_FIELDS)
};

// LayoutWindowNum is a field beside LayoutWindowList, not computed from it in this list; code that
// adds or removes windows has to consider both.
#define QF_LIVEVIDEOLAYOUT_FIELDS(F)                 \
    F(std::string, LayoutName, "")                   \
    F(std::string, UserName, "")                     \
    F(int32_t, AccessControlType, 0)                 \
    F(int32_t, LayoutMode, 0)                        \
    F(int32_t, LayoutWindowNum, 0)                   \
    F(int32_t, CycleScanInterval, 0)                 \
    F(std::vector<LayoutWindow>, LayoutWindowList, )

class LiveVideoLayout : public DomainRecord<166> {
public:
    QF_RECORD_FIELDS(LiveVideoLayout, QF_LIVEVIDEOLAYOUT_FIELDS)
};
