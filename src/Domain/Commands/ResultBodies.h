#pragma once
// Result and value bodies of device commands. Every reply carries an EtResult, whose
// code becomes the result of the request; the other three come only from replies.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The result of a request: 0 success, any other value the device's failure code.
#define QF_ETRESULT_FIELDS(F) \
    F(int32_t, Code, 0)

class EtResult : public DomainRecord<801> {
public:
    QF_RECORD_FIELDS(EtResult, QF_ETRESULT_FIELDS)
};

#define QF_ETRESULTNUMBER_FIELDS(F) \
    F(int32_t, TotalNumber, 0)      \
    F(int32_t, LeaveNumber, 0)

class EtResultNumber : public DomainRecord<815> {
public:
    QF_RECORD_FIELDS(EtResultNumber, QF_ETRESULTNUMBER_FIELDS)
};

#define QF_ETSTATE_FIELDS(F) \
    F(int32_t, State, 0)

class EtState : public DomainRecord<1024> {
public:
    QF_RECORD_FIELDS(EtState, QF_ETSTATE_FIELDS)
};

// Replaced on reading only by a "StringList" child with at least one "String" item.
#define QF_ETSTRINGLIST_FIELDS(F)             \
    F(std::vector<std::string>, StringList, )

class EtStringList : public DomainRecord<1029> {
public:
    QF_RECORD_FIELDS(EtStringList, QF_ETSTRINGLIST_FIELDS)
};
