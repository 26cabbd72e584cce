// The translator: loading the languages asked for from a language folder, lookups with the key
// as the fallback, the files' edge cases, and the language files the program ships held to the
// program's list of text keys.

#include <gtest/gtest.h>

#include "DomainXml/DomainXmlNode.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Technic/TempDir.h"
#include "TranslatorModule/TranslatorModule_Impl.h"

#include <iterator>
#include <map>
#include <set>
#include <thread>

namespace {

// What the translation files of a loaded translator lack against a list of keys, by language
// number: the keys of the list without a text (none, or an empty one), the keys a file carries
// that the list does not know, and the keys a file carries more than once (the later text wins,
// so the earlier one is never shown).
struct KeyFaults {
    std::map<int, std::vector<std::string>> untranslated;
    std::map<int, std::vector<std::string>> unknown;
    std::map<int, std::vector<std::string>> repeated;
};

KeyFaults checkKeys(TranslatorModule_Impl& module, const std::vector<std::string>& list)
{
    KeyFaults faults;
    const std::set<std::string> known(list.begin(), list.end());
    for (const std::unique_ptr<LanguageInfo>& language : module.translator.impl->languages) {
        const int number = language->languageType.getLanguageID();
        for (const std::string& key : list) {
            std::string text;
            if (!module.translate(number, key, text) || text.empty())
                faults.untranslated[number].push_back(key);
        }
        // The file's own entries, as the translator reads them.
        std::string fileText;
        EXPECT_EQ(0,
                  translator_files::readTextFile(
                      translator_files::joinPath(module.translator.impl->path, language->translationFile), fileText));
        DomainXmlNodePtr root;
        std::vector<DomainXmlNodePtr> entries;
        if (!DomainXmlNode::fromXmlString(fileText, root) || !root->getChildNodes(entries)) {
            ADD_FAILURE() << language->translationFile << " has no entries";
            continue;
        }
        std::set<std::string> seen;
        for (const DomainXmlNodePtr& entry : entries) {
            std::string key;
            entry->getProperty("Key", key);
            if (known.count(key) == 0)
                faults.unknown[number].push_back(key);
            if (!seen.insert(key).second)
                faults.repeated[number].push_back(key);
        }
    }
    return faults;
}

std::string listOf(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<LanguageList>" + entries + "</LanguageList>";
}

std::string textsOf(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Translation>" + entries + "</Translation>";
}

class TranslatorFolder : public ::testing::Test
{
protected:
    void writeList(const std::string& entries) { TempDir::write(dir.file("languageList.xml"), listOf(entries)); }
    void writeTexts(const std::string& name, const std::string& entries)
    {
        TempDir::write(dir.file(name), textsOf(entries));
    }
    bool init(const std::vector<int32_t>& types = {1, 2})
    {
        module.setLanguagePath(dir.path());
        module.setLanguageTypes(types);
        return module.init();
    }
    std::string lookup(int32_t language, const std::string& key, bool expectFound)
    {
        std::string text = "untouched";
        EXPECT_EQ(expectFound, module.translate(language, key, text)) << key;
        return text;
    }

    TempDir dir;
    TranslatorModule_Impl module;
};

} // namespace

TEST(TranslatorModule, IsModuleEightyAndStartsEmpty)
{
    TranslatorModule_Impl module;
    EXPECT_EQ(80, module.moduleNumber);
    EXPECT_TRUE(module.uninit());
    EXPECT_TRUE(module.translator.impl->languages.empty());
    std::string text;
    EXPECT_FALSE(module.translate(1, "TK_OK", text));
    EXPECT_EQ("TK_OK", text);
}

TEST_F(TranslatorFolder, LoadsTheRequestedLanguagesAndFallsBackToTheKey)
{
    writeList("<Language type=\"1\" name=\"English\" translationFile=\"en.xml\"/>"
              "<Language type=\"3\" name=\"Other\" translationFile=\"missing.xml\"/>"
              "<Language type=\"2\" name=\"中文\" translationFile=\"zh.xml\"/>");
    writeTexts("en.xml", "<T Key=\"TK_OK\" Value=\"OK\" Ps=\"button\"/><T Key=\"TK_Only\" Value=\"English only\"/>");
    writeTexts("zh.xml", "<T Key=\"TK_OK\" Value=\"确定\"/>");
    ASSERT_TRUE(init());
    ASSERT_EQ(2u, module.translator.impl->languages.size());
    EXPECT_EQ("中文", module.translator.impl->languages[1]->languageType.getLanguageName());
    EXPECT_EQ("OK", lookup(1, "TK_OK", true));
    EXPECT_EQ("确定", lookup(2, "TK_OK", true));
    EXPECT_EQ("English only", lookup(1, "TK_Only", true));
    EXPECT_EQ("TK_Only", lookup(2, "TK_Only", false));
    EXPECT_EQ("TK_OK", lookup(3, "TK_OK", false));
    std::string note;
    EXPECT_TRUE(module.translator.impl->languages[0]->noteMap.find("TK_OK", note));
    EXPECT_EQ("button", note);
}

TEST_F(TranslatorFolder, ALoadFailureKeepsOnlyWhatCameBefore)
{
    writeTexts("en.xml", "<T Key=\"TK_OK\" Value=\"OK\"/>");
    // The Chinese file is missing: listed first, nothing loads; listed second, English stays.
    writeList("<L type=\"2\" translationFile=\"zh.xml\"/><L type=\"1\" translationFile=\"en.xml\"/>");
    EXPECT_FALSE(init());
    EXPECT_TRUE(module.translator.impl->languages.empty());
    EXPECT_EQ("TK_OK", lookup(1, "TK_OK", false));

    writeList("<L type=\"1\" translationFile=\"en.xml\"/><L type=\"2\" translationFile=\"zh.xml\"/>");
    EXPECT_FALSE(init());
    EXPECT_EQ("OK", lookup(1, "TK_OK", true));
    EXPECT_EQ("TK_OK", lookup(2, "TK_OK", false));
}

TEST_F(TranslatorFolder, UnreadableListsAndFilesFailTheLoad)
{
    struct Case
    {
        const char* what;
        std::string list;
        std::string english;
        std::vector<int32_t> types;
        int result;
    };
    const std::vector<Case> cases = {
        {"no list at all", "", "", {1, 2}, -1},
        {"list not XML", "<Language type=\"1\"", "", {1, 2}, -1},
        {"list without entries", listOf(""), "", {1, 2}, -1},
        {"no language asked for", listOf("<L type=\"1\" translationFile=\"en.xml\"/>"), textsOf("<T Key=\"a\"/>"), {}, -1},
        {"none of the asked ones listed", listOf("<L type=\"7\" translationFile=\"en.xml\"/>"), textsOf("<T Key=\"a\"/>"), {1, 2}, -2},
        {"translation file empty", listOf("<L type=\"1\" translationFile=\"en.xml\"/>"), "", {1}, -1},
        {"translation file not XML", listOf("<L type=\"1\" translationFile=\"en.xml\"/>"), "<T Key=", {1}, -1},
        {"translation file without texts", listOf("<L type=\"1\" translationFile=\"en.xml\"/>"), textsOf(""), {1}, -1},
        {"a good folder", listOf("<L type=\"1\" translationFile=\"en.xml\"/>"), textsOf("<T Key=\"a\"/>"), {1}, 0},
    };
    for (const Case& c : cases)
    {
        TempDir folder;
        if (!c.list.empty())
            TempDir::write(folder.file("languageList.xml"), c.list);
        TempDir::write(folder.file("en.xml"), c.english);
        TranslatorModule_Impl fresh;
        fresh.setLanguagePath(folder.path());
        fresh.setLanguageTypes(c.types);
        EXPECT_EQ(c.result, fresh.load()) << c.what;
    }
}

TEST_F(TranslatorFolder, ReadsTypesLikeAtoiAndBackslashesAsSlashes)
{
    writeList("<L type=\"2abc\" translationFile=\"two.xml\"/><L type=\"x1\" translationFile=\"zero.xml\"/>"
              "<L translationFile=\"none.xml\"/>");
    writeTexts("two.xml", "<T Key=\"k\" Value=\"two\"/>");
    module.setLanguagePath("\\" + dir.path().substr(1) + "\\");
    module.setLanguageTypes({2});
    ASSERT_TRUE(module.init());
    EXPECT_EQ(dir.path() + "/", module.translator.impl->path);
    EXPECT_EQ(2, module.translator.impl->languages[0]->languageType.getLanguageID());
    EXPECT_EQ("two", lookup(2, "k", true));

    // Entries whose type reads as 0 are loaded when 0 is asked for; both name a file here.
    writeTexts("zero.xml", "<T Key=\"k\" Value=\"zero\"/>");
    writeTexts("none.xml", "<T Key=\"k\" Value=\"none\"/>");
    ASSERT_TRUE(init({0}));
    ASSERT_EQ(2u, module.translator.impl->languages.size());
    // Lookups use the first language of a number.
    EXPECT_EQ("zero", lookup(0, "k", true));
}

TEST_F(TranslatorFolder, ALaterTextOfAKeyWinsAndAMissingKeyIsTheEmptyKey)
{
    writeList("<L type=\"1\" translationFile=\"en.xml\"/>");
    writeTexts("en.xml", "<T Key=\"k\" Value=\"first\"/><T Key=\"k\" Value=\"second\"/><T Value=\"keyless\"/>"
                         "<T Key=\"novalue\"/>");
    ASSERT_TRUE(init({1}));
    EXPECT_EQ("second", lookup(1, "k", true));
    EXPECT_EQ("keyless", lookup(1, "", true));
    EXPECT_EQ("", lookup(1, "novalue", true));
}

TEST_F(TranslatorFolder, LookupsFromSeveralThreadsAgree)
{
    writeList("<L type=\"1\" translationFile=\"en.xml\"/>");
    writeTexts("en.xml", "<T Key=\"a\" Value=\"A\"/><T Key=\"b\" Value=\"B\"/>");
    ASSERT_TRUE(init({1}));
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
            {
                std::string text;
                if (!module.translate(1, i % 2 ? "a" : "b", text) || text != (i % 2 ? "A" : "B"))
                    ++wrong;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(0, wrong);
}

TEST_F(TranslatorFolder, TheKeyCheckFindsAKeyWithoutTextAKeyOutsideTheListAndAKeyTwice)
{
    writeList("<L type=\"1\" translationFile=\"en.xml\"/><L type=\"2\" translationFile=\"zh.xml\"/>");
    writeTexts("en.xml", "<T Key=\"a\" Value=\"A\"/><T Key=\"b\" Value=\"B\"/><T Key=\"c\" Value=\"C\"/>"
                         "<T Key=\"old\" Value=\"gone\"/>");
    // Chinese: no text for b, an empty one for c, a twice.
    writeTexts("zh.xml", "<T Key=\"a\" Value=\"甲\"/><T Key=\"c\" Value=\"\"/><T Key=\"a\" Value=\"甲\"/>");
    ASSERT_TRUE(init());
    const KeyFaults faults = checkKeys(module, {"a", "b", "c"});
    using Keys = std::map<int, std::vector<std::string>>;
    EXPECT_EQ((Keys{{2, {"b", "c"}}}), faults.untranslated);
    EXPECT_EQ((Keys{{1, {"old"}}}), faults.unknown);
    EXPECT_EQ((Keys{{2, {"a"}}}), faults.repeated);
}

// The program's list of text keys is the one the shipped files are held to: a key added to it
// without a text in either language, a text left behind for a key no longer listed, or a key
// written twice fails here.
TEST(ShippedLanguageFiles, CarryOneTextForEveryKeyOfTheProgramsListAndNoOtherKey)
{
    TranslatorModule_Impl module;
    module.setLanguagePath(QF_LANGUAGE_FOLDER);
    module.setLanguageTypes({1, 2});
    ASSERT_TRUE(module.init());
    ASSERT_EQ(2u, module.translator.impl->languages.size());
    EXPECT_EQ(1, module.translator.impl->languages[0]->languageType.getLanguageID());
    EXPECT_EQ(2, module.translator.impl->languages[1]->languageType.getLanguageID());

    const std::vector<std::string> list(std::begin(kUiTextKeys), std::end(kUiTextKeys));
    const KeyFaults faults = checkKeys(module, list);
    using Keys = std::map<int, std::vector<std::string>>;
    EXPECT_EQ(Keys{}, faults.untranslated) << "keys of the list without a text, by language";
    EXPECT_EQ(Keys{}, faults.unknown) << "keys the list does not know, by language";
    EXPECT_EQ(Keys{}, faults.repeated) << "keys carried twice, by language";
    // Each text is the language's own: none is the key itself.
    for (const std::string& key : list) {
        for (int language : {1, 2})
        {
            std::string text;
            if (module.translate(language, key, text))
                EXPECT_NE(key, text) << language;
        }
    }
}
