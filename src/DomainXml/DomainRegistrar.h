#pragma once
// Explicit registration of record classes with their list form and of their mappers.
// Each family has one registration function `void register<Family>(DomainRegistrar&)`
// that names its classes: QF_REGISTER_RECORD for a record and its list form,
// QF_REGISTER_MAPPER for a record's mapper, QF_REGISTER_DOMAIN for both at once (a
// family that holds records and mappers together). Record families and mapper families
// may be separate libraries; a class's record and its mapper are each registered once.
// The factories call every family's function once, on first use; the list of functions
// is generated from the families that the build declares (qf_domain_family).

#include "Domain/BaseDomain.h"
#include "DomainXml/IDomainXml.h"
#include "DomainXml/MapperTableOf.h"

class DomainRegistrar {
public:
    using RecordMaker = BaseDomain* (*)();
    using MapperMaker = IDomainXml* (*)();

    virtual ~DomainRegistrar() = default;

    // A class of the type-number table: its number, its name as the table spells it,
    // and how to make a record and an empty list record.
    virtual void addRecord(int number, const char* className, RecordMaker makeRecord, RecordMaker makeList) = 0;
    // The mapper of a class of the table, with its field table (null for a mapper
    // written by hand).
    virtual void addMapper(int number, const char* className, MapperMaker makeMapper,
                           domain_xml::TableGetter table) = 0;

    template <class Record>
    void addRecordOf(const char* className)
    {
        addRecord(Record::kDomainType, className, [] { return static_cast<BaseDomain*>(new Record()); },
                  [] { return static_cast<BaseDomain*>(new DomainVectorContainer<Record>()); });
    }
    template <class Record, class Mapper>
    void addMapperOf(const char* className)
    {
        addMapper(Record::kDomainType, className, [] { return static_cast<IDomainXml*>(new Mapper()); },
                  domain_xml::TableOf<Mapper>::get);
    }
    template <class Record, class Mapper>
    void add(const char* className)
    {
        addRecordOf<Record>(className);
        addMapperOf<Record, Mapper>(className);
    }
};

// Registers Class with its list form.
#define QF_REGISTER_RECORD(registrar, Class) (registrar).addRecordOf<Class>(#Class)
// Registers the mapper Class##Xml of Class.
#define QF_REGISTER_MAPPER(registrar, Class) (registrar).addMapperOf<Class, Class##Xml>(#Class)
// Registers Class with its list form and its mapper Class##Xml.
#define QF_REGISTER_DOMAIN(registrar, Class) (registrar).add<Class, Class##Xml>(#Class)

// The core records of this library.
void registerCoreDomains(DomainRegistrar& registrar);
