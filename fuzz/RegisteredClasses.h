#pragma once
// The record classes of the registry that have a mapper, for the targets that read XML into
// records and for the seeds they write of them.

#include "FuzzCheck.h"

#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainTypeTable.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

inline const std::vector<const DomainRegistry::Entry*>& registeredClasses()
{
    static const std::vector<const DomainRegistry::Entry*> classes = [] {
        std::vector<const DomainRegistry::Entry*> found;
        std::size_t count = 0;
        const DomainTypeRow* rows = domainTypeRows(count);
        for (std::size_t i = 0; i < count; ++i) {
            const DomainRegistry::Entry* entry = DomainRegistry::instance().byNumber(rows[i].number);
            if (entry != nullptr && entry->makeMapper != nullptr && entry->makeRecord != nullptr)
                found.push_back(entry);
        }
        QF_FUZZ_CHECK(!found.empty());
        return found;
    }();
    return classes;
}

// QF_FUZZ_WRITE_SEEDS=<folder>: the target writes its seeds into the folder with `write` and
// the process ends; otherwise nothing happens.
template <class Write>
void writeSeedsIfAsked(Write write)
{
    if (const char* folder = std::getenv("QF_FUZZ_WRITE_SEEDS")) {
        write(std::string(folder));
        std::exit(0);
    }
}

} // namespace fuzz
