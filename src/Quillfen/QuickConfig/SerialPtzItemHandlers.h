#pragma once
// The PTZ and serial-port items: 5 PTZKeyboard, 6 PTZ (channel by channel), 14 RS485Device and
// 36 RS232 (both refused on a device that reports no port of their kind).

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <vector>

class HardwareCapability;
class PTZKeyboardParam;
class PTZParamEx;
class RS485Device;
class RS232Param;

// The device's hardware capability through the recorder, else the camera controller: 0, the
// read's code, or kNoController without either controller.
int readHardwareCapability(const QuickConfigHandler& handler, HardwareCapability& capability);

// Export: camera only: getPTZKeyboardParam (33004) under the root "PTZKeyboard".
// Import: camera only: setPTZKeyboardParam (33006).
QF_ITEM_HANDLER(QuickConfigPTZKeyboardHandler, 5, PTZKeyboardParam);

// Export: the capability (30003, recorder first), then getPTZParamEx (33001) for channels 1 to
// ChannelNum through the camera, else the recorder controller; one "PTZParamEx" child per
// channel under the root "PTZParamEx". A failed capability read answers its code; a ChannelNum
// above kMaxChannels answers SDKResult::kReplyParseFailed (a reply no device gives) before any
// channel is read.
// Import: the payload, then the capability; setPTZParamEx (33003) for channel i + 1 with the i-th
// record, as far as the smaller of ChannelNum and the number of records.
QF_ITEM_HANDLER(QuickConfigPTZHandler, 6, std::vector<PTZParamEx>);

// Export: the capability (30003): its code when it fails, kNotSupported for RS485Num below 1; then
// getRS485Devices (33007) through the recorder, else the camera controller.
// Import: the capability check first (before the payload is read), then setRS485Devices (33009).
QF_ITEM_HANDLER(QuickConfigRS485DeviceHandler, 14, std::vector<RS485Device>);

// Export: as RS485Device with RS232Num, getRS232Params (33013) and the root "RS232Param".
// Import: as RS485Device with setRS232Params (33015).
QF_ITEM_HANDLER(QuickConfigRS232Handler, 36, std::vector<RS232Param>);
