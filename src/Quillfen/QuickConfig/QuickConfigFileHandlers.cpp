/*
 * Writes and reads the two records that frame a backup. The outline export collects the device's
 * identifier and product model, and its import only compares the model, so a backup for another
 * product is refused without a device write. Two static helpers work on the payload text alone and
 * need no controller. The end flag is a bare marker without content.
 */
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include "Domain/DeviceSummaryInfo.h"
#include "Quillfen/QuickConfig/FileOutlineParamXml.h"

namespace {
constexpr char kOutlineRoot[] = "FileOutlineParam";
} // namespace

bool QuickConfigFileOutlineHandler::itemToXmlText(const FileOutlineParam& outline, std::string& text)
{
    // The leading :: is needed because the member of the same name hides the free template inside
    // this class.
    return ::itemToXmlText<FileOutlineParamXml>(kOutlineRoot, outline, text);
}

bool QuickConfigFileOutlineHandler::itemFromXmlText(const std::string& text, FileOutlineParam& outline)
{
    return ::itemFromXmlText<FileOutlineParamXml>(kOutlineRoot, text, outline);
}

bool QuickConfigFileOutlineHandler::outlineDeviceId(const std::string& payload, std::string& deviceId)
{
    FileOutlineParam outline;
    if (!itemFromXmlText(payload, outline))
        return false;
    deviceId = outline.getDeviceID();
    return true;
}

bool QuickConfigFileOutlineHandler::nameDeviceWhenUnnamed(std::string& payload, const std::string& deviceId)
{
    FileOutlineParam outline;
    // All three conditions must hold before anything is rewritten. With deviceId "A1", an outline
    // whose identifier is empty becomes "A1", while one that already names "B2" is left alone.
    if (deviceId.empty() || !itemFromXmlText(payload, outline) || !outline.getDeviceID().empty())
        return false;
    outline.setDeviceID(deviceId);
    std::string text;
    if (!itemToXmlText(outline, text))
        return false;
    // The payload is replaced only once the new text exists, so a false answer always means it is
    // unchanged.
    payload = text;
    return true;
}

int QuickConfigFileOutlineHandler::readSummary(DeviceSummaryInfo& summary) const
{
    SafePointer<SDK_DeviceController> device;
    const int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    return device->getDeviceSummaryInfo(summary);
}

int QuickConfigFileOutlineHandler::exportItem(ConfigItemRecord& record)
{
    record.kind = ConfigItemRecord::kOutline;
    record.itemId = kItemId;
    FileOutlineParam outline;

    SafePointer<SDK_DeviceController> device;
    int result = chooseRecorderElseCamera(device);
    if (result != QuickConfigResult::kOk)
        return result;
    std::string deviceId;
    result = device->getDeviceId(deviceId);
    if (result != QuickConfigResult::kOk)
        return result;
    outline.setDeviceID(deviceId);

    DeviceSummaryInfo summary;
    // readSummary chooses the controller again by the same rule as above, so identifier and model
    // are read under one rule.
    result = readSummary(summary);
    if (result != QuickConfigResult::kOk)
        return result;
    outline.setProductModel(summary.getProductModel());

    std::string text;
    if (!itemToXmlText(outline, text))
        return QuickConfigResult::kTextNotMade;
    record.payload = text;
    return QuickConfigResult::kOk;
}

int QuickConfigFileOutlineHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    FileOutlineParam outline;
    if (!itemFromXmlText(text, outline))
        return QuickConfigResult::kPayloadUnreadable;

    DeviceSummaryInfo summary;
    const int result = readSummary(summary);
    if (result != QuickConfigResult::kOk)
        return result;
    // The comparison is exact, including case. An empty stored model matches only a device that
    // also reports an empty one.
    return outline.getProductModel() == summary.getProductModel() ? QuickConfigResult::kOk
                                                                   : QuickConfigResult::kNotSupported;
}

int QuickConfigFileEndFlagHandler::exportItem(ConfigItemRecord& record)
{
    record.kind = ConfigItemRecord::kEnd;
    record.itemId = kItemId;
    return QuickConfigResult::kOk;
}

int QuickConfigFileEndFlagHandler::importItem(const ConfigItemRecord&)
{
    return QuickConfigResult::kOk;
}
