#pragma once
// Checks that a family's mappers come alive in the factories: the mapper factory makes
// the mapper class for its record's number, and the record factory makes that record
// from its element name; the mappers of records without an entry stay out.

#include "Domain/BaseDomain.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"
#include "DomainXml/IDomainXml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace registration_checks {

inline void expectNoProblems()
{
    for (const std::string& problem : DomainRegistry::instance().problems())
        ADD_FAILURE() << problem;
}

// The mapper of M's record is made for its number, and the element name makes the record.
template <class M>
void expectRegistered(const char* element)
{
    using R = typename M::RecordType;
    SCOPED_TRACE(element);
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(R::kDomainType));
    EXPECT_NE(dynamic_cast<M*>(mapper.get()), nullptr);
    std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(element));
    ASSERT_NE(record, nullptr);
    EXPECT_NE(dynamic_cast<R*>(record.get()), nullptr);
    std::string name;
    EXPECT_TRUE(DomainFactory::getDomainName(R::kDomainType, name));
    EXPECT_EQ(name, element);
}

// A mapper that only the mappers nesting its record reach.
template <class M>
void expectNestedOnly()
{
    using R = typename M::RecordType;
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(R::kDomainType));
    EXPECT_EQ(mapper, nullptr) << R::kDomainType;
}

} // namespace registration_checks
