#pragma once
// The image sensor item (31, "Sensor"): the four parameter schemes of a camera's image sensor,
// carried as the device's own texts. Export selects each scheme in turn and reads it; import
// remembers the current scheme, makes scheme 0 current while it writes the four and makes the
// remembered one current again.

#include "DomainXml/IDomainXml.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <string>
#include <vector>

// The mapper of the scheme list: one element with the fixed attribute "SensorParam" and the
// four texts as "SensorScheme1" to "SensorScheme4". It has no type number and no virtual
// operations of its own; the item calls its element writer and reader directly.
class SensorParamXml : public IDomainXml {
public:
    using IDomainXml::createDomainXmlNode;
    using IDomainXml::parseDomainXmlNode;
    // False for an empty handle or a list of fewer than four texts.
    bool createDomainXmlNode(const std::vector<std::string>& schemes, SafePointer<DomainXmlNode>& node);
    // False for an empty handle, an element without "SensorParam" (its value is not looked at)
    // or at the first missing scheme attribute; the texts read before it stay appended.
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<std::string>& schemes);
};

class QuickConfigSensorHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 31;
    static constexpr int kSchemeCount = 4;

    // Kind '2'; 19022 i and 19007 for the schemes 0 to 3 in turn; kNotSupported on a recorder,
    // kNoController on a camera without a sensor controller, a command's code unchanged,
    // kTextNotMade.
    int exportItem(ConfigItemRecord& record) override;
    // kWrongItem, kPayloadUnreadable for a payload without the four schemes, kNotSupported without
    // a camera; then 19023, 19025 "0" unless 0 is current, 19022 i and 19009 per scheme, and 19025
    // with the scheme that was current. A failure after the current scheme became 0 leaves it at 0.
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(const std::vector<std::string>& schemes, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<std::string>& schemes);
};
