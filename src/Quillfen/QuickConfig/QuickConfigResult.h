#pragma once
// Result codes of the export and import engine and its configuration item handlers: 0 is
// success. Beside these, a handler passes on unchanged the device session's codes (SDKResult.h),
// the transports' codes (TransferResult.h) and the device's own result codes; the engine's file
// layer has its codes in BackupFile.h (BackupResult).

#include "NewSDK/SDKResult.h"

namespace QuickConfigResult {
constexpr int kOk = 0;
constexpr int kItemRaised = -1;         // the item's handler raised an exception
constexpr int kNoHandler = -4;           // the engine has no handler for the item number
constexpr int kWrongItem = -8;           // the record's item number is not the handler's item
constexpr int kPayloadUnreadable = -231; // the payload did not turn into the item's data
constexpr int kTextNotMade = -234;       // the item's data did not turn into XML text
constexpr int kNoController = -503;      // no usable controller
constexpr int kLoginFailed = -504;       // the login to the device failed (session or controller)
// The device or its product model does not take the item; also a device type that has no
// controllers. A command that the device session cannot ask (it has no row in the
// command-response table) is an item this device does not take: the session's code is this code,
// and the engine logs every one of them as "Device Not Support!".
constexpr int kNotSupported = SDKResult::kNotInResponseTable;
} // namespace QuickConfigResult
