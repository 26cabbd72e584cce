/*
 * Checks where a tool setting comes from: a named entry of an XML settings file, or an environment
 * variable that is asked first and, when used, is reported as the source.
 */
#include "Technic/ToolSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "Technic/TextConvert.h"

namespace {

const char kEnvironment[] = "QF_TOOL_SETTING_TEST_VALUE";

}  // namespace

TEST(ToolSetting, EntryIsReadByItsNameFromTheSettingsFile) {
    TempDir dir;
    const std::string path = dir.file("Configure.xml");
    TempDir::write(path,
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<Configure name=\"tool\">\n"
                   "\t<Configure name=\"Key\" Value=\"k-1\"/>\n"
                   "\t<Entry name=\"Empty\" Value=\"\"/>\n"
                   "\t<Entry name=\"NoValue\"/>\n"
                   "</Configure>\n");
    struct Case {
        const char* name;
        bool found;
        const char* value;
    } cases[] = {
        {"Key", true, "k-1"},
        {"Empty", false, "untouched"},
        {"NoValue", false, "untouched"},
        {"Missing", false, "untouched"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, to show that a failed read leaves the caller's text alone. An
        // entry with an empty Value fails just like one without the attribute.
        std::string value = "untouched";
        EXPECT_EQ(c.found, readSettingEntry(path, c.name, value)) << c.name;
        EXPECT_EQ(c.value, value) << c.name;
    }
    std::string value = "untouched";
    EXPECT_FALSE(readSettingEntry(dir.file("absent.xml"), "Key", value));
    EXPECT_EQ("untouched", value);
}

TEST(ToolSetting, EnvironmentComesBeforeTheFileBesideTheProgram) {
    // The expected path is joined without a slash, so the directory has to bring its own at the
    // end.
    EXPECT_EQ(getExecutableDirectory() + "Configure/Configure.xml", toolSettingsFilePath());

    setenv(kEnvironment, "from-env", 1);
    std::string value;
    std::string source;
    // The setting name is one that no file is expected to hold, so the value can come only from
    // the variable.
    EXPECT_TRUE(readToolSetting("NoSuchSettingAnywhere", kEnvironment, value, &source));
    EXPECT_EQ("from-env", value);
    EXPECT_EQ(std::string("the environment variable ") + kEnvironment, source);

    // An empty variable counts as not set; the settings file beside this test has no entry.
    setenv(kEnvironment, "", 1);
    value = "untouched";
    source.clear();
    EXPECT_FALSE(readToolSetting("NoSuchSettingAnywhere", kEnvironment, value, &source));
    EXPECT_EQ("untouched", value);
    EXPECT_TRUE(source.empty());
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    unsetenv(kEnvironment);
}
