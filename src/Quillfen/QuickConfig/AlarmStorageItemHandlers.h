#pragma once
// The storage, recording and alarm items: the disks (16), the record policies (17), the
// alarm-input events (18), the disk alarms (19), the network alarms (20), the mail alarm action
// (21), the alarm-output actions (22) and the motion-detection events (29). All but the mail
// action carry the whole list the device answers, one child element per record under the item's
// root; the mail action carries one record on its root. Each runs the frame's export and import
// patterns as they stand.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

// Item 16, root "Disk", recorder else camera: 31048 (every disk) / 31047.
QF_ITEM_HANDLER(QuickConfigDiskHandler, 16);

// Item 17, root "RecordPolicy", recorder else camera: 31002 (record mode 1) / 31001.
QF_ITEM_HANDLER(QuickConfigRecordPolicyHandler, 17);

// Item 18, root "IOAlarmEvent", recorder else camera: 31502 / 31501.
QF_ITEM_HANDLER(QuickConfigIOAlarmEventHandler, 18);

// Item 19, root "DiskAlarmEvent", recorder else camera: 31517 / 31516.
QF_ITEM_HANDLER(QuickConfigDiskAlarmEventHandler, 19);

// Item 20, root "NetworkAlarmEvent", camera only: 31520 / 31519.
QF_ITEM_HANDLER(QuickConfigNetworkAlarmEventHandler, 20);

// Item 21, root "SMTPAction" holding one record, recorder else camera: 31543 / 31542.
QF_ITEM_HANDLER(QuickConfigSMTPActionHandler, 21);

// Item 22, root "IOAlarmOutAction" with "IOAlarmOutActionParam" children, recorder else camera:
// 31540 / 31539.
QF_ITEM_HANDLER(QuickConfigIOAlarmOutActionHandler, 22);

// Item 29, root "MotionDetectEvent", camera only: 31505 / 31504 (the write carries the list alone).
QF_ITEM_HANDLER(QuickConfigMotionDetectEventHandler, 29);
