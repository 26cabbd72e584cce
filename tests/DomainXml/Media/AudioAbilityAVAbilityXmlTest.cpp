/*
 * Pins the XML form of the audio ability records in both directions: the exact text a record is
 * written as, and the field values that short hand-written elements leave behind. Default records
 * are compared as whole elements, while the reading tests reuse one record for several reads, so
 * that a value left over from an earlier read would show. Lists are also written and read directly
 * as vectors, without the record that normally holds them. Log lines count as part of a read's
 * result and are compared as text.
 */
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>


using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(AudioAbilityAVAbilityXmlTest, ElementForms)
{
    checkForms<AudioProcessParamXml>("AudioProcessParam", "<AudioProcessParam ProcessType=\"0\" Enable=\"false\" />\n");
    checkForms<AudioInTypeAbilityXml>("AudioInTypeAbility", "<AudioInTypeAbility SupportFlag=\"false\">\n"
                                                            "\t<AudioInTypeList />\n"
                                                            "</AudioInTypeAbility>\n");
    checkForms<AudioOutTypeAbilityXml>("AudioOutTypeAbility", "<AudioOutTypeAbility SupportFlag=\"false\">\n"
                                                              "\t<AudioOutTypeList />\n"
                                                              "</AudioOutTypeAbility>\n");
    checkForms<AudioEncodeTypeParamXml>("AudioEncodeTypeParam",
                                        "<AudioEncodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"\" />\n");
    checkForms<AudioDecodeTypeParamXml>("AudioDecodeTypeParam",
                                        "<AudioDecodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"\" />\n");
    // Only the written form is compared here. Reading this element without DoubleAudioFlag logs a
    // line, which the next test pins.
    EXPECT_EQ((written<AudioInterphoneConfigureXml>(AudioInterphoneConfigure(), "AudioInterphoneConfigure")),
              "<AudioInterphoneConfigure SupportFlag=\"false\" ChannelId=\"0\" DoubleAudioFlag=\"false\" />\n");
}

TEST(AudioAbilityAVAbilityXmlTest, MissingDoubleAudioFlagIsReported)
{
    // The record starts with channel 4 and the flag set, both different from the defaults, so the
    // checks below prove that absent attributes overwrite a field with 0 or false rather than
    // leave it alone.
    AudioInterphoneConfigure config;
    config.setChannelId(4);
    config.setDoubleAudioFlag(true);
    // The capture has to exist before the read whose lines it takes.
    mapper_kit::MapperLines capturedLines1;
    EXPECT_TRUE((read<AudioInterphoneConfigureXml>("<A SupportFlag=\"true\"/>", config)));
    // The missing flag costs one log line but not the read, which still returns true. ChannelId is
    // missing as well and adds no line. The text is compared exactly, including the space before
    // the line break.
    EXPECT_EQ(capturedLines1.take(), "getProperty get bDoubleAudioFlag failed \n");
    EXPECT_TRUE(config.getSupportFlag());
    EXPECT_EQ(config.getChannelId(), 0);
    EXPECT_FALSE(config.getDoubleAudioFlag());

    // The reverse case: SupportFlag and ChannelId are absent, DoubleAudioFlag is present, and
    // nothing is logged.
    mapper_kit::MapperLines capturedLines2;
    EXPECT_TRUE((read<AudioInterphoneConfigureXml>("<A DoubleAudioFlag=\"true\"/>", config)));
    EXPECT_EQ(capturedLines2.take(), "");
    EXPECT_TRUE(config.getDoubleAudioFlag());
}

TEST(AudioAbilityAVAbilityXmlTest, TypeListsAreReplacedByWhatTheElementHolds)
{
    AudioInTypeAbility in;
    ASSERT_TRUE((read<AudioInTypeAbilityXml>(
        "<A SupportFlag=\"true\"><AudioInTypeList><AudioInType AudioInTypeId=\"1\"/></AudioInTypeList></A>", in)));
    ASSERT_EQ(in.getAudioInTypeList().size(), 1u);
    // Second read into the same record, which now holds one item. An element without
    // AudioInTypeList must empty the list, not keep the old item.
    ASSERT_TRUE((read<AudioInTypeAbilityXml>("<A SupportFlag=\"true\"/>", in)));
    EXPECT_TRUE(in.getSupportFlag());
    EXPECT_TRUE(in.getAudioInTypeList().empty());

    // Items are read whatever their names: a decode element read as an encode type.
    std::vector<AudioEncodeTypeParam> types;
    // The vector overload takes the list element itself and reads its children as items, so the
    // root's own name, here L, plays no part.
    ASSERT_TRUE(AudioEncodeTypeParamXml().parseDomainXmlNode(
        parse("<L><AudioDecodeTypeParam Id=\"1\" Type=\"2\" Mode=\"3\" Description=\"pcm\"/></L>"), types));
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].getMode(), 3);
    EXPECT_EQ(types[0].getDescription(), "pcm");
}

TEST(AudioAbilityAVAbilityXmlTest, ProcessListForm)
{
    // Types 1, 2 and 3 with only the middle one enabled: a lost, swapped or shifted item changes
    // the printed text.
    std::vector<AudioProcessParam> params(3);
    for (int i = 0; i < 3; ++i)
        params[static_cast<std::size_t>(i)].setProcessType(i + 1);
    params[1].setEnable(true);
    NodePtr n = node("ProcessParamList");
    // The vector overload adds one AudioProcessParam child for each record, in vector order, under
    // the node it is given, which keeps its own name.
    ASSERT_TRUE(AudioProcessParamXml().createDomainXmlNode(params, n));
    EXPECT_EQ(mapper_kit::print(n), "<ProcessParamList>\n"
                                  "\t<AudioProcessParam ProcessType=\"1\" Enable=\"false\" />\n"
                                  "\t<AudioProcessParam ProcessType=\"2\" Enable=\"true\" />\n"
                                  "\t<AudioProcessParam ProcessType=\"3\" Enable=\"false\" />\n"
                                  "</ProcessParamList>\n");
    std::vector<AudioProcessParam> back;
    // Reads the very node that was just written, without going through text.
    ASSERT_TRUE(AudioProcessParamXml().parseDomainXmlNode(n, back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(back[1].getEnable());
    EXPECT_EQ(back[2].getProcessType(), 3);
}

TEST(AudioAbilityAVAbilityXmlTest, NestedOnly)
{
    mapper_kit::expectNoProblems();
    // Unlike the registration checks of the sibling tests, no element name is given: these mappers
    // are reached through the mappers that nest their records.
    mapper_kit::expectNestedOnly<AudioProcessParamXml>();
    mapper_kit::expectNestedOnly<AudioInTypeAbilityXml>();
    mapper_kit::expectNestedOnly<AudioOutTypeAbilityXml>();
    mapper_kit::expectNestedOnly<AudioInterphoneConfigureXml>();
    mapper_kit::expectNestedOnly<AudioEncodeTypeParamXml>();
    mapper_kit::expectNestedOnly<AudioDecodeTypeParamXml>();
}
