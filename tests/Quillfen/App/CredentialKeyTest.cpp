// Without a valid credential key no login can work: the windows say so, naming the setting, its
// file and the environment variable, when the program starts and again when a search, an export,
// an import or an add begins, in the language of the window (or in English words of the program's
// own when the language has no text for it).

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/DialogAddDevice.h"

#include <cctype>
#include <cstdlib>

using namespace apptest;
using namespace res;

namespace {

const char* const kKeyMissing = "TK_NoCredentialKey";

// The user learns both places a key can be set: the setting in its file and the variable.
void expectNamesEveryPlaceOfTheKey(const std::string& text)
{
    EXPECT_NE(text.find("CredentialKey"), std::string::npos) << text;
    EXPECT_NE(text.find("Configure/Configure.xml"), std::string::npos) << text;
    EXPECT_NE(text.find(kCredentialKeyEnvironment), std::string::npos) << text;
}

struct KeyCase
{
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* key; // null: none is set anywhere
    int language;
};

const KeyCase kKeyCases[] = {
    {"missing, English", nullptr, 1},
    {"missing, Chinese", nullptr, 2},
    {"malformed, English", "too-short", 1},
    {"malformed, Chinese", "too-short", 2},
};

class CredentialKeyTold : public AppFixture, public ::testing::WithParamInterface<KeyCase>
{
protected:
    void SetUp() override
    {
        unsetenv(kCredentialKeyEnvironment);
        if (GetParam().key)
            setCredentialKey(GetParam().key);
        else
            clearCredentialKey();
        writeSettings(" LanguageType=\"" + std::to_string(GetParam().language) + "\"");
    }

    // The boxes shown since the last look that tell of the key, owned by that window.
    size_t keyBoxesSince(size_t& seen, const ui::Window* owner)
    {
        const std::vector<ui::PromptRecord> shown = services.records();
        const std::u16string text = u16(translation(GetParam().language, kKeyMissing));
        size_t told = 0;
        for (size_t i = seen; i < shown.size(); ++i)
            told += shown[i].kind == ui::PromptRecord::MessageBox && shown[i].text == text && shown[i].owner == owner;
        seen = shown.size();
        return told;
    }
};

} // namespace

TEST_P(CredentialKeyTold, AtStartUpAndWhenASearchAnExportAnImportOrAnAddBegins)
{
    // The text names the setting, its file and the environment variable, in both languages.
    for (int language : {1, 2})
        expectNamesEveryPlaceOfTheKey(translation(language, kKeyMissing));
    EXPECT_NE(translation(1, kKeyMissing), translation(2, kKeyMissing));

    startApp();
    size_t seen = 0;
    EXPECT_EQ(keyBoxesSince(seen, dialog), 1u) << "at start-up";
    const struct
    {
        int button;
        const char* action;
    } actions[] = {{IDC_BTN_START_SEARCH, "search"}, {IDC_BTN_EXPORT, "export"}, {IDC_BTN_IMPORT, "import"}};
    for (const auto& action : actions)
    {
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, action.button)); });
        EXPECT_EQ(keyBoxesSince(seen, dialog), 1u) << action.action;
        if (action.button == IDC_BTN_START_SEARCH)
            onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH)); });
    }

    // An add: the box is the add dialog's own, and the result line says the add failed.
    postUi([this] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_ADD_DEVICE)); });
    auto* add = dynamic_cast<CDialogAddDevice*>(waitForModal(IDD_DIALOG_ADD_DEVICE));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(keyBoxesSince(seen, add), 0u) << "opening the dialog adds nothing yet";
    onUi([&] {
        EXPECT_TRUE(ui::input::enterAddress(*add, IDC_ADD_IPADDRESS, 127, 0, 0, 9));
        EXPECT_TRUE(ui::input::click(*add, IDC_ADD_BTN_OK));
    });
    EXPECT_EQ(keyBoxesSince(seen, add), 1u) << "add";
    onUi([&] { ui::input::click(*add, IDC_ADD_BTN_CANCEL); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

using CredentialKeyValid = AppFixture;

TEST_F(CredentialKeyValid, NothingIsToldOfIt)
{
    startApp();
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
    onUi([&] { ui::input::click(*dialog, IDC_BTN_STOP_SEARCH); });
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

using CredentialKeyUntranslated = AppFixture;

// An English file without the text: the box says it in the program's own words, which name the
// same places.
TEST_F(CredentialKeyUntranslated, TheBoxStillNamesEveryPlaceWhereTheKeyIsSet)
{
    WorkWithoutEnglishKeys work({kKeyMissing});
    clearCredentialKey();
    unsetenv(kCredentialKeyEnvironment);
    startApp();
    const std::vector<std::string> said = messages();
    ASSERT_EQ(1u, said.size());
    expectNamesEveryPlaceOfTheKey(said[0]);
    closeApp();
}

INSTANTIATE_TEST_SUITE_P(Keys, CredentialKeyTold, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
