/*
 * Pins two audio processing mappers with opposite views on missing input. AudioProcessInfo accepts
 * an element without its list and ends with an empty one, while AudioProcessAbility refuses an
 * element without SupportFlag, logs a line and leaves the record alone. The refusal also carries
 * over to a list of abilities, which is taken whole or not at all. Records are set to values that
 * differ from the expected result before a read, so that a field that was not written can be told
 * from one that was.
 */
#include "DomainXml/Media/AudioProcessingXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>


using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(AudioProcessingXmlTest, ElementForms)
{
    checkForms<AudioProcessInfoXml>("AudioProcessInfo",
                                    "<AudioProcessInfo ModuleId=\"0\" EnableFlag=\"false\">\n"
                                    "\t<ProcessParamList />\n"
                                    "</AudioProcessInfo>\n");
    // Only the written form is compared, since an element without SupportFlag is refused on
    // reading.
    EXPECT_EQ((written<AudioProcessAbilityXml>(AudioProcessAbility(), "AudioProcessAbility")),
              "<AudioProcessAbility SupportFlag=\"false\" />\n");
}

TEST(AudioProcessingXmlTest, ProcessListIsReplacedByWhatTheElementHolds)
{
    AudioProcessInfo info;
    // Packs several cases into one element: a flag in capitals, an item with another name and
    // without Enable, and a second ProcessParamList.
    ASSERT_TRUE((read<AudioProcessInfoXml>("<AudioProcessInfo ModuleId=\"3\" EnableFlag=\"TRUE\">"
                                               "<ProcessParamList><AudioProcessParam ProcessType=\"1\" Enable=\"true\"/>"
                                               "<Other ProcessType=\"2\"/></ProcessParamList>"
                                               "<ProcessParamList><AudioProcessParam ProcessType=\"9\"/></ProcessParamList>"
                                               "</AudioProcessInfo>",
                                               info)));
    EXPECT_EQ(info.getModuleId(), 3);
    EXPECT_TRUE(info.getEnableFlag());
    ASSERT_EQ(info.getProcessParamList().size(), 2u);  // the first list only, items whatever their names
    EXPECT_EQ(info.getProcessParamList()[0].getProcessType(), 1);
    EXPECT_TRUE(info.getProcessParamList()[0].getEnable());
    EXPECT_EQ(info.getProcessParamList()[1].getProcessType(), 2);
    EXPECT_FALSE(info.getProcessParamList()[1].getEnable());
    // Writing what was read gives the regular form: "TRUE" becomes "true", Other becomes
    // AudioProcessParam, the absent Enable is spelt out as false, and the second list is gone.
    EXPECT_EQ((written<AudioProcessInfoXml>(info, "AudioProcessInfo")),
              "<AudioProcessInfo ModuleId=\"3\" EnableFlag=\"true\">\n"
              "\t<ProcessParamList>\n"
              "\t\t<AudioProcessParam ProcessType=\"1\" Enable=\"true\" />\n"
              "\t\t<AudioProcessParam ProcessType=\"2\" Enable=\"false\" />\n"
              "\t</ProcessParamList>\n"
              "</AudioProcessInfo>\n");

    // Without the list element the list ends empty; the read still succeeds.
    ASSERT_TRUE((read<AudioProcessInfoXml>("<AudioProcessInfo ModuleId=\"3\"/>", info)));
    EXPECT_TRUE(info.getProcessParamList().empty());
    EXPECT_FALSE(info.getEnableFlag());
}

TEST(AudioProcessingXmlTest, SupportFlagIsRequired)
{
    AudioProcessAbility ability;
    // Set to true so that the check after the failed read can tell an untouched record from one
    // reset to false.
    ability.setSupportFlag(true);
    mapper_kit::MapperLines capturedLines1;
    // The node has no attributes at all, so the read must return false and log the one line
    // expected below.
    EXPECT_FALSE(AudioProcessAbilityXml().parseDomainXmlNode(node("AudioProcessAbility"), ability));
    EXPECT_EQ(capturedLines1.take(), "AudioProcessAbilityXml::parseDomainXmlNode get SupportFlag failed \n");
    EXPECT_TRUE(ability.getSupportFlag());

    // Present counts, whatever the text: "1" reads as false, "TRUE" as true.
    struct Case {
        const char* text;
        bool flag;
    };
    for (const Case& c : {Case{"1", false}, Case{"TRUE", true}, Case{"false", false}}) {
        // Starts from the opposite of the expected value; a read that succeeded without storing
        // anything would fail the last check.
        ability.setSupportFlag(!c.flag);
        // A new node for each case, so no attribute from the round before is left on it.
        NodePtr n = node("AudioProcessAbility");
        n->setProperty("SupportFlag", c.text);
        mapper_kit::MapperLines capturedLines2;
        EXPECT_TRUE(AudioProcessAbilityXml().parseDomainXmlNode(n, ability)) << c.text;
        EXPECT_EQ(capturedLines2.take(), "");
        EXPECT_EQ(ability.getSupportFlag(), c.flag) << c.text;
    }
}

TEST(AudioProcessingXmlTest, ListOfAbilitiesFailsWholeOnOneMissingFlag)
{
    DomainVectorContainer<AudioProcessAbility> list;
    // The first record is true and the second keeps the default false. This list is written first
    // and later serves as the old content that a failed read must not touch.
    list.elements.resize(2);
    list.elements[0].setSupportFlag(true);
    NodePtr n = node("AudioProcessAbilityList");
    ASSERT_TRUE(AudioProcessAbilityXml().createDomainXmlNode(list, n));
    EXPECT_EQ(mapper_kit::print(n), "<AudioProcessAbilityList>\n"
                                  "\t<AudioProcessAbility SupportFlag=\"true\" />\n"
                                  "\t<AudioProcessAbility SupportFlag=\"false\" />\n"
                                  "</AudioProcessAbilityList>\n");

    mapper_kit::MapperLines capturedLines3;
    // The first item is valid and says false, the second has no flag. That one gap fails the whole
    // read.
    EXPECT_FALSE(AudioProcessAbilityXml().parseDomainXmlNode(
        parse("<L><AudioProcessAbility SupportFlag=\"false\"/><AudioProcessAbility/></L>"), list));
    EXPECT_EQ(capturedLines3.take(), "AudioProcessAbilityXml::parseDomainXmlNode get SupportFlag failed \n");
    // The size alone proves little, as the input has two items as well. It guards the access
    // below, where true is the old value; had the valid first item been stored, it would be false.
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_TRUE(list.elements[0].getSupportFlag());  // the list record as it was
}

TEST(AudioProcessingXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // The info and ability mappers are both registered, each under the name of the element it
    // writes.
    mapper_kit::expectRegistered<AudioProcessInfoXml>("AudioProcessInfo");
    mapper_kit::expectRegistered<AudioProcessAbilityXml>("AudioProcessAbility");
}
