/*
 * Builds the record sets a configured device is loaded with, by walking the table of configuration
 * items and turning registry records into element text. One number steers this: offset 0 leaves a
 * record at its defaults, a positive offset fills it with values. The identity or the scrambled
 * credentials are then written over the result, and the sensor items, which need no mapper, are
 * added last. The credential key must be in force before a ready profile is built.
 */
#include "emulator/DeviceProfiles.h"

#include "MapperRoundTrip.h"

#include "communication/CredentialScrambler.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainRegistry.h"

#include <tinyxml.h>

#include <memory>

namespace emu {

namespace {

constexpr int kItemsPerList = 2;

// The element of a record made by its registry entry, default or filled.
bool recordElement(const DomainRegistry::Entry& entry, const std::string& name, int offset, std::string& text)
{
    // makeMapper is only tested, not called: without a mapper the record could be made but not
    // written as XML.
    if (entry.makeRecord == nullptr || entry.makeMapper == nullptr)
        return false;
    std::unique_ptr<BaseDomain> record(entry.makeRecord());
    if (offset > 0 && !mapper_round_trip::fillDistinct(*record, offset))
        return false;
    SafePointer<DomainXmlNode> node;
    return domainToXmlNode(name, record.get(), node) && DomainXmlNode::toXmlString(node, text);
}

// The element an item holds: its record's (offset 0: the defaults), or its list's with two
// filled items (offset 0: empty). False when no mapper can write it.
bool itemElement(const ConfigItem& item, int offset, std::string& text)
{
    const DomainRegistry& registry = DomainRegistry::instance();
    const std::string element = item.element;
    // List names are tried first. At offset 0 no record is made, so a list needs only its mapper;
    // at offset 7 its two items are filled from 7 and 24. A failure can leave the text half built,
    // so callers use it only on true.
    if (const DomainRegistry::Entry* list = registry.byListName(element)) {
        if (list->makeMapper == nullptr)
            return false;
        text = "<" + element + ">";
        for (int i = 0; offset > 0 && i < kItemsPerList; ++i) {
            std::string one;
            if (!recordElement(*list, list->row->elementName, offset + 17 * i, one))
                return false;
            text += one;
        }
        text += "</" + element + ">";
        if (offset == 0)
            text = "<" + element + " />";
        return true;
    }
    const DomainRegistry::Entry* single = registry.byElementName(element);
    return single != nullptr && recordElement(*single, element, offset, text);
}

bool isSensor(const ConfigItem& item) { return std::string(item.element) == "Parameters"; }

bool holdsRecord(const ConfigItem& item, int deviceType)
{
    // An item without a read command is judged by its write command.
    const int32_t command = item.read != 0 ? item.read : item.write;
    return item.element[0] != '\0' && deviceTakes(deviceType, command);
}

void addSensorItems(RecordSet& records, bool ready)
{
    for (const char* item : {"Sensor19005", "Sensor19013", "Sensor19015", "Sensor19017"})
        records[item] = sensorElement(ready ? std::string(item) + " text" : "");
    // Schemes run from 0 to 3, so the ready profile's current scheme, 2, is one of those set here.
    for (int scheme = 0; scheme < 4; ++scheme)
        records[sensorSchemeItem(scheme)] = sensorElement(ready ? "scheme " + std::to_string(scheme) + " parameters" : "");
    records[kSensorCurrentScheme] = sensorElement(ready ? "2" : "0");
    records["Sensor19020"] = sensorElement(ready ? "20" : "0");
    records["Sensor19034"] = sensorElement(ready ? "34" : "0");
}

RecordSet records(const DeviceEmulatorConfig& config, bool ready)
{
    RecordSet out;
    int offset = 0;
    for (const ConfigItem& item : configItems()) {
        if (!holdsRecord(item, config.deviceType) || isSensor(item))
            continue;
        // Advances even when the item then can't be written. Single records and first list items
        // start at multiples of 7, second list items 17 further on, which is never a multiple of
        // 7, so no two records share an offset.
        offset += 7;
        std::string text;
        if (itemElement(item, ready ? offset : 0, text))
            out[item.name] = text;
    }
    if (!ready) {
        // The count test keeps operator[] from adding an empty record for an item the device does
        // not hold.
        if (out.count("DeviceId") != 0)
            out["DeviceId"] = withAttributes(out["DeviceId"], {{"Id", config.deviceId}}, false);
        if (out.count("DeviceName") != 0)
            out["DeviceName"] = withAttributes(out["DeviceName"], {{"Name", config.deviceName}}, false);
    } else {
        // The empty texts go unused: with scrambling on, withAttributes scrambles what each
        // attribute already holds.
        if (out.count("PPPoEParam") != 0)
            out["PPPoEParam"] = withAttributes(out["PPPoEParam"], {{"PPPoEUserName", ""}, {"PPPoEPassword", ""}}, true);
        if (out.count("DDNSParam") != 0)
            out["DDNSParam"] = withAttributes(out["DDNSParam"], {{"DDNSAccounts", ""}, {"DDNSPassword", ""}}, true);
    }
    if (config.deviceType != 5)
        addSensorItems(out, ready);
    return out;
}

} // namespace

std::string withAttributes(const std::string& element, const std::vector<std::pair<const char*, std::string>>& values,
                           bool scramble)
{
    TiXmlDocument doc;
    doc.Parse(element.c_str());
    TiXmlElement* root = doc.RootElement();
    // Text that does not parse comes back unchanged.
    if (root == nullptr)
        return element;
    for (const auto& v : values) {
        std::string text = v.second;
        if (scramble) {
            const char* current = root->Attribute(v.first);
            text.clear();
            encryptString(current != nullptr ? current : "", text);
        }
        root->SetAttribute(v.first, text.c_str());
    }
    TiXmlPrinter printer;
    root->Accept(&printer);
    return printer.Str();
}

RecordSet factoryRecords(const DeviceEmulatorConfig& config) { return records(config, false); }

RecordSet readyProfile(const DeviceEmulatorConfig& config) { return records(config, true); }

std::vector<std::string> itemsWithoutMapper(int deviceType)
{
    DeviceEmulatorConfig config;
    config.deviceType = deviceType;
    // The ready set is the one to compare with, since it must fill records even for lists that a
    // factory set leaves empty.
    const RecordSet ready = readyProfile(config);
    std::vector<std::string> out;
    for (const ConfigItem& item : configItems()) {
        if (holdsRecord(item, deviceType) && !isSensor(item) && ready.count(item.name) == 0)
            out.push_back(item.name);
    }
    return out;
}

std::vector<std::string> listItems(const std::string& listElement)
{
    TiXmlDocument doc;
    doc.Parse(listElement.c_str());
    std::vector<std::string> out;
    const TiXmlElement* root = doc.RootElement();
    for (const TiXmlElement* e = root != nullptr ? root->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement()) {
        // A printer accumulates all it visits, so each item gets a new one. Nested elements stay
        // inside their item's text.
        TiXmlPrinter printer;
        e->Accept(&printer);
        out.push_back(printer.Str());
    }
    return out;
}

} // namespace emu
