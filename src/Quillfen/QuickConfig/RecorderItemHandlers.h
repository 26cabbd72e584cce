#pragma once
// The items only a recorder carries: its timed restart (32), how each of its channels reaches
// its camera (34) and its shared live-view layouts (35). All three take the recorder controller
// alone: on a camera they answer kNotSupported, on a device without controllers kNoController.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

// Item 32, root "NVRTimeRebootParam" holding one record: 43613 / 43611.
QF_ITEM_HANDLER(QuickConfigNVRTimeRebootHandler, 32);

// Item 34, root "ChannelAccessParam" with one "ChannelAccessParam" per channel: 41257 / 41255,
// the import through the holder's recorder-only write.
QF_ITEM_HANDLER(QuickConfigChannelHandler, 34);

// Item 35, root "LiveVideoLayoutParam" with one "LiveVideoLayout" per layout: 43010 / 43012,
// the import through the holder's recorder-only write.
QF_ITEM_HANDLER(QuickConfigShareLiveVideoLayoutHandler, 35);
