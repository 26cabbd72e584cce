#pragma once
// The two items that frame every backup: the outline (item 0, FILE_OUTLINE), which names the
// exported device and on import compares its product model with the target's, and the end
// flag (item 1, FILE_END_FLAG), which carries nothing.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

class DeviceSummaryInfo;
class FileOutlineParam;

class QuickConfigFileOutlineHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 0;

    // Kind '1', item 0; the identifier (30521) and the summary's product model (30541) through
    // the recorder, else the camera controller; kNoController, the read's code, or kTextNotMade.
    int exportItem(ConfigItemRecord& record) override;
    // kWrongItem for another item, kPayloadUnreadable for a payload that is no outline; then the
    // device's summary (30541): 0 when its product model equals the outline's byte for byte, else
    // kNotSupported. Nothing is written to the device.
    int importItem(const ConfigItemRecord& record) override;

    // The device identifier that an outline payload names; false for a payload that is no
    // outline. Nothing else is looked at.
    static bool outlineDeviceId(const std::string& payload, std::string& deviceId);
    // An outline payload that names no device (its identifier empty) names the device given
    // instead; any other payload stays as it is. True when the payload changed.
    static bool nameDeviceWhenUnnamed(std::string& payload, const std::string& deviceId);

private:
    // The device's summary (30541) through the recorder, else the camera controller.
    int readSummary(DeviceSummaryInfo& summary) const;
    static bool itemToXmlText(const FileOutlineParam& outline, std::string& text);
    static bool itemFromXmlText(const std::string& text, FileOutlineParam& outline);
};

// Export: kind '3', item 1, the payload untouched; 0. No controller is looked at. Import: 0,
// whatever the record holds.
QF_ITEM_HANDLER(QuickConfigFileEndFlagHandler, 1);
