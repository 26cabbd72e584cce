#pragma once
// Languages: one language by number and name, and the languages a device offers.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_LANGUAGETYPE_FIELDS(F)    \
    F(int32_t, LanguageID, 0)        \
    F(std::string, LanguageName, "")

class LanguageType : public DomainRecord<158> {
public:
    QF_RECORD_FIELDS(LanguageType, QF_LANGUAGETYPE_FIELDS)
};

#define QF_LANGUAGEABILITY_FIELDS(F) \
    F(std::vector<LanguageType>, LanguageTypeList, )

class LanguageAbility : public DomainRecord<157> {
public:
    QF_RECORD_FIELDS(LanguageAbility, QF_LANGUAGEABILITY_FIELDS)
};
