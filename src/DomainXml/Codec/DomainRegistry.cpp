/*
 * Joins the fixed type table with the makers that the record families register, and serves lookups
 * by number, element name and list name. The constructor first builds one entry per row and the
 * three indexes, then runs the registrations, which come back through addRecord and addMapper, and
 * last checks the result. Mismatches are collected as texts instead of stopping the start. After
 * construction the registry is handed out as const, so callers read without a lock.
 */
#include "DomainXml/Codec/DomainRegistry.h"

#include <cstring>

const DomainRegistry& DomainRegistry::instance()
{
    // Made once and never destroyed: a worker thread (the session keep-alive) may still encode
    // or decode a body while the process ends.
    static const DomainRegistry* const registry = new DomainRegistry;
    return *registry;
}

DomainRegistry::DomainRegistry()
{
    std::size_t count = 0;
    const DomainTypeRow* rows = domainTypeRows(count);
    // The entries get their final size before anything points at them. The lookups hand out
    // addresses inside this vector, so growing it later would leave those pointers dangling.
    m_entries.resize(count);
    m_byNumber.reserve(count);
    m_byElement.reserve(count);
    m_byList.reserve(count);
    // Rows stand in number order; where two rows share a name, the first (lower) wins.
    for (std::size_t i = 0; i < count; ++i) {
        m_entries[i].row = &rows[i];
        m_byNumber.emplace(rows[i].number, i);
        m_byElement.emplace(rows[i].elementName, i);
        // Rows without a list name stay out of the index; otherwise an empty name would find the
        // first of them.
        if (rows[i].listName[0] != '\0')
            m_byList.emplace(rows[i].listName, i);
    }
    // This must follow the loop above, because each registration looks up its row through
    // m_byNumber.
    registerAllDomains(*this);
    // A record and its mapper may be registered by separate calls in either order, so a mapper
    // without a record can be recognized only once all registrations have run.
    for (const Entry& entry : m_entries)
        if (entry.makeMapper != nullptr && entry.makeRecord == nullptr)
            m_problems.push_back(std::string(entry.row->className) + "Xml registered without its record");
}

DomainRegistry::Entry* DomainRegistry::rowFor(int number, const char* className)
{
    const auto found = m_byNumber.find(number);
    if (found == m_byNumber.end()) {
        m_problems.push_back(std::string(className) + " registered under " + std::to_string(number) +
                             ", which has no row");
        return nullptr;
    }
    Entry& entry = m_entries[found->second];
    // The number alone is not enough: a class registered under another class's number would
    // otherwise make the wrong record for that row. The text is compared, not the pointer, since
    // the two names come from different places.
    if (std::strcmp(entry.row->className, className) != 0) {
        m_problems.push_back(std::string(className) + " registered under " + std::to_string(number) +
                             ", the row of " + entry.row->className);
        return nullptr;
    }
    return &entry;
}

void DomainRegistry::addRecord(int number, const char* className, RecordMaker makeRecord, RecordMaker makeList)
{
    Entry* entry = rowFor(number, className);
    if (entry == nullptr)
        return;
    // The first registration stays in force and the second is just noted.
    if (entry->makeRecord != nullptr) {
        m_problems.push_back(std::string(className) + " registered twice");
        return;
    }
    entry->makeRecord = makeRecord;
    entry->makeList = makeList;
}

void DomainRegistry::addMapper(int number, const char* className, MapperMaker makeMapper,
                               domain_xml::TableGetter table)
{
    Entry* entry = rowFor(number, className);
    if (entry == nullptr)
        return;
    if (entry->makeMapper != nullptr) {
        m_problems.push_back(std::string(className) + "Xml registered twice");
        return;
    }
    entry->makeMapper = makeMapper;
    entry->mapperTable = table;
}

const DomainRegistry::Entry* DomainRegistry::byNumber(int number) const
{
    const auto found = m_byNumber.find(number);
    return found == m_byNumber.end() ? nullptr : &m_entries[found->second];
}

const DomainRegistry::Entry* DomainRegistry::byElementName(const std::string& name) const
{
    const auto found = m_byElement.find(name);
    return found == m_byElement.end() ? nullptr : &m_entries[found->second];
}

const DomainRegistry::Entry* DomainRegistry::byListName(const std::string& name) const
{
    const auto found = m_byList.find(name);
    return found == m_byList.end() ? nullptr : &m_entries[found->second];
}
