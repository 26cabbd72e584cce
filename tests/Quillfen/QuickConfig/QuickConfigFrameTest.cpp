// The handler frame: the controller rules, the item's XML text functions and the export and
// import patterns, without a device.

#include "DomainXml/CoreDomainXml.h"
#include "Quillfen/QuickConfig/FileOutlineParamXml.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <gtest/gtest.h>

namespace {

// A list item over the summary record, for the patterns.
class SummaryListHandler : public QuickConfigHandler {
public:
    // The export takes a recorder first and a camera otherwise, then hands the chosen controller
    // to the lambda as item 30's read step. The pattern turns the filled list into XML under the
    // root "Summaries".
    int exportItem(ConfigItemRecord& record) override
    {
        return exportByPattern<DeviceSummaryInfoXml, std::vector<DeviceSummaryInfo>>(
            record, 30, "Summaries", &QuickConfigHandler::chooseRecorderElseCamera,
            [this](SDK_DeviceController& device, std::vector<DeviceSummaryInfo>& data) {
                ++reads;
                DeviceSummaryInfo one;
                const int result = device.getDeviceSummaryInfo(one);
                // The real device call is always made, but its record is dropped. The list comes
                // from readData, filled when the call succeeds or when forceRead overrides its
                // failure.
                if (result == 0 || forceRead)
                    data = readData;
                return forceRead ? 0 : result;
            });
    }
    // The import accepts a camera only, so a recorder ends in -506 before the lambda runs. The
    // lambda stores the parsed list in place of sending it, which lets a test inspect what would
    // be written.
    int importItem(const ConfigItemRecord& record) override
    {
        return importByPattern<DeviceSummaryInfoXml, std::vector<DeviceSummaryInfo>>(
            record, 30, "Summaries", &QuickConfigHandler::chooseCameraOnly,
            [this](SDK_IPCDeviceController&, const std::vector<DeviceSummaryInfo>& data) {
                written = data;
                ++writes;
                return 0;
            });
    }

    // Makes the read step report 0 even though a controller without a session fails, so the XML
    // side can be tested without a device.
    bool forceRead = false;
    std::vector<DeviceSummaryInfo> readData;
    std::vector<DeviceSummaryInfo> written;
    int reads = 0;
    int writes = 0;
};

// Builds a holder with just the requested controllers. They are created without a login, so
// choosing one works while a real read through it fails.
SafePointer<RemoteDeviceController> holder(bool camera, bool sensor, bool recorder)
{
    SafePointer<RemoteDeviceController> h(new RemoteDeviceController());
    if (camera)
        h->ipcController = SafePointer<SDK_IPCDeviceController>(new SDK_IPCDeviceController());
    if (sensor)
        h->sensorController = SafePointer<RemoteSensorController>(new RemoteSensorController());
    if (recorder)
        h->nvrController = SafePointer<SDK_NVRDeviceController>(new SDK_NVRDeviceController());
    return h;
}

TEST(QuickConfigFrame, ControllerRules)
{
    // The values are positive so that one int column can hold either the chosen controller or a
    // negative result code.
    enum Got { Camera = 1, Recorder = 2, Sensor = 3 };
    const struct {
        const char* what;
        bool camera, sensor, recorder;
        // One expected answer per rule. The first four give -503 when the holder has no
        // controllers and -506 when only the other kind of device is there. The sensor rule
        // differs: -506 without a camera, -503 when the camera is there but its sensor controller
        // is not.
        int recorderElseCamera, cameraElseRecorder, cameraOnly, recorderOnly, sensorRule;
    } cases[] = {
        {"nothing", false, false, false, -503, -503, -503, -503, -506},
        {"camera", true, true, false, Camera, Camera, Camera, -506, Sensor},
        {"recorder", false, false, true, Recorder, Recorder, -506, Recorder, -506},
        {"camera without sensor", true, false, false, Camera, Camera, Camera, -506, -503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SummaryListHandler handler;
        const SafePointer<RemoteDeviceController> h = holder(c.camera, c.sensor, c.recorder);
        handler.setController(h);
        // Identifies a controller by address. Comparing through void pointers relies on the
        // SDK_DeviceController part lying at the start of the camera and recorder objects.
        auto which = [&](const void* p) {
            if (p == h->ipcController.get())
                return int(Camera);
            if (p == h->nvrController.get())
                return int(Recorder);
            return int(Sensor);
        };
        SafePointer<SDK_DeviceController> device;
        int r = handler.chooseRecorderElseCamera(device);
        // On success the pointer is compared, otherwise the code. In the "recorder" row r is 0 and
        // the pointer is the nvrController, which gives 2.
        EXPECT_EQ(r == 0 ? which(device.get()) : r, c.recorderElseCamera);
        SafePointer<SDK_DeviceController> device2;
        r = handler.chooseCameraElseRecorder(device2);
        EXPECT_EQ(r == 0 ? which(device2.get()) : r, c.cameraElseRecorder);
        SafePointer<SDK_IPCDeviceController> camera;
        r = handler.chooseCameraOnly(camera);
        EXPECT_EQ(r == 0 ? which(camera.get()) : r, c.cameraOnly);
        SafePointer<SDK_NVRDeviceController> recorder;
        r = handler.chooseRecorderOnly(recorder);
        EXPECT_EQ(r == 0 ? which(recorder.get()) : r, c.recorderOnly);
        SafePointer<RemoteSensorController> sensor;
        r = handler.chooseSensor(sensor);
        // A sensor pointer other than the holder's gives 0, which no row expects, so it fails the
        // check.
        EXPECT_EQ(r == 0 ? (sensor.get() == h->sensorController.get() ? int(Sensor) : 0) : r, c.sensorRule);
    }
    // Without a holder every rule answers "no usable controller" instead of raising the
    // holder's misuse error.
    SummaryListHandler handler;
    SafePointer<SDK_DeviceController> device;
    EXPECT_EQ(handler.chooseRecorderElseCamera(device), -503);
    EXPECT_EQ(handler.chooseCameraElseRecorder(device), -503);
    SafePointer<SDK_IPCDeviceController> camera;
    EXPECT_EQ(handler.chooseCameraOnly(camera), -503);
    SafePointer<SDK_NVRDeviceController> recorder;
    EXPECT_EQ(handler.chooseRecorderOnly(recorder), -503);
    SafePointer<RemoteSensorController> sensor;
    // Having no holder differs here from having an empty one, for which the table expects -506.
    EXPECT_EQ(handler.chooseSensor(sensor), -503);
}

TEST(QuickConfigFrame, XmlTextOfAnItemAndBack)
{
    FileOutlineParam outline;
    outline.setDeviceID("A1");
    outline.setProductModel("X");
    std::string text;
    ASSERT_TRUE(itemToXmlText<FileOutlineParamXml>("FileOutlineParam", outline, text));
    // The FileOutline attribute was not set on the record; the mapper writes it itself.
    EXPECT_EQ(text, "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"A1\" ProductModel=\"X\" />\n");

    // The root's name is not compared on reading.
    FileOutlineParam back;
    ASSERT_TRUE(itemFromXmlText<FileOutlineParamXml>("FileOutlineParam",
                                                     "<Other FileOutline=\"\" DeviceID=\"B\" ProductModel=\"Y\" />", back));
    EXPECT_EQ(back.getDeviceID(), "B");
    EXPECT_EQ(back.getProductModel(), "Y");
    // Three texts without any element, then one text for each of the three required attributes
    // left out. An empty FileOutline is accepted above, but a missing one is not.
    for (const char* bad : {"", "not xml", "<!-- no element -->", "<FileOutlineParam DeviceID=\"B\" ProductModel=\"Y\" />",
                            "<FileOutlineParam FileOutline=\"\" ProductModel=\"Y\" />",
                            "<FileOutlineParam FileOutline=\"\" DeviceID=\"B\" />"})
        EXPECT_FALSE(itemFromXmlText<FileOutlineParamXml>("FileOutlineParam", bad, back)) << bad;
    // The mapper's virtual pair refuses every record.
    FileOutlineParamXml mapper;
    SafePointer<DomainXmlNode> node(new DomainXmlNode("FileOutlineParam"));
    EXPECT_FALSE(static_cast<IDomainXml&>(mapper).createDomainXmlNode(outline, node));
}

TEST(QuickConfigFrame, ExportAndImportPatterns)
{
    SummaryListHandler handler;
    handler.setController(holder(true, true, false));

    // A detached controller has no session: the read's code comes back unchanged.
    ConfigItemRecord record;
    EXPECT_EQ(handler.exportItem(record), -4);
    // The record's kind is filled in even though the read failed, while the payload stays empty.
    EXPECT_EQ(record.kind, '2');
    EXPECT_EQ(record.payload, "");

    // An empty list exports the bare root element.
    handler.forceRead = true;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.itemId, 30);
    EXPECT_EQ(record.payload, "<Summaries />\n");
    DeviceSummaryInfo one;
    one.setDeviceId("A1");
    // Two equal entries show that the list keeps duplicates; the import below expects both back.
    handler.readData = {one, one};
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.payload.find("<Summaries>\n\t<DeviceSummaryInfo DeviceId=\"A1\""), 0u) << record.payload;

    // Import: another item number is refused before anything else; a payload that does not
    // read is refused before the controller is looked at.
    ConfigItemRecord in = record;
    in.itemId = 31;
    // The payload is good and a camera is present, so only the item number can cause the -8.
    EXPECT_EQ(handler.importItem(in), -8);
    in.itemId = 30;
    in.payload = "not xml";
    SummaryListHandler noDevice;
    noDevice.setController(holder(false, false, false));
    // This holder has no controllers and would answer -503, so getting -231 proves that the
    // payload is parsed first.
    EXPECT_EQ(noDevice.importItem(in), -231);
    in.payload = record.payload;
    EXPECT_EQ(noDevice.importItem(in), -503);
    SummaryListHandler recorder;
    recorder.setController(holder(false, false, true));
    EXPECT_EQ(recorder.importItem(in), -506);
    EXPECT_EQ(recorder.writes, 0);
    ASSERT_EQ(handler.importItem(in), 0);
    ASSERT_EQ(handler.written.size(), 2u);
    EXPECT_EQ(handler.written[1].getDeviceId(), "A1");
    in.payload = "<Summaries />";
    ASSERT_EQ(handler.importItem(in), 0);
    // The previous import left two entries in written, so an empty list here proves that the write
    // step ran with no entries and was not skipped.
    EXPECT_TRUE(handler.written.empty());
}

} // namespace
