// An XML text read into the registered record classes: the tag of the text's first element
// chooses the class from the record registry (its element name, its list name, or its class
// name, so that classes sharing an element name are reached too), the class's mapper reads the
// element into a new record or list record, and what was read is written again, as a later
// command would carry it. Every registered class with a mapper is reachable; the runs start
// from one text per class (written by the class's own mapper: see writeSeeds), so every class
// is fuzzed.
//
// QF_FUZZ_WRITE_SEEDS=<folder> makes the target write those texts into the folder and stop.

#include "RegisteredClasses.h"

#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/DomainXmlNode.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

struct Choice {
    const DomainRegistry::Entry* entry;
    bool list;
};

// Tag -> class, for every registered class that has a mapper.
const std::map<std::string, Choice>& choices()
{
    static const std::map<std::string, Choice> byTag = [] {
        std::map<std::string, Choice> found;
        for (const DomainRegistry::Entry* entry : fuzz::registeredClasses()) {
            found.emplace(entry->row->className, Choice{entry, false});
            found.emplace(entry->row->elementName, Choice{entry, false});
            found.emplace(std::string(entry->row->className) + "List", Choice{entry, true});
            if (entry->row->listName[0] != '\0')
                found.emplace(entry->row->listName, Choice{entry, true});
        }
        return found;
    }();
    return byTag;
}

void readAndWrite(const SafePointer<DomainXmlNode>& element, const Choice& choice)
{
    std::unique_ptr<BaseDomain> record(choice.list ? choice.entry->makeList() : choice.entry->makeRecord());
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

// One text per registered class with a mapper, under its class name: a default record as its
// mapper writes it, and the same element inside the class's list.
void writeSeeds(const std::string& folder)
{
    for (const auto& [tag, choice] : choices()) {
        if (choice.list || tag != choice.entry->row->className)
            continue;
        std::unique_ptr<BaseDomain> record(choice.entry->makeRecord());
        SafePointer<DomainXmlNode> element;
        std::string text;
        if (!domainToXmlNode(tag, record.get(), element) || !DomainXmlNode::toXmlString(element, text))
            continue;
        std::ofstream(folder + "/" + tag, std::ios::binary) << text;
        std::ofstream(folder + "/" + tag + "List", std::ios::binary) << "<" << tag << "List>\n" << text << "</" << tag
                                                                      << "List>\n";
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    choices();
    fuzz::writeSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SafePointer<DomainXmlNode> element;
    if (!DomainXmlNode::fromXmlString(fuzz::text(data, size), element))
        return 0;
    std::string tag;
    QF_FUZZ_CHECK(element->getName(tag));
    const auto chosen = choices().find(tag);
    if (chosen != choices().end())
        readAndWrite(element, chosen->second);
    return 0;
}
