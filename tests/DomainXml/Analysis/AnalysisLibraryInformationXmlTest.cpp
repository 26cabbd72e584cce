/*
 * Checks how a library record, a version plus a list of LIB items, becomes XML text and is read
 * back. The tests start from a record built in memory or from a literal text, pass it through the
 * mapper, and compare the whole printed text, the fields and the debug lines given on the way. A
 * missing Version makes the read fail, while gaps inside a LIB are filled with defaults and
 * reported line by line. The last test reaches the record and its mapper through the two factories
 * instead of naming their types.
 */
#include "DomainXml/Analysis/AnalysisLibraryInformationXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

LibCommonAbility libItem(int id, bool enable, int width, int height, int regions, int funs)
{
    LibCommonAbility item;
    item.setID(id);
    item.setenable(enable);
    item.setvideoWidth(width);
    item.setvideoHeight(height);
    item.settotalAnalyseRegionNum(regions);
    item.setMaxEnableFunsNum(funs);
    return item;
}

// Compared byte for byte, down to the space before the newline. The prefix is
// IntelligenceAnalyseAbilityXml, not the name of the mapper under test.
const char* const kNoLibLine =
    "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List isn't exist! \n";

} // namespace

TEST(AnalysisLibraryInformationXmlTest, WritesVersionAndOneLibPerItem)
{
    EXPECT_EQ((written<IntelligenceLibInfoXml>(IntelligenceLibInfo(), "IntelligenceLibInfo")),
              "<IntelligenceLibInfo Version=\"0\" />\n");
    IntelligenceLibInfo info;
    info.setVersion(3);
    // The second item carries a negative ID and zeros: the sign must survive, and zeros must be
    // written out rather than left off.
    info.setLibCommonAbilityList({libItem(1, true, 704, 576, 8, 4), libItem(-2, false, 0, 0, 0, 0)});
    const std::string text = written<IntelligenceLibInfoXml>(info, "IntelligenceLibInfo");
    EXPECT_EQ(text,
              "<IntelligenceLibInfo Version=\"3\">\n"
              "\t<LIB ID=\"1\" enable=\"true\">\n"
              "\t\t<Resolution videoWidth=\"704\" videoHeight=\"576\" />\n"
              "\t\t<Common totalAnalyseRegionNum=\"8\" MaxEnableFunsNum=\"4\" />\n"
              "\t</LIB>\n"
              "\t<LIB ID=\"-2\" enable=\"false\">\n"
              "\t\t<Resolution videoWidth=\"0\" videoHeight=\"0\" />\n"
              "\t\t<Common totalAnalyseRegionNum=\"0\" MaxEnableFunsNum=\"0\" />\n"
              "\t</LIB>\n"
              "</IntelligenceLibInfo>\n");
    // Writing the reread record again and comparing the two texts covers each value the writer
    // prints, with no field-by-field comparison.
    IntelligenceLibInfo back;
    const Read r = read<IntelligenceLibInfoXml>(text, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(written<IntelligenceLibInfoXml>(back, "IntelligenceLibInfo"), text);
}

TEST(AnalysisLibraryInformationXmlTest, VersionIsRequiredAndLeavesTheRecordAsItWas)
{
    IntelligenceLibInfo info;
    info.setVersion(5);
    info.setLibCommonAbilityList({libItem(1, true, 1, 1, 1, 1)});
    // This LIB has no enable and no children, so reading it would add default lines. The single
    // Version line shows that the reader gives up before the list, which is why the old item with
    // ID 1 is still there.
    const Read r = read<IntelligenceLibInfoXml>("<I><LIB ID=\"9\" /></I>", info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "IntelligenceLibInfoXml::parseDomainXmlNode get Version failed \n");
    EXPECT_EQ(info.getVersion(), 5);
    ASSERT_EQ(info.getLibCommonAbilityList().size(), 1u);
    EXPECT_EQ(info.getLibCommonAbilityList()[0].getID(), 1);
}

TEST(AnalysisLibraryInformationXmlTest, WithoutLibTheListEmptiesWithOneLine)
{
    // Element names are matched by case, so Lib and lib do not count as LIB and both texts behave
    // as if the list were absent. The item set beforehand proves that the old list is dropped,
    // although the read still succeeds.
    for (const char* text : {"<I Version=\"2\" />", "<I Version=\"2\"><Lib ID=\"1\" /><lib /></I>"}) {
        IntelligenceLibInfo info;
        info.setLibCommonAbilityList({libItem(1, true, 1, 1, 1, 1)});
        const Read r = read<IntelligenceLibInfoXml>(text, info);
        EXPECT_TRUE(r.ok) << text;
        EXPECT_EQ(r.printed, kNoLibLine) << text;
        EXPECT_EQ(info.getVersion(), 2);
        EXPECT_TRUE(info.getLibCommonAbilityList().empty());
    }
}

TEST(AnalysisLibraryInformationXmlTest, BareLibTakesEveryDefaultWithItsLineInOrder)
{
    IntelligenceLibInfo info;
    const Read r = read<IntelligenceLibInfoXml>("<I Version=\"1\"><LIB /></I>", info);
    EXPECT_TRUE(r.ok);
    // The absent Resolution and Common elements get no line of their own; their four attributes
    // are reported one by one after ID and enable.
    EXPECT_EQ(r.printed,
              "LibCommon get LibId Failed! Set Default Value -1 \n"
              "LibCommon get Enable Failed! Set Default Value false \n"
              "LibCommon get VideoWidth Failed! Set Default Value 320 \n"
              "LibCommon get VideoHeight Failed! Set Default Value 240 \n"
              "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"
              "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n");
    ASSERT_EQ(info.getLibCommonAbilityList().size(), 1u);
    const LibCommonAbility& item = info.getLibCommonAbilityList()[0];
    EXPECT_EQ(item.getID(), -1);
    EXPECT_FALSE(item.getenable());
    EXPECT_EQ(item.getvideoWidth(), 320);
    EXPECT_EQ(item.getvideoHeight(), 240);
    EXPECT_EQ(item.gettotalAnalyseRegionNum(), 0);
    EXPECT_EQ(item.getMaxEnableFunsNum(), 0);
}

TEST(AnalysisLibraryInformationXmlTest, FirstResolutionCountsAndAnUnknownEnableReadsFalse)
{
    IntelligenceLibInfo info;
    // The first LIB has two Resolution children and keeps the width 10, not 30. Other is skipped
    // between the LIBs without a line. An enable of "yes" reads as false silently, whereas an
    // absent enable is reported.
    const Read r = read<IntelligenceLibInfoXml>(
        "<I Version=\"1\">"
        "<LIB ID=\"1\" enable=\"true\"><Resolution videoWidth=\"10\" videoHeight=\"20\" />"
        "<Resolution videoWidth=\"30\" videoHeight=\"40\" /><Common totalAnalyseRegionNum=\"1\" MaxEnableFunsNum=\"2\" /></LIB>"
        "<Other />"
        "<LIB ID=\"2\" enable=\"yes\"><Resolution videoWidth=\"50\" videoHeight=\"60\" />"
        "<Common totalAnalyseRegionNum=\"3\" MaxEnableFunsNum=\"4\" /></LIB>"
        "</I>",
        info);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    ASSERT_EQ(info.getLibCommonAbilityList().size(), 2u);
    EXPECT_EQ(info.getLibCommonAbilityList()[0].getvideoWidth(), 10);
    EXPECT_TRUE(info.getLibCommonAbilityList()[0].getenable());
    EXPECT_FALSE(info.getLibCommonAbilityList()[1].getenable());
    EXPECT_EQ(info.getLibCommonAbilityList()[1].getMaxEnableFunsNum(), 4);
}

TEST(AnalysisLibraryInformationXmlTest, RegisteredUnderItsElementName)
{
    std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain("IntelligenceLibInfo"));
    // A dynamic_cast of null gives null, so this fails for an unregistered name as well as for a
    // record of the wrong type.
    ASSERT_NE(dynamic_cast<IntelligenceLibInfo*>(record.get()), nullptr);
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(145));
    EXPECT_NE(dynamic_cast<IntelligenceLibInfoXml*>(mapper.get()), nullptr);
}
