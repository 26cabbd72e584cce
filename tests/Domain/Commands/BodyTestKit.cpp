/*
 * Runs records through the same factories and mappers in both directions and reduces the XML to
 * one compact text that tests can compare as strings. Writing goes from the record's type number
 * to an element name and a mapper, then to a node, to text and through canon. Reading parses text
 * to a node and lets the mapper fill a record, which is either handed in by the test or made from
 * the element name. The shape check chains these steps for one table row, and the helpers keep no
 * state between calls.
 */
#include "Domain/Commands/BodyTestKit.h"

#include <tinyxml.h>

#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/DomainXmlNode.h"
#include "DomainXml/IDomainXml.h"

namespace bodytest
{

namespace
{

// Walks the tree recursively, with the root at depth 0. With maxDepth 1 the root is shown in full
// and its children, at depth 1, as bare tags. Only attributes and child elements are visited, so
// text and comments inside an element do not affect a comparison.
void compact(const TiXmlElement& element, int depth, int maxDepth, std::string& out)
{
    out += '<';
    out += element.Value();
    // A negative maxDepth switches the limit off; without that test -1 would make even the root
    // bare.
    const bool bare = maxDepth >= 0 && depth >= maxDepth;
    if (!bare) {
        for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
            out += ' ';
            out += a->Name();
            out += "=\"";
            // The parser has already turned entities into characters, so values are escaped again.
            // Otherwise a quote inside a value would look like its end in the compact text.
            TIXML_STRING escaped;
            TiXmlBase::EncodeString(TIXML_STRING(a->Value()), &escaped);
            out += escaped.c_str();
            out += '"';
        }
    }
    // A bare element is treated as childless, so it closes with "/>" even when it has children in
    // the document.
    const TiXmlElement* child = bare ? nullptr : element.FirstChildElement();
    if (child == nullptr) {
        out += "/>";
        return;
    }
    out += '>';
    for (; child != nullptr; child = child->NextSiblingElement())
        compact(*child, depth + 1, maxDepth, out);
    out += "</";
    out += element.Value();
    out += '>';
}

// A list record reports the common list type, which has no mapper of its own here, so the type of
// its elements picks the mapper. The downcast relies on every record with that type number being a
// DomainContainer. The caller owns the result, which is null when the factory makes none.
std::unique_ptr<IDomainXml> mapperFor(const BaseDomain& record)
{
    int type = record.getDomainType();
    if (type == kDomainListType)
        type = static_cast<const DomainContainer&>(record).getElementType();
    return std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(type));
}

bool parse(const std::string& xml, SafePointer<DomainXmlNode>& node)
{
    return DomainXmlNode::fromXmlString(xml, node);
}

} // namespace

std::string canon(const std::string& xml, int maxDepth)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    const TiXmlElement* root = document.RootElement();
    // Unparsable text is returned inside a marker, so a failed comparison shows the input itself.
    if (document.Error() || root == nullptr)
        return "(not XML: " + xml + ")";
    std::string out;
    compact(*root, 0, maxDepth, out);
    return out;
}

std::string canonRenamed(const std::string& xml, const std::string& tag, int maxDepth)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    TiXmlElement* root = document.RootElement();
    if (document.Error() || root == nullptr)
        return "(not XML: " + xml + ")";
    root->SetValue(tag.c_str());
    std::string out;
    compact(*root, 0, maxDepth, out);
    return out;
}

std::string childOf(const std::string& xml, const std::string& tag)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return "";
    const TiXmlElement* child = root->FirstChildElement(tag.c_str());
    if (child == nullptr)
        return "";
    std::string out;
    compact(*child, 0, -1, out);
    return out;
}

// Each step that can fail returns its own bracketed text, which matches no element and tells in
// the failure message how far the write came.
std::string written(const BaseDomain& record, int maxDepth)
{
    std::string name;
    if (!DomainFactory::getDomainName(record, name))
        return "(no element name)";
    std::unique_ptr<IDomainXml> mapper = mapperFor(record);
    if (!mapper)
        return "(no mapper)";
    // The mapper only fills the node; the element name has to be set here from the record factory.
    SafePointer<DomainXmlNode> node(new DomainXmlNode(name));
    if (!mapper->createDomainXmlNode(record, node))
        return "(mapper refused)";
    std::string text;
    if (!DomainXmlNode::toXmlString(node, text))
        return "(not printed)";
    return canon(text, maxDepth);
}

// The record is not reset first, so a test can fill it beforehand and see which members a read
// keeps and which it overwrites.
bool readWith(const std::string& xml, BaseDomain& record)
{
    SafePointer<DomainXmlNode> node;
    if (!parse(xml, node))
        return false;
    std::unique_ptr<IDomainXml> mapper = mapperFor(record);
    return mapper && mapper->parseDomainXmlNode(node, record);
}

// The mapper is chosen from the record just made, not from the name, so a list name leads to a
// container and then to the mapper of its elements.
std::unique_ptr<BaseDomain> decode(const std::string& xml)
{
    SafePointer<DomainXmlNode> node;
    std::string name;
    if (!parse(xml, node) || !node->getName(name))
        return nullptr;
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
    if (!record)
        return nullptr;
    std::unique_ptr<IDomainXml> mapper = mapperFor(*record);
    if (!mapper || !mapper->parseDomainXmlNode(node, *record))
        return nullptr;
    return record;
}

void expectRejects(int mapperType, BaseDomain& foreign)
{
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(mapperType));
    ASSERT_TRUE(mapper) << mapperType;
    // The node starts with a known name and no content, so anything the mapper adds before
    // refusing shows up in the printed text below.
    SafePointer<DomainXmlNode> node(new DomainXmlNode("Untouched"));
    EXPECT_FALSE(mapper->createDomainXmlNode(foreign, node)) << mapperType;
    std::string text;
    ASSERT_TRUE(DomainXmlNode::toXmlString(node, text));
    EXPECT_EQ(canon(text), "<Untouched/>") << mapperType;

    // This node has attributes and a child, so the refusal cannot come from an empty element.
    SafePointer<DomainXmlNode> full;
    ASSERT_TRUE(parse("<Any Code=\"5\" Id=\"5\" Name=\"x\"><Child/></Any>", full));
    EXPECT_FALSE(mapper->parseDomainXmlNode(full, foreign)) << mapperType;
}

void checkShape(const ShapeCase& row)
{
    std::unique_ptr<BaseDomain> record = row.make();
    EXPECT_EQ(record->getDomainType(), row.type);

    std::string name;
    ASSERT_TRUE(DomainFactory::getDomainName(row.type, name)) << row.type;
    EXPECT_EQ(name, row.element);

    // The default record: attribute names, their order and default values, and the children.
    const std::string golden = canon(row.golden, row.maxDepth);
    EXPECT_EQ(written(*record, row.maxDepth), golden);

    // List form: "<element>List" with one item per record, each named after the class.
    std::unique_ptr<BaseDomain> list = row.makeList(2);
    const std::string& item = row.item;
    // The list element adds one level above each item, so a row with depth 1 is compared at depth
    // 2 to show the items as fully as a single record.
    const int itemDepth = row.maxDepth < 0 ? -1 : row.maxDepth + 1;
    const std::string itemGolden = canonRenamed(row.golden, item, itemDepth);
    EXPECT_EQ(written(*list, itemDepth),
              "<" + row.element + "List>" + itemGolden + itemGolden + "</" + row.element + "List>");

    // A lenient read of an element without attributes gives the defaults back.
    std::unique_ptr<BaseDomain> read = row.make();
    ASSERT_TRUE(readWith("<" + row.element + "/>", *read));
    // A row may name a different result for the empty read; without one, the golden element is
    // expected again.
    EXPECT_EQ(written(*read, row.maxDepth), row.emptyRead.empty() ? golden : canon(row.emptyRead, row.maxDepth));

    // Reading the default element back, and writing it again, gives the same element.
    std::unique_ptr<BaseDomain> again = row.make();
    // The element is written at full depth here, so nested records go through the read as well,
    // even where the comparison is cut at maxDepth.
    ASSERT_TRUE(readWith(written(*record), *again));
    EXPECT_EQ(written(*again, row.maxDepth), golden);

    // Decoding by name: the class itself, or the parameter record that owns the name.
    std::unique_ptr<BaseDomain> decoded = decode(row.golden);
    ASSERT_TRUE(decoded) << row.element;
    EXPECT_EQ(decoded->getDomainType(), row.decodesTo);
    std::unique_ptr<BaseDomain> decodedList =
        decode("<" + row.element + "List><" + item + "/></" + row.element + "List>");
    ASSERT_TRUE(decodedList) << row.element;
    ASSERT_EQ(decodedList->getDomainType(), kDomainListType);
    EXPECT_EQ(static_cast<DomainContainer&>(*decodedList).getElementType(), row.decodesTo);

    // The mapper refuses records of other classes, single or listed.
    BaseDomain plain;
    // A plain BaseDomain carries none of the row's type numbers, and the list of one below has the
    // list type but foreign elements, so a mapper must check the element type too.
    expectRejects(row.type, plain);
    DomainVectorContainer<BaseDomain> plainList(std::vector<BaseDomain>(1));
    expectRejects(row.type, plainList);
}

} // namespace bodytest
