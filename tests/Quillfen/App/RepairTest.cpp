// The repair dialog opened from the device list, and its three pages against an emulated device
// that holds two wired adapters: the network settings read and written, the restart and the
// factory restore, the frame's tree, its language and its missing translations; the wait cursor
// while the UI thread waits on the device.

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/UiTextKeys.h"
#include "emulator/ConfiguredDevice.h"

#include <fstream>
#include <unistd.h>

using namespace apptest;
using namespace res;

namespace {

const std::string kFirstAdapter =
    "<HostNetwork NetId=\"1\" WorkingType=\"3\" DHCP=\"false\" LocalIp=\"192.168.1.10\" "
    "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" SpareDNSIp=\"8.8.4.4\" "
    "IPProtoVer=\"1\" />";
const std::string kSecondAdapter =
    "<HostNetwork NetId=\"2\" WorkingType=\"3\" DHCP=\"true\" LocalIp=\"10.0.0.5\" LocalSubnetMask=\"255.0.0.0\" "
    "Gateway=\"10.0.0.1\" PrimaryDNSIp=\"10.0.0.2\" SpareDNSIp=\"not an address\" IPProtoVer=\"1\" />";

std::string adapterList(const std::string& adapters)
{
    return "<HostNetworkList>" + adapters + "</HostNetworkList>";
}

emu::ScriptedReply refusal()
{
    emu::ScriptedReply reply;
    reply.resultCode = -1;
    return reply;
}

class Repair : public AppFixture
{
protected:
    Repair() : device(emulatedConfig("127.0.0.2", "CAM-2", 1)) {}

    void SetUp() override
    {
        ASSERT_TRUE(device.start());
        device.setRequireLogin(true);
        emu::RecordSet records;
        records["HardwareCapability"] = "<HardwareCapability WireNetworkNum=\"2\" />";
        records["HostNetwork"] = adapterList(kFirstAdapter + kSecondAdapter);
        device.loadConfiguration(records, records);
    }

    // Starts the application with the device listed online.
    void listTheDevice()
    {
        startApp();
        if (dialog == nullptr)
            return;
        onUi([&] {
            DeviceBaseInfo row;
            row.setDeviceId("CAM-2");
            row.setDeviceIP(device.address());
            row.setDevicePort(device.port());
            row.setIPProtoVer(1);
            row.setUserID("admin");
            row.setPassword("admin");
            row.setDeviceType(1);
            row.setState(4);
            dialog->updateDeviceRow(row);
        });
    }
    // Lists the device online and clicks its pen; answers the repair dialog.
    CDialogRepair* openRepair()
    {
        listTheDevice();
        if (dialog == nullptr)
            return nullptr;
        postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); });
        return dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
    }

    void closeRepair(CDialogRepair* repair)
    {
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*repair, ui::SC_CLOSE)); });
        waitForModalEnd(IDD_DIALOG_REPAIR);
    }

    static void setAddress(ui::Dialog& page, int id, uint32_t value)
    {
        page.getDlgItemAs<ui::IPAddressControl>(id)->setAddress(value);
    }
    static uint32_t address(ui::Dialog& page, int id)
    {
        uint32_t value = 0;
        page.getDlgItemAs<ui::IPAddressControl>(id)->getAddress(value);
        return value;
    }
    std::string result(RepairPage& page)
    {
        std::string text;
        onUi([&] { text = u8(page.getResultLine().getText()); });
        return text;
    }
    // The bodies of the commands of a number the device received, joined.
    std::string bodiesOf(int32_t command)
    {
        std::string all;
        for (const emu::ReceivedCommand& received : device.receivedFor(command))
            all += received.body;
        return all;
    }

    emu::DeviceEmulator device;
};

} // namespace

TEST_F(Repair, OpensFromTheDeviceListWithTheNetworkPageReadFromTheDevice)
{
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    onUi([&] {
        EXPECT_EQ(translation(1, TK_Configure) + "  127.0.0.2", u8(repair->getWindowText()));
        ui::TreeControl& tree = repair->getTree();
        ASSERT_EQ(3, tree.getCount());
        EXPECT_EQ(translation(1, TK_AlterIp), u8(tree.getItemText(tree.getRootItem(0))));
        EXPECT_EQ(translation(1, TK_Restore), u8(tree.getItemText(tree.getRootItem(2))));
        EXPECT_EQ(25, tree.getItemHeight());

        DialogAlter& network = repair->getNetworkPage();
        EXPECT_TRUE(network.isShownOnScreen());
        EXPECT_FALSE(repair->getRestartPage().isWindowVisible());
        EXPECT_FALSE(repair->getRestorePage().isWindowVisible());
        EXPECT_EQ(CDialogRepair::kPageLeft, network.getWindowRect().left);
        EXPECT_EQ(repair->getClientRect().right, network.getWindowRect().right);

        ui::ComboBoxControl* adapters = network.getDlgItemAs<ui::ComboBoxControl>(IDC_ALTER_COMBO_ADAPTER);
        ASSERT_EQ(2, adapters->getCount());
        EXPECT_EQ(u"LAN2", adapters->getLBText(1));
        EXPECT_EQ(0, adapters->getCurSel());
        EXPECT_EQ(0xC0A8010Au, address(network, IDC_ALTER_IP_DEVICE));
        EXPECT_EQ(0xFFFFFF00u, address(network, IDC_ALTER_IP_MASK));
        EXPECT_EQ(0x08080404u, address(network, IDC_ALTER_IP_ALTERNATE_DNS));
        EXPECT_EQ(0, network.getDlgItemAs<ui::ButtonControl>(IDC_ALTER_CHECK_DHCP)->getCheck());
        EXPECT_TRUE(network.getDlgItem(IDC_ALTER_IP_DEVICE)->isWindowEnabled());
        EXPECT_EQ(translation(1, TK_Apply), u8(network.getDlgItemText(IDC_ALTER_BTN_APPLY)));
        EXPECT_EQ(translation(1, TK_Restart), u8(repair->getRestartPage().getDlgItemText(IDC_RESTART_BTN)));
    });
    // The login test of the main dialog and the page's read: each session logged out again.
    EXPECT_NE(std::string::npos, bodiesOf(32504).find("<NetId Id=\"1\""));
    EXPECT_EQ(device.countOf(emu::kLogin), device.countOf(emu::kLogout));
    EXPECT_TRUE(messages().empty());

    // The second adapter: read on a session of its own; DHCP greys the address fields. (The
    // emulated device answers a read with every adapter it holds; this one answers the second.)
    emu::ScriptedReply second;
    second.bodyXml = adapterList(kSecondAdapter);
    device.setReply(32504, second);
    onUi([&] { EXPECT_TRUE(ui::input::selectComboItem(repair->getNetworkPage(), IDC_ALTER_COMBO_ADAPTER, 1)); });
    EXPECT_NE(std::string::npos, bodiesOf(32504).find("<NetId Id=\"2\""));
    onUi([&] {
        DialogAlter& network = repair->getNetworkPage();
        EXPECT_EQ(0x0A000005u, address(network, IDC_ALTER_IP_DEVICE));
        // A text that is no dotted address shows as an empty field.
        EXPECT_EQ(0u, address(network, IDC_ALTER_IP_ALTERNATE_DNS));
        EXPECT_EQ(1, network.getAdapterIndex());
        for (int id : {IDC_ALTER_IP_DEVICE, IDC_ALTER_IP_MASK, IDC_ALTER_IP_GATEWAY, IDC_ALTER_STATIC_IP,
                       IDC_ALTER_STATIC_MASK, IDC_ALTER_STATIC_GATEWAY})
            EXPECT_FALSE(network.getDlgItem(id)->isWindowEnabled()) << id;
        EXPECT_TRUE(network.getDlgItem(IDC_ALTER_IP_PREFERRED_DNS)->isWindowEnabled());
        EXPECT_TRUE(ui::input::click(network, IDC_ALTER_CHECK_DHCP));
        EXPECT_TRUE(network.getDlgItem(IDC_ALTER_IP_DEVICE)->isWindowEnabled());
    });

    // The tree switches pages; a page keeps what it shows.
    onUi([&] {
        ui::TreeControl& tree = repair->getTree();
        EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, tree.getRootItem(1)));
        EXPECT_TRUE(repair->getRestartPage().isShownOnScreen());
        EXPECT_FALSE(repair->getNetworkPage().isWindowVisible());
        EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, tree.getRootItem(0)));
        EXPECT_TRUE(repair->getNetworkPage().isShownOnScreen());
        EXPECT_EQ(0x0A000005u, address(repair->getNetworkPage(), IDC_ALTER_IP_DEVICE));
    });
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, ApplyChecksEveryAddressBeforeItWritesTheChosenAdapter)
{
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    DialogAlter* network = &repair->getNetworkPage();
    struct Case
    {
        const char* what;
        int id;
        uint32_t value;
        const char* key;
    };
    const Case cases[] = {
        {"loopback device address", IDC_ALTER_IP_DEVICE, 0x7F000001u, TK_IPInvalid},
        {"multicast device address", IDC_ALTER_IP_DEVICE, 0xE0000001u, TK_IPInvalid},
        {"mask with a hole", IDC_ALTER_IP_MASK, 0xFF00FF00u, TK_SubnetMaskInvalid},
        {"loopback gateway", IDC_ALTER_IP_GATEWAY, 0x7F000001u, TK_GatewayInvalid},
        {"empty preferred DNS", IDC_ALTER_IP_PREFERRED_DNS, 0u, TK_NotePreferredDNSInvalid},
        {"alternate DNS 0.0.0.1", IDC_ALTER_IP_ALTERNATE_DNS, 0x00000001u, TK_AlternateDNSInvalid},
        {"alternate DNS 0.8.8.8", IDC_ALTER_IP_ALTERNATE_DNS, 0x00080808u, TK_AlternateDNSInvalid},
    };
    for (const Case& c : cases)
    {
        onUi([&] {
            const uint32_t good = address(*network, c.id);
            setAddress(*network, c.id, c.value);
            EXPECT_TRUE(ui::input::click(*network, IDC_ALTER_BTN_APPLY));
            setAddress(*network, c.id, good);
        });
        EXPECT_EQ(translation(1, c.key), result(*network)) << c.what;
    }
    EXPECT_EQ(0u, device.countOf(32506));

    // Valid values pass, also a mask of 255.255.255.128, a preferred DNS on 127 and the
    // alternate DNS 0.0.0.0 that devices report when they have none.
    onUi([&] {
        setAddress(*network, IDC_ALTER_IP_MASK, 0xFFFFFF80u);
        setAddress(*network, IDC_ALTER_IP_PREFERRED_DNS, 0x7F000001u);
        setAddress(*network, IDC_ALTER_IP_ALTERNATE_DNS, 0u);
        setAddress(*network, IDC_ALTER_IP_DEVICE, 0xC0A80114u);
        EXPECT_TRUE(ui::input::click(*network, IDC_ALTER_BTN_APPLY));
    });
    EXPECT_EQ(translation(1, TK_AlterIPOK), result(*network));
    ASSERT_EQ(1u, device.countOf(32506));
    const std::string held = device.record("HostNetwork");
    EXPECT_NE(std::string::npos, held.find("LocalIp=\"192.168.1.20\"")) << held;
    EXPECT_NE(std::string::npos, held.find("LocalSubnetMask=\"255.255.255.128\"")) << held;
    EXPECT_NE(std::string::npos, held.find("WorkingType=\"3\"")) << held;
    EXPECT_NE(std::string::npos, held.find("SpareDNSIp=\"0.0.0.0\"")) << held;
    // The stored record stays the one read: a second Apply starts from it again.
    onUi([&] { EXPECT_EQ("192.168.1.10", network->getNetworkRecord().getLocalIp()); });

    // A refused write, then a refused login.
    device.setReply(32506, refusal());
    onUi([&] { EXPECT_TRUE(ui::input::click(*network, IDC_ALTER_BTN_APPLY)); });
    EXPECT_EQ(translation(1, TK_AlterIPFailed), result(*network));
    device.setLoginAccepted(false);
    onUi([&] { EXPECT_TRUE(ui::input::click(*network, IDC_ALTER_BTN_APPLY)); });
    EXPECT_EQ(translation(1, TK_AlterIPFailed), result(*network));
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, RestartAsksFirstAndStaysDoneUntilTheDialogCloses)
{
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    DialogRestart* restart = &repair->getRestartPage();
    device.setRestartDowntime(50);
    onUi([&] { ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(1)); });

    services.queueMessageBoxAnswer(ui::IDCANCEL_ANSWER);
    onUi([&] { EXPECT_TRUE(ui::input::click(*restart, IDC_RESTART_BTN)); });
    EXPECT_EQ("", result(*restart));
    EXPECT_EQ(0u, device.countOf(emu::kRestart));
    const ui::PromptRecord question = services.records().back();
    EXPECT_EQ(translation(1, TK_NoteSureRestart), u8(question.text));
    EXPECT_EQ(translation(1, TK_Confirm), u8(question.caption));
    EXPECT_EQ(ui::MB_OKCANCEL, question.flags);

    device.setLoginAccepted(false);
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    onUi([&] { EXPECT_TRUE(ui::input::click(*restart, IDC_RESTART_BTN)); });
    EXPECT_EQ(translation(1, TK_Restartfailed), result(*restart));
    device.setLoginAccepted(true);

    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    onUi([&] { EXPECT_TRUE(ui::input::click(*restart, IDC_RESTART_BTN)); });
    EXPECT_EQ(translation(1, TK_NoteWaitRestart), result(*restart));
    EXPECT_EQ(1u, device.countOf(emu::kRestart));
    onUi([&] {
        EXPECT_FALSE(restart->getDlgItem(IDC_RESTART_BTN)->isWindowEnabled());
        ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(0));
        ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(1));
        EXPECT_FALSE(restart->getDlgItem(IDC_RESTART_BTN)->isWindowEnabled());
    });
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, FactoryRestoreKeepsTheAddressWhenTickedAndSaysHowItEnded)
{
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    DialogRestore* restore = &repair->getRestorePage();
    onUi([&] {
        ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(2));
        EXPECT_EQ(1, restore->getDlgItemAs<ui::ButtonControl>(IDC_RESTORE_CHECK_KEEP_IP)->getCheck());
        EXPECT_EQ(translation(1, TK_ReserveIPAddress), u8(restore->getDlgItemText(IDC_RESTORE_CHECK_KEEP_IP)));
    });
    // Cancel in the confirmation sends nothing.
    services.queueMessageBoxAnswer(ui::IDCANCEL_ANSWER);
    onUi([&] { EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_BTN)); });
    EXPECT_EQ(0u, device.countOf(emu::kRestore));
    EXPECT_EQ(translation(1, TK_NoteSureRestore), u8(services.records().back().text));

    // Login refused: the restart page's failure text, not the restore's.
    device.setLoginAccepted(false);
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    onUi([&] { EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_BTN)); });
    EXPECT_EQ(translation(1, TK_Restartfailed), result(*restore));
    device.setLoginAccepted(true);

    // Refused by the device, with the box cleared: the hold list [0] went out.
    device.setReply(emu::kRestore, refusal());
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_CHECK_KEEP_IP));
        EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_BTN));
    });
    EXPECT_EQ(translation(1, TK_RestoreFail), result(*restore));
    EXPECT_NE(std::string::npos, bodiesOf(emu::kRestore).find("Type=\"0\"")) << bodiesOf(emu::kRestore);
    EXPECT_TRUE(restore->isWindowEnabled());
    device.clearReply(emu::kRestore);
    device.clearReceived();

    // Ticked again and accepted: [1], the address kept, both controls done.
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_CHECK_KEEP_IP));
        EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_BTN));
    });
    EXPECT_EQ(translation(1, TK_Restore) + "," + translation(1, TK_PleaseWait), result(*restore));
    EXPECT_NE(std::string::npos, bodiesOf(emu::kRestore).find("Type=\"1\"")) << bodiesOf(emu::kRestore);
    EXPECT_NE(std::string::npos, device.record("HostNetwork").find("192.168.1.10"));
    onUi([&] {
        EXPECT_FALSE(restore->getDlgItem(IDC_RESTORE_BTN)->isWindowEnabled());
        EXPECT_FALSE(restore->getDlgItem(IDC_RESTORE_CHECK_KEEP_IP)->isWindowEnabled());
    });
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, ASettingsFileInChineseAndAMissingOne)
{
    writeSettings(" LanguageType=\"2\"");
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    onUi([&] {
        EXPECT_EQ(2, repair->getLanguage());
        EXPECT_EQ(2, repair->getNetworkPage().getLanguage());
        EXPECT_EQ(translation(2, TK_Apply), u8(repair->getNetworkPage().getDlgItemText(IDC_ALTER_BTN_APPLY)));
        EXPECT_EQ(translation(2, TK_AlterIp), u8(repair->getTree().getItemText(repair->getTree().getRootItem(0))));
    });
    EXPECT_TRUE(messages().empty());
    closeRepair(repair);

    // Without a settings file: one box from the frame and one from each page, all in English.
    removeSettings();
    services.clearRecords();
    postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); });
    repair = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
    ASSERT_NE(nullptr, repair);
    EXPECT_EQ(std::vector<std::string>(4, "Initialization Failed！"), messages());
    onUi([&] { EXPECT_EQ(1, repair->getRestorePage().getLanguage()); });
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, AFailedFirstReadIsReportedByThePageAndTheFrameOpensAnyway)
{
    device.setReply(30003, refusal());
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_NoteGetParameterFail)}), messages());
    onUi([&] {
        EXPECT_EQ(0, repair->getNetworkPage().getDlgItemAs<ui::ComboBoxControl>(IDC_ALTER_COMBO_ADAPTER)->getCount());
    });
    EXPECT_EQ(device.countOf(emu::kLogin), device.countOf(emu::kLogout));
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, ATranslationFileWithoutTheRestartKeyLeavesTwoEntriesThatSwitchNothing)
{
    // A working folder of its own whose English file lacks TK_Restart.
    WorkWithoutEnglishKeys work({TK_Restart});
    CDialogRepair* repair = openRepair();
    if (repair != nullptr)
    {
        onUi([&] {
            EXPECT_EQ(2, repair->getTree().getCount());
            EXPECT_EQ("重启", u8(repair->getRestartPage().getDlgItemText(IDC_RESTART_BTN))); // the resource text
            EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(1)));
            EXPECT_TRUE(repair->getNetworkPage().isWindowVisible());
            EXPECT_FALSE(repair->getRestorePage().isWindowVisible());
        });
        EXPECT_EQ((std::vector<std::string>{"Translate Failed!"}), messages());
        closeRepair(repair);
    }
    closeApp();
    ASSERT_NE(nullptr, repair);
}

TEST_F(Repair, AnAdapterCountFromTheDeviceIsListedOnlyUpToItsLimit)
{
    device.setRecord("HardwareCapability", "<HardwareCapability WireNetworkNum=\"2000000000\" />");
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    onUi([&] {
        ui::ComboBoxControl* adapters =
            repair->getNetworkPage().getDlgItemAs<ui::ComboBoxControl>(IDC_ALTER_COMBO_ADAPTER);
        EXPECT_EQ(DialogAlter::kMaxAdapters, adapters->getCount());
    });
    closeRepair(repair);
    closeApp();
}

TEST_F(Repair, WithoutTheConfirmTextRestartAndRestoreSayTheirOwnFailureAndSendNothing)
{
    WorkWithoutEnglishKeys work({TK_Confirm});
    CDialogRepair* repair = openRepair();
    if (repair != nullptr)
    {
        services.clearRecords();
        // Each input of the user's a task of its own, as they come (an action holds the window
        // until the input that waited behind it has been refused).
        onUi([&] {
            EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(1)));
        });
        onUi([&] { EXPECT_TRUE(ui::input::click(repair->getRestartPage(), IDC_RESTART_BTN)); });
        onUi([&] {
            EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(2)));
        });
        onUi([&] { EXPECT_TRUE(ui::input::click(repair->getRestorePage(), IDC_RESTORE_BTN)); });
        // The two pages' texts differ, as each page has its own.
        EXPECT_EQ((std::vector<std::string>{"Translation Failed!", "Translation Faild!"}), messages());
        EXPECT_EQ("", result(repair->getRestartPage()));
        EXPECT_EQ("", result(repair->getRestorePage()));
        EXPECT_EQ(0u, device.countOf(emu::kRestart) + device.countOf(emu::kRestore));
        closeRepair(repair);
    }
    closeApp();
    ASSERT_NE(nullptr, repair);
}

// A push button whose action holds the UI thread in an exchange with the device (Apply's write,
// Restart's command after its question): a second click queued behind it, as the second half of a
// double click is, does not run the action again; a click that comes once the action is over
// does. So with the adapter list, whose choice reads the adapter: a second choice queued behind
// the read (a key held down on the list) reaches nothing.
TEST_F(Repair, ASecondClickQueuedBehindAnActionDoesNotRunItAgain)
{
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    DialogAlter* network = &repair->getNetworkPage();
    DialogRestart* restart = &repair->getRestartPage();
    const auto twoClicksAtOnce = [&](ui::Dialog& page, int id) {
        onUi([&] {
            page.getDlgItem(id)->setFocus();
            ui::MessageLoop& loop = thread.application()->loop();
            for (int i = 0; i < 2; ++i)
                loop.post([&page, id] { ui::input::click(page, id); });
        });
        onUi([] {});
    };
    const auto focusAndEnabled = [&](ui::Dialog& page, int id) {
        bool held = true;
        onUi([&] { held = !repair->isWindowEnabled() || repair->getFocusControl() != page.getDlgItem(id); });
        return !held;
    };

    // The adapter list: one read, and the page shows the adapter it read.
    emu::ScriptedReply second;
    second.bodyXml = adapterList(kSecondAdapter);
    device.setReply(32504, second);
    device.setReplyDelay(200);
    const size_t reads = device.countOf(32504);
    onUi([&] {
        ui::MessageLoop& loop = thread.application()->loop();
        for (int adapter : {1, 0})
            loop.post([network, adapter] { ui::input::selectComboItem(*network, IDC_ALTER_COMBO_ADAPTER, adapter); });
    });
    onUi([] {});
    EXPECT_EQ(reads + 1, device.countOf(32504));
    onUi([&] {
        EXPECT_EQ(1, network->getDlgItemAs<ui::ComboBoxControl>(IDC_ALTER_COMBO_ADAPTER)->getCurSel());
        EXPECT_EQ(0x0A000005u, address(*network, IDC_ALTER_IP_DEVICE));
        EXPECT_TRUE(repair->isWindowEnabled());
    });
    device.clearReply(32504);
    // Back to the first adapter, as the test goes on with it.
    onUi([&] { EXPECT_TRUE(ui::input::selectComboItem(*network, IDC_ALTER_COMBO_ADAPTER, 0)); });

    // Apply: one write, however slow the device is to answer it.
    onUi([&] { setAddress(*network, IDC_ALTER_IP_DEVICE, 0xC0A80114u); });
    twoClicksAtOnce(*network, IDC_ALTER_BTN_APPLY);
    EXPECT_EQ(1u, device.countOf(32506));
    EXPECT_EQ(translation(1, TK_AlterIPOK), result(*network));
    EXPECT_TRUE(focusAndEnabled(*network, IDC_ALTER_BTN_APPLY));
    // A later click writes again.
    onUi([&] { EXPECT_TRUE(ui::input::click(*network, IDC_ALTER_BTN_APPLY)); });
    EXPECT_EQ(2u, device.countOf(32506));
    device.setReplyDelay(0);

    // Restart refused by the device (its button stays enabled): one question, one command.
    onUi([&] { ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(1)); });
    device.setReply(emu::kRestart, refusal());
    services.clearRecords();
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
    twoClicksAtOnce(*restart, IDC_RESTART_BTN);
    EXPECT_EQ(1u, services.count(ui::PromptRecord::MessageBox)) << "asked again";
    EXPECT_EQ(1u, device.countOf(emu::kRestart));
    EXPECT_EQ(translation(1, TK_Restartfailed), result(*restart));
    EXPECT_TRUE(focusAndEnabled(*restart, IDC_RESTART_BTN));
    closeRepair(repair);
    closeApp();
}

namespace {

class RepairKeys : public Repair, public ::testing::WithParamInterface<int> {
protected:
    // Whether the repair dialog still runs once the UI thread has finished what it was doing (a
    // dialog that was ended leaves its loop then).
    bool stillOpen()
    {
        onUi([] {});
        return thread.application()->isModalRunning(IDD_DIALOG_REPAIR);
    }
};

} // namespace

// Enter keeps what the user typed: on a field, a check box or the tree it does nothing (the frame
// has no OK button to stand for), and the page keeps its values; on a focused push button it
// presses that button.
TEST_P(RepairKeys, EnterPressesOnlyAFocusedButtonAndKeepsWhatWasTyped)
{
    const int language = GetParam();
    writeSettings(" LanguageType=\"" + std::to_string(language) + "\"");
    CDialogRepair* repair = openRepair();
    ASSERT_NE(nullptr, repair);
    DialogAlter* network = &repair->getNetworkPage();
    DialogRestore* restore = &repair->getRestorePage();
    // What the user has typed, not applied yet (and below, the keep-address box cleared).
    auto typed = [&] {
        EXPECT_TRUE(ui::input::enterAddress(*network, IDC_ALTER_IP_DEVICE, 192, 168, 1, 20));
        EXPECT_TRUE(ui::input::enterAddress(*network, IDC_ALTER_IP_PREFERRED_DNS, 9, 9, 9, 9));
    };
    onUi([&] {
        // As it opens, the tree has the focus and no entry is selected.
        EXPECT_EQ(static_cast<ui::Control*>(&repair->getTree()), repair->getFocusControl());
        typed();
    });
    const struct {
        int treeIndex; // -1: the tree as the dialog opens, no entry selected
        int id;
    } stops[] = {
        {-1, IDC_TREE_REPAIR},
        {0, IDC_TREE_REPAIR},
        {0, IDC_ALTER_COMBO_ADAPTER},
        {0, IDC_ALTER_CHECK_DHCP},
        {0, IDC_ALTER_IP_DEVICE},
        {0, IDC_ALTER_IP_MASK},
        {0, IDC_ALTER_IP_GATEWAY},
        {0, IDC_ALTER_IP_PREFERRED_DNS},
        {0, IDC_ALTER_IP_ALTERNATE_DNS},
        {2, IDC_RESTORE_CHECK_KEEP_IP},
        {1, IDC_TREE_REPAIR},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(std::to_string(stop.treeIndex) + " " + std::to_string(stop.id));
        onUi([&] {
            ui::TreeControl& tree = repair->getTree();
            if (stop.treeIndex >= 0)
                EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, tree.getRootItem(stop.treeIndex)));
            else
                EXPECT_EQ(0u, tree.getSelectedItem());
            if (stop.treeIndex == 2 && restore->getDlgItemAs<ui::ButtonControl>(IDC_RESTORE_CHECK_KEEP_IP)->getCheck())
                EXPECT_TRUE(ui::input::click(*restore, IDC_RESTORE_CHECK_KEEP_IP));
            RepairPage* page = stop.treeIndex == 0   ? static_cast<RepairPage*>(network)
                               : stop.treeIndex == 2 ? static_cast<RepairPage*>(restore)
                                                     : nullptr;
            ui::Dialog& owner = stop.id == IDC_TREE_REPAIR ? static_cast<ui::Dialog&>(*repair) : *page;
            ui::Control* control = owner.getDlgItem(stop.id);
            ASSERT_NE(nullptr, control);
            control->setFocus();
            ASSERT_EQ(control, repair->getFocusControl());
            EXPECT_TRUE(ui::input::pressKey(owner, ui::VK_RETURN));
            EXPECT_EQ(control, repair->getFocusControl());
            EXPECT_EQ(0xC0A80114u, address(*network, IDC_ALTER_IP_DEVICE));
            EXPECT_EQ(0x09090909u, address(*network, IDC_ALTER_IP_PREFERRED_DNS));
        });
        if (HasFatalFailure() || !stillOpen())
            break;
    }
    EXPECT_EQ(0u, device.countOf(32506) + device.countOf(emu::kRestart) + device.countOf(emu::kRestore))
        << "Enter sent something";
    EXPECT_TRUE(messages().empty());
    if (!stillOpen()) {
        closeApp();
        FAIL() << "Enter closed the dialog";
    }
    onUi([&] { EXPECT_EQ(0, restore->getDlgItemAs<ui::ButtonControl>(IDC_RESTORE_CHECK_KEEP_IP)->getCheck()); });

    // A focused push button: Enter presses it. Apply sends what was typed; Restart and Restore
    // ask first (answered Cancel here).
    onUi([&] {
        EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(0)));
        network->getDlgItem(IDC_ALTER_BTN_APPLY)->setFocus();
        EXPECT_TRUE(ui::input::pressKey(*network, ui::VK_RETURN));
    });
    EXPECT_EQ(translation(language, TK_AlterIPOK), result(*network));
    ASSERT_EQ(1u, device.countOf(32506));
    EXPECT_NE(std::string::npos, device.record("HostNetwork").find("LocalIp=\"192.168.1.20\""));
    const struct {
        int treeIndex;
        int id;
        const char* question;
    } buttons[] = {{1, IDC_RESTART_BTN, TK_NoteSureRestart}, {2, IDC_RESTORE_BTN, TK_NoteSureRestore}};
    for (const auto& button : buttons) {
        services.queueMessageBoxAnswer(ui::IDCANCEL_ANSWER);
        onUi([&] {
            EXPECT_TRUE(
                ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(button.treeIndex)));
            RepairPage& page = button.treeIndex == 1 ? static_cast<RepairPage&>(repair->getRestartPage()) : *restore;
            page.getDlgItem(button.id)->setFocus();
            EXPECT_TRUE(ui::input::pressKey(page, ui::VK_RETURN));
        });
        EXPECT_TRUE(stillOpen());
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(translation(language, button.question), messages().back());
    }
    EXPECT_EQ(0u, device.countOf(emu::kRestart) + device.countOf(emu::kRestore));
    closeRepair(repair);
    closeApp();
}

INSTANTIATE_TEST_SUITE_P(Languages, RepairKeys, ::testing::Values(1, 2), [](const ::testing::TestParamInfo<int>& info) {
    return info.param == 2 ? "Chinese" : "English";
});

namespace {

// What starts an exchange with the device on the UI thread.
enum class Exchange {
    PenAndFirstRead, // the pen's login test, then the network page's first read as the dialog opens
    AdapterChoice,
    Apply,
    Restart, // after its question
    Restore, // after its question
    AddOk,
};

struct CursorCase {
    friend void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Exchange exchange;
    int32_t lateCommand; // answered only once the device goes down
    unsigned exchanges;  // the wait cursor comes up once for each
    bool failureBox;     // the failure that the device's going down makes is told in a box
};

const CursorCase kCursorCases[] = {
    {"pen_login_test_and_first_read", Exchange::PenAndFirstRead, 32504, 2, true},
    {"adapter_choice", Exchange::AdapterChoice, 32504, 1, true},
    {"apply", Exchange::Apply, 32506, 1, false},
    {"restart", Exchange::Restart, emu::kRestart, 1, false},
    {"factory_restore", Exchange::Restore, emu::kRestore, 1, false},
    {"add_ok", Exchange::AddOk, emu::kSummaryQuery, 1, false},
};

class ExchangeWaitCursor : public Repair, public ::testing::WithParamInterface<CursorCase> {
protected:
    bool shown() { return thread.application()->waitCursorShown(); }
    unsigned shows() { return thread.application()->waitCursorShows(); }
};

} // namespace

// The wait cursor is up exactly while the UI thread waits on the device: from the first of each
// exchange's steps to its last (here a late answer, cut by the device going down), never while
// the question before it or the box after it is up, and never before or after.
TEST_P(ExchangeWaitCursor, IsUpExactlyWhileTheUiThreadWaitsOnTheDevice)
{
    const CursorCase& c = GetParam();
    CDialogRepair* repair = nullptr;
    ui::Dialog* add = nullptr;
    if (c.exchange == Exchange::PenAndFirstRead) {
        ASSERT_NO_FATAL_FAILURE(listTheDevice());
    } else if (c.exchange == Exchange::AddOk) {
        startApp();
        postUi([this] { ui::input::click(*dialog, IDC_BTN_ADD_DEVICE); });
        ASSERT_NE(add = waitForModal(IDD_DIALOG_ADD_DEVICE), nullptr);
        onUi([&] {
            EXPECT_TRUE(ui::input::typeText(*add, IDC_ADD_EDIT_PORT, u16(std::to_string(device.port()))));
            EXPECT_TRUE(ui::input::enterAddress(*add, IDC_ADD_IPADDRESS, 127, 0, 0, 2));
        });
    } else {
        ASSERT_NE(repair = openRepair(), nullptr);
        const int page = c.exchange == Exchange::Restart ? 1 : c.exchange == Exchange::Restore ? 2 : 0;
        onUi([&] { ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(page)); });
    }
    EXPECT_FALSE(shown());
    const unsigned before = shows();
    services.holdBoxes(true);
    emu::Fault late;
    late.kind = emu::FaultKind::Delay;
    late.command = c.lateCommand;
    late.delayMs = 600000;
    device.injectFault(late);
    const size_t sent = device.countOf(c.lateCommand);

    postUi([&, this] {
        switch (c.exchange) {
        case Exchange::PenAndFirstRead:
            ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM);
            break;
        case Exchange::AdapterChoice:
            ui::input::selectComboItem(repair->getNetworkPage(), IDC_ALTER_COMBO_ADAPTER, 1);
            break;
        case Exchange::Apply:
            ui::input::click(repair->getNetworkPage(), IDC_ALTER_BTN_APPLY);
            break;
        case Exchange::Restart:
            ui::input::click(repair->getRestartPage(), IDC_RESTART_BTN);
            break;
        case Exchange::Restore:
            ui::input::click(repair->getRestorePage(), IDC_RESTORE_BTN);
            break;
        case Exchange::AddOk:
            ui::input::click(*add, IDC_ADD_BTN_OK);
            break;
        }
    });
    if (c.exchange == Exchange::Restart || c.exchange == Exchange::Restore) {
        ASSERT_TRUE(services.waitForHeldBox(20000));
        EXPECT_FALSE(shown()) << "up while the question is";
        ASSERT_TRUE(services.answerHeldBox(ui::IDOK_ANSWER));
    }
    ASSERT_TRUE(device.waitForCount(c.lateCommand, sent + 1, 20000));
    EXPECT_TRUE(shown()) << "not up while the device is waited for";
    device.goDown();
    if (c.failureBox) {
        // The read failed: the page says so in a box (as the dialog opens, for the first read).
        ASSERT_TRUE(services.waitForHeldBox(20000));
        EXPECT_FALSE(shown()) << "up while the failure's box is";
        ASSERT_TRUE(services.answerHeldBox(ui::IDOK_ANSWER));
    }
    if (c.exchange == Exchange::PenAndFirstRead)
        ASSERT_NE(repair = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR)), nullptr);
    services.holdBoxes(false);
    onUi([] {});
    onUi([] {});
    EXPECT_FALSE(shown());
    EXPECT_EQ(before + c.exchanges, shows());
    if (repair != nullptr)
        closeRepair(repair);
    if (add != nullptr) {
        onUi([&] { EXPECT_TRUE(ui::input::pressKey(*add, ui::VK_ESCAPE)); });
        waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    }
    closeApp();
}

INSTANTIATE_TEST_SUITE_P(Exchanges, ExchangeWaitCursor, ::testing::ValuesIn(kCursorCases),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });
