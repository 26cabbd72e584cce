/*
 * Checks the XML form of software capabilities, working modes, MCU details, languages and the web
 * ability. Exact text is compared for default and filled records, then sparse text is read into
 * filled records. Three rules for missing children show up: a list of plain numbers is kept, a
 * list of records is emptied, and a single nested record is kept. Missing scalars are reset
 * throughout. The mappers are also checked through the factory, where the web ability is the
 * exception.
 */
#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CapabilityWorkingModeMCULanguageXmlTest, DefaultRecordsPrintExactly)
{
    // Empty lists still write their element, so a reader of the text can rely on the tag being
    // there.
    EXPECT_EQ(written<SoftwareCapabilityXml>(SoftwareCapability(), "SoftwareCapability"),
              "<SoftwareCapability LoginUserMaxNum=\"0\" PreviewMaxNum=\"0\" PlaybackMaxNum=\"0\">\n"
              "\t<SupportFunctionList />\n"
              "</SoftwareCapability>\n");
    EXPECT_EQ(written<WorkingModeAbilityXml>(WorkingModeAbility(), "WorkingModeAbility"),
              "<WorkingModeAbility>\n\t<WorkingModeList />\n</WorkingModeAbility>\n");
    EXPECT_EQ(written<DeviceMcuInfoXml>(DeviceMcuInfo(), "DeviceMcuInfo"),
              "<DeviceMcuInfo>\n\t<McuInfoList />\n</DeviceMcuInfo>\n");
    EXPECT_EQ(written<LanguageAbilityXml>(LanguageAbility(), "LanguageAbility"),
              "<LanguageAbility>\n\t<LanguageTypeList />\n</LanguageAbility>\n");
    EXPECT_EQ(written<WorkingModeXml>(WorkingMode(), "WorkingMode"), "<WorkingMode ModeID=\"0\" ModeName=\"\" />\n");
    EXPECT_EQ(written<McuInfoXml>(McuInfo(), "McuInfo"), "<McuInfo ArmName=\"\" ArmAppVer=\"\" />\n");
    EXPECT_EQ(written<LanguageTypeXml>(LanguageType(), "LanguageType"),
              "<LanguageType LanguageID=\"0\" LanguageName=\"\" />\n");
    LanguageId language;
    language.setId(2);
    EXPECT_EQ(written<LanguageIdXml>(language, "LanguageId"), "<LanguageId Id=\"2\" />\n");
}

TEST(CapabilityWorkingModeMCULanguageXmlTest, SupportFunctionsAreNumbersUnderTheirOwnTag)
{
    SoftwareCapability capability;
    // Plain numbers have no mapper of their own; each becomes a SupportFunction element with an
    // attribute of the same name.
    capability.setSupportFunctionList({3, 7});
    EXPECT_EQ(written<SoftwareCapabilityXml>(capability, "S"),
              "<S LoginUserMaxNum=\"0\" PreviewMaxNum=\"0\" PlaybackMaxNum=\"0\">\n"
              "\t<SupportFunctionList>\n"
              "\t\t<SupportFunction SupportFunction=\"3\" />\n"
              "\t\t<SupportFunction SupportFunction=\"7\" />\n"
              "\t</SupportFunctionList>\n"
              "</S>\n");
    struct Case {
        const char* list;
        std::vector<int32_t> expected;
    };
    // Numbers are picked by tag and attribute. In the first case the item without an attribute and
    // the one tagged Other are dropped, leaving {3, 7} out of four.
    const Case cases[] = {
        {"<SupportFunctionList><SupportFunction SupportFunction=\"3\" /><SupportFunction />"
         "<Other SupportFunction=\"5\" /><SupportFunction SupportFunction=\"7\" /></SupportFunctionList>",
         {3, 7}},
        {"", {1, 2}},                                                                // missing: kept
        {"<SupportFunctionList><Other SupportFunction=\"5\" /></SupportFunctionList>", {1, 2}},  // no item: kept
    };
    for (const Case& c : cases) {
        SoftwareCapability record;
        record.setSupportFunctionList({1, 2});
        // PreviewMaxNum is absent from the text in each case. It must fall to 0 even where the
        // list beside it is kept.
        record.setPreviewMaxNum(4);
        ASSERT_TRUE(readSilent<SoftwareCapabilityXml>(std::string("<S LoginUserMaxNum=\"9\">") + c.list + "</S>", record));
        EXPECT_EQ(record.getSupportFunctionList(), c.expected) << c.list;
        EXPECT_EQ(record.getLoginUserMaxNum(), 9);
        EXPECT_EQ(record.getPreviewMaxNum(), 0);
    }
}

TEST(CapabilityWorkingModeMCULanguageXmlTest, ListChildrenAreReplacedByWhatIsRead)
{
    WorkingModeAbility modes;
    // Unlike the number lists above, a list of records is emptied when its element is missing.
    modes.setWorkingModeList(std::vector<WorkingMode>(2));
    ASSERT_TRUE(readSilent<WorkingModeAbilityXml>("<W />", modes));
    EXPECT_TRUE(modes.getWorkingModeList().empty());

    LanguageAbility languages;
    // Same rule for languages: the one held record must be gone after the read.
    languages.setLanguageTypeList(std::vector<LanguageType>(1));
    ASSERT_TRUE(readSilent<LanguageAbilityXml>("<L />", languages));
    EXPECT_TRUE(languages.getLanguageTypeList().empty());

    DeviceMcuInfo mcu;
    // The tags X and Y do not matter here, as records are taken by position. Without attributes
    // they become two records with empty fields.
    ASSERT_TRUE(readSilent<DeviceMcuInfoXml>("<D><McuInfoList><X /><Y /></McuInfoList></D>", mcu));
    ASSERT_EQ(mcu.getMcuInfoList().size(), 2u);
    EXPECT_EQ(mcu.getMcuInfoList()[1].getArmName(), "");

    WorkingMode mode;
    // Number and name are both filled, so the read of a bare element has to reset both kinds of
    // field.
    mode.setModeID(3);
    mode.setModeName("m");
    ASSERT_TRUE(readSilent<WorkingModeXml>("<W />", mode));
    EXPECT_EQ(mode.getModeID(), 0);
    EXPECT_EQ(mode.getModeName(), "");

    LanguageId language;
    language.setId(4);
    ASSERT_TRUE(readSilent<LanguageIdXml>("<LanguageId />", language));
    EXPECT_EQ(language.getId(), 0);
}

TEST(CapabilityWorkingModeMCULanguageXmlTest, WebAbilityNestsTheLayoutAbility)
{
    WebAbility web;
    // The layout ability is written as an element of its own around its list, even when that list
    // is empty.
    web.setMaxLoginNum(8);
    EXPECT_EQ(written<WebAbilityXml>(web, "WebAbility"),
              "<WebAbility MaxPlaybackChannelNum=\"0\" MaxLoginNum=\"8\">\n"
              "\t<LayoutAbility>\n"
              "\t\t<LayoutModelList />\n"
              "\t</LayoutAbility>\n"
              "</WebAbility>\n");
    LayoutAbility layout;
    // Four layouts are held before the reads: the first text has no LayoutAbility and keeps them,
    // the second has one and replaces them.
    layout.setLayoutModelList(std::vector<LayoutModel>(4));
    web.setLayoutAbility(layout);
    ASSERT_TRUE(readSilent<WebAbilityXml>("<WebAbility MaxPlaybackChannelNum=\"16\" />", web));
    EXPECT_EQ(web.getLayoutAbility().getLayoutModelList().size(), 4u);  // missing child: kept
    EXPECT_EQ(web.getMaxPlaybackChannelNum(), 16);
    EXPECT_EQ(web.getMaxLoginNum(), 0);
    // The child is present now, so its list replaces the four held models with the single one
    // read. The item's tag, M, is not checked.
    ASSERT_TRUE(readSilent<WebAbilityXml>("<W><LayoutAbility><LayoutModelList><M ModelId=\"1\" PicNumber=\"4\" />"
                                    "</LayoutModelList></LayoutAbility></W>",
                                    web));
    ASSERT_EQ(web.getLayoutAbility().getLayoutModelList().size(), 1u);
    EXPECT_EQ(web.getLayoutAbility().getLayoutModelList()[0].getPicNumber(), 4);
    // The factory has no mapper for this type, so the tests above name WebAbilityXml directly.
    EXPECT_EQ(DomainXmlFactory::createDomainXml(WebAbility::kDomainType), nullptr);
}

TEST(CapabilityWorkingModeMCULanguageXmlTest, LanguageTypeListForm)
{
    std::vector<LanguageType> types(3);
    // Just the last record gets a name, so a lost or reordered item would show in both the text
    // and the read back.
    types[2].setLanguageName("de");
    const std::string text = writtenList<LanguageTypeXml>(types, "LanguageTypeList");
    EXPECT_EQ(text, "<LanguageTypeList>\n"
                    "\t<LanguageType LanguageID=\"0\" LanguageName=\"\" />\n"
                    "\t<LanguageType LanguageID=\"0\" LanguageName=\"\" />\n"
                    "\t<LanguageType LanguageID=\"0\" LanguageName=\"de\" />\n"
                    "</LanguageTypeList>\n");
    // Reads the text written above, which makes this a full round trip of the list form.
    DomainVectorContainer<LanguageType> list;
    ASSERT_TRUE(readAny<LanguageTypeXml>(text, list));
    ASSERT_EQ(list.elements.size(), 3u);
    EXPECT_EQ(list.elements[2].getLanguageName(), "de");
}

TEST(CapabilityWorkingModeMCULanguageXmlTest, Registered)
{
    // Eight matches the mappers in the default record test. WebAbilityXml is not among them, in
    // line with the null the factory returns for its type.
    expectFamilyRegistered(registerCapabilityWorkingModeMCULanguageXml, 8);
}
