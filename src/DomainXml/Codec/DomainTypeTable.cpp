/*
 * Builds two constant arrays by including the same table file twice, each time under a different
 * row macro, and hands them out with their lengths.
 */
#include "DomainXml/Codec/DomainTypeTable.h"

namespace {

const DomainTypeRow kRows[] = {
#define QF_DOMAIN_ROW(number, element, cls, list) {number, element, cls, list},
#include "Domain/DomainTypeTable.inc"
#undef QF_DOMAIN_ROW
};

const DomainUnlistedClass kUnlisted[] = {
#define QF_DOMAIN_UNLISTED(number, cls) {number, cls},
#include "Domain/DomainTypeTable.inc"
#undef QF_DOMAIN_UNLISTED
};

} // namespace

const DomainTypeRow* domainTypeRows(std::size_t& count)
{
    // The count follows the array, so added rows need no edit here.
    count = sizeof(kRows) / sizeof(kRows[0]);
    return kRows;
}

const DomainUnlistedClass* domainUnlistedClasses(std::size_t& count)
{
    count = sizeof(kUnlisted) / sizeof(kUnlisted[0]);
    return kUnlisted;
}
