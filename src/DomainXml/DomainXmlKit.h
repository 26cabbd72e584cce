#pragma once
// The mapper kit: one way to write a record's XML mapper. A mapper class stays a
// real class under its own name, derived only from IDomainXml; what all mappers
// share (the virtual pair with its type check, the list writer and reader, and the
// walk over a record's fields) is written once here, driven by a field table.
//
//   header:  QF_DECLARE_DOMAIN_XML(InetAddrXml, InetAddr)
//   source:  QF_DOMAIN_XML_MAP(InetAddrXml, "InetAddr", QF_BASE_DOMAIN,
//                QF_FIELD(IP, "IP"),
//                QF_FIELD(PORT, "PORT"),
//                QF_FIELD(IPProtoVer, "IPProtoVer"))
//
// See docs/record-kit.md for the field kinds, the rules and a worked example.

#include "Domain/DomainRecord.h"
#include "DomainXml/IDomainXml.h"
#include "DomainXml/MapperTableOf.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace domain_xml {

using NodePtr = SafePointer<DomainXmlNode>;

enum class FieldKind : uint8_t {
    None,       // placeholder of a mapper without fields
    Bool,
    Int32,
    Enum,       // an enumeration of 32 bits, through the int writer and reader
    UInt32,     // written through the int writer as its 32-bit pattern
    Int16,
    UInt16,     // read as int, low 16 bits kept; written as the unsigned value
    Int8,
    UInt8,      // read as int, low 8 bits kept; written as the unsigned value
    Int64As32,  // written as the low 32 bits (signed), read back sign-extended
    Float,      // "%f"
    Double,     // "%lf"
    Text,
    FixedText,  // stored through the setter, which refuses a text that does not fit
    Record,     // nested record: one child element
    RecordList, // vector of records: one child element holding one child per item
    IntList,    // vector of int32: one child, one item element per value
    TextList,   // vector of texts, likewise
    TextSet,    // ordered set of texts, likewise
    TextMap,    // text-to-text map: one child, one item element per entry
    Custom,     // written and read by the mapper's own functions
    JoinedInts, // vector of int32 as one attribute, the values joined by ","
    Capability, // several fields of the record in one named child (an ability's capability)
    Group       // a child element holding rows of the record's own fields
};

// The shapes of a capability child: which of the row's fields it carries and how.
enum class CapabilityShape : uint8_t {
    Region,         // "Region": "enable", "edgeNum", "maxRegionNum"
    Switch,         // "enable"; written without "unit", read without it
    SwitchUnit,     // "enable", "unit" (written only when not empty)
    IntRange,       // "enable", "min", "max" (int), "unit" (written only when not empty)
    IntRangeNoUnit, // "enable", "min", "max" (int); written without "unit", read without it
    FloatRange      // "enable", "min", "max" ("%f"), "unit" (written only when not empty)
};

// Field rules, combined with |. A field without rules follows the lenient default.
enum FieldRule : uint32_t {
    // Reading scalars.
    Required = 1u << 0,        // missing: print "<Mapper>::parseDomainXmlNode get <key> failed \n", answer false
    Quiet = 1u << 1,           // with Required: answer false without a line
    ReportMissing = 1u << 2,   // lenient, print "<Mapper>::parseDomainXmlNode get <key> failed \n" when missing
    ReportProperty = 1u << 3,  // lenient, print "getProperty get <key> failed \n" when missing
    WhenPresent = 1u << 4,     // the member is set only when the attribute is present
    // Reading nested records and lists.
    KeepOnFailure = 1u << 5,   // record list: assigned only when the list reader succeeds
    AlwaysAssign = 1u << 6,    // nested record: assigned whatever the nested reader answered
    ReportList = 1u << 7,      // record list: "getConfigNode NODE_<KEY> failed\n" and
                               // "parseDomainXmlNode obj<key> failed\n"
    // Direction.
    WriteOnly = 1u << 8,
    ReadOnly = 1u << 9,
    // Writing nested records and lists.
    StrictWrite = 1u << 10,    // nested writer false: answer false, the child is not appended
    ReportWrite = 1u << 11,    // nested list writer false: print "createDomainXmlNode <key> failed \n"
    // Optional children that are strict once there.
    StrictIfPresent = 1u << 12, // nested record or list: a missing child keeps the field and is no
                                // failure; a present one whose reader fails answers false (field kept)
    // Numbers that change kind on the wire. Truncation is toward zero; NaN gives 0 and
    // values beyond the 32-bit range are held at its ends.
    AsInteger = 1u << 13,       // float or double: written as a whole number ("%d"), read as an int
    ReadAsReal = 1u << 14,      // integer: written as usual, read as a real number and truncated
    // Rows that depend on the row before.
    AfterPrevious = 1u << 15    // read only when the row before it found its attribute or child
};

constexpr uint32_t rules() { return 0; }
constexpr uint32_t rules(uint32_t value) { return value; }

using MemberAt = void* (*)(BaseDomain&);
using RecordWriter = bool (*)(const void* member, NodePtr& node);
using RecordReader = bool (*)(const NodePtr& node, void* member, uint32_t rules);
using CustomWriter = bool (*)(const BaseDomain& record, NodePtr& node);
using CustomReader = bool (*)(const NodePtr& node, BaseDomain& record);

struct NestedOps {
    RecordWriter write;
    RecordReader read;
    // For tools that walk a record through the tables: the nested mapper's table (null
    // when it is written by hand), and the record that it fills: the member itself, or
    // for a list a new default item appended to it.
    TableGetter table;
    BaseDomain* (*element)(void* member);
};

struct FixedTextOps {
    const char* (*get)(const void* member);
    bool (*set)(void* member, const char* text);
};

struct CustomOps {
    CustomWriter write;
    CustomReader read;
};

// The fields of a capability row: X followed by Enable, Min, Max and Unit in the record
// (for the region: RegionEnable, EdgeNum, MaxRegionNum); null where the shape has none.
struct CapabilityOps {
    CapabilityShape shape;
    MemberAt enable;
    MemberAt min;   // int32 or float by the shape; the region's edge count
    MemberAt max;   // likewise; the region's region count
    MemberAt unit;
    const FixedTextOps* unitText;  // how the unit is read and stored (fixed text or text)
};

struct FieldRow {
    const char* key;       // attribute name, or the child element's name
    FieldKind kind;
    uint32_t rules;
    MemberAt at;           // the member inside the record
    const void* ops;       // NestedOps, FixedTextOps or CustomOps, by kind
    const char* itemKey;   // plain-value lists and maps: item element (and its attribute);
                           // scalars: the word that the reader's line names, when not the key
    const char* nameKey;   // maps: the attribute of the entry's name
    const char* valueKey;  // maps: the attribute of the entry's value
};

// The base part of a record whose class derives from another record with members;
// all null for a class derived from BaseDomain only, which has no XML form.
struct BasePart {
    const char* childName;  // null: written on the same element; else a child of this name
    CustomWriter write;
    CustomReader read;
    TableGetter table;      // the base mapper's table, null when it is written by hand
};

struct MapperTable {
    const char* mapperName;  // for the reader's lines
    BasePart base;
    const FieldRow* fields;
    std::size_t fieldCount;
};

// The walk over a record's fields (element writer and element reader).
bool writeRecord(const MapperTable& table, const BaseDomain& record, NodePtr& node);
bool readRecord(const MapperTable& table, const NodePtr& node, BaseDomain& record);

// "ChannelInfoList" -> "CHANNEL_INFO_LIST", as the list lines spell list keys.
std::string upperSnakeCase(const char* key);

// ---- list writer and reader, and the virtual pair, for any mapper class M of record R

template <class M, class R>
bool writeItems(M& mapper, const char* itemName, const std::vector<R>& items, NodePtr& node)
{
    if (node.isNull())
        return false;
    for (const R& item : items) {
        NodePtr child(new DomainXmlNode(itemName));
        if (!mapper.createDomainXmlNode(item, child))
            return false;
        node->moveChildNode(child);
    }
    return true;
}

template <class M, class R>
bool readItems(M& mapper, const NodePtr& node, std::vector<R>& items)
{
    if (node.isNull())
        return false;
    // Child by child: a list of any length holds one handle at a time.
    return node->visitChildNodeViews(nullptr, [&](const NodePtr& child) {
        R item;
        if (!mapper.parseDomainXmlNode(child, item))
            return false;
        items.push_back(std::move(item));
        return true;
    });
}

template <class R, class M>
bool writeAny(M& mapper, const char* itemName, const BaseDomain& record, NodePtr& node)
{
    bool isList = false;
    if (!checkDomainType(record, R::kDomainType, isList))
        return false;
    if (isList)
        return writeItems(mapper, itemName, static_cast<const DomainVectorContainer<R>&>(record).elements, node);
    return mapper.createDomainXmlNode(static_cast<const R&>(record), node);
}

template <class R, class M>
bool readAny(M& mapper, const NodePtr& node, BaseDomain& record)
{
    bool isList = false;
    if (!checkDomainType(record, R::kDomainType, isList))
        return false;
    if (!isList)
        return mapper.parseDomainXmlNode(node, static_cast<R&>(record));
    std::vector<R> items;
    if (!readItems(mapper, node, items))
        return false;
    static_cast<DomainVectorContainer<R>&>(record).elements.swap(items);
    return true;
}

// ---- field builders used by the QF_ macros below

template <class T>
constexpr FieldKind scalarKind()
{
    using U = T;
    if constexpr (std::is_enum<T>::value) {
        static_assert(sizeof(T) == sizeof(int32_t), "enumerations travel as int");
        return FieldKind::Enum;
    } else if constexpr (std::is_same<U, bool>::value)
        return FieldKind::Bool;
    else if constexpr (std::is_same<U, int32_t>::value)
        return FieldKind::Int32;
    else if constexpr (std::is_same<U, uint32_t>::value)
        return FieldKind::UInt32;
    else if constexpr (std::is_same<U, int16_t>::value)
        return FieldKind::Int16;
    else if constexpr (std::is_same<U, uint16_t>::value)
        return FieldKind::UInt16;
    else if constexpr (std::is_same<U, int8_t>::value)
        return FieldKind::Int8;
    else if constexpr (std::is_same<U, uint8_t>::value)
        return FieldKind::UInt8;
    else if constexpr (std::is_same<U, int64_t>::value)
        return FieldKind::Int64As32;
    else if constexpr (std::is_same<U, float>::value)
        return FieldKind::Float;
    else if constexpr (std::is_same<U, double>::value)
        return FieldKind::Double;
    else if constexpr (std::is_same<U, std::string>::value)
        return FieldKind::Text;
    else {
        static_assert(sizeof(T) == 0, "not a scalar field kind: use QF_CHILD, QF_LIST, QF_VALUES or QF_MAP");
        return FieldKind::None;
    }
}

template <std::size_t Limit>
const FixedTextOps* fixedTextOps(const FixedText<Limit>*)
{
    static const FixedTextOps ops = {
        [](const void* m) { return static_cast<const FixedText<Limit>*>(m)->c_str(); },
        [](void* m, const char* text) { return static_cast<FixedText<Limit>*>(m)->assign(text); }};
    return &ops;
}

// Reading and storing a text field through its pointer: fixed texts through their
// setter, which refuses what does not fit; plain texts take any text.
template <class T>
const FixedTextOps* textOps()
{
    if constexpr (std::is_base_of<FixedTextBase, T>::value) {
        return fixedTextOps(static_cast<const T*>(nullptr));
    } else {
        static_assert(std::is_same<T, std::string>::value, "a unit is a text or a fixed text");
        static const FixedTextOps ops = {
            [](const void* m) { return static_cast<const std::string*>(m)->c_str(); },
            [](void* m, const char* text) {
                *static_cast<std::string*>(m) = text;
                return true;
            }};
        return &ops;
    }
}

template <class T>
const FixedTextOps* unitOps()
{
    if constexpr (std::is_void<T>::value)
        return nullptr;
    else
        return textOps<T>();
}

template <class T>
FieldRow scalarField(const char* key, MemberAt at, uint32_t fieldRules)
{
    return FieldRow{key, scalarKind<T>(), fieldRules, at, nullptr, nullptr, nullptr, nullptr};
}

template <std::size_t Limit>
FieldRow fixedTextField(const char* key, MemberAt at, uint32_t fieldRules, const FixedText<Limit>* tag)
{
    return FieldRow{key, FieldKind::FixedText, fieldRules, at, fixedTextOps(tag), nullptr, nullptr, nullptr};
}

template <class T>
FieldRow anyScalarField(const char* key, MemberAt at, uint32_t fieldRules)
{
    if constexpr (std::is_base_of<FixedTextBase, T>::value)
        return fixedTextField(key, at, fieldRules, static_cast<const T*>(nullptr));
    else
        return scalarField<T>(key, at, fieldRules);
}

template <class M, class R>
const NestedOps* recordOps()
{
    static const NestedOps ops = {
        [](const void* member, NodePtr& node) {
            M mapper;
            return mapper.createDomainXmlNode(*static_cast<const R*>(member), node);
        },
        [](const NodePtr& node, void* member, uint32_t fieldRules) {
            R value;
            M mapper;
            const bool ok = mapper.parseDomainXmlNode(node, value);
            if (ok || (fieldRules & AlwaysAssign) != 0)
                *static_cast<R*>(member) = std::move(value);
            return ok;
        },
        TableOf<M>::get,
        [](void* member) -> BaseDomain* { return static_cast<R*>(member); }};
    return &ops;
}

template <class M, class R>
const NestedOps* recordListOps()
{
    static const NestedOps ops = {
        [](const void* member, NodePtr& node) {
            M mapper;
            return mapper.createDomainXmlNode(*static_cast<const std::vector<R>*>(member), node);
        },
        [](const NodePtr& node, void* member, uint32_t fieldRules) {
            std::vector<R> items;
            M mapper;
            const bool ok = mapper.parseDomainXmlNode(node, items);
            if (ok || (fieldRules & (KeepOnFailure | Required | StrictIfPresent)) == 0)
                static_cast<std::vector<R>*>(member)->swap(items);
            return ok;
        },
        TableOf<M>::get,
        [](void* member) -> BaseDomain* {
            std::vector<R>& items = *static_cast<std::vector<R>*>(member);
            items.emplace_back();
            return &items.back();
        }};
    return &ops;
}

template <class M, class T>
FieldRow recordField(const char* key, MemberAt at, uint32_t fieldRules)
{
    static_assert(std::is_base_of<BaseDomain, T>::value, "QF_CHILD takes a nested record");
    return FieldRow{key, FieldKind::Record, fieldRules, at, recordOps<M, T>(), nullptr, nullptr, nullptr};
}

template <class M, class V>
FieldRow recordListField(const char* key, MemberAt at, uint32_t fieldRules)
{
    using R = typename V::value_type;
    static_assert(std::is_same<V, std::vector<R>>::value, "QF_LIST takes a vector of records");
    return FieldRow{key, FieldKind::RecordList, fieldRules, at, recordListOps<M, R>(), nullptr, nullptr, nullptr};
}

template <class V>
FieldRow valuesField(const char* key, const char* itemKey, MemberAt at, uint32_t fieldRules)
{
    FieldKind kind = FieldKind::None;
    if constexpr (std::is_same<V, std::vector<int32_t>>::value)
        kind = FieldKind::IntList;
    else if constexpr (std::is_same<V, std::vector<std::string>>::value)
        kind = FieldKind::TextList;
    else if constexpr (std::is_same<V, std::set<std::string>>::value)
        kind = FieldKind::TextSet;
    else
        static_assert(sizeof(V) == 0, "QF_VALUES takes a vector of int32, a vector of texts or a set of texts");
    return FieldRow{key, kind, fieldRules, at, nullptr, itemKey, nullptr, nullptr};
}

template <class V>
FieldRow mapField(const char* key, const char* itemKey, const char* nameKey, const char* valueKey, MemberAt at,
                   uint32_t fieldRules)
{
    static_assert(std::is_same<V, std::map<std::string, std::string>>::value, "QF_MAP takes a text-to-text map");
    return FieldRow{key, FieldKind::TextMap, fieldRules, at, nullptr, itemKey, nameKey, valueKey};
}

FieldRow customField(const char* key, const CustomOps* ops, uint32_t fieldRules);
FieldRow groupField(const char* key, const MapperTable* rows, uint32_t fieldRules);

template <class T>
FieldRow joinedIntsField(const char* key, MemberAt at, uint32_t fieldRules)
{
    static_assert(std::is_same<T, std::vector<int32_t>>::value, "QF_JOINED_INTS takes a vector of int32");
    return FieldRow{key, FieldKind::JoinedInts, fieldRules, at, nullptr, nullptr, nullptr, nullptr};
}

template <class T>
FieldRow reportedAsField(const char* key, const char* word, MemberAt at, uint32_t fieldRules)
{
    FieldRow row = anyScalarField<T>(key, at, fieldRules);
    row.itemKey = word;
    return row;
}

// One capability row. Every row passes member lambdas of its own types, so each row
// gets its own static ops.
template <CapabilityShape Shape, class Bound, class Unit, class... At>
FieldRow capabilityField(const char* key, uint32_t fieldRules, At... at)
{
    constexpr bool range = Shape == CapabilityShape::IntRange || Shape == CapabilityShape::IntRangeNoUnit ||
                           Shape == CapabilityShape::FloatRange || Shape == CapabilityShape::Region;
    constexpr bool hasUnit = Shape == CapabilityShape::SwitchUnit || Shape == CapabilityShape::IntRange ||
                             Shape == CapabilityShape::FloatRange;
    static_assert(sizeof...(At) == 1 + (range ? 2 : 0) + (hasUnit ? 1 : 0), "fields of the capability's shape");
    static_assert(!range ||
                      std::is_same<Bound, std::conditional_t<Shape == CapabilityShape::FloatRange, float, int32_t>>::value,
                  "range bounds: int32, or float for a real range");
    static_assert(hasUnit == !std::is_void<Unit>::value, "a unit field exactly where the shape has one");
    const MemberAt members[] = {at..., nullptr, nullptr, nullptr};
    const MemberAt none = nullptr;
    static const CapabilityOps ops = {Shape,
                                      members[0],
                                      range ? members[1] : none,
                                      range ? members[2] : none,
                                      hasUnit ? members[range ? 3 : 1] : none,
                                      unitOps<Unit>()};
    return FieldRow{key, FieldKind::Capability, fieldRules, nullptr, &ops, nullptr, nullptr, nullptr};
}

template <class M, class B>
BasePart basePart(const char* childName)
{
    return BasePart{
        childName,
        [](const BaseDomain& record, NodePtr& node) {
            M mapper;
            return mapper.createDomainXmlNode(static_cast<const B&>(record), node);
        },
        [](const NodePtr& node, BaseDomain& record) {
            M mapper;
            return mapper.parseDomainXmlNode(node, static_cast<B&>(record));
        },
        TableOf<M>::get};
}

// (One template argument, so that the base macros hold no comma.)
template <class M>
BasePart basePartOf(const char* childName)
{
    return basePart<M, typename M::RecordType>(childName);
}

} // namespace domain_xml

// ---- declaring a mapper class (in its header)

// The six operations of a mapper of Record, for use inside a class body.
#define QF_DOMAIN_XML_OPERATIONS(Record)                                                                   \
public:                                                                                                    \
    using RecordType = Record;                                                                             \
    static constexpr int kDomainType = Record::kDomainType;                                                \
    bool createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node) override;        \
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, BaseDomain& record) override;         \
    bool createDomainXmlNode(const Record& record, SafePointer<DomainXmlNode>& node);                     \
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, Record& record);                      \
    bool createDomainXmlNode(const std::vector<Record>& records, SafePointer<DomainXmlNode>& node);       \
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<Record>& records);

// A mapper class whose element form is given by a field table (QF_DOMAIN_XML_MAP).
#define QF_DECLARE_DOMAIN_XML(Mapper, Record)               \
    class Mapper : public IDomainXml {                      \
        QF_DOMAIN_XML_OPERATIONS(Record)                    \
        static const ::domain_xml::MapperTable& xmlTable();   \
    }

// A mapper with the element forms only (QF_DOMAIN_XML_ELEMENT_MAP): no list forms, and
// the virtual pair is IDomainXml's own, which refuses every record; it is reached only as
// the nested mapper of others (IntelligentEventXml).
#define QF_DECLARE_DOMAIN_XML_ELEMENT(Mapper, Record)                                       \
    class Mapper : public IDomainXml {                                                      \
    public:                                                                                 \
        using RecordType = Record;                                                          \
        using IDomainXml::createDomainXmlNode;                                              \
        using IDomainXml::parseDomainXmlNode;                                               \
        bool createDomainXmlNode(const Record& record, SafePointer<DomainXmlNode>& node);   \
        bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, Record& record);    \
        static const ::domain_xml::MapperTable& xmlTable();                                   \
    }

// ---- defining it (in its source)

// The virtual pair and the list forms of a mapper; ItemName names the list items.
#define QF_DOMAIN_XML_DISPATCH(Mapper, ItemName)                                                                \
    bool Mapper::createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node)               \
    {                                                                                                           \
        return ::domain_xml::writeAny<RecordType>(*this, ItemName, record, node);                              \
    }                                                                                                           \
    bool Mapper::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, BaseDomain& record)                \
    {                                                                                                           \
        return ::domain_xml::readAny<RecordType>(*this, node, record);                                         \
    }                                                                                                           \
    bool Mapper::createDomainXmlNode(const std::vector<RecordType>& records, SafePointer<DomainXmlNode>& node) \
    {                                                                                                           \
        return ::domain_xml::writeItems(*this, ItemName, records, node);                                       \
    }                                                                                                           \
    bool Mapper::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, std::vector<RecordType>& records)  \
    {                                                                                                           \
        return ::domain_xml::readItems(*this, node, records);                                                  \
    }

// The element forms of a mapper from its field table: Base is QF_BASE_DOMAIN,
// QF_BASE_SAME_ELEMENT or QF_BASE_CHILD; the rows are QF_FIELD, QF_FIELD_AS, QF_CHILD,
// QF_LIST, QF_VALUES, QF_JOINED_INTS, QF_MAP, the capability rows, QF_GROUP or QF_CUSTOM
// (QF_NO_FIELDS for a record without members), in the element's order.
#define QF_DOMAIN_XML_ELEMENT_MAP(Mapper, Base, ...)                                                   \
    const ::domain_xml::MapperTable& Mapper::xmlTable()                                                  \
    {                                                                                                  \
        using Rec [[maybe_unused]] = Mapper::RecordType; /* rows without members leave it unused */  \
        static const char* const qfMapperName = #Mapper;                                               \
        static const ::domain_xml::FieldRow fields[] = {__VA_ARGS__};                                 \
        static const ::domain_xml::MapperTable table = {qfMapperName, Base, fields,                      \
                                                      sizeof(fields) / sizeof(fields[0])};             \
        return table;                                                                                   \
    }                                                                                                  \
    bool Mapper::createDomainXmlNode(const RecordType& record, SafePointer<DomainXmlNode>& node)       \
    {                                                                                                  \
        return ::domain_xml::writeRecord(xmlTable(), record, node);                                     \
    }                                                                                                  \
    bool Mapper::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, RecordType& record)        \
    {                                                                                                  \
        return ::domain_xml::readRecord(xmlTable(), node, record);                                      \
    }

// The whole mapper from its field table: the element forms, the list forms (items named
// ItemName) and the virtual pair.
#define QF_DOMAIN_XML_MAP(Mapper, ItemName, Base, ...)   \
    QF_DOMAIN_XML_ELEMENT_MAP(Mapper, Base, __VA_ARGS__) \
    QF_DOMAIN_XML_DISPATCH(Mapper, ItemName)

// Base parts.
#define QF_BASE_DOMAIN ::domain_xml::BasePart{}  // derives from BaseDomain only: nothing to write
#define QF_BASE_SAME_ELEMENT(BaseMapper) ::domain_xml::basePartOf<BaseMapper>(nullptr)
#define QF_BASE_CHILD(ChildName, BaseMapper) ::domain_xml::basePartOf<BaseMapper>(ChildName)

// Rows. Name is the record's field (member m_<Name>); Key the XML name; the
// optional last argument the rules (domain_xml::Required | ...).
#define QF_MEMBER_AT_(Name) \
    [](BaseDomain& r) -> void* { return &static_cast<Rec&>(r).m_##Name; }
#define QF_FIELD(Name, Key, ...) \
    ::domain_xml::anyScalarField<decltype(Rec::m_##Name)>(Key, QF_MEMBER_AT_(Name), ::domain_xml::rules(__VA_ARGS__))
// A scalar whose reader's line names Word instead of the key ("enable" read, "Enable" said).
#define QF_FIELD_AS(Name, Key, Word, ...)                                                              \
    ::domain_xml::reportedAsField<decltype(Rec::m_##Name)>(Key, Word, QF_MEMBER_AT_(Name),               \
                                                           ::domain_xml::rules(__VA_ARGS__))
// A vector of int32 as one attribute: "1,2,3".
#define QF_JOINED_INTS(Name, Key, ...) \
    ::domain_xml::joinedIntsField<decltype(Rec::m_##Name)>(Key, QF_MEMBER_AT_(Name), ::domain_xml::rules(__VA_ARGS__))
#define QF_CHILD(Name, Key, Mapper, ...) \
    ::domain_xml::recordField<Mapper, decltype(Rec::m_##Name)>(Key, QF_MEMBER_AT_(Name), ::domain_xml::rules(__VA_ARGS__))
#define QF_LIST(Name, Key, Mapper, ...)                                                   \
    ::domain_xml::recordListField<Mapper, decltype(Rec::m_##Name)>(Key, QF_MEMBER_AT_(Name), \
                                                                  ::domain_xml::rules(__VA_ARGS__))
#define QF_VALUES(Name, Key, ItemKey, ...)                                                 \
    ::domain_xml::valuesField<decltype(Rec::m_##Name)>(Key, ItemKey, QF_MEMBER_AT_(Name), \
                                                       ::domain_xml::rules(__VA_ARGS__))
#define QF_MAP(Name, Key, ItemKey, NameKey, ValueKey, ...)                                                  \
    ::domain_xml::mapField<decltype(Rec::m_##Name)>(Key, ItemKey, NameKey, ValueKey, QF_MEMBER_AT_(Name), \
                                                    ::domain_xml::rules(__VA_ARGS__))
#define QF_CUSTOM(Key, Ops, ...) ::domain_xml::customField(Key, Ops, ::domain_xml::rules(__VA_ARGS__))

// Capabilities of an ability record: the child Key carries the fields Name##Enable,
// Name##Min, Name##Max and Name##Unit as its shape has them.
#define QF_CAPABILITY_(Shape, Bound, Unit, Key, Rules, ...)                                          \
    ::domain_xml::capabilityField<::domain_xml::CapabilityShape::Shape, Bound, Unit>(Key, Rules, __VA_ARGS__)
#define QF_REGION_CAPABILITY(...)                                                                      \
    QF_CAPABILITY_(Region, int32_t, void, "Region", ::domain_xml::rules(__VA_ARGS__),                  \
                   QF_MEMBER_AT_(RegionEnable), QF_MEMBER_AT_(EdgeNum), QF_MEMBER_AT_(MaxRegionNum))
#define QF_SWITCH(Name, Key, ...) \
    QF_CAPABILITY_(Switch, void, void, Key, ::domain_xml::rules(__VA_ARGS__), QF_MEMBER_AT_(Name##Enable))
#define QF_SWITCH_UNIT(Name, Key, ...)                                                                 \
    QF_CAPABILITY_(SwitchUnit, void, decltype(Rec::m_##Name##Unit), Key, ::domain_xml::rules(__VA_ARGS__), \
                   QF_MEMBER_AT_(Name##Enable), QF_MEMBER_AT_(Name##Unit))
#define QF_INT_RANGE(Name, Key, ...)                                                                   \
    QF_CAPABILITY_(IntRange, decltype(Rec::m_##Name##Min), decltype(Rec::m_##Name##Unit), Key,         \
                   ::domain_xml::rules(__VA_ARGS__), QF_MEMBER_AT_(Name##Enable), QF_MEMBER_AT_(Name##Min), \
                   QF_MEMBER_AT_(Name##Max), QF_MEMBER_AT_(Name##Unit))
#define QF_INT_RANGE_NO_UNIT(Name, Key, ...)                                                           \
    QF_CAPABILITY_(IntRangeNoUnit, decltype(Rec::m_##Name##Min), void, Key, ::domain_xml::rules(__VA_ARGS__), \
                   QF_MEMBER_AT_(Name##Enable), QF_MEMBER_AT_(Name##Min), QF_MEMBER_AT_(Name##Max))
#define QF_FLOAT_RANGE(Name, Key, ...)                                                                 \
    QF_CAPABILITY_(FloatRange, decltype(Rec::m_##Name##Min), decltype(Rec::m_##Name##Unit), Key,       \
                   ::domain_xml::rules(__VA_ARGS__), QF_MEMBER_AT_(Name##Enable), QF_MEMBER_AT_(Name##Min), \
                   QF_MEMBER_AT_(Name##Max), QF_MEMBER_AT_(Name##Unit))

// A child element Key holding rows of the record's own fields (any rows but QF_GROUP).
#define QF_GROUP(Key, ...)                                                                             \
    ::domain_xml::groupField(Key,                                                                      \
                             [] {                                                                      \
                                 static const ::domain_xml::FieldRow rows[] = {__VA_ARGS__};           \
                                 static const ::domain_xml::MapperTable group = {                      \
                                     qfMapperName, ::domain_xml::BasePart{}, rows,                     \
                                     sizeof(rows) / sizeof(rows[0])};                                  \
                                 return &group;                                                        \
                             }(),                                                                      \
                             0)
#define QF_NO_FIELDS ::domain_xml::FieldRow{}
