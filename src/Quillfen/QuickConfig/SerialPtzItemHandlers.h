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
// read's code, or -503 without either controller.
int readHardwareCapability(const QuickConfigHandler& handler, HardwareCapability& capability);

class QuickConfigPTZKeyboardHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 5;
    // Camera only: getPTZKeyboardParam (33004) under the root "PTZKeyboard".
    int exportItem(ConfigItemRecord& record) override;
    // Camera only: setPTZKeyboardParam (33006).
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(const PTZKeyboardParam& keyboard, std::string& text);
    static bool itemFromXmlText(const std::string& text, PTZKeyboardParam& keyboard);
};

class QuickConfigPTZHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 6;
    // The capability (30003, recorder first), then getPTZParamEx (33001) for channels 1 to
    // ChannelNum through the camera, else the recorder controller; one "PTZParamEx" child per
    // channel under the root "PTZParamEx". A failed capability read answers its code.
    int exportItem(ConfigItemRecord& record) override;
    // The payload, then the capability; setPTZParamEx (33003) for channel i + 1 with the i-th
    // record, as far as the smaller of ChannelNum and the number of records.
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(const std::vector<PTZParamEx>& channels, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<PTZParamEx>& channels);
};

class QuickConfigRS485DeviceHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 14;
    // The capability (30003): its code when it fails, -506 for RS485Num below 1; then
    // getRS485Devices (33007) through the recorder, else the camera controller.
    int exportItem(ConfigItemRecord& record) override;
    // The capability check first (before the payload is read), then setRS485Devices (33009).
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(const std::vector<RS485Device>& ports, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<RS485Device>& ports);
};

class QuickConfigRS232Handler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 36;
    // As RS485Device with RS232Num, getRS232Params (33013) and the root "RS232Param".
    int exportItem(ConfigItemRecord& record) override;
    // As RS485Device with setRS232Params (33015).
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(const std::vector<RS232Param>& ports, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<RS232Param>& ports);
};
