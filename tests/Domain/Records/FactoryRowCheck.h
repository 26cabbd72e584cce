#pragma once
// Checks that parameter-record classes come alive in the factories as the type-number
// table says: the record and its list record by name, the element name by number; and
// that the classes the table leaves out stay out of the factories.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Domain/BaseDomain.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"

namespace factory_rows {

struct Row {
    int number;
    std::string element;
    std::string list;                                  // the list name (element + "List" as a rule)
    int classNumber;                                   // what a default-built record carries
    std::function<bool(const BaseDomain&)> isRecord;   // of the class, with its defaults
    std::function<bool(const BaseDomain&)> isList;     // a list record of the class
};

// A class with a row: its element name is also its class name. `defaults` checks a
// field whose default is not zero, on the record the factory made.
template <class T>
Row row(int number, const char* element, std::function<bool(const T&)> defaults = nullptr)
{
    Row r;
    r.number = number;
    r.element = element;
    r.list = r.element + "List";
    r.classNumber = T().getDomainType();
    r.isRecord = [defaults](const BaseDomain& made) {
        const T* typed = dynamic_cast<const T*>(&made);
        return typed != nullptr && (!defaults || defaults(*typed));
    };
    r.isList = [](const BaseDomain& made) { return dynamic_cast<const DomainVectorContainer<T>*>(&made) != nullptr; };
    return r;
}

// A row whose list name is not the element name + "List" ("PTZNorthV2List").
inline Row withList(Row r, const char* list)
{
    r.list = list;
    return r;
}

// A class without a row: it carries its number, but the factories neither name nor make it.
template <class T>
Row unlisted(int number, const char* className)
{
    Row r;
    r.number = number;
    r.element = className;
    r.classNumber = T().getDomainType();
    return r;
}

inline void expectRegistryConsistent()
{
    for (const std::string& problem : DomainRegistry::instance().problems())
        ADD_FAILURE() << problem;
}

inline void expectAlive(const std::vector<Row>& rows)
{
    expectRegistryConsistent();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        EXPECT_EQ(r.classNumber, r.number);

        std::string name;
        ASSERT_TRUE(DomainFactory::getDomainName(r.number, name));
        EXPECT_EQ(name, r.element);

        using Maker = BaseDomain* (*)(const std::string&);
        for (Maker make : {&DomainFactory::createSingleDomain, &DomainFactory::createDomain}) {
            std::unique_ptr<BaseDomain> made(make(r.element));
            ASSERT_TRUE(made);
            EXPECT_EQ(made->getDomainType(), r.number);
            EXPECT_TRUE(r.isRecord(*made));
        }
        for (Maker make : {&DomainFactory::createDomainList, &DomainFactory::createDomain}) {
            std::unique_ptr<BaseDomain> list(make(r.list));
            ASSERT_TRUE(list);
            EXPECT_EQ(list->getDomainType(), kDomainListType);
            EXPECT_EQ(static_cast<const DomainContainer&>(*list).getElementType(), r.number);
            EXPECT_TRUE(r.isList(*list));
        }
    }
}

inline void expectUnlisted(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        EXPECT_EQ(r.classNumber, r.number);
        std::string name;
        EXPECT_FALSE(DomainFactory::getDomainName(r.number, name));
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(r.element)), nullptr);
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomainList(r.element + "List")), nullptr);
    }
}

} // namespace factory_rows
