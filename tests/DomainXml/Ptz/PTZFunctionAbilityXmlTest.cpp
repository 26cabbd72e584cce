/*
 * Checks the mappers of the single PTZ function abilities: trace, tour, scan, magnification and
 * the user-defined commands. Default texts come first, then the one record whose new values differ
 * from what a read of missing attributes gives. A list is written to a node and parsed from that
 * same node, and the last test ties mapper types and a list type to their registered names.
 */
#include "DomainXml/Ptz/PTZFunctionAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;
using mapper_kit::node;

TEST(PTZFunctionAbilityXmlTest, ElementForms)
{
    checkForms<TraceAbilityParamXml>("TraceAbilityParam",
                                     "<TraceAbilityParam TraceMaxSecond=\"0\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" "
                                     "TraceEndID=\"0\" Enable=\"false\" />\n");
    checkForms<TourAbilityParamXml>("TourAbilityParam",
                                    "<TourAbilityParam TourMaxPresetNum=\"0\" TourBeginID=\"0\" TourEndID=\"0\" "
                                    "Enable=\"false\" />\n");
    // The mapper's own element name carries V2, whereas the child with these attributes inside
    // PTZAbilityParam is called ScanAbilityParam.
    checkForms<ScanAbilityParamXml>("ScanAbilityParamV2", "<ScanAbilityParamV2 MaxScanNum=\"0\" ScanBeginID=\"0\" "
                                                          "ScanEndID=\"0\" Enable=\"false\" />\n");
    checkForms<MaxOpticalMagnificationParamXml>("MaxOpticalMagnificationParam",
                                                "<MaxOpticalMagnificationParam MaxOpticalMagnification=\"0\" "
                                                "MaxRealOpticalMagnification=\"0\" />\n");
}

TEST(PTZFunctionAbilityXmlTest, UserDefinedReadsZeroNotTheNewRecordsMinusOne)
{
    // A new record starts at -1 in both fields and is written that way, so this text is checked
    // here and not among the all-zero forms above.
    EXPECT_EQ((written<UserDefinedPTZXml>(UserDefinedPTZ(), "UserDefinedPTZ")),
              "<UserDefinedPTZ OperateType=\"-1\" OperateCmdID=\"-1\" />\n");
    UserDefinedPTZ user;
    // Only the command is given. The missing OperateType drops from -1 to 0, so reading an element
    // without attributes does not give back a new record.
    ASSERT_TRUE((read<UserDefinedPTZXml>("<UserDefinedPTZ OperateCmdID=\"4\"/>", user)));
    EXPECT_EQ(user.getOperateType(), 0);
    EXPECT_EQ(user.getOperateCmdID(), 4);
}

TEST(PTZFunctionAbilityXmlTest, TraceListRoundTrip)
{
    // Each entry has a different field set, 30 seconds on the first and the flag on the second, so
    // lost order or shared values would be noticed.
    std::vector<TraceAbilityParam> traces(2);
    traces[0].setTraceMaxSecond(30);
    traces[1].setEnable(true);
    NodePtr n = node("L");
    ASSERT_TRUE(TraceAbilityParamXml().createDomainXmlNode(traces, n));
    EXPECT_EQ(mapper_kit::print(n), "<L>\n"
                                  "\t<TraceAbilityParam TraceMaxSecond=\"30\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" "
                                  "TraceEndID=\"0\" Enable=\"false\" />\n"
                                  "\t<TraceAbilityParam TraceMaxSecond=\"0\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" "
                                  "TraceEndID=\"0\" Enable=\"true\" />\n"
                                  "</L>\n");
    std::vector<TraceAbilityParam> back;
    // Reads the node just written, without going through text. Root L is an arbitrary name.
    ASSERT_TRUE(TraceAbilityParamXml().parseDomainXmlNode(n, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].getTraceMaxSecond(), 30);
    EXPECT_TRUE(back[1].getEnable());
}

TEST(PTZFunctionAbilityXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<TraceAbilityParamXml>("TraceAbilityParam");
    mapper_kit::expectRegistered<TourAbilityParamXml>("TourAbilityParam");
    mapper_kit::expectRegistered<ScanAbilityParamXml>("ScanAbilityParamV2");
    mapper_kit::expectRegistered<MaxOpticalMagnificationParamXml>("MaxOpticalMagnificationParam");
    mapper_kit::expectRegistered<UserDefinedPTZXml>("UserDefinedPTZ");
    // The list name has no V2, unlike the single element ScanAbilityParamV2, so neither name can
    // be derived from the other.
    std::unique_ptr<BaseDomain> scans(DomainFactory::createDomainList("ScanAbilityParamList"));
    EXPECT_NE(dynamic_cast<DomainVectorContainer<ScanAbilityParam>*>(scans.get()), nullptr);
}
