#pragma once
// The configuration an emulated device holds once a test loads one: one record per
// configuration item, kept as the XML element the device protocol carries it in. A read
// command answers the element the device holds; a write command stores the element it
// received (the SVC stream, region-of-interest and host-network writes fold theirs into the
// held list, as a device does; the PTZ settings are held per channel). A camera (device type 1, or any type but 5) and a recorder
// (type 5) each take the commands of their kind; any other command is refused with
// kUnsupportedCommandCode. The restart (18002) and the factory restore (18001) are answered here
// and carried out by the emulator.
//
// The device holds records as texts and never reads them as records: what a test or a
// profile loads is what it answers.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace emu {

constexpr int32_t kRestore = 18001;
constexpr int32_t kRestart = 18002;
// What a device answers to a command it does not take, and to a write without its record.
constexpr int kUnsupportedCommandCode = -20;
constexpr int kMalformedRequestCode = -21;
// The hold type of a factory restore that keeps the network address.
constexpr int kHoldNetworkAddress = 1;

// Item name -> the element the device holds for it (one "...List" element for a list item).
using RecordSet = std::map<std::string, std::string>;

enum DeviceKindMask { kCameraCommands = 1, kRecorderCommands = 2, kEveryKind = 3 };

// How a write changes the held record.
enum class WriteRule {
    Replace,   // the received element replaces the held one
    ByNetId,   // host networks: each received item replaces the held item of its "NetId"
    SvcStream, // the channel's camera record takes each stream by its "SVCStreamID"
    Roi,       // the channel's camera record takes the received region list
    ByChannel, // one record per "ChannelId" (channelRecordName); a channel without one of its
               // own answers the item's record
};

// The name under which a device holds an item's record of one channel (WriteRule::ByChannel).
std::string channelRecordName(const std::string& item, const std::string& channel);

struct ConfigItem {
    const char* name;
    int32_t read;        // 0: no read command
    int32_t write;       // 0: no write command
    const char* element; // the element read answers and write carries
    int kinds;           // DeviceKindMask
    WriteRule rule;
    const char* written; // the element a folding write carries ("" = element)
};

// Every item of the command catalogue and of the image-sensor commands.
const std::vector<ConfigItem>& configItems();
// The item of a command number, or null.
const ConfigItem* itemOfCommand(int32_t command);
// Whether a device of that type takes the command (session commands always).
bool deviceTakes(int deviceType, int32_t command);

// The sensor item names and the element of a sensor text.
std::string sensorSchemeItem(int scheme);
constexpr const char* kSensorCurrentScheme = "SensorCurrentScheme";
std::string sensorElement(const std::string& text, int32_t channel = 0);

// What happens after a configured command has been answered.
enum class AfterReply { Nothing, Restart };

class ConfiguredDevice {
public:
    void load(const RecordSet& factory, const RecordSet& start);
    bool loaded() const { return m_loaded; }
    void setRecord(const std::string& item, const std::string& element) { m_held[item] = element; }
    // The held element of an item ("" when none); a channel's record (channelRecordName) that
    // the device does not hold answers the item's own.
    std::string record(const std::string& item) const;
    const RecordSet& records() const { return m_held; }
    // The selected sensor scheme starts again at 0 (a restart forgets it).
    void forgetSelection() { m_selectedScheme = 0; }

    // Answers one command of a loaded configuration: its result code and the elements of its
    // reply after the Result. False when the command is none of the configured device's (the
    // emulator then answers it as an unconfigured one).
    bool answer(int deviceType, int32_t command, const std::string& body, int& code, std::string& inner,
                AfterReply& after);

private:
    bool answerSensor(int32_t command, const std::string& body, int& code, std::string& inner);
    void restore(const std::string& body);

    bool m_loaded = false;
    RecordSet m_factory;
    RecordSet m_held;
    int m_selectedScheme = 0;
};

} // namespace emu
