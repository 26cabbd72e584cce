#pragma once
// The storage, recording and alarm items: the disks (16), the record policies (17), the
// alarm-input events (18), the disk alarms (19), the network alarms (20), the mail alarm action
// (21), the alarm-output actions (22) and the motion-detection events (29). All but the mail
// action carry the whole list the device answers, one child element per record under the item's
// root; the mail action carries one record on its root. Each runs the frame's export and import
// patterns as they stand.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

// Item 16, root "Disk", recorder else camera: 31048 (every disk) / 31047.
class QuickConfigDiskHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 16;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 17, root "RecordPolicy", recorder else camera: 31002 (record mode 1) / 31001.
class QuickConfigRecordPolicyHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 17;
    // The only record mode the item asks the device for.
    static constexpr int32_t kRecordMode = 1;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 18, root "IOAlarmEvent", recorder else camera: 31502 / 31501.
class QuickConfigIOAlarmEventHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 18;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 19, root "DiskAlarmEvent", recorder else camera: 31517 / 31516.
class QuickConfigDiskAlarmEventHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 19;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 20, root "NetworkAlarmEvent", camera only: 31520 / 31519.
class QuickConfigNetworkAlarmEventHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 20;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 21, root "SMTPAction" holding one record, recorder else camera: 31543 / 31542.
class QuickConfigSMTPActionHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 21;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 22, root "IOAlarmOutAction" with "IOAlarmOutActionParam" children, recorder else camera:
// 31540 / 31539.
class QuickConfigIOAlarmOutActionHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 22;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 29, root "MotionDetectEvent", camera only: 31505 / 31504 (the write carries the list alone).
class QuickConfigMotionDetectEventHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 29;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};
