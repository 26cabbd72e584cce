#pragma once
// The field table of a mapper class, where it has one: mappers written with
// QF_DOMAIN_XML_MAP have `static const MapperTable& xmlTable()`, hand-written ones
// do not. Registration keeps the table beside the mapper, and nested rows keep the
// table of their nested mapper, so that tools walking a record (the round trip of the
// mapper tests) reach every field through the tables.

#include <type_traits>

namespace domain_xml {

struct MapperTable;
using TableGetter = const MapperTable& (*)();

template <class M, class = void>
struct TableOf {
    static constexpr TableGetter get = nullptr;
};

template <class M>
struct TableOf<M, std::void_t<decltype(&M::xmlTable)>> {
    static constexpr TableGetter get = &M::xmlTable;
};

} // namespace domain_xml
