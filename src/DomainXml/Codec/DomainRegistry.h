#pragma once
// Internal to the factories: the table joined with the registered classes.

#include "DomainXml/Codec/DomainTypeTable.h"
#include "DomainXml/DomainRegistrar.h"

#include <string>
#include <unordered_map>
#include <vector>

class DomainRegistry final : public DomainRegistrar {
public:
    struct Entry {
        const DomainTypeRow* row = nullptr;
        RecordMaker makeRecord = nullptr;
        RecordMaker makeList = nullptr;
        MapperMaker makeMapper = nullptr;
    };

    static const DomainRegistry& instance();

    const Entry* byNumber(int number) const;
    const Entry* byElementName(const std::string& name) const;
    const Entry* byListName(const std::string& name) const;

    // Registrations that did not match the table (a wrong number or class name,
    // a class registered twice); empty when every family is consistent.
    const std::vector<std::string>& problems() const { return m_problems; }

    void addDomain(int number, const char* className, RecordMaker makeRecord, RecordMaker makeList,
                   MapperMaker makeMapper) override;

private:
    DomainRegistry();

    std::vector<Entry> m_entries;  // one per row, in table order
    std::unordered_map<int, std::size_t> m_byNumber;
    std::unordered_map<std::string, std::size_t> m_byElement;
    std::unordered_map<std::string, std::size_t> m_byList;
    std::vector<std::string> m_problems;
};

// Calls the registration function of every record family (DomainRegistry.cpp).
void registerAllDomains(DomainRegistrar& registrar);
