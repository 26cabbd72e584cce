#pragma once
// The items only a recorder carries: its timed restart (32), how each of its channels reaches
// its camera (34) and its shared live-view layouts (35). All three take the recorder controller
// alone: on a camera they answer -506, on a device without controllers -503.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

// Item 32, root "NVRTimeRebootParam" holding one record: 43613 / 43611.
class QuickConfigNVRTimeRebootHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 32;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 34, root "ChannelAccessParam" with one "ChannelAccessParam" per channel: 41257 / 41255,
// the import through the holder's recorder-only write.
class QuickConfigChannelHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 34;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 35, root "LiveVideoLayoutParam" with one "LiveVideoLayout" per layout: 43010 / 43012,
// the import through the holder's recorder-only write.
class QuickConfigShareLiveVideoLayoutHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 35;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};
