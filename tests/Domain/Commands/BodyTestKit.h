#pragma once
// Helpers shared by the command-body tests: write a record the way the body codec does
// (element name by type number, mapper from the factory), read one back, and compare
// elements in a compact form that ignores indentation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Domain/BaseDomain.h"

namespace bodytest
{

// The compact form of an XML text: attributes in order (values escaped), children in
// order, no blanks between elements. With maxDepth n >= 1 only the first n levels are
// shown in full and the elements below them as bare tags "<Tag/>" (-1: the whole tree).
std::string canon(const std::string& xml, int maxDepth = -1);

// canon() of the text with its root element renamed.
std::string canonRenamed(const std::string& xml, const std::string& tag, int maxDepth = -1);

// The first child element of a written element, in compact form ("" when there is none).
std::string childOf(const std::string& xml, const std::string& tag);

// The element that the body codec writes for a record (or list record): named by the
// record factory from its type number, filled by the mapper that the mapper factory
// gives for it. Empty text when either factory fails or the mapper answers false.
std::string written(const BaseDomain& record, int maxDepth = -1);

// Reads an XML element into the given record with the mapper of the record's type
// number; false when the text is no element or the mapper answers false.
bool readWith(const std::string& xml, BaseDomain& record);

// A record made by the record factory from the element's name and filled by the
// mapper of its type number; null when the factory makes nothing.
std::unique_ptr<BaseDomain> decode(const std::string& xml);

// The mapper of `mapperType` handed a record of another class: both directions
// must answer false and change nothing.
void expectRejects(int mapperType, BaseDomain& foreign);

// One row of a family's shape table.
struct ShapeCase {
    int type;              // type number the class carries
    std::string element;   // element name of a single body
    std::string item;      // element name of each item of a list body
    std::string golden;    // a default record, as the device protocol carries it
    int maxDepth;          // depth of the comparison (1 when nested records are others')
    int decodesTo;         // type number that decoding the element name yields
    std::string emptyRead; // what an element without attributes reads as ("": the golden)
    std::function<std::unique_ptr<BaseDomain>()> make;
    std::function<std::unique_ptr<BaseDomain>(int)> makeList; // list record of n defaults
};

// A command body: list items are named after the class, "Et" + element.
template <class T>
ShapeCase shape(int type, const char* element, const char* golden, int maxDepth = -1, int decodesTo = 0)
{
    ShapeCase row;
    row.type = type;
    row.element = element;
    row.item = std::string("Et") + element;
    row.golden = golden;
    row.maxDepth = maxDepth;
    row.decodesTo = decodesTo ? decodesTo : type;
    row.make = [] { return std::unique_ptr<BaseDomain>(new T()); };
    row.makeList = [](int n) { return std::unique_ptr<BaseDomain>(new DomainVectorContainer<T>(std::vector<T>(n))); };
    return row;
}

// Checks one row: type number, element name, the default record's element (attribute
// names and order, children), the list form with items named after the class, a lenient
// read of an empty element, what decoding the name yields, and the type check.
void checkShape(const ShapeCase& row);

// A parameter record: its class name is its element name, and so is each list item's.
template <class T>
ShapeCase param(int type, const char* element, const char* golden, int maxDepth = -1, int decodesTo = 0)
{
    ShapeCase row = shape<T>(type, element, golden, maxDepth, decodesTo);
    row.item = element;
    return row;
}

inline ShapeCase readsEmptyAs(ShapeCase row, const char* emptyRead)
{
    row.emptyRead = emptyRead;
    return row;
}

inline std::string caseName(const ::testing::TestParamInfo<ShapeCase>& info)
{
    return info.param.element + "_" + std::to_string(info.param.type);
}

// How a row is shown in test listings and failure messages.
inline void PrintTo(const ShapeCase& row, std::ostream* out)
{
    *out << row.element << " (" << row.type << ")";
}

} // namespace bodytest

// The shape test of one family: one case per row, each checked by checkShape.
#define BODY_SHAPE_TESTS(Suite, ...)                                                                                   \
    class Suite##Shape : public ::testing::TestWithParam<::bodytest::ShapeCase>                                        \
    {                                                                                                                  \
    };                                                                                                                 \
    TEST_P(Suite##Shape, NamesWritesAndReads)                                                                          \
    {                                                                                                                  \
        ::bodytest::checkShape(GetParam());                                                                            \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Suite, Suite##Shape, ::testing::Values(__VA_ARGS__), ::bodytest::caseName)
