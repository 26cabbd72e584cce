/*
 * Checks the mappers of PTZ tours with their points and of recorded tracks with their command
 * items. Tours and tracks are read twice into one object to show that their lists are replaced and
 * never carried over. List containers are then written and parsed directly, including the case of
 * a list node without children, which has to clear the container. The last test confirms the
 * registered names.
 */
#include "DomainXml/Ptz/PTZTourTrackXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(PTZTourTrackXmlTest, ElementForms)
{
    // The point list is written under PTZTourPointV2List even when empty, though a single point is
    // called PTZTourPoint.
    checkForms<PTZTourXml>("PTZTour", "<PTZTour TourId=\"0\" TourName=\"\">\n"
                                      "\t<PTZTourPointV2List />\n"
                                      "</PTZTour>\n");
    checkForms<PTZTourPointXml>("PTZTourPoint", "<PTZTourPoint PresetId=\"0\" SpeedValue=\"0\" StopTime=\"0\" />\n");
    checkForms<PTZTourNodeXml>("PTZTourNode",
                               "<PTZTourNode ChannelId=\"0\" TourId=\"0\" PresetId=\"0\" WaitTime=\"0\" Speed=\"0\" />\n");
    checkForms<PTZTrackXml>("PTZTrack", "<PTZTrack ID=\"0\" Name=\"\" StartPanPos=\"0\" StartTiltPos=\"0\" "
                                        "StartZoomPos=\"0\">\n"
                                        "\t<CmdItemList />\n"
                                        "</PTZTrack>\n");
    checkForms<PTZTraceCmdItemXml>("PTZTraceCmdItem",
                                   "<PTZTraceCmdItem PTStatus=\"0\" IntervalTime=\"0\" CmdID=\"0\" PanSpeed=\"0\" "
                                   "TiltSpeed=\"0\" ZoomSpeed=\"0\" PanSteps=\"0\" TiltSteps=\"0\" ZoomPos=\"0\" />\n");
}

TEST(PTZTourTrackXmlTest, ListsAreReplaced)
{
    PTZTour tour;
    // P and Q are both accepted as points, so the entry name plays no part in reading.
    ASSERT_TRUE((read<PTZTourXml>(
        "<T TourId=\"1\" TourName=\"round\"><PTZTourPointV2List><P PresetId=\"3\"/><Q PresetId=\"4\"/>"
        "</PTZTourPointV2List></T>",
        tour)));
    ASSERT_EQ(tour.getPTZTourPointV2List().size(), 2u);
    EXPECT_EQ(tour.getPTZTourPointV2List()[1].getPresetId(), 4);
    // The attributes are repeated because missing ones would be reset; only the list is left out,
    // and it ends up empty.
    ASSERT_TRUE((read<PTZTourXml>("<T TourId=\"1\" TourName=\"round\"/>", tour)));
    EXPECT_EQ(tour.getTourName(), "round");
    EXPECT_TRUE(tour.getPTZTourPointV2List().empty());

    PTZTrack track;
    // Three default items are enough here, as only their number and element name are checked.
    track.setCmdItemList(std::vector<PTZTraceCmdItem>(3));
    const std::string text = written<PTZTrackXml>(track, "PTZTrack");
    std::vector<NodePtr> items;
    NodePtr list;
    // Goes through the parsed text step by step: first the CmdItemList child, then its entries by
    // name. Both calls report whether they found something, and later steps depend on them.
    ASSERT_TRUE(parse(text)->getChildNode("CmdItemList", list));
    ASSERT_TRUE(list->getChildNodesByName("PTZTraceCmdItem", items));
    EXPECT_EQ(items.size(), 3u);
    // Negative positions are read as they are. The missing StartZoomPos gives 0, and without
    // CmdItemList the three items are gone.
    ASSERT_TRUE((read<PTZTrackXml>("<T ID=\"4\" StartPanPos=\"-10\"/>", track)));
    EXPECT_EQ(track.getStartPanPos(), -10);
    EXPECT_EQ(track.getStartZoomPos(), 0);
    EXPECT_TRUE(track.getCmdItemList().empty());
}

TEST(PTZTourTrackXmlTest, ListRecords)
{
    DomainVectorContainer<PTZTourPoint> points;
    points.elements.resize(2);
    NodePtr n = node("PTZTourPointList");
    // Default points are written out in full, one child for each element of the container.
    ASSERT_TRUE(PTZTourPointXml().createDomainXmlNode(points, n));
    EXPECT_EQ(mapper_kit::print(n), "<PTZTourPointList>\n"
                                  "\t<PTZTourPoint PresetId=\"0\" SpeedValue=\"0\" StopTime=\"0\" />\n"
                                  "\t<PTZTourPoint PresetId=\"0\" SpeedValue=\"0\" StopTime=\"0\" />\n"
                                  "</PTZTourPointList>\n");
    PTZTourNode other;
    NodePtr m = node("X");
    // A tour node also has a preset and a speed, but the point mapper goes by type and refuses it.
    EXPECT_FALSE(PTZTourPointXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), m));

    DomainVectorContainer<PTZTrack> tracks;
    tracks.elements.resize(2);
    // A list node without children is a valid empty list: the call succeeds and removes the two
    // tracks already in the container.
    ASSERT_TRUE(PTZTrackXml().parseDomainXmlNode(node("PTZTrackList"), tracks));
    EXPECT_TRUE(tracks.elements.empty());
}

TEST(PTZTourTrackXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<PTZTourXml>("PTZTour");
    mapper_kit::expectRegistered<PTZTourPointXml>("PTZTourPoint");
    mapper_kit::expectRegistered<PTZTourNodeXml>("PTZTourNode");
    mapper_kit::expectRegistered<PTZTrackXml>("PTZTrack");
    mapper_kit::expectRegistered<PTZTraceCmdItemXml>("PTZTraceCmdItem");
}
