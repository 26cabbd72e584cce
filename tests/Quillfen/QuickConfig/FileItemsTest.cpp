// The outline and end items against emulated devices on loopback: what the outline exports,
// the product-model check of its import, and the end flag that never touches a device.

#include "Quillfen/QuickConfig/ItemFixture.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <memory>

namespace {

std::string outlineText(const std::string& id, const std::string& model)
{
    return "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"" + id + "\" ProductModel=\"" + model +
           "\" />\n";
}

class FileItems : public ItemFixture {
protected:
    // A logged-in device of the type and model holding its factory records, and the holder
    // the engine's login would build.
    SafePointer<RemoteDeviceController> connect(int type, const std::string& model, const std::string& id = "A1")
    {
        item_test::DeviceProfile profile;
        profile.type = type;
        profile.ready = false;
        profile.productModel = model;
        profile.deviceId = id;
        return login(profile);
    }

    static ConfigItemRecord outlineRecord(const std::string& payload, uint16_t item = 0)
    {
        ConfigItemRecord r;
        r.kind = '1';
        r.itemId = item;
        r.payload = payload;
        return r;
    }
};

TEST_F(FileItems, OutlineExportNamesTheDeviceAndItsModel)
{
    for (int type : {1, 5}) {
        SCOPED_TRACE(type);
        QuickConfigFileOutlineHandler handler;
        handler.setController(connect(type, type == 5 ? "NVR <8> & co" : "X", "ID-7"));
        ConfigItemRecord record;
        record.kind = '2';
        record.itemId = 9;
        ASSERT_EQ(handler.exportItem(record), 0);
        EXPECT_EQ(record.kind, '1');
        EXPECT_EQ(record.itemId, 0);
        EXPECT_EQ(record.payload, type == 5 ? "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"ID-7\" "
                                              "ProductModel=\"NVR &lt;8&gt; &amp; co\" />\n"
                                            : outlineText("ID-7", "X"));
        EXPECT_EQ(device->countOf(30521), 1u);
        EXPECT_EQ(device->countOf(30541), 1u);
    }
}

TEST_F(FileItems, OutlineImportComparesTheProductModelOnly)
{
    QuickConfigFileOutlineHandler handler;
    handler.setController(connect(1, "X"));
    const struct {
        const char* what;
        std::string payload;
        int result;
    } cases[] = {
        {"same model", outlineText("A1", "X"), 0},
        {"another device of the model", outlineText("OTHER", "X"), 0},
        {"model differs in case", outlineText("A1", "x"), -506},
        {"another model", outlineText("A1", "Y"), -506},
        {"root named otherwise", "<Outline FileOutline=\"FileOutlineParam\" DeviceID=\"A1\" ProductModel=\"X\" />", 0},
        {"any FileOutline text", "<FileOutlineParam FileOutline=\"?\" DeviceID=\"A1\" ProductModel=\"X\" />", 0},
        {"empty texts", "<FileOutlineParam FileOutline=\"\" DeviceID=\"\" ProductModel=\"\" />", -506},
        {"no FileOutline", "<FileOutlineParam DeviceID=\"A1\" ProductModel=\"X\" />", -231},
        {"no ProductModel", "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"A1\" />", -231},
        {"not XML", "FileOutlineParam", -231},
    };
    for (const auto& c : cases) {
        device->clearReceived();
        EXPECT_EQ(handler.importItem(outlineRecord(c.payload)), c.result) << c.what;
        // Only the summary is read; nothing is written, and a bad payload reads nothing.
        EXPECT_EQ(device->received().size(), c.result == -231 ? 0u : 1u) << c.what;
    }
    // Another item number is refused whatever the payload, before anything else.
    device->clearReceived();
    EXPECT_EQ(handler.importItem(outlineRecord(outlineText("A1", "X"), 1)), -8);
    EXPECT_TRUE(device->received().empty());
}

TEST_F(FileItems, OutlineFailures)
{
    // No controller at all: -503 without a command; a bad payload still gives -231.
    QuickConfigFileOutlineHandler empty;
    empty.setController(SafePointer<RemoteDeviceController>(new RemoteDeviceController()));
    ConfigItemRecord record;
    EXPECT_EQ(empty.exportItem(record), -503);
    EXPECT_EQ(record.kind, '1');
    EXPECT_EQ(empty.importItem(outlineRecord("<x")), -231);
    EXPECT_EQ(empty.importItem(outlineRecord(outlineText("A1", "X"))), -503);

    // A failed read comes back unchanged.
    QuickConfigFileOutlineHandler handler;
    handler.setController(connect(1, "X"));
    device->injectFault(emu::Fault{emu::FaultKind::MissingResult, 30521});
    EXPECT_EQ(handler.exportItem(record), -501);
    device->injectFault(emu::Fault{emu::FaultKind::MissingResult, 30541});
    EXPECT_EQ(handler.exportItem(record), -501);
    device->injectFault(emu::Fault{emu::FaultKind::MissingResult, 30541});
    EXPECT_EQ(handler.importItem(outlineRecord(outlineText("A1", "X"))), -501);
}

TEST_F(FileItems, EndFlagNeedsNoDevice)
{
    QuickConfigFileEndFlagHandler handler; // no holder at all
    ConfigItemRecord record;
    record.kind = '2';
    record.itemId = 7;
    EXPECT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.kind, '3');
    EXPECT_EQ(record.itemId, 1);
    EXPECT_EQ(record.payload, "");
    record.payload = "left alone";
    EXPECT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.payload, "left alone");
    EXPECT_EQ(handler.importItem(outlineRecord("anything", 99)), 0);
}

} // namespace
