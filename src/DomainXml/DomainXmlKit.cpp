/*
 * Turns records into XML nodes and back by walking a table of field rows, so a mapper needs a
 * table rather than code of its own. Writing and reading both deal with the base part first and
 * then take the rows in table order, choosing the conversion by the row's kind. Nested records and
 * custom rows go out through function tables held in the row, while groups run the same walk again
 * on the same record. Rule bits decide whether a missing or failed piece is skipped, logged or
 * ends the walk. A walk that ends early leaves the node or record partly filled, as nothing is
 * rolled back.
 */
#include "DomainXml/DomainXmlKit.h"

#include "Technic/DebugPrint.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace domain_xml {

namespace {

// Gives typed access to the member a row points at. The cast is unchecked, so T has to be the type
// that the row's kind stands for. The const_cast is there because the row's accessor takes a
// mutable record; writers use the result for reading alone.
template <class T>
T& member(const FieldRow& field, const BaseDomain& record)
{
    return *static_cast<T*>(field.at(const_cast<BaseDomain&>(record)));
}

// The mappers' lines go through the levelled debug print, whose fixed threshold holds
// them back: a peer whose elements lack attributes cannot flood the output.
constexpr int kMapperLineLevel = 3;

void reportMissing(const MapperTable& table, const FieldRow& field)
{
    debugPrint(kMapperLineLevel, "%s::parseDomainXmlNode get %s failed \n", table.mapperName, field.key);
}

// True when at least one bit of the mask is set, so a combined mask such as Required |
// StrictIfPresent asks for either rule, not for both.
bool has(const FieldRow& field, uint32_t rule)
{
    return (field.rules & rule) != 0;
}

NodePtr newNode(const char* name)
{
    return NodePtr(new DomainXmlNode(name));
}

// A real number as a whole number: truncated toward zero; NaN gives 0 and values beyond
// the 32-bit range are held at its ends (the plain conversion is undefined there).
int32_t truncateToInt(double value)
{
    // NaN has to be caught first: it compares false with both bounds below and would otherwise
    // reach the final cast.
    if (std::isnan(value))
        return 0;
    // Both 32-bit limits are exact as doubles, so the comparison loses nothing: 3000000000.0 gives
    // 2147483647, while -2.7 passes both tests and becomes -2.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The row as its reader's line names it (QF_FIELD_AS names another word than the key).
FieldRow asReported(const FieldRow& field)
{
    // Works on a copy because the table row must keep its real key, which is still the one used to
    // look the attribute up; the changed key serves the log line alone.
    FieldRow named = field;
    if (field.itemKey != nullptr)
        named.key = field.itemKey;
    return named;
}

// Writes one scalar member as an attribute of the given element. The kind selects the member type,
// and small integers are widened to int before they are handed over. A new scalar kind needs a
// case here and in readScalar, and its place inside the range that isScalar tests.
void writeScalar(const FieldRow& field, const BaseDomain& record, NodePtr& node)
{
    DomainXmlNode& element = *node;
    switch (field.kind) {
    case FieldKind::Bool:
        element.setProperty(field.key, member<bool>(field, record));
        break;
    case FieldKind::Int32:
        element.setProperty(field.key, member<int32_t>(field, record));
        break;
    // The row does not know the enum's own type, so its bytes are copied into an int32_t instead
    // of being read through a wrong type. This needs an enum that is four bytes wide.
    case FieldKind::Enum: {
        int32_t value = 0;
        std::memcpy(&value, field.at(const_cast<BaseDomain&>(record)), sizeof(value));
        element.setProperty(field.key, value);
        break;
    }
    // Written through a signed 32-bit value, so 4294967295 goes out as -1; the cast in readScalar
    // turns -1 back into 4294967295.
    case FieldKind::UInt32:
        element.setProperty(field.key, static_cast<int32_t>(member<uint32_t>(field, record)));
        break;
    case FieldKind::Int16:
        element.setProperty(field.key, static_cast<int>(member<int16_t>(field, record)));
        break;
    case FieldKind::UInt16:
        element.setProperty(field.key, static_cast<int>(member<uint16_t>(field, record)));
        break;
    case FieldKind::Int8:
        element.setProperty(field.key, static_cast<int>(member<int8_t>(field, record)));
        break;
    case FieldKind::UInt8:
        element.setProperty(field.key, static_cast<int>(member<uint8_t>(field, record)));
        break;
    // The low 32 bits are what goes out: 4294967297 is written as 1, and -5 stays -5.
    case FieldKind::Int64As32:
        element.setProperty(field.key,
                            static_cast<int32_t>(static_cast<uint32_t>(member<int64_t>(field, record) & 0xffffffff)));
        break;
    case FieldKind::Float:
        // With AsInteger a real member travels as a whole number: 2.9 is written as 2 and comes
        // back as 2.0. The reader looks at the same rule, so both directions agree on the form.
        if (has(field, AsInteger))
            element.setProperty(field.key, static_cast<int>(truncateToInt(member<float>(field, record))));
        else
            element.setProperty(field.key, member<float>(field, record));
        break;
    case FieldKind::Double:
        if (has(field, AsInteger))
            element.setProperty(field.key, static_cast<int>(truncateToInt(member<double>(field, record))));
        else
            element.setProperty(field.key, member<double>(field, record));
        break;
    case FieldKind::Text:
        element.setProperty(field.key, member<std::string>(field, record));
        break;
    // The ops know the size of the character buffer behind the member, which the row itself sees
    // as an untyped address.
    case FieldKind::FixedText: {
        const FixedTextOps* ops = static_cast<const FixedTextOps*>(field.ops);
        element.setProperty(field.key, ops->get(field.at(const_cast<BaseDomain&>(record))));
        break;
    }
    default:
        break;
    }
}

// Writes one child per value, with the item key serving both as the child's tag and as its
// attribute name. With the key "Id" and the values 4 and 7 the list gets two Id elements whose Id
// attributes are 4 and 7. It takes vectors and sets alike; a set comes out sorted.
template <class V>
void writeValues(const FieldRow& field, const V& values, NodePtr& list)
{
    for (const auto& value : values) {
        NodePtr item = newNode(field.itemKey);
        item->setProperty(field.itemKey, value);
        list->moveChildNode(item);
    }
}

// A flag, float or double read into a local that starts at zero, stored when asked.
template <class T>
bool readPlain(const FieldRow& field, const DomainXmlNode& element, BaseDomain& record, bool store)
{
    // With store set, the member is assigned whether or not the attribute was there, so an absent
    // attribute resets it. A caller that wants to keep the old value has to pass store as false
    // first.
    T value{};
    const bool present = element.getProperty(field.key, &value);
    if (store)
        member<T>(field, record) = value;
    return present;
}

// Reads a scalar attribute into a local that starts at its kind's zero value;
// answers whether the attribute was present.
bool readScalar(const FieldRow& field, const NodePtr& node, BaseDomain& record, bool store)
{
    const DomainXmlNode& element = *node;
    // This has to come before the switch, whose Float and Double cases would read the attribute as
    // a real number and miss the whole-number form that writeScalar uses for AsInteger.
    if ((field.kind == FieldKind::Float || field.kind == FieldKind::Double) && has(field, AsInteger)) {
        int value = 0;
        const bool present = element.getProperty(field.key, &value);
        if (store && field.kind == FieldKind::Float)
            member<float>(field, record) = static_cast<float>(value);
        else if (store)
            member<double>(field, record) = static_cast<double>(value);
        return present;
    }
    switch (field.kind) {
    case FieldKind::Bool:
        return readPlain<bool>(field, element, record, store);
    case FieldKind::Float:
        return readPlain<float>(field, element, record, store);
    case FieldKind::Double:
        return readPlain<double>(field, element, record, store);
    case FieldKind::Text: {
        std::string value;
        const bool present = element.getProperty(field.key, value);
        if (store)
            member<std::string>(field, record).swap(value);
        return present;
    }
    // The text is read into a string first and then offered to the ops, which alone know how much
    // the member can hold.
    case FieldKind::FixedText: {
        std::string value;
        const bool present = element.getProperty(field.key, value);
        if (store) {
            const FixedTextOps* ops = static_cast<const FixedTextOps*>(field.ops);
            ops->set(field.at(record), value.c_str());  // a text that does not fit is refused
        }
        return present;
    }
    // The integer kinds and enums leave the switch here and share the single int read below; the
    // second switch then narrows the value to the member.
    default:
        break;
    }
    int value = 0;
    bool present = false;
    // ReadAsReal accepts a number with a fraction for an integer member: 12.7 becomes 12, and a
    // value beyond the 32-bit range is held at its end by truncateToInt.
    if (has(field, ReadAsReal)) {
        double real = 0.0;
        present = element.getProperty(field.key, &real);
        value = truncateToInt(real);
    } else {
        present = element.getProperty(field.key, &value);
    }
    // A probing call ends here: it answers whether the attribute is there and leaves the record
    // untouched.
    if (!store)
        return present;
    // The narrowing casts below keep the low bits and do not hold a value at the end of its range:
    // 300 read into a UInt8 member gives 44, and 70000 into a UInt16 member gives 4464.
    switch (field.kind) {
    case FieldKind::Int32:
        member<int32_t>(field, record) = value;
        break;
    case FieldKind::Enum:
        std::memcpy(field.at(record), &value, sizeof(value));
        break;
    case FieldKind::UInt32:
        member<uint32_t>(field, record) = static_cast<uint32_t>(value);
        break;
    case FieldKind::Int16:
        member<int16_t>(field, record) = static_cast<int16_t>(value);
        break;
    case FieldKind::UInt16:
        member<uint16_t>(field, record) = static_cast<uint16_t>(value);
        break;
    case FieldKind::Int8:
        member<int8_t>(field, record) = static_cast<int8_t>(value);
        break;
    case FieldKind::UInt8:
        member<uint8_t>(field, record) = static_cast<uint8_t>(value);
        break;
    // The value is sign-extended from 32 bits, so -5 stays -5; the upper half of a larger number
    // was not written and does not come back.
    case FieldKind::Int64As32:
        member<int64_t>(field, record) = static_cast<int64_t>(value);
        break;
    default:
        break;
    }
    return present;
}

// Rests on the declaration order of FieldKind: the scalar kinds must stand together from Bool to
// FixedText, with no other kind between them. Both walks use this test to send a row to the scalar
// functions.
bool isScalar(FieldKind kind)
{
    return kind >= FieldKind::Bool && kind <= FieldKind::FixedText;
}

// The two overloads let readValueList serve numbers and texts with one body. This one reads
// through a plain int, then copies the result into the list's element type.
bool readItemValue(const NodePtr& item, const char* key, int32_t& value)
{
    int read = 0;
    const bool present = item->getProperty(key, &read);
    value = read;
    return present;
}

bool readItemValue(const NodePtr& item, const char* key, std::string& value)
{
    return item->getProperty(key, value);
}

// A plain-value list: replaced by the values of the items that carry the attribute, when
// the list element is there and holds items of its tag; otherwise kept. Answers whether
// the list element was there.
template <class T>
bool readValueList(const FieldRow& field, const NodePtr& node, BaseDomain& record)
{
    // The list element is looked up before anything is changed, so a missing one leaves the member
    // as it was.
    NodePtr list;
    if (!node->getChildNodeView(field.key, list))
        return false;
    // Kept apart from the vector being empty: items that all lack the attribute still count as
    // items and empty the member, whereas a list without such items keeps it. Three items of which
    // one lacks the attribute give two values.
    bool any = false;
    std::vector<T> values;
    list->visitChildNodeViews(field.itemKey, [&](const NodePtr& item) {
        any = true;
        T value{};
        if (readItemValue(item, field.itemKey, value))
            values.push_back(std::move(value));
        return true;
    });
    if (any)
        member<std::vector<T>>(field, record).swap(values);
    return true;
}

// ---- joined ints: "1,2,3"

void writeJoinedInts(const FieldRow& field, const BaseDomain& record, DomainXmlNode& element)
{
    // An empty vector is written as an attribute with empty text, which readJoinedInts turns back
    // into no values.
    std::string text;
    bool first = true;
    for (int32_t value : member<std::vector<int32_t>>(field, record)) {
        if (!first)
            text += ',';
        first = false;
        text += std::to_string(value);
    }
    element.setProperty(field.key, text);
}

// Each piece as atoi reads it (blanks, a sign, digits; 0 without digits), held to the
// 32-bit range; empty pieces read 0; the empty text gives no values.
bool readJoinedInts(const FieldRow& field, const DomainXmlNode& element, BaseDomain& record)
{
    std::string text;
    const bool present = element.getProperty(field.key, text);
    std::vector<int32_t> values;
    std::size_t start = 0;
    // The condition matters for the empty text alone, since the text does not change in the loop;
    // the break after the last piece is the real end. "4,,7" gives 4, 0, 7, and "5," gives 5, 0,
    // because the empty piece after the last comma counts too.
    while (!text.empty()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // strtoll stops at the 64-bit ends, and truncateToInt then holds the result to 32 bits:
        // "3000000000" gives 2147483647.
        values.push_back(truncateToInt(static_cast<double>(std::strtoll(piece.c_str(), nullptr, 10))));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The member is replaced even when the attribute is absent, which leaves it empty.
    member<std::vector<int32_t>>(field, record).swap(values);
    return present;
}

// ---- capabilities of ability records

const CapabilityOps& capabilityOf(const FieldRow& field)
{
    // Valid for rows of kind Capability alone, since the ops pointer is untyped and other kinds
    // keep other tables there.
    return *static_cast<const CapabilityOps*>(field.ops);
}

// Region is left out on purpose: it uses the same min and max accessors, but for two counts with
// attribute names of their own.
bool isRange(CapabilityShape shape)
{
    return shape == CapabilityShape::IntRange || shape == CapabilityShape::IntRangeNoUnit ||
           shape == CapabilityShape::FloatRange;
}

// Used by the writer and the reader, so a shape either has its unit in both directions or in
// neither. IntRangeNoUnit is the range shape without one.
bool writesUnit(CapabilityShape shape)
{
    return shape == CapabilityShape::SwitchUnit || shape == CapabilityShape::IntRange ||
           shape == CapabilityShape::FloatRange;
}

// Writes a capability as one child named after the row, holding an enable flag and whatever its
// shape adds. The accessors return untyped addresses, so the shape decides how each is read.
void writeCapability(const FieldRow& field, const BaseDomain& record, DomainXmlNode& element)
{
    const CapabilityOps& cap = capabilityOf(field);
    BaseDomain& r = const_cast<BaseDomain&>(record);
    NodePtr child = newNode(field.key);
    child->setProperty("enable", *static_cast<const bool*>(cap.enable(r)));
    // For a region the min accessor leads to the edge count and the max accessor to the region
    // count.
    if (cap.shape == CapabilityShape::Region) {
        child->setProperty("edgeNum", static_cast<int>(*static_cast<const int32_t*>(cap.min(r))));
        child->setProperty("maxRegionNum", static_cast<int>(*static_cast<const int32_t*>(cap.max(r))));
    } else if (cap.shape == CapabilityShape::FloatRange) {
        // This branch must stay ahead of the isRange test, which also holds for FloatRange and
        // would read the floats as 32-bit integers.
        child->setProperty("min", *static_cast<const float*>(cap.min(r)));
        child->setProperty("max", *static_cast<const float*>(cap.max(r)));
    } else if (isRange(cap.shape)) {
        child->setProperty("min", static_cast<int>(*static_cast<const int32_t*>(cap.min(r))));
        child->setProperty("max", static_cast<int>(*static_cast<const int32_t*>(cap.max(r))));
    }
    if (writesUnit(cap.shape)) {
        const char* unit = cap.unitText->get(cap.unit(r));
        // An empty unit gets no attribute; the reader then finds none and stores the empty text,
        // so the value survives the round trip.
        if (unit[0] != '\0')
            child->setProperty("unit", unit);
    }
    element.moveChildNode(child);
}

// Reads the region capability: defaults with a line for what is missing, never a failure.
bool readRegion(const CapabilityOps& cap, const NodePtr& node, const std::string& elementName, BaseDomain& record,
                bool quiet)
{
    // These starting values are what the record gets for each missing piece, and for all three
    // when the child itself is missing.
    bool enable = false;
    int edgeNum = 0;
    int maxRegionNum = 0;
    NodePtr child;
    // The tag is fixed here while the writer uses the row's key, so a row of this shape has to
    // have the key "Region" for both to meet.
    const bool found = node->getChildNodeView("Region", child);
    if (!found) {
        if (!quiet)
            debugPrint(kMapperLineLevel, "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In %s Node Failed! \n",
                        elementName.c_str());
    } else {
        if (!child->getProperty("enable", &enable) && !quiet)
            debugPrint(kMapperLineLevel,
                "IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In %s Node Failed! Default "
                "false! \n",
                elementName.c_str());
        if (!child->getProperty("edgeNum", &edgeNum) && !quiet)
            debugPrint(kMapperLineLevel,
                "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In %s Node Failed! Default "
                "0! \n",
                elementName.c_str());
        // A missing maxRegionNum leaves the 0 and, unlike the other two attributes, prints
        // nothing.
        child->getProperty("maxRegionNum", &maxRegionNum);
    }
    *static_cast<bool*>(cap.enable(record)) = enable;
    *static_cast<int32_t*>(cap.min(record)) = edgeNum;
    *static_cast<int32_t*>(cap.max(record)) = maxRegionNum;
    // The answer tells about the child alone: a Region element without attributes still counts as
    // found.
    return found;
}

// Reads a named capability into values that start at false, 0 and the empty unit, with a
// line for each missing piece but the unit; never a failure. Answers whether the child was there.
bool readCapability(const FieldRow& field, const NodePtr& node, BaseDomain& record)
{
    const CapabilityOps& cap = capabilityOf(field);
    const bool quiet = has(field, Quiet);
    std::string elementName;
    // The parent's name is needed for the log lines alone.
    node->getName(elementName);
    if (cap.shape == CapabilityShape::Region)
        return readRegion(cap, node, elementName, record, quiet);

    // The limits have an int pair and a float pair because the attribute is read by pointer type;
    // the shape decides which pair is filled and later stored.
    bool enable = false;
    int intMin = 0;
    int intMax = 0;
    float realMin = 0.0f;
    float realMax = 0.0f;
    std::string unit;
    NodePtr child;
    const bool found = node->getChildNodeView(field.key, child);
    if (!found) {
        if (!quiet)
            debugPrint(kMapperLineLevel,
                "IntelligenceAnalyseAbilityXml Failed! get %s Node In %s Node failed! can not find this node! \n",
                field.key, elementName.c_str());
    } else {
        if (!child->getProperty("enable", &enable) && !quiet)
            debugPrint(kMapperLineLevel, "IntelligenceAnalyseAbilityXml Failed! get Enable of %s Node In %s Node failed! Default "
                        "false! \n",
                        field.key, elementName.c_str());
        if (isRange(cap.shape)) {
            const bool real = cap.shape == CapabilityShape::FloatRange;
            // The conditional picks the read that matches the member type, and the negated result
            // covers both, so one log line serves whole and real limits.
            if (!(real ? child->getProperty("min", &realMin) : child->getProperty("min", &intMin)) && !quiet)
                debugPrint(kMapperLineLevel, "IntelligenceAnalyseAbilityXml Failed! get Min of %s Node In %s Node failed! Default 0! "
                            "\n",
                            field.key, elementName.c_str());
            if (!(real ? child->getProperty("max", &realMax) : child->getProperty("max", &intMax)) && !quiet)
                debugPrint(kMapperLineLevel, "IntelligenceAnalyseAbilityXml Failed! get Max of %s Node In %s Node failed! Default 0! "
                            "\n",
                            field.key, elementName.c_str());
        }
        // The unit may well be missing, as the writer leaves an empty one out, so its absence is
        // not logged.
        if (writesUnit(cap.shape))
            child->getProperty("unit", unit);
    }
    *static_cast<bool*>(cap.enable(record)) = enable;
    // Reached without a child too, so a capability the device does not send ends up disabled with
    // limits of 0 instead of keeping old values. For SwitchUnit, neither limit is touched.
    if (cap.shape == CapabilityShape::FloatRange) {
        *static_cast<float*>(cap.min(record)) = realMin;
        *static_cast<float*>(cap.max(record)) = realMax;
    } else if (isRange(cap.shape)) {
        *static_cast<int32_t*>(cap.min(record)) = intMin;
        *static_cast<int32_t*>(cap.max(record)) = intMax;
    }
    if (writesUnit(cap.shape))
        cap.unitText->set(cap.unit(record), unit.c_str());  // a unit that does not fit is refused
    return found;
}

// Declared ahead because readRecord uses it before its definition in the reopened namespace below.
bool readFields(const MapperTable& table, const NodePtr& node, BaseDomain& record, bool attributesOnly);

} // namespace

// Turns a key into upper case with underscores between its words, for log lines. A break goes
// before a capital that follows a small letter or digit, and before the last capital of a run when
// a small letter comes next. "OSDInfoList" gives OSD_INFO_LIST, "CameraID" gives CAMERA_ID and
// "Red1" gives RED1.
std::string upperSnakeCase(const char* key)
{
    std::string out;
    for (std::size_t i = 0; key[i] != '\0'; ++i) {
        const char c = key[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) {
            const char before = key[i - 1];
            // Stays within the text: for the last character this reads the closing zero, which
            // counts as neither case.
            const char after = key[i + 1];
            const bool beforeLower = (before >= 'a' && before <= 'z') || (before >= '0' && before <= '9');
            const bool beforeUpper = before >= 'A' && before <= 'Z';
            const bool afterLower = after >= 'a' && after <= 'z';
            if (beforeLower || (beforeUpper && afterLower))
                out += '_';
        }
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

// Builds a row that has no member accessor and no item names, because custom ops are given the
// whole record. The row keeps the ops pointer, so the ops must live as long as the row.
FieldRow customField(const char* key, const CustomOps* ops, uint32_t fieldRules)
{
    return FieldRow{key, FieldKind::Custom, fieldRules, nullptr, ops, nullptr, nullptr, nullptr};
}

// Builds a row whose child element holds further members of the same record. Keep the given table
// free of a base part: writeRecord would write it, but the reader goes through readFields, which
// does not look at it. The table must outlive the row.
FieldRow groupField(const char* key, const MapperTable* rows, uint32_t fieldRules)
{
    return FieldRow{key, FieldKind::Group, fieldRules, nullptr, rows, nullptr, nullptr, nullptr};
}

// Fills the node from the record, base part first and then row by row, so the table order is the
// order of the output. False means a null node, a base child that could not be written, or a
// failed row marked StrictWrite; the node may then hold part of the record.
bool writeRecord(const MapperTable& table, const BaseDomain& record, NodePtr& node)
{
    if (node.isNull())
        return false;
    if (table.base.write != nullptr) {
        // Without a child name the base part shares this node and its answer is ignored; with one
        // it gets an element of its own, and a failure there ends the write.
        if (table.base.childName == nullptr) {
            table.base.write(record, node);
        } else {
            NodePtr child = newNode(table.base.childName);
            if (!table.base.write(record, child))
                return false;
            node->moveChildNode(child);
        }
    }
    for (std::size_t i = 0; i < table.fieldCount; ++i) {
        const FieldRow& field = table.fields[i];
        if (field.kind == FieldKind::None || has(field, ReadOnly))
            continue;
        if (isScalar(field.kind)) {
            writeScalar(field, record, node);
            continue;
        }
        switch (field.kind) {
        case FieldKind::Record:
        case FieldKind::RecordList: {
            NodePtr child = newNode(field.key);
            const NestedOps* ops = static_cast<const NestedOps*>(field.ops);
            // A nested write that fails is fatal under StrictWrite alone; otherwise the child is
            // still added with whatever it received.
            if (!ops->write(field.at(const_cast<BaseDomain&>(record)), child)) {
                if (has(field, ReportWrite))
                    debugPrint(kMapperLineLevel, "createDomainXmlNode %s failed \n", field.key);
                if (has(field, StrictWrite))
                    return false;
            }
            node->moveChildNode(child);
            break;
        }
        // The list element is written even without values. When it is read back, readValueList
        // finds no items and keeps what the record already had.
        case FieldKind::IntList: {
            NodePtr list = newNode(field.key);
            writeValues(field, member<std::vector<int32_t>>(field, record), list);
            node->moveChildNode(list);
            break;
        }
        case FieldKind::TextList: {
            NodePtr list = newNode(field.key);
            writeValues(field, member<std::vector<std::string>>(field, record), list);
            node->moveChildNode(list);
            break;
        }
        case FieldKind::TextSet: {
            NodePtr list = newNode(field.key);
            writeValues(field, member<std::set<std::string>>(field, record), list);
            node->moveChildNode(list);
            break;
        }
        // Each entry becomes an item with two attributes, one for the name and one for the value,
        // in the sorted order of the map.
        case FieldKind::TextMap: {
            NodePtr list = newNode(field.key);
            for (const auto& entry : member<std::map<std::string, std::string>>(field, record)) {
                NodePtr item = newNode(field.itemKey);
                item->setProperty(field.nameKey, entry.first);
                item->setProperty(field.valueKey, entry.second);
                list->moveChildNode(item);
            }
            node->moveChildNode(list);
            break;
        }
        // Custom ops get the parent node itself and add what they need; no child is made for them
        // here.
        case FieldKind::Custom: {
            const CustomOps* ops = static_cast<const CustomOps*>(field.ops);
            if (!ops->write(record, node) && has(field, StrictWrite))
                return false;
            break;
        }
        case FieldKind::JoinedInts:
            writeJoinedInts(field, record, *node);
            break;
        case FieldKind::Capability:
            writeCapability(field, record, *node);
            break;
        case FieldKind::Group: {
            NodePtr child = newNode(field.key);
            // The recursion passes the same record, as a group nests elements and not records. A
            // group that fails without StrictWrite is still added as far as it got.
            if (!writeRecord(*static_cast<const MapperTable*>(field.ops), record, child) && has(field, StrictWrite))
                return false;
            node->moveChildNode(child);
            break;
        }
        default:
            break;
        }
    }
    return true;
}

// Fills the record from the node, base part first, then the rows. A null node answers false at
// once and changes nothing. After any other failure the record keeps what was read up to that
// point, so a caller that needs all or nothing should read into a fresh record.
bool readRecord(const MapperTable& table, const NodePtr& node, BaseDomain& record)
{
    if (node.isNull())
        return false;
    if (table.base.read != nullptr) {
        if (table.base.childName == nullptr) {
            // As with a base in its own child, the answer is ignored and the rows below are still
            // read.
            table.base.read(node, record);
        } else {
            // Only a missing base child fails; the base reader's answer is not looked at
            // (a base part that stops early keeps what it read, and this reader goes on).
            NodePtr child;
            if (!node->getChildNodeView(table.base.childName, child))
                return false;
            table.base.read(child, record);
        }
    }
    return readFields(table, node, record, false);
}

namespace {

// Reads the rows in order; attributesOnly reads the scalar rows alone (a missing group).
bool readFields(const MapperTable& table, const NodePtr& node, BaseDomain& record, bool attributesOnly)
{
    bool previousFound = true;  // whether the row before found its attribute or child
    for (std::size_t i = 0; i < table.fieldCount; ++i) {
        const FieldRow& field = table.fields[i];
        // A row skipped here leaves previousFound alone, so an AfterPrevious row behind it depends
        // on the last row that was really read.
        if (field.kind == FieldKind::None || has(field, WriteOnly))
            continue;
        if (has(field, AfterPrevious) && !previousFound)
            continue;  // previousFound stays false for a row that depends on this one
        if (isScalar(field.kind)) {
            const bool onlyWhenPresent = has(field, WhenPresent | Required);
            // Rows marked WhenPresent or Required are probed without storing, so an absent
            // attribute keeps the member's old value. Other rows are stored straight away, which
            // resets the member when the attribute is absent.
            previousFound = readScalar(field, node, record, !onlyWhenPresent);
            if (!previousFound) {
                // A missing required attribute ends the walk at once: later rows are not read, and
                // Quiet drops the log line but not the failure.
                if (has(field, Required)) {
                    if (!has(field, Quiet))
                        reportMissing(table, asReported(field));
                    return false;
                }
                if (has(field, ReportMissing))
                    reportMissing(table, asReported(field));
                if (has(field, ReportProperty))
                    debugPrint(kMapperLineLevel, "getProperty get %s failed \n", asReported(field).key);
            } else if (onlyWhenPresent) {
                // The probe found the attribute, so a second read now stores it.
                readScalar(field, node, record, true);
            }
            continue;
        }
        // Joined ints are one attribute though not a scalar kind, so they are handled before the
        // attributesOnly test; in a missing group the member is therefore emptied like any absent
        // attribute.
        if (field.kind == FieldKind::JoinedInts) {
            previousFound = readJoinedInts(field, *node, record);
            continue;
        }
        // In a missing group the rows that need child elements stop here and keep their members.
        if (attributesOnly)
            continue;
        // Assumed found unless a case below says otherwise. Custom rows do not say, so a row that
        // depends on one is read.
        previousFound = true;
        switch (field.kind) {
        case FieldKind::Record: {
            const NestedOps* ops = static_cast<const NestedOps*>(field.ops);
            NodePtr child;
            if (!node->getChildNodeView(field.key, child)) {
                previousFound = false;
                // StrictIfPresent takes the edge off Required for a missing child: the pair means
                // that the child may be absent but must be readable when it is there.
                if (has(field, Required) && !has(field, StrictIfPresent)) {
                    if (!has(field, Quiet))
                        reportMissing(table, field);
                    return false;
                }
                if (has(field, AlwaysAssign))
                    ops->read(child, field.at(record), field.rules);  // an empty handle: the default record
                break;
            }
            // A child that is there but cannot be read fails the walk under either rule; without
            // them the walk goes on to the next row.
            if (!ops->read(child, field.at(record), field.rules) && has(field, Required | StrictIfPresent))
                return false;
            break;
        }
        case FieldKind::RecordList: {
            const NestedOps* ops = static_cast<const NestedOps*>(field.ops);
            NodePtr child;
            if (!node->getChildNodeView(field.key, child)) {
                previousFound = false;
                // This test comes before Required, so a row with both rules treats a missing list
                // as optional and leaves the list reader uncalled.
                if (has(field, StrictIfPresent))
                    break;  // optional: the list is kept
                if (has(field, Required)) {
                    if (!has(field, Quiet))
                        reportMissing(table, field);
                    return false;
                }
                if (has(field, ReportList))
                    debugPrint(kMapperLineLevel, "getConfigNode NODE_%s failed\n", upperSnakeCase(field.key).c_str());
            }
            // A missing child leaves the handle empty: the list reader then answers false.
            if (!ops->read(child, field.at(record), field.rules)) {
                // Under ReportList a missing list can print two lines: for the key "OSDInfoList"
                // first the one with NODE_OSD_INFO_LIST, then this one with objOSDInfoList.
                if (has(field, ReportList))
                    debugPrint(kMapperLineLevel, "parseDomainXmlNode obj%s failed\n", field.key);
                // Missing lists under these two rules have already left the case above, so this
                // concerns a list that was found and could not be read.
                if (has(field, Required | StrictIfPresent))
                    return false;
            }
            break;
        }
        case FieldKind::IntList:
            previousFound = readValueList<int32_t>(field, node, record);
            break;
        case FieldKind::TextList:
            previousFound = readValueList<std::string>(field, node, record);
            break;
        case FieldKind::TextSet: {
            // A set is always replaced: a missing list or one without items empties it, an
            // item without its attribute adds the empty text, repeated texts count once.
            std::set<std::string> values;
            NodePtr list;
            previousFound = node->getChildNodeView(field.key, list);
            if (previousFound) {
                list->visitChildNodeViews(field.itemKey, [&](const NodePtr& item) {
                    std::string value;
                    item->getProperty(field.itemKey, value);
                    values.insert(std::move(value));
                    return true;
                });
            }
            member<std::set<std::string>>(field, record).swap(values);
            break;
        }
        case FieldKind::TextMap: {
            // Every child of the map element, whatever its tag, with both attributes; the
            // first entry of a name wins. A missing map element keeps the map.
            NodePtr list;
            previousFound = node->getChildNodeView(field.key, list);
            if (!previousFound)
                break;
            std::map<std::string, std::string> entries;
            list->visitChildNodeViews(nullptr, [&](const NodePtr& item) {
                std::string name;
                std::string value;
                if (item->getProperty(field.nameKey, name) && item->getProperty(field.valueKey, value))
                    entries.emplace(std::move(name), std::move(value));
                return true;
            });
            // An element that is there but has no complete entry empties the map, unlike a value
            // list without items, which is kept.
            member<std::map<std::string, std::string>>(field, record).swap(entries);
            break;
        }
        // Custom ops read from the parent node and find their own attributes or children; a
        // failure counts under Required alone.
        case FieldKind::Custom: {
            const CustomOps* ops = static_cast<const CustomOps*>(field.ops);
            if (!ops->read(node, record) && has(field, Required))
                return false;
            break;
        }
        case FieldKind::Capability:
            previousFound = readCapability(field, node, record);
            break;
        case FieldKind::Group: {
            const MapperTable& group = *static_cast<const MapperTable*>(field.ops);
            NodePtr child;
            previousFound = node->getChildNodeView(field.key, child);
            if (previousFound) {
                // A failure inside a group fails the whole read, whatever rules the group row
                // itself carries.
                if (!readFields(group, child, record, false))
                    return false;
            } else {
                // A missing group: its attributes read as absent, its children are not sought.
                NodePtr empty = newNode(field.key);
                // Reading from an empty element applies the usual rules for absent attributes:
                // plain ones are reset, WhenPresent ones are kept, and a Required one makes the
                // whole read fail.
                if (!readFields(group, empty, record, true))
                    return false;
            }
            break;
        }
        default:
            break;
        }
    }
    // True means that no rule was broken, not that every attribute or child was there.
    return true;
}

} // namespace

} // namespace domain_xml
