#pragma once
// The frame every configuration item handler follows: the base handler that holds the device's
// controllers, the rules by which an item picks its controller, the item's XML text functions,
// and the export and import patterns that most items run as they stand.
//
// Handlers keep no state between calls, take no locks and print nothing. A handler given no
// controller holder answers kNoController (no usable controller) by every rule.

#include "DomainXml/DomainXmlNode.h"
#include "Quillfen/QuickConfig/IQuickConfigHandler.h"
#include "Quillfen/QuickConfig/QuickConfigResult.h"
#include "Quillfen/Engine/RemoteDeviceController.h"
#include "Technic/SafePointer.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The item's data as XML text: an element named `root`, filled by the mapper's element writer
// (one record) or list writer (a std::vector of records, one child per record), printed with
// tab indentation and without declaration. False when the writer or the printing fails.
template <class Mapper, class Data>
bool itemToXmlText(const char* root, const Data& data, std::string& text)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(root));
    if (!Mapper().createDomainXmlNode(data, element))
        return false;
    return DomainXmlNode::toXmlString(element, text);
}

// The longest list an item's data holds, at any level: a device keeps at most one entry per
// stream of each of its channels (4 streams of 256 channels) in any of its lists, and fewer
// ports, disks, alarm inputs, users, presets, layouts and areas than that. An import sends what
// it reads, each entry as a whole record however little of it the payload wrote, so a longer
// list would make requests far larger than the payload, and no device holds one.
constexpr std::size_t kMaxItemListEntries = 4 * 256;

// The XML text back into the data: the text's first element, whatever its name, read by the
// mapper's element reader or list reader. False when the text holds no element, when an element
// of it holds more than kMaxItemListEntries child elements, or when the reader fails.
template <class Mapper, class Data>
bool itemFromXmlText(const char* root, const std::string& text, Data& data)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode(root));
    if (!DomainXmlNode::fromXmlString(text, element) || element->mostChildElements() > kMaxItemListEntries)
        return false;
    return Mapper().parseDomainXmlNode(element, data);
}

class QuickConfigHandler : public IQuickConfigHandler {
public:
    // The most video channels a device has: the largest recorders hold 256. A channel count
    // above it comes from no device.
    static constexpr int32_t kMaxChannels = 256;

    ~QuickConfigHandler() override;

    void setController(const SafePointer<RemoteDeviceController>& controller) { m_controller = controller; }
    const SafePointer<RemoteDeviceController>& getController() const { return m_controller; }

    // The controller rules. Each answers 0 with the controller, or the rule's code.
    // Recorder, else camera: kNoController without either.
    int chooseRecorderElseCamera(SafePointer<SDK_DeviceController>& out) const;
    // Camera, else recorder: kNoController without either.
    int chooseCameraElseRecorder(SafePointer<SDK_DeviceController>& out) const;
    // Camera only: kNotSupported when the device is a recorder, else kNoController.
    int chooseCameraOnly(SafePointer<SDK_IPCDeviceController>& out) const;
    // Recorder only: kNotSupported when the device is a camera, else kNoController.
    int chooseRecorderOnly(SafePointer<SDK_NVRDeviceController>& out) const;
    // Image sensor: kNoController when the camera controller is there without it, else
    // kNotSupported.
    int chooseSensor(SafePointer<RemoteSensorController>& out) const;

protected:
    template <class Controller>
    using Rule = int (QuickConfigHandler::*)(SafePointer<Controller>&) const;

    // The export pattern: kind '2'; the item's data default-built; the controller by the rule
    // (its code when none is usable); `read(controller, data)` (a non-zero result unchanged);
    // the item number; the data as text under `root` (kTextNotMade when that fails).
    template <class Mapper, class Data, class Controller, class Read>
    int exportByPattern(ConfigItemRecord& record, uint16_t itemId, const char* root, Rule<Controller> rule,
                        Read read) const
    {
        record.kind = ConfigItemRecord::kItem;
        Data data{};
        SafePointer<Controller> controller;
        int result = (this->*rule)(controller);
        if (result != QuickConfigResult::kOk)
            return result;
        result = read(*controller, data);
        if (result != QuickConfigResult::kOk)
            return result;
        record.itemId = itemId;
        std::string text;
        if (!itemToXmlText<Mapper>(root, data, text))
            return QuickConfigResult::kTextNotMade;
        record.payload = text;
        return QuickConfigResult::kOk;
    }

    // The import pattern: kWrongItem for another item number (nothing else is looked at); the
    // payload into the item's data (kPayloadUnreadable when it does not read, before any controller
    // is looked at); the controller by the rule; `write(controller, data)`, whose result is the
    // answer.
    template <class Mapper, class Data, class Controller, class Write>
    int importByPattern(const ConfigItemRecord& record, uint16_t itemId, const char* root, Rule<Controller> rule,
                        Write write) const
    {
        if (record.itemId != itemId)
            return QuickConfigResult::kWrongItem;
        const std::string text = record.payload;
        Data data{};
        if (!itemFromXmlText<Mapper>(root, text, data))
            return QuickConfigResult::kPayloadUnreadable;
        SafePointer<Controller> controller;
        const int result = (this->*rule)(controller);
        if (result != QuickConfigResult::kOk)
            return result;
        return write(*controller, data);
    }

private:
    SafePointer<RemoteDeviceController> m_controller;
};

// Declares an item handler class: its item number, its export and its import, and, when the
// item's data type is given, the private functions that write that data as the item's XML text
// and read it back:
//     QF_ITEM_HANDLER(QuickConfigDiskHandler, 16);
//     QF_ITEM_HANDLER(QuickConfigPTZKeyboardHandler, 5, PTZKeyboardParam);
// A handler with members of its own is written out as a class in the same shape.
#define QF_ITEM_HANDLER(...) \
    QF_ITEM_HANDLER_PICK(__VA_ARGS__, QF_ITEM_HANDLER_WITH_TEXT, QF_ITEM_HANDLER_PLAIN, unused)(__VA_ARGS__)
#define QF_ITEM_HANDLER_PICK(Handler, ItemId, Data, Form, ...) Form
#define QF_ITEM_HANDLER_PLAIN(Handler, ItemId)                                  \
    class Handler : public QuickConfigHandler {                                 \
    public:                                                                     \
        static constexpr uint16_t kItemId = ItemId;                             \
        int exportItem(ConfigItemRecord& record) override;                      \
        int importItem(const ConfigItemRecord& record) override;                \
    }
#define QF_ITEM_HANDLER_WITH_TEXT(Handler, ItemId, Data)                        \
    class Handler : public QuickConfigHandler {                                 \
    public:                                                                     \
        static constexpr uint16_t kItemId = ItemId;                             \
        int exportItem(ConfigItemRecord& record) override;                      \
        int importItem(const ConfigItemRecord& record) override;                \
                                                                                \
    private:                                                                    \
        static bool itemToXmlText(const Data& data, std::string& text);         \
        static bool itemFromXmlText(const std::string& text, Data& data);       \
    }

// Defines the export and the import of a handler (declared without a data type: the patterns
// write and read the data themselves) whose item is one piece of data under one root element:
// the frame's patterns with the controller rule and the controller's read and write operation
// of that data.
//     QF_ITEM_HANDLER_BODIES(QuickConfigMTUHandler, MTUParam, MTUParamXml, "MTU", chooseCameraOnly,
//                            SDK_IPCDeviceController, getMTUParam, setMTUParam)
#define QF_ITEM_HANDLER_BODIES(Handler, Data, Mapper, Root, Rule, Controller, Read, Write)                 \
    int Handler::exportItem(ConfigItemRecord& record)                                                     \
    {                                                                                                     \
        return exportByPattern<Mapper, Data>(record, kItemId, Root, &QuickConfigHandler::Rule,            \
                                             [](Controller& device, Data& data) { return device.Read(data); }); \
    }                                                                                                     \
    int Handler::importItem(const ConfigItemRecord& record)                                               \
    {                                                                                                     \
        return importByPattern<Mapper, Data>(                                                             \
            record, kItemId, Root, &QuickConfigHandler::Rule,                                             \
            [](Controller& device, const Data& data) { return device.Write(data); });                    \
    }
