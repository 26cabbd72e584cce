/*
 * Checks how the external interface's mapper writes and reads its element, its list and its nested
 * serial device. The first test goes from the exact text of a default record to a repeated child,
 * a list and the mapper's registration. The second runs the generic round trip over what the
 * family's registration function registers.
 */
#include "DomainXml/Hardware/ExternalInterfaceXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;
using xml_test::node;

TEST(ExternalInterfaceXmlTest, ElementForm)
{
    checkForms<ExternInterfaceXml>("ExternInterface",
                                   "<ExternInterface InterfaceType=\"0\">\n"
                                   "\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
                                   "Parity=\"0\" FlowControl=\"0\" />\n"
                                   "</ExternInterface>\n",
                                   {"RS485Device"});
    // Two children share one tag here; the first wins, so ComName ends as "first" and the second
    // is ignored.
    ExternInterface port;
    ASSERT_TRUE((readText<ExternInterfaceXml>(
        "<E><RS485Device ComName=\"first\"/><RS485Device ComName=\"second\"/></E>", port)));
    EXPECT_EQ(port.getRS485Device().getComName(), "first");

    DomainVectorContainer<ExternInterface> list;
    // Three default records must give three items, and even an untouched record writes its device
    // child.
    list.elements.resize(3);
    NodePtr n = node("ExternInterfaceList");
    ASSERT_TRUE(ExternInterfaceXml().createDomainXmlNode(list, n));
    std::vector<NodePtr> items;
    ASSERT_TRUE(n->getChildNodesByName("ExternInterface", items));
    ASSERT_EQ(items.size(), 3u);
    NodePtr device;
    EXPECT_TRUE(items[2]->getChildNode("RS485Device", device));
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<ExternInterfaceXml>("ExternInterface");
}

TEST(ExternalInterfaceXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerExternalInterfaceXml));
}
