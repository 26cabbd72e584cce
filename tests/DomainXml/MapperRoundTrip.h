#pragma once
// The generic round trip of the mapper tests. For one mapper it
//   1. prints a default record, reads the text into a new record, prints that again;
//   2. fills a record with a distinct non-default value in every field (through the
//      mapper's field table: each row's kind and member, nested records and two items
//      per record list, recursively), prints it, gives every attribute that still holds
//      a kind's zero ("0", "0.000000", "false", the empty text: what hand-written code
//      and QF_CUSTOM rows wrote) a distinct value as well, reads that text into a new
//      record and prints it again;
// and compares the texts of each step, attribute by attribute and child by child. Each
// key whose value did not survive is one Difference: a key written under one name and
// read under another, a field the reader forgets, a list written but not read.
//
// A family test calls it over what its registration function registers:
//
//   const std::vector<mapper_round_trip::OneWay> kOneWay = {
//       {"DDNSParam", "Password", "written as stars, never read back"},
//   };
//   TEST(NetworkMappersTest, RoundTrip)
//   {
//       mapper_round_trip::expectNoDifferences(
//           mapper_round_trip::roundTripFamily(registerNetworkMappers, kOneWay));
//   }
//
// and over a mapper that only its parents nest (no factory entry) with
// roundTripMapper<PolygonAreaXml>("Region", kOneWay). Rows marked WriteOnly are one-way
// by their table already and need no entry; an entry that no difference needed is
// reported, so the list stays true.

#include "Domain/BaseDomain.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/DomainXmlNode.h"
#include "DomainXml/MapperTableOf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mapper_round_trip {

// A field that its mapper writes but does not read back as written, with the reason.
struct OneWay {
    const char* element;  // the top-level element of the round trip ("TripWireParam"); "*": any
    const char* key;      // an attribute ("Password"), an attribute of one tag only
                          // ("TripWireLine@X"), or a child element's tag (its whole subtree)
    const char* reason;
};

struct Difference {
    std::string mapper;   // "DDNSParamXml"
    std::string element;  // the top-level element
    std::string step;     // "default", "filled", or what failed
    std::string path;     // "DDNSParam/ServerAddr@IP"
    std::string sent;
    std::string got;
    std::string describe() const;
};

// What one round trip needs of a mapper.
struct Subject {
    std::string mapper;  // empty: the table's mapper name
    std::string element;
    std::function<std::unique_ptr<BaseDomain>()> make;
    std::function<bool(const BaseDomain&, SafePointer<DomainXmlNode>&)> write;
    std::function<bool(const SafePointer<DomainXmlNode>&, BaseDomain&)> read;
    domain_xml::TableGetter table = nullptr;
};

std::vector<Difference> roundTrip(const Subject& subject, const std::vector<OneWay>& oneWay = {});

// The registered mapper of a type number, through its two virtual operations.
std::vector<Difference> roundTripType(int domainType, const std::vector<OneWay>& oneWay = {});

// The type numbers whose mappers a registration function registers, in its order.
std::vector<int> mapperTypesOf(void (*registerFamily)(DomainRegistrar&));

// Every mapper that a registration function registers.
std::vector<Difference> roundTripFamily(void (*registerFamily)(DomainRegistrar&),
                                        const std::vector<OneWay>& oneWay = {});

// A mapper reached only through its parents, through its element forms; `element` names
// the element it is handed.
template <class M>
std::vector<Difference> roundTripMapper(const char* element, const std::vector<OneWay>& oneWay = {})
{
    using R = typename M::RecordType;
    Subject subject;
    subject.element = element;
    subject.make = [] { return std::unique_ptr<BaseDomain>(new R()); };
    subject.write = [](const BaseDomain& record, SafePointer<DomainXmlNode>& node) {
        M mapper;
        return mapper.createDomainXmlNode(static_cast<const R&>(record), node);
    };
    subject.read = [](const SafePointer<DomainXmlNode>& node, BaseDomain& record) {
        M mapper;
        return mapper.parseDomainXmlNode(node, static_cast<R&>(record));
    };
    subject.table = domain_xml::TableOf<M>::get;
    return roundTrip(subject, oneWay);
}

// Gives the record a distinct non-default value in every field, as step 2 of the round trip
// does (the mapper's field table, then every attribute still at a kind's zero), through the
// mapper registered for its type number; the values start after `offset` (records filled with
// other offsets differ). False when the type has no registered mapper (record untouched) or
// the mapper does not read back what it wrote.
bool fillDistinct(BaseDomain& record, int offset = 0);

// One test failure per difference, each described in full.
void expectNoDifferences(const std::vector<Difference>& differences);

} // namespace mapper_round_trip
