/*
 * Maps polygons and scaled segments to XML. A polygon has a varying number of corners, which plain
 * field rows cannot express, so a pair of hand-written functions is plugged into its map as one
 * custom row.
 */
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"

#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/DomainRegistrar.h"

#include <vector>

namespace {

using domain_xml::NodePtr;

// A polygon without points still gives true and leaves the element without corners;
// readPolygonPoints answers false for such an element.
bool writePolygonPoints(const BaseDomain& record, NodePtr& node)
{
    for (const VLPoint& point : static_cast<const PolygonArea&>(record).getPoints()) {
        NodePtr corner(new DomainXmlNode("VLPoint"));
        corner->setProperty("Xval", point.getXval());
        corner->setProperty("Yval", point.getYval());
        node->moveChildNode(corner);
    }
    return true;
}

// Every child element is a corner, whatever its tag, appended after the points held;
// an element without children is refused.
bool readPolygonPoints(const NodePtr& node, BaseDomain& record)
{
    PolygonArea& polygon = static_cast<PolygonArea&>(record);
    bool any = false;
    node->visitChildNodeViews(nullptr, [&](const NodePtr& corner) {
        any = true;
        // The results of the two reads below are not checked, so a missing coordinate counts as 0:
        // a corner with just Xval 0.5 becomes the point (0.5, 0).
        float x = 0.0f;
        float y = 0.0f;
        corner->getProperty("Xval", &x);
        corner->getProperty("Yval", &y);
        polygon.addPoint(x, y);
        return true;
    });
    return any;
}

// The writer comes first and the reader second.
const domain_xml::CustomOps kPolygonPoints = {writePolygonPoints, readPolygonPoints};

} // namespace

// clang-format off
QF_DOMAIN_XML_MAP(PolygonAreaXml, "PolygonArea", QF_BASE_DOMAIN,
                  QF_CUSTOM("VLPoint", &kPolygonPoints, domain_xml::Required))

QF_DOMAIN_XML_MAP(PixelToRealSizeXml, "PixelToRealSize", QF_BASE_DOMAIN,
                  QF_FIELD(RealSize, "RealSize", domain_xml::Required),
                  QF_FIELD(SegmentLayType, "SegmentLayType", domain_xml::Required),
                  QF_CHILD(Segment, "Segment", LineCrossXml,
                           domain_xml::Required | domain_xml::Quiet | domain_xml::StrictWrite))
// clang-format on

void registerPolygonAreaPixelToRealSizeElementsXml(DomainRegistrar&) {}
