// Every command body of the type-number table is registered: both factories know it,
// the names resolve as the table says, and the registrations match the table.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainTypeTable.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

namespace
{

// Element names that make the parameter record of the same name, never the command body.
const std::set<std::string> kSharedWithParameterRecords = {"DeviceSummaryInfo", "HostNetwork", "ImageFormat",
                                                           "RecordPolicy",      "RecordState", "RecordTimeSegment",
                                                           "ScheduleTime"};

} // namespace

// Each reported problem becomes a failure of its own, so one run shows them all; an empty result
// passes.
TEST(CommandRegistration, RegistrationsMatchTheTable)
{
    for (const std::string& problem : DomainRegistry::instance().problems())
        ADD_FAILURE() << problem;
}

// Walks the whole type table and checks the rows whose class name starts with "Et". Both factories
// must agree with the row in each direction: number to mapper and name, and name to single and
// list record.
TEST(CommandRegistration, EveryCommandBodyHasRecordListAndMapper)
{
    std::size_t count = 0;
    const DomainTypeRow* rows = domainTypeRows(count);
    int bodies = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DomainTypeRow& row = rows[i];
        if (std::strncmp(row.className, "Et", 2) != 0)
            continue;
        ++bodies;
        // Adds the class name to each failure in this pass, since the checks below do not say
        // which row they belong to.
        SCOPED_TRACE(row.className);
        EXPECT_EQ(std::string("Et") + row.elementName, row.className);

        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(row.number));
        EXPECT_TRUE(mapper);

        std::string name;
        // A failed ASSERT leaves the whole test, so the rows after it go unchecked, and the count
        // at the end is not compared.
        ASSERT_TRUE(DomainFactory::getDomainName(row.number, name));
        EXPECT_EQ(name, row.elementName);

        std::unique_ptr<BaseDomain> single(DomainFactory::createSingleDomain(row.elementName));
        ASSERT_TRUE(single);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(std::string(row.elementName) + "List"));
        ASSERT_TRUE(list);
        // The container cast on the next line is valid only for a record of the list type, so this
        // must stop the test on a mismatch.
        ASSERT_EQ(list->getDomainType(), kDomainListType);
        const int listElement = static_cast<DomainContainer&>(*list).getElementType();
        // For a shared name the parameter record wins, and it has the lower type number. The list
        // form must follow the same choice, so its elements have the type of the single record.
        if (kSharedWithParameterRecords.count(row.elementName) != 0) {
            EXPECT_NE(single->getDomainType(), row.number);
            EXPECT_LT(single->getDomainType(), row.number);
            EXPECT_EQ(listElement, single->getDomainType());
        } else {
            EXPECT_EQ(single->getDomainType(), row.number);
            EXPECT_EQ(listElement, row.number);
        }
    }
    // Keeps the loop from passing on an empty or shortened table. The number must be raised when a
    // command body is added.
    EXPECT_EQ(bodies, 103);
}

// These two numbers get neither a mapper nor an element name, so both factories must refuse them.
TEST(CommandRegistration, BinaryOnlyBodiesHaveNoMapper)
{
    for (int number : {1067, 1125}) {
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(number));
        EXPECT_FALSE(mapper) << number;
        std::string name;
        EXPECT_FALSE(DomainFactory::getDomainName(number, name)) << number;
    }
}

// HoldTypeList ends in "List" but is a record in its own right with number 1079, so the exact name
// has to win over the list rule. AlarmOutIdList has no such record and gives a container of 1106
// elements.
TEST(CommandRegistration, HoldTypeListIsASingleRecordAndAlarmOutIdTheCommandBody)
{
    std::unique_ptr<BaseDomain> hold(DomainFactory::createDomain("HoldTypeList"));
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->getDomainType(), 1079);
    std::unique_ptr<BaseDomain> out(DomainFactory::createDomain("AlarmOutId"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->getDomainType(), 1106);
    std::unique_ptr<BaseDomain> outs(DomainFactory::createDomain("AlarmOutIdList"));
    ASSERT_TRUE(outs);
    EXPECT_EQ(static_cast<DomainContainer&>(*outs).getElementType(), 1106);
}
