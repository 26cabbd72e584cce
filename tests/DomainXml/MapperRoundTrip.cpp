/*
 * Runs one mapper through a write, read and write again, and lists what changed on the way. Runner
 * drives it: it first sends a default record round, then one that Filler has filled through the
 * mapper's field table and whose remaining zeros giveZerosValues has replaced in the printed text.
 * Comparison walks the two printed trees and adds a Difference for what neither the WriteOnly keys
 * nor the OneWay list excuses. One Values counter serves both filling stages, so the text stage
 * goes on where the table stage stopped. The public functions at the end build a Subject from the
 * registry, collect a family's type numbers, or reuse the filling alone.
 */
#include "MapperRoundTrip.h"

#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/DomainXmlKit.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <map>
#include <set>

namespace mapper_round_trip {

namespace {

using domain_xml::FieldKind;
using domain_xml::FieldRow;
using domain_xml::MapperTable;
using domain_xml::TableGetter;
using NodePtr = SafePointer<DomainXmlNode>;

// Nested records below this depth are left at their defaults (a record that holds a list
// of its own kind would otherwise never end).
constexpr int kMaxDepth = 8;
// Two items rather than one, so that a reader that keeps a single item of a list shows up. The
// number doubles per level: a record with one list of its own kind gets 2 items at depth 1 and 256
// at depth 8.
constexpr int kItemsPerList = 2;

// Distinct values: 1..100, then again (enough for the attributes of one element; small
// enough for the 8-bit kinds).
class Values {
public:
    // The offset is where the run starts, taken modulo 100: 250 gives 51 as the first value, and
    // offsets 0 and 100 give the same run.
    explicit Values(int offset = 0) : m_last(offset % 100) {}
    int next()
    {
        m_last = m_last % 100 + 1;
        return m_last;
    }
    // Steps once more when the value happens to be the one already there, so that a field with
    // default 5 does not get 5 again and look unfilled. One extra step is enough, because
    // neighbours in the run differ.
    int nextOtherThan(int current)
    {
        int value = next();
        return value == current ? next() : value;
    }

private:
    int m_last = 0;
};

// Walks a mapper's field table and writes into the record's members directly, without calling the
// mapper. Every value comes from the shared counter, so the order of the rows decides which field
// gets which number.
class Filler {
public:
    explicit Filler(Values& values) : m_values(values) {}

    // Keys of WriteOnly rows met on the way: one-way by their table.
    std::set<std::string> writeOnlyKeys;

    // Fills the rows inherited from the base table first, at the same depth, since they belong to
    // the same record. A null getter ends that chain; it also makes this a no-op for a mapper
    // without a table, whose fields then get values in the printed text only.
    void fill(TableGetter getTable, BaseDomain& record, int depth)
    {
        if (getTable == nullptr || depth > kMaxDepth)
            return;
        const MapperTable& table = getTable();
        fill(table.base.table, record, depth);
        fillRows(table, record, depth);
    }

private:
    void fillRows(const MapperTable& table, BaseDomain& record, int depth)
    {
        for (std::size_t i = 0; i < table.fieldCount; ++i) {
            const FieldRow& field = table.fields[i];
            // Custom rows are skipped because their data is reached only through their own write
            // and read functions; giveZerosValues covers what they print.
            if (field.kind == FieldKind::None || field.kind == FieldKind::Custom)
                continue;
            // A WriteOnly field is filled all the same, and its key is noted so that the
            // comparison expects the loss. Keys are kept without their element, so a key noted in
            // a nested table excuses that name throughout the round trip.
            if ((field.rules & domain_xml::WriteOnly) != 0 && field.key != nullptr)
                writeOnlyKeys.insert(field.key);
            fillField(field, record, depth);
        }
    }

    // T must be the member's exact type, as the address comes untyped from the table. Values stop
    // at 100, so even int8_t holds them without wrapping.
    template <class T>
    void setInt(void* at)
    {
        T& member = *static_cast<T*>(at);
        member = static_cast<T>(m_values.nextOtherThan(static_cast<int>(member)));
    }

    std::string text() { return "t" + std::to_string(m_values.next()); }

    // The parts of a capability are reached through accessors that may be null: without min there
    // is no range to fill, and without unit no unit text. The shape only decides whether the range
    // is float or int32_t.
    void fillCapability(const domain_xml::CapabilityOps& cap, BaseDomain& record)
    {
        bool& enable = *static_cast<bool*>(cap.enable(record));
        enable = !enable;
        if (cap.shape == domain_xml::CapabilityShape::FloatRange) {
            *static_cast<float*>(cap.min(record)) = static_cast<float>(m_values.next()) + 0.5f;
            *static_cast<float*>(cap.max(record)) = static_cast<float>(m_values.next()) + 0.5f;
        } else if (cap.min != nullptr) {
            setInt<int32_t>(cap.min(record));
            setInt<int32_t>(cap.max(record));
        }
        if (cap.unit != nullptr)
            cap.unitText->set(cap.unit(record), text().c_str());
    }

    // The FieldKind tells what type the untyped member address points to, so each case must cast
    // to the type which the table uses for that kind.
    void fillField(const FieldRow& field, BaseDomain& record, int depth)
    {
        if (field.kind == FieldKind::Capability) {
            fillCapability(*static_cast<const domain_xml::CapabilityOps*>(field.ops), record);
            return;
        }
        // A group is a further table over the same record, so its rows are filled at the same
        // depth. Going to fillRows directly means that only the group's own rows are visited, not
        // a base table.
        if (field.kind == FieldKind::Group) {
            fillRows(*static_cast<const MapperTable*>(field.ops), record, depth);
            return;
        }
        // Asked for only now, because capabilities and groups are reached through their ops and
        // not through a single member address.
        void* at = field.at(record);
        switch (field.kind) {
        case FieldKind::Bool: {
            bool& flag = *static_cast<bool*>(at);
            flag = !flag;
            break;
        }
        case FieldKind::Int32:
            setInt<int32_t>(at);
            break;
        case FieldKind::Enum: {
            // Copied as four bytes in and out, since the actual enum type is not known here and
            // reading it through an int32_t pointer would break the aliasing rules. The number
            // need not be one that the enum names.
            int32_t value = 0;
            std::memcpy(&value, at, sizeof(value));
            value = m_values.nextOtherThan(value);
            std::memcpy(at, &value, sizeof(value));
            break;
        }
        case FieldKind::UInt32:
            setInt<uint32_t>(at);
            break;
        case FieldKind::Int16:
            setInt<int16_t>(at);
            break;
        case FieldKind::UInt16:
            setInt<uint16_t>(at);
            break;
        case FieldKind::Int8:
            setInt<int8_t>(at);
            break;
        case FieldKind::UInt8:
            setInt<uint8_t>(at);
            break;
        case FieldKind::Int64As32:
            setInt<int64_t>(at);
            break;
        // Quarters and halves are exact in binary and short in decimal, so 7.25 prints as 7.250000
        // and reads back equal; a fraction such as 0.1 could differ through rounding alone.
        case FieldKind::Float:
            *static_cast<float*>(at) = static_cast<float>(m_values.next()) + 0.25f;
            break;
        case FieldKind::Double:
            *static_cast<double*>(at) = static_cast<double>(m_values.next()) + 0.75;
            break;
        case FieldKind::Text:
            *static_cast<std::string*>(at) = text();
            break;
        case FieldKind::FixedText: {
            const auto* ops = static_cast<const domain_xml::FixedTextOps*>(field.ops);
            const int value = m_values.next();
            // When the member refuses the longer text, a single digit is tried: with 37, first
            // "t37", then "7". The value is drawn once, so the fallback does not shift the later
            // numbers.
            if (!ops->set(at, ("t" + std::to_string(value)).c_str()))
                ops->set(at, std::to_string(value % 10).c_str());
            break;
        }
        case FieldKind::Record: {
            const auto* ops = static_cast<const domain_xml::NestedOps*>(field.ops);
            // The nested record is filled in place. At depth 8 this call gets 9 and returns at
            // once, which leaves the nested record at its defaults.
            fill(ops->table, *ops->element(at), depth + 1);
            break;
        }
        case FieldKind::RecordList: {
            const auto* ops = static_cast<const domain_xml::NestedOps*>(field.ops);
            // Each call of element adds an item to the list and returns it. The depth is therefore
            // checked before the call: fill would stop in time, but the list would already have
            // grown by an item left at its defaults.
            if (depth < kMaxDepth)
                for (int i = 0; i < kItemsPerList; ++i)
                    fill(ops->table, *ops->element(at), depth + 1);
            break;
        }
        // Braced lists are evaluated from left to right, so the values follow the order of the
        // items. The set and the map below rely on the counter in another way: their texts must
        // differ, or two entries would merge into one.
        case FieldKind::IntList:
        case FieldKind::JoinedInts:
            *static_cast<std::vector<int32_t>*>(at) = {m_values.next(), m_values.next()};
            break;
        case FieldKind::TextList:
            *static_cast<std::vector<std::string>*>(at) = {text(), text()};
            break;
        case FieldKind::TextSet:
            *static_cast<std::set<std::string>*>(at) = {text(), text()};
            break;
        case FieldKind::TextMap:
            *static_cast<std::map<std::string, std::string>*>(at) = {{text(), text()}, {text(), text()}};
            break;
        // Other kinds stay as they are; if they print as a zero, the text stage gives them a
        // value.
        default:
            break;
        }
    }

    Values& m_values;
};

// Gives every attribute that holds a kind's zero a distinct value of that kind: what
// the table did not fill (hand-written mappers, QF_CUSTOM rows, default nested records
// of hand-written mappers).
void giveZerosValues(TiXmlElement* element, Values& values)
{
    // Works on attributes only, not on element text, and goes through an element's own attributes
    // before its children. An empty value becomes "r" and a number, while the table stage writes
    // "t" and a number, so a reported value shows which stage it came from: the probe test expects
    // "r9" for its unread text.
    for (TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        const std::string value = a->ValueStr();
        if (value == "0")
            a->SetValue(std::to_string(values.next()).c_str());
        else if (value == "0.000000")
            a->SetValue((std::to_string(values.next()) + ".500000").c_str());
        else if (value == "false")
            a->SetValue("true");
        else if (value.empty())
            a->SetValue(("r" + std::to_string(values.next())).c_str());
    }
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        giveZerosValues(child, values);
}

// Compares two printed trees for one step. It keeps references only, so the subject, the lists and
// the used flags must outlive it; the flags belong to the Runner and gather matches over both
// steps.
class Comparison {
public:
    Comparison(const Subject& subject, const std::string& mapper, const std::vector<OneWay>& oneWay,
               const std::set<std::string>& writeOnlyKeys, std::vector<bool>& used,
               std::vector<Difference>& out)
        : m_subject(subject), m_mapper(mapper), m_oneWay(oneWay), m_writeOnly(writeOnlyKeys), m_used(used),
          m_out(out)
    {
    }

    void compare(const std::string& step, const TiXmlElement* sent, const TiXmlElement* got)
    {
        m_step = step;
        compareElements(sent, got, sent->ValueStr());
    }

private:
    // Answers whether a loss under this key is expected, and marks the matching entries as used.
    // The key may be given plain, or bound to one tag, as "TripWireLine@X".
    bool excused(const std::string& tag, const std::string& key)
    {
        // WriteOnly keys answer first and mark nothing, so a list entry that repeats such a key
        // does not count as used through it.
        if (m_writeOnly.count(key) != 0)
            return true;
        bool found = false;
        // Goes on after a match so that each entry that fits is marked; otherwise the second of
        // two overlapping entries would be reported as not needed.
        for (std::size_t i = 0; i < m_oneWay.size(); ++i) {
            const OneWay& entry = m_oneWay[i];
            if (std::strcmp(entry.element, "*") != 0 && m_subject.element != entry.element)
                continue;
            if (key == entry.key || (tag + "@" + key) == entry.key) {
                m_used[i] = true;
                found = true;
            }
        }
        return found;
    }

    void report(const std::string& path, const std::string& sent, const std::string& got)
    {
        m_out.push_back(Difference{m_mapper, m_subject.element, m_step, path, sent, got});
    }

    static std::string textOf(const TiXmlElement* element)
    {
        // TinyXML answers null when the element does not begin with text, which counts here as
        // empty text.
        const char* text = element->GetText();
        return text == nullptr ? std::string() : std::string(text);
    }

    // Attributes are matched by name, so their order does not matter, while children are paired by
    // position, so theirs does. With A, B, C sent and A, C back, B is reported as having become C,
    // and C as missing.
    void compareElements(const TiXmlElement* sent, const TiXmlElement* got, const std::string& path)
    {
        const std::string tag = sent->ValueStr();
        for (const TiXmlAttribute* a = sent->FirstAttribute(); a != nullptr; a = a->Next()) {
            // Null means that the attribute is absent, which is told apart from an empty value:
            // the first is reported as "(missing)", the second as an empty text.
            const char* back = got->Attribute(a->Name());
            if (back != nullptr && a->ValueStr() == back)
                continue;
            if (!excused(tag, a->Name()))
                report(path + "@" + a->Name(), a->ValueStr(), back == nullptr ? "(missing)" : back);
        }
        // The second pass finds only attributes that the first could not see, those that appear in
        // the second print alone. Differing values were dealt with above.
        for (const TiXmlAttribute* a = got->FirstAttribute(); a != nullptr; a = a->Next())
            if (sent->Attribute(a->Name()) == nullptr && !excused(tag, a->Name()))
                report(path + "@" + a->Name(), "(missing)", a->ValueStr());
        if (textOf(sent) != textOf(got) && !excused(tag, tag))
            report(path + " text", textOf(sent), textOf(got));

        std::vector<const TiXmlElement*> sentChildren = children(sent);
        std::vector<const TiXmlElement*> gotChildren = children(got);
        // Counted beforehand so that only repeated tags get an index in the path: two InetAddr
        // children become InetAddr[0] and InetAddr[1], a single PeerList stays plain.
        std::map<std::string, int> tagCount;
        for (const TiXmlElement* child : sentChildren)
            ++tagCount[child->ValueStr()];
        std::map<std::string, int> seen;
        const std::size_t common = std::min(sentChildren.size(), gotChildren.size());
        for (std::size_t i = 0; i < sentChildren.size(); ++i) {
            const std::string childTag = sentChildren[i]->ValueStr();
            std::string childPath = path + "/" + childTag;
            const int index = seen[childTag]++;
            if (tagCount[childTag] > 1)
                childPath += "[" + std::to_string(index) + "]";
            // Asked before the pair is looked at, so an excused child is passed over with its
            // whole subtree, whether it came back, is missing or has another tag in its place. It
            // still takes up its position.
            if (excused(childTag, childTag))
                continue;
            if (i >= common) {
                report(childPath, "element", "(missing)");
                continue;
            }
            if (gotChildren[i]->ValueStr() != childTag) {
                report(childPath, childTag, gotChildren[i]->ValueStr());
                continue;
            }
            compareElements(sentChildren[i], gotChildren[i], childPath);
        }
        for (std::size_t i = common; i < gotChildren.size(); ++i)
            if (!excused(gotChildren[i]->ValueStr(), gotChildren[i]->ValueStr()))
                report(path + "/" + gotChildren[i]->ValueStr(), "(missing)", "element");
    }

    static std::vector<const TiXmlElement*> children(const TiXmlElement* element)
    {
        std::vector<const TiXmlElement*> out;
        for (const TiXmlElement* c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
            out.push_back(c);
        return out;
    }

    const Subject& m_subject;
    const std::string& m_mapper;
    const std::vector<OneWay>& m_oneWay;
    const std::set<std::string>& m_writeOnly;
    std::vector<bool>& m_used;
    std::vector<Difference>& m_out;
    std::string m_step;
};

// The node already carries the element name when the writer gets it. False means that either the
// writer or the printing failed, and the text must not be used then.
bool printRecord(const Subject& subject, const BaseDomain& record, std::string& text)
{
    NodePtr node(new DomainXmlNode(subject.element));
    return subject.write(record, node) && DomainXmlNode::toXmlString(node, text);
}

// The reader is not called when the text does not parse, so a false answer can come from either
// stage.
bool readText(const Subject& subject, const std::string& text, BaseDomain& record)
{
    NodePtr node;
    return DomainXmlNode::fromXmlString(text, node) && subject.read(node, record);
}

// Holds what the two steps share: the used flags, the WriteOnly keys and the mapper's name. It
// keeps references to the subject, the list and the output, so it must not outlive them.
class Runner {
public:
    Runner(const Subject& subject, const std::vector<OneWay>& oneWay, std::vector<Difference>& out)
        : m_subject(subject), m_oneWay(oneWay), m_out(out), m_used(oneWay.size(), false)
    {
        // The name given in the subject wins, then the one in the table; a mapper with neither is
        // called after its element, such as "Region mapper".
        m_mapper = subject.mapper;
        if (m_mapper.empty())
            m_mapper = subject.table != nullptr ? subject.table().mapperName : subject.element + " mapper";
    }

    void run()
    {
        Values values;
        Filler filler(values);

        // 1. The default record.
        std::unique_ptr<BaseDomain> defaults = m_subject.make();
        std::string sent;
        // A mapper that fails on a default record ends the run here, so it yields one Difference
        // and not a string of follow-up ones.
        if (!step("default", *defaults, sent))
            return;

        // 2. Every field filled.
        std::unique_ptr<BaseDomain> filled = m_subject.make();
        filler.fill(m_subject.table, *filled, 0);
        if (!printRecord(m_subject, *filled, sent)) {
            fail("filled: writer answered false");
            return;
        }
        TiXmlDocument document;
        document.Parse(sent.c_str());
        if (document.RootElement() == nullptr) {
            fail("filled: printed text is no element");
            return;
        }
        // The values go into the text and not into the record, because fields without a usable
        // table row can be reached only under the names that the writer gave them.
        giveZerosValues(document.RootElement(), values);
        TiXmlPrinter printer;
        document.Accept(&printer);
        std::string rewritten = printer.Str();
        // The altered text is read into a new record, so nothing that the filler put into the
        // first one can hide a field that the reader forgets.
        std::unique_ptr<BaseDomain> back = m_subject.make();
        if (!readText(m_subject, rewritten, *back)) {
            fail("filled: reader answered false on " + rewritten);
            return;
        }
        // The keys are known only after filling, so the default step runs without them. It can,
        // since a field that is not read still prints its default there.
        m_writeOnly = filler.writeOnlyKeys;
        // The altered text counts as what was sent, since the filled record never held the values
        // added to it. Both texts are parsed again, so differences in layout between the two
        // printers do not matter.
        compareWith("filled", rewritten, *back);

        // Must come after both steps, as either may mark an entry. Entries for other elements are
        // passed over because a family shares one list, and "*" entries because another mapper may
        // be the one that needs them.
        for (std::size_t i = 0; i < m_oneWay.size(); ++i) {
            const bool mine = std::strcmp(m_oneWay[i].element, "*") == 0 || m_subject.element == m_oneWay[i].element;
            if (mine && !m_used[i] && std::strcmp(m_oneWay[i].element, "*") != 0)
                m_out.push_back(Difference{m_mapper, m_subject.element, "one-way list", m_oneWay[i].key,
                                           "listed as one-way", "survived the round trip"});
        }
    }

private:
    // Prints a record, reads the text into a new record and compares the two prints.
    bool step(const char* name, const BaseDomain& record, std::string& sent)
    {
        if (!printRecord(m_subject, record, sent)) {
            fail(std::string(name) + ": writer answered false");
            return false;
        }
        std::unique_ptr<BaseDomain> back = m_subject.make();
        if (!readText(m_subject, sent, *back)) {
            fail(std::string(name) + ": reader answered false on " + sent);
            return false;
        }
        compareWith(name, sent, *back);
        return true;
    }

    // Only the record read back is printed here; the text sent comes from the caller, as it may
    // have been altered after printing.
    void compareWith(const char* name, const std::string& sent, const BaseDomain& back)
    {
        std::string got;
        if (!printRecord(m_subject, back, got)) {
            fail(std::string(name) + ": writer answered false on the record read back");
            return;
        }
        TiXmlDocument sentDoc;
        TiXmlDocument gotDoc;
        sentDoc.Parse(sent.c_str());
        gotDoc.Parse(got.c_str());
        Comparison comparison(m_subject, m_mapper, m_oneWay, m_writeOnly, m_used, m_out);
        comparison.compare(name, sentDoc.RootElement(), gotDoc.RootElement());
    }

    void fail(const std::string& what)
    {
        // The message takes the place of the step, and both values stay empty, which makes
        // describe leave out the part with sent and got.
        m_out.push_back(Difference{m_mapper, m_subject.element, what, m_subject.element, "", ""});
    }

    const Subject& m_subject;
    const std::vector<OneWay>& m_oneWay;
    std::vector<Difference>& m_out;
    std::vector<bool> m_used;
    std::set<std::string> m_writeOnly;
    std::string m_mapper;
};

// A registrar that only notes the mapper numbers, in the order of registration. Running a
// registration function against it leaves the real registry unchanged.
class TypeCollector final : public DomainRegistrar {
public:
    std::vector<int> types;
    void addRecord(int, const char*, RecordMaker, RecordMaker) override {}
    void addMapper(int number, const char*, MapperMaker, domain_xml::TableGetter) override
    {
        types.push_back(number);
    }
};

} // namespace

std::string Difference::describe() const
{
    std::string text = mapper + " (" + element + "), " + step + ": " + path;
    // One empty value is still shown, since got "" is a finding of its own; only when both are
    // empty is there nothing to compare.
    if (!sent.empty() || !got.empty())
        text += ": sent \"" + sent + "\", got \"" + got + "\"";
    return text;
}

std::vector<Difference> roundTrip(const Subject& subject, const std::vector<OneWay>& oneWay)
{
    std::vector<Difference> out;
    Runner(subject, oneWay, out).run();
    return out;
}

std::vector<Difference> roundTripType(int domainType, const std::vector<OneWay>& oneWay)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(domainType);
    // Becomes a Difference under the bare type number, so a type that cannot be tested fails the
    // test instead of being passed over.
    if (entry == nullptr || entry->makeRecord == nullptr || entry->makeMapper == nullptr) {
        const std::string what = entry == nullptr ? "no row" : "no record or mapper registered";
        return {Difference{std::to_string(domainType), "", what, "", "", ""}};
    }
    Subject subject;
    subject.mapper = std::string(entry->row->className) + "Xml";
    subject.element = entry->row->elementName;
    subject.table = entry->mapperTable;
    // The maker functions are copied out so that the lambdas hold plain function pointers and not
    // the registry entry. Each call makes a mapper of its own, so nothing that a mapper remembers
    // from writing can help it to read.
    const DomainRegistrar::RecordMaker makeRecord = entry->makeRecord;
    const DomainRegistrar::MapperMaker makeMapper = entry->makeMapper;
    subject.make = [makeRecord] { return std::unique_ptr<BaseDomain>(makeRecord()); };
    subject.write = [makeMapper](const BaseDomain& record, NodePtr& node) {
        std::unique_ptr<IDomainXml> mapper(makeMapper());
        return mapper->createDomainXmlNode(record, node);
    };
    subject.read = [makeMapper](const NodePtr& node, BaseDomain& record) {
        std::unique_ptr<IDomainXml> mapper(makeMapper());
        return mapper->parseDomainXmlNode(node, record);
    };
    return roundTrip(subject, oneWay);
}

std::vector<int> mapperTypesOf(void (*registerFamily)(DomainRegistrar&))
{
    TypeCollector collector;
    registerFamily(collector);
    return collector.types;
}

std::vector<Difference> roundTripFamily(void (*registerFamily)(DomainRegistrar&), const std::vector<OneWay>& oneWay)
{
    std::vector<Difference> out;
    // The function supplies the numbers only; records and mappers come from the registry, where
    // the family must be registered as well. A mapper that fails does not keep the later ones from
    // being tested.
    for (int type : mapperTypesOf(registerFamily)) {
        std::vector<Difference> one = roundTripType(type, oneWay);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

bool fillDistinct(BaseDomain& record, int offset)
{
    const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(record.getDomainType());
    if (entry == nullptr || entry->makeMapper == nullptr)
        return false;
    const std::unique_ptr<IDomainXml> mapper(entry->makeMapper());
    Values values(offset);
    // The filler is gone after this line, but the counter lives on and continues in
    // giveZerosValues below. From here on the record is changed, even if a later stage answers
    // false.
    Filler(values).fill(entry->mapperTable, record, 0);
    NodePtr node(new DomainXmlNode(entry->row->elementName));
    std::string text;
    if (!mapper->createDomainXmlNode(record, node) || !DomainXmlNode::toXmlString(node, text))
        return false;
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.RootElement() == nullptr)
        return false;
    giveZerosValues(document.RootElement(), values);
    TiXmlPrinter printer;
    document.Accept(&printer);
    NodePtr back;
    // Reads into the record that was just filled, not into a new one, so that the values added in
    // the text join those set through the table.
    return DomainXmlNode::fromXmlString(printer.Str(), back) && mapper->parseDomainXmlNode(back, record);
}

void expectNoDifferences(const std::vector<Difference>& differences)
{
    // ADD_FAILURE does not end the test, so one run shows all the differences; an empty list
    // passes.
    for (const Difference& d : differences)
        ADD_FAILURE() << d.describe();
}

} // namespace mapper_round_trip
