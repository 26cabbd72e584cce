/*
 * Pins the two audio ability mappers, whose lists work differently. AudioAbility holds lists of
 * plain numbers, where each number becomes a child element with one attribute, and reading picks
 * the children by name. AudioExAbility holds lists of records, where a child is read whatever its
 * name and a missing list element empties the field. The tests fill a record, read a second
 * element into it and check which values were kept, replaced or cleared.
 */
#include "DomainXml/Media/AudioAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(AudioAbilityXmlTest, ElementForms)
{
    checkForms<AudioAbilityXml>("AudioAbility", "<AudioAbility InterPhoneFlag=\"false\">\n"
                                                "\t<AudioInTypeList />\n"
                                                "\t<AudioEncodeTypeList />\n"
                                                "\t<AudioDecodeTypeList />\n"
                                                "</AudioAbility>\n");
    // Compared with AudioAbility, this element has two more flags and an output type list, and the
    // order of attributes and lists is part of the expected text.
    checkForms<AudioExAbilityXml>("AudioExAbility",
                                  "<AudioExAbility InterPhoneFlag=\"false\" AudioInFlag=\"false\" AudioOutFlag=\"false\">\n"
                                  "\t<AudioInTypeList />\n"
                                  "\t<AudioOutTypeList />\n"
                                  "\t<AudioEncodeTypeList />\n"
                                  "\t<AudioDecodeTypeList />\n"
                                  "</AudioExAbility>\n");
}

TEST(AudioAbilityXmlTest, PlainValueLists)
{
    AudioAbility ability;
    // Each number becomes a child whose element name and attribute name are the same, so {1, 3}
    // gives two AudioInType children with AudioInType="1" and AudioInType="3".
    ability.setAudioInTypeList({1, 3});
    EXPECT_EQ((written<AudioAbilityXml>(ability, "AudioAbility")), "<AudioAbility InterPhoneFlag=\"false\">\n"
                                                                   "\t<AudioInTypeList>\n"
                                                                   "\t\t<AudioInType AudioInType=\"1\" />\n"
                                                                   "\t\t<AudioInType AudioInType=\"3\" />\n"
                                                                   "\t</AudioInTypeList>\n"
                                                                   "\t<AudioEncodeTypeList />\n"
                                                                   "\t<AudioDecodeTypeList />\n"
                                                                   "</AudioAbility>\n");

    // Gives the encode list a value that the empty AudioEncodeTypeList in the next read could wipe
    // out.
    ability.setAudioEncodeTypeList({4});
    ASSERT_TRUE((read<AudioAbilityXml>(
        "<A><AudioEncodeTypeList/><AudioDecodeTypeList><AudioDecodeType AudioDecodeType=\"2\"/><AudioDecodeType/>"
        "<Other AudioDecodeType=\"5\"/></AudioDecodeTypeList><AudioInTypeList><AudioInType AudioInType=\"x\"/>"
        "</AudioInTypeList></A>",
        ability)));
    EXPECT_EQ(ability.getAudioEncodeTypeList(), std::vector<int32_t>{4});  // empty list element: kept
    // Of the three children only the first counts: the second has no attribute and is skipped, and
    // the third carries 5 but is named Other.
    EXPECT_EQ(ability.getAudioDecodeTypeList(), std::vector<int32_t>{2});
    // Text that is not a number still makes an item, with the value 0. The earlier {1, 3} is
    // replaced, not extended.
    EXPECT_EQ(ability.getAudioInTypeList(), std::vector<int32_t>{0});
}

TEST(AudioAbilityXmlTest, RecordListsAreReplaced)
{
    AudioExAbility ability;
    // The lists stand in the opposite order to the written form, and the second input item is
    // named X; both are accepted.
    ASSERT_TRUE((read<AudioExAbilityXml>(
        "<A AudioOutFlag=\"true\"><AudioOutTypeList><AudioOutType AudioOutTypeId=\"1\"/></AudioOutTypeList>"
        "<AudioInTypeList><AudioInType AudioInTypeId=\"2\"/><X AudioInTypeName=\"line\"/></AudioInTypeList></A>",
        ability)));
    EXPECT_TRUE(ability.getAudioOutFlag());
    ASSERT_EQ(ability.getAudioInTypeList().size(), 2u);
    EXPECT_EQ(ability.getAudioInTypeList()[1].getAudioInTypeName(), "line");
    // A bare element resets everything set above: the flag goes back to false and both filled
    // lists end empty, unlike the number list that an empty list element left as it was.
    ASSERT_TRUE((read<AudioExAbilityXml>("<A/>", ability)));
    EXPECT_FALSE(ability.getAudioOutFlag());
    EXPECT_TRUE(ability.getAudioOutTypeList().empty());
    EXPECT_TRUE(ability.getAudioInTypeList().empty());
}

TEST(AudioAbilityXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // The name given here is the element name under which the mapper must be found.
    mapper_kit::expectRegistered<AudioAbilityXml>("AudioAbility");
    mapper_kit::expectRegistered<AudioExAbilityXml>("AudioExAbility");
}
