// Whole runs of one worker that meet lists longer than the process-wide pool of counted pointers
// holds (20,096): an item of a backup file, and a device's reply. Such a list is read child by
// child, so it is imported or refused as its item's failure; the run goes on with the next item
// and device, and no thread of the program ends. An item whose handler raises fails alone too.

#include "Domain/HardwareCapability.h"
#include "DomainXml/CoreDomainXml.h"
#include "Quillfen/Engine/EngineFixture.h"
#include "Technic/SystemRunningFlag.h"
#include "Technic/VLRuntimeError.h"

namespace {

using namespace engine_test;

constexpr int kPoolCounters = 20096;

// A root element with that many empty children.
std::string longList(const std::string& root, const std::string& child, int children)
{
    std::string text = "<" + root + ">";
    for (int i = 0; i < children; ++i)
        text += "<" + child + " />";
    return text + "</" + root + ">";
}

std::string capabilityWithSerialPort()
{
    HardwareCapability capability;
    capability.setChannelNum(1);
    capability.setRS485Num(1);
    SafePointer<DomainXmlNode> node(new DomainXmlNode("HardwareCapability"));
    std::string text;
    if (!HardwareCapabilityXml().createDomainXmlNode(capability, node) || !DomainXmlNode::toXmlString(node, text))
        return "";
    return text;
}

class LongListRun : public EngineFixture {};

// A list longer than any device keeps (here more children than the pool has counters) fails its
// item before any of it is read into records or sent; the other items and devices go on.
TEST_F(LongListRun, ABackupItemOfMoreChildrenThanThePoolHoldsFailsAloneAndTheRunGoesOn)
{
    const std::string importFile = tmp.file("backup");
    // AVStream (9) through its own handler, whose payload here is a root with 20,100 empty
    // children; then a stand-in item and the end record.
    TempDir::write(importFile, recordBytes('1', 0, outlinePayload("SRC1", "EMU-IPC-1")) +
                                   recordBytes('2', 9, longList("AVStreamParam", "AVStreamParam", kPoolCounters + 4)) +
                                   recordBytes('2', 3, StandInHandler::payloadOf(3, "src")) +
                                   recordBytes('3', 1, ""));
    Device& first = addDevice("A1", "127.0.0.5");
    Device& second = addDevice("A2", "127.0.0.6");
    ConfigThread worker;
    prepare(worker, {9, 3});
    worker.setImportFile(importFile);
    std::map<std::string, int> progress;
    EXPECT_EQ(runWorker(worker, true, &progress), ConfigThread::kImportFinished);
    EXPECT_TRUE(getSystemRunningFlag());
    for (const char* id : {"A1", "A2"}) {
        EXPECT_EQ(logOf(id, "Import"), std::string(id) + "(" + (id[1] == '1' ? "127.0.0.5" : "127.0.0.6") +
                                           ") Import Result:\r\n"
                                           "  FILE_OUTLINE : Import Success\r\n"
                                           "  AVStream : Import Failed\r\n"
                                           "  DeviceTime : Import Success\r\n"
                                           "  FILE_END_FLAG : Import Success\r\n");
        EXPECT_EQ(progress[id], 1) << "the failed item does not count";
    }
    for (Device* device : {&first, &second})
        EXPECT_EQ(device->emulator->countOf(35010), 0u);
}

TEST_F(LongListRun, ADeviceReplyOfMoreItemsThanThePoolHoldsFailsNoMoreThanItsItem)
{
    // RS485Device (14) through its own handler: the first device answers 33007 with 21,000
    // serial devices, more than one backup record holds; then a stand-in item.
    Device& first = addDevice("A1", "127.0.0.5");
    Device& second = addDevice("A2", "127.0.0.6");
    const std::string capability = capabilityWithSerialPort();
    ASSERT_FALSE(capability.empty());
    for (Device* device : {&first, &second})
        device->emulator->setRecord("HardwareCapability", capability);
    first.emulator->setRecord("RS485Device", longList("RS485DeviceList", "RS485Device", 21000));
    ConfigThread worker;
    prepare(worker, {14, 3});
    EXPECT_EQ(runWorker(worker, false, nullptr), ConfigThread::kExportFinished);
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_EQ(first.emulator->countOf(33007), 1u);
    const std::string firstLog = logOf("A1", "Export");
    EXPECT_TRUE(firstLog.find("  RS485Device : Export Failed\r\n") != std::string::npos ||
                firstLog.find("  RS485Device : Export Success\r\n") != std::string::npos)
        << firstLog;
    EXPECT_NE(firstLog.find("  DeviceTime : Export Success\r\n"), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("  FILE_END_FLAG : "), std::string::npos) << firstLog;
    EXPECT_EQ(logOf("A2", "Export"), "A2(127.0.0.6) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  RS485Device : Export Success\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    EXPECT_TRUE(partialFiles().empty());
}

// A handler that raises whatever it is asked.
class RaisingHandler : public QuickConfigHandler {
public:
    int exportItem(ConfigItemRecord&) override { throw VLRuntimeError("raised by the item"); }
    int importItem(const ConfigItemRecord&) override { throw VLRuntimeError("raised by the item"); }
};

QuickConfigHandler* raisingFactory(int item)
{
    return item == 7 ? new RaisingHandler() : standInFactory(item);
}

TEST_F(LongListRun, AnItemThatRaisesFailsAloneAndEveryThreadGoesOn)
{
    addDevice("A1", "127.0.0.5");
    ConfigThread worker;
    prepare(worker, {7, 3});
    worker.setHandlerFactory(&raisingFactory);
    EXPECT_EQ(runWorker(worker, false, nullptr), ConfigThread::kExportFinished);
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  NTP : Export Failed\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");

    const std::string importFile = tmp.file("backup");
    TempDir::write(importFile, recordBytes('1', 0, outlinePayload("SRC1", "EMU-IPC-1")) +
                                   recordBytes('2', 7, "<NTPParam />") +
                                   recordBytes('2', 3, StandInHandler::payloadOf(3, "src")) + recordBytes('3', 1, ""));
    worker.setImportFile(importFile);
    EXPECT_EQ(runWorker(worker, true, nullptr), ConfigThread::kImportFinished);
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  NTP : Import Failed\r\n"
                                     "  DeviceTime : Import Success\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
}

} // namespace
