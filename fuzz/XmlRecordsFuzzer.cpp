// An XML text read into every registered record class: the text is parsed once, and its first
// element is read by the mapper of each class of the record registry, into a record and into the
// class's list record; what was read is then written again, as a later command would carry it.

#include "FuzzCheck.h"

#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainTypeTable.h"
#include "DomainXml/DomainXmlNode.h"

#include <memory>
#include <vector>

namespace {

// The registered classes that have a mapper.
const std::vector<const DomainRegistry::Entry*>& mappedClasses()
{
    static const std::vector<const DomainRegistry::Entry*> classes = [] {
        std::vector<const DomainRegistry::Entry*> found;
        std::size_t count = 0;
        const DomainTypeRow* rows = domainTypeRows(count);
        const DomainRegistry& registry = DomainRegistry::instance();
        for (std::size_t i = 0; i < count; ++i) {
            const DomainRegistry::Entry* entry = registry.byNumber(rows[i].number);
            if (entry != nullptr && entry->makeMapper != nullptr && entry->makeRecord != nullptr)
                found.push_back(entry);
        }
        QF_FUZZ_CHECK(!found.empty());
        return found;
    }();
    return classes;
}

void readAndWrite(const SafePointer<DomainXmlNode>& element, DomainRegistrar::RecordMaker make)
{
    if (make == nullptr)
        return;
    std::unique_ptr<BaseDomain> record(make());
    QF_FUZZ_CHECK(record != nullptr);
    std::string name;
    if (!domainFromXmlNode(element, name, record.get()))
        return;
    SafePointer<DomainXmlNode> written;
    if (!domainToXmlNode(name, record.get(), written))
        return;
    std::string text;
    QF_FUZZ_CHECK(DomainXmlNode::toXmlString(written, text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    mappedClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SafePointer<DomainXmlNode> element;
    if (!DomainXmlNode::fromXmlString(fuzz::text(data, size), element))
        return 0;
    for (const DomainRegistry::Entry* entry : mappedClasses()) {
        readAndWrite(element, entry->makeRecord);
        readAndWrite(element, entry->makeList);
    }
    return 0;
}
