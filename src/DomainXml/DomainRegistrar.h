#pragma once
// Explicit registration of record classes with their list form and mapper. Each
// family of records has one function `void register<Family>Domains(DomainRegistrar&)`
// that names its classes with QF_REGISTER_DOMAIN; the factories call every family's
// function once, from one place (DomainXml/Codec/DomainRegistry.cpp), on first use.

#include "Domain/BaseDomain.h"
#include "DomainXml/IDomainXml.h"

class DomainRegistrar {
public:
    using RecordMaker = BaseDomain* (*)();
    using MapperMaker = IDomainXml* (*)();

    virtual ~DomainRegistrar() = default;

    // A class of the type-number table: its number, its name as the table spells it,
    // and how to make a record, an empty list record and a mapper.
    virtual void addDomain(int number, const char* className, RecordMaker makeRecord, RecordMaker makeList,
                           MapperMaker makeMapper) = 0;

    template <class Record, class Mapper>
    void add(const char* className)
    {
        addDomain(Record::kDomainType, className, [] { return static_cast<BaseDomain*>(new Record()); },
                  [] { return static_cast<BaseDomain*>(new DomainVectorContainer<Record>()); },
                  [] { return static_cast<IDomainXml*>(new Mapper()); });
    }
};

// Registers Class with its list form and its mapper Class##Xml.
#define QF_REGISTER_DOMAIN(registrar, Class) (registrar).add<Class, Class##Xml>(#Class)

// The core records of this library.
void registerCoreDomains(DomainRegistrar& registrar);
