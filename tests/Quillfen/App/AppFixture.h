#pragma once
// The application on a UI thread of its own, with scripted desktop services, a program folder of
// its own (settings file) and the loopback adapter as the only network adapter; the test drives
// the dialogs through the UI thread.

#include <gtest/gtest.h>

#include "ConfigPeerscan/DefaultLogin.h"
#include "DevicesManagement/DiscoveryTestSupport.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/QuillfenAPPApp.h"
#include "Quillfen/App/QuillfenAPPDlg.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Technic/TempDir.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/ScriptedUiServices.h"
#include "UiModel/UiThread.h"
#include "UiModel/UserInput.h"
#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/SearchResponder.h"
#include "platform/CodePage.h"
#include "platform/NetInterfaces.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace apptest {

const char* const kTestKey = "0123456789abcdefghijklmnopqrstuvwxyz";

inline std::string u8(const std::u16string& text)
{
    return qf::platform::utf16ToUtf8(text);
}

inline std::u16string u16(const std::string& text)
{
    return qf::platform::utf8ToUtf16(text);
}

inline std::string settingsText(const std::string& languageAttribute)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"\">\n\t<Configure name=\"Configure\"" +
           languageAttribute + " />\n</Configure>\n";
}

// An emulated device on a loopback address, with the default login "admin".
inline emu::DeviceEmulatorConfig emulatedConfig(const std::string& address, const std::string& id, int type)
{
    emu::DeviceEmulatorConfig config;
    config.address = address;
    config.deviceId = id;
    config.deviceType = type;
    config.productModel = "MODEL-" + id;
    return config;
}

// A camera's records for one wired adapter with a fixed address (192.168.1.10/24, gateway
// 192.168.1.1, DNS 8.8.8.8 and 8.8.4.4): what its repair dialog's network page reads.
inline emu::RecordSet oneWiredAdapter()
{
    emu::RecordSet records;
    records["HardwareCapability"] = "<HardwareCapability WireNetworkNum=\"1\" />";
    records["HostNetwork"] =
        "<HostNetworkList><HostNetwork NetId=\"1\" WorkingType=\"3\" DHCP=\"false\" LocalIp=\"192.168.1.10\" "
        "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
        "SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" /></HostNetworkList>";
    return records;
}

// What an emulated device answers to a search.
inline emu::SearchAnswerDevice answerOf(const emu::DeviceEmulator& device)
{
    emu::SearchAnswerDevice answer;
    answer.address = device.address();
    answer.deviceId = device.config().deviceId;
    answer.deviceType = device.config().deviceType;
    answer.devicePort = device.port();
    answer.productModel = device.config().productModel;
    return answer;
}

// Polls a condition every few milliseconds until it holds or the time is up.
inline bool eventually(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// A working folder of its own whose folder "language" holds the shipped files, the English one
// without the given keys; the process works there while the object lives.
class WorkWithoutEnglishKeys
{
public:
    explicit WorkWithoutEnglishKeys(const std::vector<std::string>& keys)
    {
        mkdir((work.path() + "/language").c_str(), 0700);
        for (const char* name : {"languageList.xml", "Chinese.xml"})
            TempDir::write(work.file(std::string("language/") + name), TempDir::read(std::string("language/") + name));
        std::string english = TempDir::read("language/English.xml");
        for (const std::string& key : keys)
        {
            const size_t line = english.find("Key=\"" + key + "\"");
            EXPECT_NE(std::string::npos, line) << key;
            if (line == std::string::npos)
                continue;
            const size_t start = english.rfind('\n', line);
            english.erase(start, english.find('\n', line) - start);
        }
        TempDir::write(work.file("language/English.xml"), english);
        char here[4096];
        EXPECT_NE(nullptr, getcwd(here, sizeof(here)));
        previous = here;
        EXPECT_EQ(0, chdir(work.path().c_str()));
    }
    ~WorkWithoutEnglishKeys() { EXPECT_EQ(0, chdir(previous.c_str())); }

private:
    TempDir work;
    std::string previous;
};

class AppFixture : public ::testing::Test
{
protected:
    AppFixture() : table({qf::platform::loopbackAdapter()}), useTable(table)
    {
        setCredentialKey(kTestKey);
        setDefaultLogin("admin");
        // The session registry's keep-alive thread is process-wide: once started it would go on
        // into later tests and speak to their devices. No test of the dialogs starts it, so
        // each test sees its devices spoken to only by its own run.
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        EXPECT_FALSE(DeviceSessionManager::instance().isHeartbeatRunning());
        mkdir((folder.path() + "/Configure").c_str(), 0700);
        writeSettings(" LanguageType=\"1\"");
        english.setLanguagePath("language");
        english.setLanguageTypes({1, 2});
        english.init();
    }

    ~AppFixture() override
    {
        thread.stop();
        setExecutableFolderOverride("");
        clearDefaultLogin();
        clearCredentialKey();
    }

    std::string settingsPath() const { return folder.path() + "/Configure/Configure.xml"; }
    // The attribute text of the settings element, e.g. " LanguageType=\"2\"".
    void writeSettings(const std::string& attribute) { TempDir::write(settingsPath(), settingsText(attribute)); }
    void removeSettings() { ::remove(settingsPath().c_str()); }

    // Starts the application and waits until its main dialog runs; its prompts go to the
    // scripted services unless others are given (the real ones of the window tests).
    void startApp(ui::IUiServices* prompts = nullptr)
    {
        setExecutableFolderOverride(folder.path());
        ui::IUiServices& answering = prompts ? *prompts : services;
        thread.start([&answering] { return new ui::UiApplication(answering); },
                     [](ui::UiApplication& app) {
                         CQuillfenAPPApp application;
                         application.InitInstance(app);
                     });
        dialog = dynamic_cast<CQuillfenAPPDlg*>(thread.application()->waitForModal(res::IDD_QUILLFEN_DIALOG, 20000));
        ASSERT_NE(nullptr, dialog);
    }

    void onUi(const std::function<void()>& work) { ASSERT_TRUE(thread.invoke(work)); }
    // The main dialog's search asks the given group on the loopback adapter and waits briefly
    // for answers.
    void searchGroupOnLoopback(const std::string& groupAddress, uint16_t port)
    {
        onUi([&] {
            InetAddr group;
            group.setIP(groupAddress);
            group.setPORT(port);
            group.setIPProtoVer(1);
            dialog->getSearchFront().getManager().getImpl().setSearchGroup(group);
            dialog->getSearchFront().getManager().getImpl().getDiscoveryService().setReadWaitMs(50);
        });
    }

    // For actions that open a modal dialog (they return only when it ends).
    void postUi(std::function<void()> work) { ASSERT_TRUE(thread.post(std::move(work))); }
    ui::Dialog* waitForModal(int templateId) { return thread.application()->waitForModal(templateId, 20000); }
    void waitForModalEnd(int templateId)
    {
        ASSERT_TRUE(thread.application()->waitForModalEnd(templateId, 20000));
        onUi([] {});
    }

    // Text of a control of the main dialog (read on the UI thread).
    std::string textOf(int id)
    {
        std::string text;
        onUi([&] { text = u8(dialog->getDlgItemText(id)); });
        return text;
    }
    std::string translation(int language, const char* key)
    {
        std::string text;
        EXPECT_TRUE(english.translate(language, key, text)) << key;
        return text;
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const std::u16string& text : services.messageTexts())
            texts.push_back(u8(text));
        return texts;
    }

    // Presses the close button and waits until the application has ended.
    void closeApp()
    {
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, res::IDC_BTN_CLOSE)); });
        ASSERT_TRUE(thread.waitForBody(20000));
        dialog = nullptr;
    }

    qf::platform::StaticNetInterfaces table;
    qf::platform::ScopedNetInterfaces useTable;
    TempDir folder;
    TranslatorModule_Impl english; // the shipped texts, to compare with
    ui::ScriptedUiServices services;
    ui::UiThread thread;
    CQuillfenAPPDlg* dialog = nullptr;
};

} // namespace apptest
