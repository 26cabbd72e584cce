/*
 * Carries the four scheme texts of a camera's image sensor as attributes of one XML element and
 * moves them between the device and a record. A scheme is selected before its text is read or
 * written, and a text's place in the list is its scheme number. Both directions ask chooseSensor
 * again between steps, so each step uses the controller that the holder has at that moment.
 */
#include "Quillfen/QuickConfig/SensorItemHandlers.h"

namespace {
constexpr char kSensorRoot[] = "SensorParam";
constexpr char kSensorMark[] = "SensorParam";
// Entry i belongs to scheme i, so scheme 0 is stored as "SensorScheme1" and scheme 3 as
// "SensorScheme4".
const char* const kSchemeAttributes[QuickConfigSensorHandler::kSchemeCount] = {"SensorScheme1", "SensorScheme2",
                                                                              "SensorScheme3", "SensorScheme4"};
} // namespace

bool SensorParamXml::createDomainXmlNode(const std::vector<std::string>& schemes, SafePointer<DomainXmlNode>& node)
{
    // A longer list passes, but its texts after the fourth are not written.
    if (!node || schemes.size() < QuickConfigSensorHandler::kSchemeCount)
        return false;
    // The reader refuses an element without this attribute, so an export that left it out could
    // not be imported.
    node->setProperty(kSensorMark, kSensorMark);
    for (int i = 0; i < QuickConfigSensorHandler::kSchemeCount; ++i)
        node->setProperty(kSchemeAttributes[i], schemes[i]);
    return true;
}

bool SensorParamXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<std::string>& schemes)
{
    if (!node)
        return false;
    std::string mark;
    if (!node->getProperty(kSensorMark, mark))
        return false;
    // The texts are appended, so the caller must pass an empty list for schemes[0] to be scheme 0.
    for (const char* attribute : kSchemeAttributes) {
        std::string text;
        if (!node->getProperty(attribute, text))
            return false;
        schemes.push_back(text);
    }
    return true;
}

bool QuickConfigSensorHandler::itemToXmlText(const std::vector<std::string>& schemes, std::string& text)
{
    // The leading :: reaches the frame's template; without it the class's own function of the same
    // name would hide it.
    return ::itemToXmlText<SensorParamXml>(kSensorRoot, schemes, text);
}

bool QuickConfigSensorHandler::itemFromXmlText(const std::string& text, std::vector<std::string>& schemes)
{
    return ::itemFromXmlText<SensorParamXml>(kSensorRoot, text, schemes);
}

int QuickConfigSensorHandler::exportItem(ConfigItemRecord& record)
{
    record.kind = ConfigItemRecord::kItem;
    std::string text;
    std::vector<std::string> schemes;
    for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
        SafePointer<RemoteSensorController> sensor;
        int result = chooseSensor(sensor);
        if (result != QuickConfigResult::kOk)
            return result;
        result = sensor->selectScheme(scheme);
        if (result != QuickConfigResult::kOk)
            return result;
        result = chooseSensor(sensor);
        if (result != QuickConfigResult::kOk)
            return result;
        result = sensor->getSchemeParameters(text);
        if (result != QuickConfigResult::kOk)
            return result;
        schemes.push_back(text);
    }
    std::string payload;
    if (!itemToXmlText(schemes, payload))
        return QuickConfigResult::kTextNotMade;
    // The item number and payload are set only after all four reads and the text have succeeded.
    record.itemId = kItemId;
    record.payload = payload;
    return QuickConfigResult::kOk;
}

int QuickConfigSensorHandler::importItem(const ConfigItemRecord& record)
{
    if (record.itemId != kItemId)
        return QuickConfigResult::kWrongItem;
    const std::string text = record.payload;
    std::vector<std::string> schemes;
    if (!itemFromXmlText(text, schemes))
        return QuickConfigResult::kPayloadUnreadable;
    // chooseSensor looks at the sensor controller first, so without this test a holder with a
    // sensor controller but no camera controller would pass.
    if (!getController() || !getController()->ipcController)
        return getController() ? QuickConfigResult::kNotSupported : QuickConfigResult::kNoController;

    // The scheme that is current now is made current again at the end.
    SafePointer<RemoteSensorController> sensor;
    int result = chooseSensor(sensor);
    if (result != QuickConfigResult::kOk)
        return result;
    int32_t current = 0;
    result = sensor->getCurrentScheme(current);
    if (result != QuickConfigResult::kOk)
        return result;
    RemoteDeviceController& device = *getController();
    // If scheme 2 is current, 0 is made current, the four are written and 2 is set again. If 0 is
    // current this switch is skipped, but the last call still sets 0.
    if (current != 0) {
        result = device.setCurrentSensorScheme(0);
        if (result != QuickConfigResult::kOk)
            return result;
    }
    for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
        result = chooseSensor(sensor);
        if (result != QuickConfigResult::kOk)
            return result;
        result = sensor->selectScheme(scheme);
        if (result != QuickConfigResult::kOk)
            return result;
        // The index stays in range because the reader returns true only after it has appended all
        // four texts.
        result = device.setSensorSchemeParams(schemes[scheme]);
        if (result != QuickConfigResult::kOk)
            return result;
    }
    result = chooseSensor(sensor);
    if (result != QuickConfigResult::kOk)
        return result;
    // The answer is that of the final switch, so a failure here is reported although the four
    // schemes are already written.
    return sensor->setCurrentScheme(current);
}
