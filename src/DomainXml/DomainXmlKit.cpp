#include "DomainXml/DomainXmlKit.h"

#include "Technic/DebugPrint.h"

#include <cstring>

namespace domain_xml {

namespace {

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

bool has(const FieldRow& field, uint32_t rule)
{
    return (field.rules & rule) != 0;
}

NodePtr newNode(const char* name)
{
    return NodePtr(new DomainXmlNode(name));
}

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
    case FieldKind::Enum: {
        int32_t value = 0;
        std::memcpy(&value, field.at(const_cast<BaseDomain&>(record)), sizeof(value));
        element.setProperty(field.key, value);
        break;
    }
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
    case FieldKind::Int64As32:
        element.setProperty(field.key,
                            static_cast<int32_t>(static_cast<uint32_t>(member<int64_t>(field, record) & 0xffffffff)));
        break;
    case FieldKind::Float:
        element.setProperty(field.key, member<float>(field, record));
        break;
    case FieldKind::Double:
        element.setProperty(field.key, member<double>(field, record));
        break;
    case FieldKind::Text:
        element.setProperty(field.key, member<std::string>(field, record));
        break;
    case FieldKind::FixedText: {
        const FixedTextOps* ops = static_cast<const FixedTextOps*>(field.ops);
        element.setProperty(field.key, ops->get(field.at(const_cast<BaseDomain&>(record))));
        break;
    }
    default:
        break;
    }
}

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
    case FieldKind::FixedText: {
        std::string value;
        const bool present = element.getProperty(field.key, value);
        if (store) {
            const FixedTextOps* ops = static_cast<const FixedTextOps*>(field.ops);
            ops->set(field.at(record), value.c_str());  // a text that does not fit is refused
        }
        return present;
    }
    default:
        break;
    }
    int value = 0;
    const bool present = element.getProperty(field.key, &value);
    if (!store)
        return present;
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
    case FieldKind::Int64As32:
        member<int64_t>(field, record) = static_cast<int64_t>(value);
        break;
    default:
        break;
    }
    return present;
}

bool isScalar(FieldKind kind)
{
    return kind >= FieldKind::Bool && kind <= FieldKind::FixedText;
}

bool readIntValue(const NodePtr& item, const char* key, int32_t& value)
{
    int read = 0;
    const bool present = item->getProperty(key, &read);
    value = read;
    return present;
}

} // namespace

std::string upperSnakeCase(const char* key)
{
    std::string out;
    for (std::size_t i = 0; key[i] != '\0'; ++i) {
        const char c = key[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) {
            const char before = key[i - 1];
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

FieldRow customField(const char* key, const CustomOps* ops, uint32_t fieldRules)
{
    return FieldRow{key, FieldKind::Custom, fieldRules, nullptr, ops, nullptr, nullptr, nullptr};
}

bool writeRecord(const MapperTable& table, const BaseDomain& record, NodePtr& node)
{
    if (node.isNull())
        return false;
    if (table.base.write != nullptr) {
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
            if (!ops->write(field.at(const_cast<BaseDomain&>(record)), child)) {
                if (has(field, ReportWrite))
                    debugPrint(kMapperLineLevel, "createDomainXmlNode %s failed \n", field.key);
                if (has(field, StrictWrite))
                    return false;
            }
            node->moveChildNode(child);
            break;
        }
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
        case FieldKind::Custom: {
            const CustomOps* ops = static_cast<const CustomOps*>(field.ops);
            if (!ops->write(record, node) && has(field, StrictWrite))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

bool readRecord(const MapperTable& table, const NodePtr& node, BaseDomain& record)
{
    if (node.isNull())
        return false;
    if (table.base.read != nullptr) {
        if (table.base.childName == nullptr) {
            table.base.read(node, record);
        } else {
            NodePtr child;
            if (!node->getChildNodeView(table.base.childName, child) || !table.base.read(child, record))
                return false;
        }
    }
    for (std::size_t i = 0; i < table.fieldCount; ++i) {
        const FieldRow& field = table.fields[i];
        if (field.kind == FieldKind::None || has(field, WriteOnly))
            continue;
        if (isScalar(field.kind)) {
            const bool onlyWhenPresent = has(field, WhenPresent | Required);
            if (!readScalar(field, node, record, !onlyWhenPresent)) {
                if (has(field, Required)) {
                    if (!has(field, Quiet))
                        reportMissing(table, field);
                    return false;
                }
                if (has(field, ReportMissing))
                    reportMissing(table, field);
                if (has(field, ReportProperty))
                    debugPrint(kMapperLineLevel, "getProperty get %s failed \n", field.key);
            } else if (onlyWhenPresent) {
                readScalar(field, node, record, true);
            }
            continue;
        }
        switch (field.kind) {
        case FieldKind::Record: {
            const NestedOps* ops = static_cast<const NestedOps*>(field.ops);
            NodePtr child;
            if (!node->getChildNodeView(field.key, child)) {
                if (has(field, Required)) {
                    if (!has(field, Quiet))
                        reportMissing(table, field);
                    return false;
                }
                if (has(field, AlwaysAssign))
                    ops->read(child, field.at(record), field.rules);  // an empty handle: the default record
                break;
            }
            if (!ops->read(child, field.at(record), field.rules) && has(field, Required))
                return false;
            break;
        }
        case FieldKind::RecordList: {
            const NestedOps* ops = static_cast<const NestedOps*>(field.ops);
            NodePtr child;
            if (!node->getChildNodeView(field.key, child)) {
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
                if (has(field, ReportList))
                    debugPrint(kMapperLineLevel, "parseDomainXmlNode obj%s failed\n", field.key);
                if (has(field, Required))
                    return false;
            }
            break;
        }
        case FieldKind::IntList: {
            std::vector<int32_t> values;
            NodePtr list;
            std::vector<NodePtr> items;
            if (node->getChildNodeView(field.key, list) && list->getChildNodesByName(field.itemKey, items)) {
                for (const NodePtr& item : items) {
                    int32_t value = 0;
                    if (readIntValue(item, field.itemKey, value))
                        values.push_back(value);
                }
                member<std::vector<int32_t>>(field, record).swap(values);
            }
            break;
        }
        case FieldKind::TextList:
        case FieldKind::TextSet: {
            std::vector<std::string> values;
            NodePtr list;
            std::vector<NodePtr> items;
            if (node->getChildNodeView(field.key, list) && list->getChildNodesByName(field.itemKey, items)) {
                for (const NodePtr& item : items) {
                    std::string value;
                    if (item->getProperty(field.itemKey, value))
                        values.push_back(value);
                }
                if (field.kind == FieldKind::TextList)
                    member<std::vector<std::string>>(field, record).swap(values);
                else
                    member<std::set<std::string>>(field, record) = std::set<std::string>(values.begin(), values.end());
            }
            break;
        }
        case FieldKind::TextMap: {
            NodePtr list;
            if (!node->getChildNodeView(field.key, list))
                break;
            std::map<std::string, std::string> entries;
            std::vector<NodePtr> items;
            list->getChildNodesByName(field.itemKey, items);
            for (const NodePtr& item : items) {
                std::string name;
                std::string value;
                if (item->getProperty(field.nameKey, name)) {
                    item->getProperty(field.valueKey, value);
                    entries[name] = value;
                }
            }
            member<std::map<std::string, std::string>>(field, record).swap(entries);
            break;
        }
        case FieldKind::Custom: {
            const CustomOps* ops = static_cast<const CustomOps*>(field.ops);
            if (!ops->read(node, record) && has(field, Required))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace domain_xml
